// A cumulative sign-in of the activity list (type 10): its state is fetched at each start of the home scene and when
// its tab is picked, and the reply's day rewards build its page.
#include "daily/signin/SignInPages.h"
#include "events/records/ActivityRecords.h"
#include "net/activity/ActivityKind.h"
#include "net/protocal/SignIns.h"

namespace {

void dispatch(const ActivityObj& act, bool) {
    if (act.is_begin) Protocal::GetActivitySignin(act);
}

const ActivityKind signIn{10, dispatch, SignInPages::SignInActivity};

}  // namespace
