#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/List.h"
#include "engine/time/DateTime.h"

class Json;

// What the game server says about its activities: the list and the state of each activity, plain records that the
// reply handlers fill and the pages read. They live in statics for the whole run and are never saved.
//
// One date means "none" in all of them: the default `DateTime`, 1900-01-01. A reply fills a new record and stores it
// only when every field could be read, so that a reader never meets a half-filled one; claims change single fields of
// the current record.

/// Huodong: one entry of the server's activity list.
struct ActivityObj {
    /// Which activity it is: 1 bar, 2 bubbles, 4 QQ group, 5 WeChat account, 6 tour dog, 7 gourmet festival, 9 points,
    /// 10 sign-in, 11 code giveaway, 13 and 14 the week and month exchange cards, 15 theme-room jigsaw, 16
    /// achievements, 18 invitations, 19 lottery.
    int ActivityType = 0;
    /// The caption of its tab.
    std::string Title;
    /// The rules, which the page's help shows.
    std::string Content;
    std::string Description;
    /// When it can be played, both ends included.
    DateTime Effective_start_time, Effective_end_time;
    /// When it is listed, both ends included.
    DateTime Start_time, End_time;
    /// The server's date lay in the playable window when the list came.
    bool is_begin = false;
    /// The server's id, which every request about the activity sends.
    int id = 0;
};

/// A tab that the client adds to the activity centre ahead of the server's.
struct Activity {
    enum class type { type01 = 0, type02 = 1, type03 = 2 };

    virtual ~Activity() = default;

    std::string name;
    /// `type02` is the fourteen-day sign-in.
    type Type = type::type01;
    int id = 0;
};

/// The fourteen-day sign-in (`id` 3, `Type` type02).
struct FourteenSignIn : Activity {
    /// The note at the top of its page.
    std::string BeiZhu;
    int days = 0;
    /// Days claimed: day n (from 1) is claimed when n <= SigningDay.
    int SigningDay = 0;
    DateTime LastSigntime;
};

/// One cumulative sign-in activity of the server.
struct SignInActivity : Activity {
    /// The `ActivityObj::id` it belongs to.
    int ActivityId = 0;
    int days = 0;
    int SigningDay = 0;
    DateTime LastSigntime;
};

/// Mengxin: the newcomer's tab. It has nothing of its own.
struct NewPlayerHD : Activity {};
struct PaoPaoHD : Activity {};
struct BarHD : Activity {};

/// A day's goods: prop id ("1001"...) to count, in the order of the reward string.
class DayReward {
public:
    /// The count of that prop; 0 when the day has none.
    int count(std::string_view propId) const;
    bool has(std::string_view propId) const { return indexOf(propId) >= 0; }
    /// After those it has, with no check for a repeat.
    void add(std::string propId, int count) { items_.add({std::move(propId), count}); }
    const List<std::pair<std::string, int>>& items() const { return items_; }
    bool empty() const { return items_.empty(); }

private:
    int indexOf(std::string_view propId) const;

    List<std::pair<std::string, int>> items_;
};

/// Jiexi: reads a reward string ("1001_500,1002_2") as one day's goods; fields after an item's count ("1001_500_7")
/// are ignored. An item without a count ("" included), a count that is no whole number, or an id that comes twice
/// makes the whole string unreadable: nothing, with a warning that names `where`.
std::optional<DayReward> parseDayReward(std::string_view propData, std::string_view where);

/// The day rewards of one cumulative sign-in, one a day in the order of its reward list.
struct SignInActivityRewart {
    int ActivityId = 0;
    List<DayReward> dic;
};

/// One day of the reward list that came last.
struct SignReward {
    int sort = 0;
    std::string propdata;
};

/// Orders the days by ascending `sort` the way the game always has: for each position, every later day with a smaller
/// `sort` is swapped into it. Days of equal `sort` may change places.
void sortSignRewards(List<SignReward>& days);

/// Jieduan: the reward strings of the gourmet festival's stages 1 to 10; empty where the list has none.
struct HeartBeatReward {
    std::string Jieduan01, Jieduan02, Jieduan03, Jieduan04, Jieduan05, Jieduan06, Jieduan07, Jieduan08, Jieduan09,
        Jieduan10;

    /// Stage n from 1; null outside 1 to 10.
    std::string* stage(int n);
};

/// Jieduan: the reward strings of the bar's glasses 1 to 5.
struct JiubaReward {
    std::string Jieduan01, Jieduan02, Jieduan03, Jieduan04, Jieduan05;

    /// Glass n from 1; null outside 1 to 5.
    std::string* stage(int n);
};

/// The bubble activity's three stage rewards.
struct PaopaoReward {
    std::string Jieduan01, Jieduan02, Jieduan03;
};

