#pragma once

#include <map>

#include "platform/desktop/HostDialog.h"
#include "platform/host/Host.h"

/// The host on a desktop. It simulates logins, payments and adverts with panels of its own, takes no money, runs
/// nothing and talks to nobody but the game's server. It is the game's host for as long as it lives.
class StandInHost : public Host {
public:
    using Method = std::function<std::string(const Arguments&)>;

    StandInHost();
    ~StandInHost() override;
    /// Throws if there is none.
    static StandInHost& current();

    /// What a host tells the game unasked, once it has started.
    void announce() const;
    Result call(const std::string& method, const Arguments& arguments) override;

    // For tests and the driver.

    /// What it has by name; replace or erase any.
    std::map<std::string, Method> methods;
    /// By method: the choice that its panel makes at once, unseen.
    std::map<std::string, std::string> scriptedChoices;
    /// The latest calls, as "method(argument, argument)".
    List<std::string> calls;

private:
    using Action = std::function<void(const Arguments&)>;

    void add(const std::string& method, Action action);
    /// A method that puts a question to the player.
    void addPanel(const std::string& method, std::function<HostDialog::Question(const Arguments&)> questionFor);
    void addAccountMethods();
    void addPaymentMethods();
    void addAdvertMethods();
    void addSystemMethods();
};
