/*
 * Maps each activity type to the object registered for it and runs that object's functions.
 * Constructors fill the map, and `dispatchOf` and `openPage` both look types up through `find`, so
 * an unknown type or a null function does nothing.
 */
#include "net/activity/ActivityKind.h"

#include <map>

#include "engine/base/Log.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"

namespace {

std::map<int, const ActivityKind*>& kinds() {
    // Created on first use, because `ActivityKind` statics in other source files may be
    // constructed before the statics of this one.
    static std::map<int, const ActivityKind*> all;
    return all;
}

/// Statics register before `main`, where nothing may be logged yet.
List<int>& twiceRegistered() {
    static List<int> types;
    return types;
}

}  // namespace

ActivityKind::ActivityKind(int type, Dispatch dispatch, Page page) : type(type), dispatch(dispatch), page(page) {
    // `emplace` keeps the entry already there, so the first registration of a type wins. The map
    // stores `this`, so a kind must live as long as lookups are made.
    if (!kinds().emplace(type, this).second) twiceRegistered().add(type);
}

const ActivityKind* ActivityKind::find(int type) {
    for (const int twice : twiceRegistered()) logs::error("activity type {} is registered twice", twice);
    twiceRegistered().clear();
    const auto found = kinds().find(type);
    return found == kinds().end() ? nullptr : found->second;
}

void ActivityKind::dispatchOf(int type, const ActivityObj& act, bool tanjiemian) {
    if (const ActivityKind* kind = find(type); kind && kind->dispatch) kind->dispatch(act, tanjiemian);
}

void ActivityKind::openPage(const ActivityObj& act) {
    const ActivityKind* kind = find(act.ActivityType);
    if (kind && kind->page && CameraMovement::mcamera) kind->page(act);
}

namespace Protocal {

void SetActivityplayerInfo(int type, const ActivityObj& act, bool tanjiemian) {
    ActivityKind::dispatchOf(type, act, tanjiemian);
}

}  // namespace Protocal
