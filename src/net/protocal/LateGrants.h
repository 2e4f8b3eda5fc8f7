#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/base/List.h"

class Json;

// Goods that the server granted the account and that a record of it lacks: a claim answered after its install was
// killed, or whose answer was lost with an install that is gone. The server keeps each successful answer with the
// claim's text (the `what` that `claimName` was given), and every record upload names the claims whose goods it holds
// (`carryClaim`); a load hands an install the answers that the stored record or its own lacks. There each kind of
// claim grants the kept answer as its own answer is granted, and tells the player in the reward pop-up under its own
// title, once a home scene can show it (`heldRewards::told`).
//
// A kind is declared once, in the file of its claim, as one static `ClaimKind`; its claims' texts are built by it, so
// that the text that the server keeps and the kind that grants it cannot come apart:
//
//     void grantLate(const std::string& what, const Json& answer) {
//         if (const std::string reward = GetString("Data", answer); !reward.empty())
//             RewardPopup::give(reward, RewardSource::Update);
//     }
//     const ClaimKind updateReward{"update reward", heldRewards::told<grantLate, RewardSource::Update>};
//     ... claimName(updateReward.text()) ...              // "update reward"
//     const ClaimKind mails{"mail", heldRewards::told<grantMailLate, RewardSource::MailOrAchievement>};
//     ... claimName(mails.text(mail.id)) ...              // "mail 9"
//
// The live answer's handler and the late grant share one function, so that the two cannot come to grant apart.
namespace Protocal {

/// Grants `answer`, the server's kept success for the claim of `what`, into the record and the save in this frame,
/// whatever the scene, and keeps its showing in the save for the reward pop-up of a home scene that can show it. It
/// runs once for each kept answer, and never for a claim that this install has sent again and awaits, which its own
/// answer settles. Both arguments come from the server: anything in them that cannot be read is logged as a warning
/// naming the field, and grants nothing. A grant that changes nothing in the save leaves the answer open for an install
/// that can read it.
using LateGrant = void (*)(const std::string& what, const Json& answer);

/// One kind of claim. Its texts are its words, `prefix`, and after them, each after a blank, what tells one claim of
/// the kind from another: "bar glass 7 2" is glass 2 of the bar activity 7. A kind of one claim has its words alone.
/// Two kinds of the same words are an error at start-up; of two kinds whose words both begin a text, the longer
/// names it.
class ClaimKind {
public:
    /// `prefix` is one or more words, without a blank at either end.
    ClaimKind(std::string_view prefix, LateGrant grant);
    ~ClaimKind();
    ClaimKind(const ClaimKind&) = delete;
    ClaimKind& operator=(const ClaimKind&) = delete;

    /// The text of the claim of the kind that `parts` tell apart, each written as `fmt` writes it.
    template <class... Parts>
    std::string text(const Parts&... parts) const {
        std::string written = prefix_;
        ((written += ' ', written += fmt::format("{}", parts)), ...);
        return written;
    }
    /// Whether `what` is the text of a claim of this kind.
    bool names(std::string_view what) const;
    /// What follows the kind's words in the text of one of its claims, "" for none.
    std::string_view tail(std::string_view what) const;
    const std::string& prefix() const { return prefix_; }
    LateGrant grant() const { return grant_; }

private:
    std::string prefix_;
    LateGrant grant_;
};

/// Every kind that the program declares.
const List<const ClaimKind*>& claimKinds();
/// The kind of the claim of `what`, or null for a text of no kind.
const ClaimKind* claimKindOf(std::string_view what);
/// The grant of the claims of `what`, or null for a claim that no kind grants late.
LateGrant lateGrantOf(const std::string& what);

}  // namespace Protocal