/// Huigui: one sign-in day of the comeback activity.
struct HuiGuiSign {
    int id = 0;
    std::string reWard;
};

/// One task of the comeback activity.
struct HuiGuiMission {
    int id = 0;
    int type = 0;
    std::string info;
    int count = 0;
    /// Progress.
    int jindu = 0;
    /// 1 once claimed.
    int isGet = 0;
    std::string reWard;
};

/// The comeback activity.
struct HuiGuiActivity {
    int Activity_id = 0;
    DateTime endTime;
    /// The last comeback sign-in.
    DateTime SignTime;
    /// Sign-in days shown, and taken.
    int SignCount = 0, SignIndex = 0;
    List<HuiGuiSign> returnSignList;
    List<HuiGuiMission> returnMissionsList;
};

/// One question of the questionnaire.
struct Question {
    /// 1 single choice, 2 multiple choice, 3 free text.
    int type = 0;
    /// The question.
    std::string wenti;
    /// Xuanxiang: the choices; none for free text.
    List<std::string> xuanxiang;
};

struct QuestionReward {};

/// The player's bar (jiuba) activity.
struct ActivityBarInfo {
    DateTime Starttime, Endtime;
    /// Glasses cleared, 0 to 5.
    int Level = 0;
    int Chance = 0;
    /// 1 once that stage's reward is claimed.
    int Rewardone = 0, Rewardtwo = 0, Rewardthree = 0, Rewardfour = 0, Rewardfive = 0;
    /// WeChat shares used for extra chances, and the last one.
    int is_weixin = 0;
    DateTime Weixintime;
    /// Playable: the `is_begin` of its entry.
    bool Open = false;
};

/// The player's bubble (paopao) activity.
struct ActivityPaopaoInfo {
    DateTime Starttime, Endtime;
    /// Progress, 0 to 10.
    int Level = 0;
    /// The rewards at progress 2, 5 and 10.
    int Rewardone = 0, Rewardtwo = 0, Rewardthree = 0;
    bool Open = false;

    /// A stage has been reached and not claimed, which lights the red dots.
    bool rewardDue() const;
};

/// The player's gourmet festival.
struct ActivityHeartBeat {
    DateTime Starttime, Endtime;
    /// The plate the ring stands on.
    int Level = 0;
    int Chance = 0;
    /// Plates below it have been collected.
    int Is_reward = 0;
    /// The steps shown.
    int Step = 0;
    bool Open = false;
};

/// The questionnaire.
struct ActivityQuestionInfo {
    DateTime Starttime, Endtime;
    List<Question> question;
};

/// A date field of a reply: missing or "" is none; anything else that is no date gives nothing, with a warning that
/// names the reply and the field. A reply that meets that stores nothing.
std::optional<DateTime> replyDate(const Json& kv, std::string_view key, std::string_view reply);

/// The statics of the launch controller that hold the activities; `DataBaseLoad` is one of these.
struct ActivityStatics {
    /// The listed entries, sign-ins (type 10) first. Each list reply replaces it.
    static inline List<ActivityObj> ActivityList;
    /// The week and month exchange cards; a reply without them keeps the last.
    static inline std::optional<ActivityObj> ActWeekCard, ActMonthCard;

    static inline ActivityBarInfo _barinfo;
    static inline ActivityPaopaoInfo _Paopaoinfo;
    static inline ActivityHeartBeat _Heartbeatinfo;
    /// Null until the questionnaire's tab has been opened.
    static inline std::optional<ActivityQuestionInfo> _Questioninfo;
    static inline std::optional<HeartBeatReward> _Heartbeatward;
    static inline std::optional<PaopaoReward> _PaopaoReward;
    /// Null until the bar's stage rewards have come.
    static inline std::optional<JiubaReward> _Jiubareward;
    /// Leiji: the days of the reward list that came last, ordered by `sortSignRewards`.
    static inline std::optional<List<SignReward>> _LeiJiReward;
    static inline std::optional<HuiGuiActivity> _huiGuiActivity;
    static inline std::optional<QuestionReward> _Questionreward;
};

namespace Protocal {

/// The fourteen-day sign-in, and its day rewards (empty until they come).
inline FourteenSignIn fsignin;
inline List<DayReward> FourteenDic;
/// At most one record for each activity; a later data reply never refreshes one.
inline List<SignInActivity> signinList;
inline List<SignInActivityRewart> SigninDicList;

/// The entry that the last request of each activity was made for.
inline ActivityObj actjiuba, actpaopao, actheartbeat, actquestion, acttourdog, actpintu, actleiji;

/// Set once a reply to the activity list has been handled, whatever it said.
inline bool is_ActivityInfoGet = false;
/// The points activity (type 9): its "skinid", which chooses the web page, and its id; 0 while there is none.
inline int JifenType = 0, Jifenactivityid = 0;

}  // namespace Protocal
