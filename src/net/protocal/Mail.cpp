#include "net/protocal/Mail.h"

#include <algorithm>

#include "daily/mail/MailPanel.h"
#include "engine/base/Log.h"
#include "engine/http/Json.h"
#include "home/CameraMovement.h"
#include "net/protocal/Friends.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Steps.h"
#include "social/friends/SocialPanel.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/Rewards.h"

namespace Protocal {
namespace {

constexpr int mailboxDatatype = 1;

List<int> claimsInFlight;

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
            hongdiannum02 = 0;
            SocialPanel::showHudDot();
            if (MailPanel* mail = panel()) mail->showEmpty(true);
            refreshBadges();
            return;
        }
        if (code != eErrorCode::eSuccess) return;
        userMail = readMails(kv["Data"]);
        if (!kv["Data"].isArray()) return;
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
    if (login.empty() || claimsInFlight.contains(mail.id)) return;
    claimsInFlight.add(mail.id);
    requestOrNull(URL_READMAIL, {{"Mailid", mail.id}, {"Token", login}}, [mail, done](const Json& kv) {
        claimsInFlight.remove(mail.id);
        if (!succeeded(kv)) return;
        Rewards::GrantServerProps(mail.param);
        Rewards::save();
        if (isAtHome() && !mail.param.empty()) RewardFlight::GetRewardAni(mail.param);
        // Only a mail that was never opened still counts as unread.
        if (!ReadMail.contains(mail.id)) hongdiannum02 = std::max(0, hongdiannum02 - 1);
        refreshBadges();
        if (!isAtHome()) return;
        home().showCounts();
        done();
    });
}

}  // namespace Protocal
