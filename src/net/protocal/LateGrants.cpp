/*
 * Keeps the register that leads from a claim's text back to the function that grants it. Each
 * `ClaimKind` enters itself when constructed and leaves when destroyed, and a lookup asks each
 * entry whether it names the text. The register holds bare pointers and owns none of them.
 */
#include "net/protocal/LateGrants.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Protocal {
namespace {

// Made at first use, so a static `ClaimKind` in another file can register whichever file is
// initialised first.
List<const ClaimKind*>& kinds() {
    static List<const ClaimKind*> all;
    return all;
}

}  // namespace

ClaimKind::ClaimKind(std::string_view prefix, LateGrant grant) : prefix_(prefix), grant_(grant) {
    // Thrown while the program's statics are made, this ends it before anything runs.
    if (prefix_.empty() || prefix_.front() == ' ' || prefix_.back() == ' ')
        fail("the kind of claim \"{}\" has a blank at an end of its words", prefix_);
    if (!grant_) fail("the kind of claim \"{}\" has no grant", prefix_);
    for (const ClaimKind* other : kinds())
        if (other->prefix_ == prefix_) fail("two kinds of claim are declared as \"{}\"", prefix_);
    kinds().add(this);
}

ClaimKind::~ClaimKind() {
    kinds().remove(this);
}

bool ClaimKind::names(std::string_view what) const {
    return what.starts_with(prefix_) && (what.size() == prefix_.size() || what[prefix_.size()] == ' ');
}

std::string_view ClaimKind::tail(std::string_view what) const {
    // For "mail", the text "mail 9" gives "9"; the bare "mail" starts at min(4, 5), which keeps
    // `substr` in range and gives "".
    return names(what) ? what.substr(std::min(what.size(), prefix_.size() + 1)) : std::string_view();
}

const List<const ClaimKind*>& claimKinds() {
    return kinds();
}

const ClaimKind* claimKindOf(std::string_view what) {
    const ClaimKind* found = nullptr;
    for (const ClaimKind* kind : kinds())
        if (kind->names(what) && (!found || kind->prefix().size() > found->prefix().size())) found = kind;
    return found;
}

LateGrant lateGrantOf(const std::string& what) {
    const ClaimKind* kind = claimKindOf(what);
    return kind ? kind->grant() : nullptr;
}

}  // namespace Protocal
