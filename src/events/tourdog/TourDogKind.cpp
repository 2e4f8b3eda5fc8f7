// The tour dog's entry of the activity list (type 6): its tab asks for the state, whose reply builds the page.
#include "events/records/ActivityRecords.h"
#include "net/activity/ActivityKind.h"
#include "net/protocal/TourDog.h"

namespace {

void dispatch(const ActivityObj& act, bool tanjiemian) {
    if (tanjiemian) Protocal::GetActivityTourDog(act);
}

const ActivityKind tourDog{6, dispatch};

}  // namespace
