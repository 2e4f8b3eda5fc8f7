#include "net/protocal/Questionnaire.h"

#include "core/DataLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "events/records/ActivityRecords.h"
#include "events/shared/BusyRequest.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/SignIns.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardPopup.h"

namespace Protocal {
namespace {

constexpr int newsDatatype = 9;
constexpr const char* newsReply = "the activities' news";
void grantAnswersLate(const std::string&, const Json& answer);
// The reward may be empty, as the data file's is when it names none: the answers count all the same.
const ClaimKind questionnaire{"questionnaire", heldRewards::told<grantAnswersLate, RewardSource::Questionnaire>};
/// The answers' name stays with them until their reward is saved, so that answers whose reply was lost are answered
/// again.
const std::string answersClaim = questionnaire.text();

/// The reward for the answers, shown at home; the questionnaire is answered from now on.
void grantAnswers(const Json& kv) {
    RewardPopup::give(GetString("Data", kv), RewardSource::Questionnaire, RewardPopup::Shown::AtHomeOnly);
    DataLoader::isquestion = 1;
}

void grantAnswersLate(const std::string&, const Json& answer) {
    grantAnswers(answer);
}

}  // namespace

void GetActivityNewData() {
    request(URL_LOAD, {{"Token", token()}, {"datatype", newsDatatype}}, OnActivityNewData);
}

void OnActivityNewData(const Json& kv) {
    if (!succeeded(kv)) return;
    const Json& news = kv["Data"][0];
    if (!news.isObject()) return logs::warn("{}: \"Data\" holds no entry", newsReply);
    OnFourteenDayNews(news);
    const auto questionEnd = replyDate(news, "questionendtime", newsReply);
    if (!questionEnd) return;
    Questionendtime = *questionEnd == DateTime() ? std::nullopt : questionEnd;
    // The server's word stands: 1 once this account has answered.
    DataLoader::isquestion = GetInt("is_question", news);
    // The server took answers whose reply never came: their reward comes now.
    if (DataLoader::isquestion == 1 && isClaimOpen(answersClaim)) GetActivityQuestionnairesurvey("", "", "null");
}

BusyRequest& questionnaireAnswers() {
    static BusyRequest answers;
    return answers;
}

bool GetActivityQuestionnairesurvey(const std::string& xuanzeti, const std::string& tiankong1,
                                    const std::string& tiankong2) {
    const http::Form form = {{"Token", token()},
                             {"info", xuanzeti},
                             {"one", tiankong1},
                             {"two", tiankong2},
                             {"claim", claimName(answersClaim)}};
    return questionnaireAnswers().send(URL_QUESTION, form, [](const Json& kv) {
        // Without a reply the server may have taken the answers; only its word on them settles them.
        if (kv.isNull()) return;
        if (!succeeded(kv)) {
            if (settlesClaim(kv)) closeClaim(answersClaim);
            return;
        }
        TaikingDataCtrl::PlayerQuestionSend(wallclock::now().format("yyyy/M/d"));
        closeClaim(answersClaim);
        grantAnswers(kv);
    });
}

}  // namespace Protocal

namespace {

const statics::Reset resetQuestionnaire(statics::Order::Features, statics::restore(Protocal::Questionendtime));

}  // namespace
