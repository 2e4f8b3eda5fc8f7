#include "net/protocal/LateGrants.h"

#include <map>

namespace Protocal {
namespace {

std::map<std::string, LateGrant>& kinds() {
    static std::map<std::string, LateGrant> all;
    return all;
}

}  // namespace

LateGrantKind::LateGrantKind(const char* prefix, LateGrant grant) {
    kinds()[prefix] = grant;
}

LateGrant lateGrantOf(const std::string& what) {
    LateGrant found = nullptr;
    std::size_t longest = 0;
    for (const auto& [prefix, grant] : kinds())
        if (what.starts_with(prefix) && (!found || prefix.size() >= longest)) {
            found = grant;
            longest = prefix.size();
        }
    return found;
}

}  // namespace Protocal
