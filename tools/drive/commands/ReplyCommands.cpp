// Holding back the server's answers, so that a script can be somewhere else when they come.

#include <map>
#include <memory>

#include "drive/Command.h"
#include "engine/base/Statics.h"
#include "engine/http/Http.h"

namespace {

/// By the part of the address they hold back.
std::map<std::string, std::unique_ptr<http::HeldReplies>>& held() {
    static std::map<std::string, std::unique_ptr<http::HeldReplies>> replies;
    return replies;
}

// What a script left held goes with its game, so the next script may hold it again.
const statics::Reset releaseAll(statics::Order::Features, [] { held().clear(); });

void replies(Driver& game, const Arguments& arguments) {
    const std::string& what = arguments.word(0);
    const std::string& part = arguments.word(1);
    if (what == "hold") {
        if (held().contains(part)) fail("the replies of {} are held already", part);
        held().emplace(part, std::make_unique<http::HeldReplies>(part));
    } else if (what == "release") {
        if (held().erase(part) == 0) fail("the replies of {} are not held", part);
    } else {
        fail("replies takes hold or release, not {}", what);
    }
    game.step();
}

const DriverCommand command("replies hold|release PART",
                            "holds back the answers to requests whose address holds PART, until they are released",
                            replies);

}  // namespace
