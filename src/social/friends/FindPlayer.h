#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "net/protocal/Protocal.h"

class InputField;

/// The find-player dialog beside the social panel: a search by player id, and the card of the player found, whose
/// add button sends that player a friend request.
class FindPlayer : public Component {
public:
    static inline Ref<FindPlayer> live;

    void onCreate() override;
    void onDestroy() override;

    void open();
    void close();
    void search();
    bool isOpen() const;

    void OnGetUser(const Json& kv, const std::string& searched);
    /// The answer to the friend request that the card sent.
    void sent(eErrorCode code);

private:
    void bubble(const std::string& text);
    void add(const std::string& id);
    InputField& input() const;

    int bubbleShows_ = 0;
};
