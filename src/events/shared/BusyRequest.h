#pragma once

#include <string>

#include "net/HttpAPI.h"

/// A request that the player waits on, such as a spin, a trip or a collection: while one is out, a second is refused.
/// Every outcome frees it (a reply, an error, rubbish or no answer at all), so a lost connection never leaves it stuck.
/// What the reply starts may keep it busy a while longer with `hold`, until `release`; leaving the scene ends that too.
/// Each lives in a static, and a reset of the statics frees it.
class BusyRequest {
public:
    BusyRequest();
    BusyRequest(const BusyRequest&) = delete;
    BusyRequest& operator=(const BusyRequest&) = delete;

    bool busy() const;
    /// Posts unless busy, as a claim (`Protocal::claim`). The handler gets null for no usable reply, and runs after the
    /// request is freed. False when refused.
    bool send(const std::string& url, const http::Form& form, HttpAPI::JsonCallback handler);
    void hold();
    void release() { held_ = false; }

private:
    bool inFlight_ = false;
    bool held_ = false;
    int heldInScene_ = 0;
};
