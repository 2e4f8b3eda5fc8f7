#pragma once

// The types of the server's activity list. Each type that the game knows registers itself, in a file of its own, with
// one static `ActivityKind`; the list and the centre never switch on types. A type nobody registered does nothing.
//
//     void dispatch(const ActivityObj& act, bool tanjiemian) {
//         if (tanjiemian && CameraMovement::mcamera) home().centre().CodeGift(act.id);
//     }
//     const ActivityKind codeGift{11, dispatch};
//
// `dispatch` is what the game does for an entry of that type: fetch the player's state of it (when the activity has
// begun, and whatever else that type asks for) and, with `tanjiemian` ("show the page"), open its page in the centre.
// It runs once for each listed entry at every start of the home scene (without the page), and again with the page
// when the player taps the entry's tab. A reply that opens a page later must check that the home scene is still there.

struct ActivityObj;

class ActivityKind {
public:
    using Dispatch = void (*)(const ActivityObj& act, bool tanjiemian);
    /// Builds the page of an entry of this type in the centre's page area; the home scene is live when it is called.
    using Page = void (*)(const ActivityObj& act);

    /// Two kinds of one type are an error, logged at the first dispatch.
    ActivityKind(int type, Dispatch dispatch, Page page = nullptr);

    /// Null for a type that nobody registered.
    static const ActivityKind* find(int type);

    /// SetActivityplayerInfo: runs the dispatch of `type` for `act`; does nothing for an unknown type.
    static void dispatchOf(int type, const ActivityObj& act, bool tanjiemian);

    /// Opens the page of `act`'s kind, if it has one and the home scene is live. For dispatches that open at once.
    static void openPage(const ActivityObj& act);

    const int type;
    const Dispatch dispatch;
    const Page page;
};

namespace Protocal {

/// The dispatch of the activity list: `ActivityKind::dispatchOf`.
void SetActivityplayerInfo(int type, const ActivityObj& act, bool tanjiemian);

}  // namespace Protocal
