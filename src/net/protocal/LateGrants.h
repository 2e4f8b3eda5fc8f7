#pragma once

#include <string>

class Json;

// Goods that the server granted the account and that a record of it lacks: a claim answered after its install was
// killed, or whose answer was lost with an install that is gone. The server keeps each successful answer with the
// claim's text (the `what` that `claimName` was given), and every record upload names the claims whose goods it holds
// (`carryClaim`); a load hands an install the answers that the stored record or its own lacks. There each kind of
// claim grants the kept answer as its own answer is granted, and shows it as its own reward is shown.
//
// A kind registers itself, in the file of its claim, with one static `LateGrantKind`:
//
//     void grantLate(const std::string& what, const Json& answer) {
//         if (const std::string reward = GetString("Data", answer); !reward.empty())
//             RewardPopup::give(reward, RewardSource::Update);
//     }
//     const LateGrantKind updateReward{"update reward", grantLate};
//
// The live answer's handler and the late grant share one function, so that the two cannot come to grant apart.
namespace Protocal {

/// Grants `answer`, the server's kept success for the claim of `what`, into the record and the save in this frame,
/// whatever the scene; shows it as the claim's own answer does, once a home scene that can show it is up. It runs once
/// for each kept answer, and never for a claim that this install has sent again and awaits, which its own answer
/// settles. Both arguments come from the server: anything in them that cannot be read is logged as a warning naming the
/// field, and grants nothing. A grant that changes nothing in the save leaves the answer open for an install that can
/// read it.
using LateGrant = void (*)(const std::string& what, const Json& answer);

/// A static one of these grants the kept answers of the claims whose text starts with `prefix`. Of several kinds
/// whose prefixes fit, the longest prefix wins.
struct LateGrantKind {
    LateGrantKind(const char* prefix, LateGrant grant);
};

/// The grant of the claims of `what`, or null for a claim that no kind grants late.
LateGrant lateGrantOf(const std::string& what);

}  // namespace Protocal
