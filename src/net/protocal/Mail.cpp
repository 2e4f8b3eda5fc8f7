/*
 * Loads the player's mailbox and claims the goods attached to its mails, so that an answer lost on
 * the way can still be granted. A claim is written to the save before its request goes out and is
 * struck off once an answer settles it; a mailbox load sends again those still open whose mail is
 * no longer listed. Uploads and resends share `claimsInFlight`, and live, resent and late answers
 * all grant through `grantMail`.
 */
#include "net/protocal/Mail.h"

#include <algorithm>

#include "daily/mail/MailPanel.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "engine/storage/Prefs.h"
#include "home/CameraMovement.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/Friends.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Steps.h"
#include "social/friends/SocialPanel.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/Rewards.h"

namespace Protocal {
namespace {

constexpr int mailboxDatatype = 1;

// The ids with a request out, from an upload or a resend; both look here first, so a mail has one
// request at a time. This list is not saved, so after a restart an open claim can go again.
List<int> claimsInFlight;

/// The mails whose claim is out and whose goods are not saved yet, with what they hold, in the save: a claim whose
/// answer was lost is sent again when the mailbox next loads without it.
constexpr const char* openMailsKey = "OpenMailClaims";

void grantMailLate(const std::string& what, const Json& answer);
const ClaimKind mails{"mail", heldRewards::told<grantMailLate, RewardSource::MailOrAchievement>};
std::string mailClaim(int id) {
    return mails.text(id);
}

std::string attachmentKey(int id) {
    return fmt::format("OpenMailClaims.{}", id);
}

// The ids as saved, "7,12" giving 7 and 12. A piece that is no number is dropped, so an empty save
// yields no id.
List<int> openMails() {
    List<int> ids;
    for (const std::string& id : split(prefs::getString(openMailsKey), ','))
        if (const auto number = tryParseInt(id)) ids.add(*number);
    return ids;
}

void saveOpenMails(const List<int>& ids) {
    List<std::string> texts;
    for (const int id : ids) texts.add(toText(id));
    prefs::setString(openMailsKey, join(texts, ","));
}

// Must run before the request is sent, so that a kill in between leaves the claim on record. A
// mail claimed again keeps its one id, and its attachment is written anew.
void openMailClaim(const UserMail& mail) {
    List<int> ids = openMails();
    if (!ids.contains(mail.id)) ids.add(mail.id);
    saveOpenMails(ids);
    prefs::setString(attachmentKey(mail.id), mail.param);
}

void closeMailClaim(int id) {
    List<int> ids = openMails();
    ids.remove(id);
    saveOpenMails(ids);
    prefs::remove(attachmentKey(id));
    closeClaim(mailClaim(id));
}

/// Grants the attachment that a claim's yes names, or, from a server that names none, the one the mail was listed
/// with; saves, and shows it at home.
void grantMail(const Json& kv, const std::string& listed) {
    const std::string param = kv["param"].text().value_or(listed);
    Rewards::GrantServerProps(param);
    Rewards::save();
    RewardFlight::GetRewardAni(param);
}

void grantMailLate(const std::string& what, const Json& answer) {
    // A late answer has no listed attachment to fall back on, so it must name its own; the ""
    // below is never granted.
    if (!answer["param"].text()) return logs::warn("the kept answer of \"{}\" names no \"param\"", what);
    grantMail(answer, "");
}

/// Sends again each open claim of a mail that the mailbox no longer lists, which the server has taken.
void resendLostClaims(const List<UserMail>& listed) {
    for (const int id : openMails()) {
        // With 7 and 12 open and 12 still listed, only 7 is sent.
        if (claimsInFlight.contains(id) || listed.indexIf([id](const UserMail& mail) { return mail.id == id; }) >= 0)
            continue;
        claimsInFlight.add(id);
        const http::Form form = {{"Mailid", id}, {"Token", token()}, {"claim", claimName(mailClaim(id))}};
        claim(URL_READMAIL, form, [id](const Json& kv) {
            claimsInFlight.remove(id);
            const eErrorCode code = GetErrorCode(kv);
            // A claim closed while this request was out is already settled and must not be granted
            // twice.
            if (!openMails().contains(id)) return;
            // Reads the saved attachment before `closeMailClaim` removes it. A code other than the
            // three below leaves the claim open for a later mailbox load.
            if (code == eErrorCode::eSuccess) grantMail(kv, prefs::getString(attachmentKey(id)));
            // Taken under another name or gone: nothing more will come of it.
            if (code == eErrorCode::eSuccess || code == eErrorCode::eUserAlreadyExist ||
                code == eErrorCode::ERR_LOAD_DATA)
                closeMailClaim(id);
        });
    }
}

MailPanel* panel() {
    return isAtHome() ? &home().mail() : nullptr;
}

void refreshBadges() {
    SocialPanel::showHudDot();
    if (SocialPanel::live) SocialPanel::live->CheckFirendAndSystemMessageHongDian();
}

}  // namespace

List<UserMail> readMails(const Json& data) {
    List<UserMail> mails;
    if (!data.isArray()) return mails;
    for (const Json& entry : data.items()) {
        UserMail mail{.id = GetInt("id", entry),
                      .title = GetString("title", entry),
                      .content = GetString("content", entry),
                      .param = GetString("param", entry),
                      .sendername = GetString("sendername", entry),
                      .endTime = DateTime::tryParse(GetString("endtime", entry)),
                      .type = GetInt("type", entry)};
        if (!mail.endTime)
            logs::warn("mail {}: its \"endtime\" \"{}\" is no date, and its expiry is not shown", mail.id,
                       GetString("endtime", entry));
        mails.add(std::move(mail));
    }
    return mails;
}

int unreadMails() {
    int unread = 0;
    for (const UserMail& mail : userMail)
        if (!ReadMail.contains(mail.id)) ++unread;
    return unread;
}

bool mailClaimInFlight(int id) {
    return claimsInFlight.contains(id);
}

void LoadUserMail() {
    request(URL_LOAD, {{"Token", token()}, {"datatype", mailboxDatatype}}, [](const Json& kv) {
        const eErrorCode code = GetErrorCode(kv);
        if (code == eErrorCode::ERR_LOAD_DATA) {
            // This code is handled as an empty mailbox, so every open claim without a request out
            // is sent again.
            resendLostClaims({});
            hongdiannum02 = 0;
            SocialPanel::showHudDot();
            if (MailPanel* mail = panel()) mail->showEmpty(true);
            refreshBadges();
            return;
        }
        if (code != eErrorCode::eSuccess) return;
        userMail = readMails(kv["Data"]);
        // Without this, a reply whose "Data" is no list would look like an empty mailbox and set
        // off the resends.
        if (!kv["Data"].isArray()) return;
        resendLostClaims(userMail);
        hongdiannum02 = unreadMails();
        // With nothing unread the HUD's badge stays as it was.
        if (hongdiannum01 + hongdiannum02 > 0) SocialPanel::showHudDot();
        if (MailPanel* mail = panel()) {
            if (mail->showmailtype == 1) mail->setmail();
            mail->showEmpty(false);
        }
        if (SocialPanel::live) SocialPanel::live->CheckFirendAndSystemMessageHongDian();
    });
}

void UploadUserMail(const UserMail& mail, std::function<void()> done) {
    const std::string login = token();
    // In these cases nothing is opened or sent, and `done` is not called.
    if (login.empty() || claimsInFlight.contains(mail.id)) return;
    claimsInFlight.add(mail.id);
    openMailClaim(mail);
    const http::Form form = {{"Mailid", mail.id}, {"Token", login}, {"claim", claimName(mailClaim(mail.id))}};
    // The mail is captured by value, since a mailbox load may replace `userMail` before the answer
    // comes.
    claim(URL_READMAIL, form, [mail, done](const Json& kv) {
        claimsInFlight.remove(mail.id);
        // A failed answer leaves the claim and its attachment in the save, for a resend once the
        // mail is no longer listed.
        if (!succeeded(kv)) return;
        closeMailClaim(mail.id);
        grantMail(kv, mail.param);
        // Only a mail that was never opened still counts as unread.
        if (!ReadMail.contains(mail.id)) hongdiannum02 = std::max(0, hongdiannum02 - 1);
        refreshBadges();
        if (!isAtHome()) return;
        home().showCounts();
        done();
    });
}

}  // namespace Protocal

namespace {

const statics::Reset resetMail(statics::Order::Features, statics::restore(Protocal::userMail, Protocal::ReadMail));

}  // namespace

namespace {

// An id that outlived a reset would keep its mail from being uploaded or sent again until an
// answer removed it.
const statics::Reset resetMailState(statics::Order::Features, statics::restore(Protocal::claimsInFlight));

}  // namespace
