#pragma once

#include <functional>
#include <string>

#include "engine/http/Http.h"
#include "engine/storage/Prefs.h"

/// A named claim whose answer comes, and is then lost as far as the save knows.
class LostAnswer {
public:
    /// `what` names the claim as the game keeps it, such as "lottery spin 33".
    explicit LostAnswer(const std::string& what) : key_("OpenClaim." + what) {}

    /// Sends the claim with the replies on `path` held back, and notes its name while it is open.
    void send(const char* path, const std::function<void()>& claim) {
        const http::HeldReplies held(path);
        claim();
        name_ = prefs::getString(key_);
    }
    /// As if the game had been killed before it saved the answer: the server has the claim, the save has not.
    void forget(int& coins, int before) const {
        coins = before;
        prefs::setString(key_, name_);
    }
    bool open() const { return prefs::has(key_); }

private:
    std::string key_, name_;
};
