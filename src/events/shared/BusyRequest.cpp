/*
 * Keeps one request out at a time: `send` takes the slot and the reply frees it before the handler
 * runs, so the handler may send again or call `hold`.
 */
#include "events/shared/BusyRequest.h"

#include "engine/base/Statics.h"
#include "engine/scene/Scenes.h"
#include "net/protocal/Protocal.h"

BusyRequest::BusyRequest() {
    const statics::Reset free(statics::Order::Features, [this] {
        inFlight_ = held_ = false;
        heldInScene_ = 0;
    });
}

bool BusyRequest::busy() const {
    // A hold counts only under the load count it was made at: held at 3, it lapses at 4.
    return inFlight_ || (held_ && heldInScene_ == scenes::loadCount());
}

bool BusyRequest::send(const std::string& url, const http::Form& form, HttpAPI::JsonCallback handler) {
    if (busy()) return false;
    inFlight_ = true;
    held_ = false;
    // The guards are statics of their features, so they outlive any reply.
    Protocal::claim(url, form, [this, handler = std::move(handler)](const Json& kv) {
        inFlight_ = false;
        handler(kv);
    });
    return true;
}

void BusyRequest::hold() {
    held_ = true;
    heldInScene_ = scenes::loadCount();
}
