// The cash-points activity: a seven-day sign-in and five daily missions that pay points, and the key of its event
// page. Missions and the doubled sign-in start again each server day. No money is paid anywhere.
#include <charconv>

#include "engine/base/Crypto.h"
#include "server/requests/Activities.h"

namespace server {
namespace {

constexpr int missionCount = 5;
constexpr int signInDays = 7;
/// The prop id under which points travel in reward strings.
constexpr const char* pointsProp = "9001_";

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS points_mall (
        account INTEGER, activity INTEGER, score INTEGER, sign_days INTEGER, signed_on TEXT,
        PRIMARY KEY (account, activity));
    CREATE TABLE IF NOT EXISTS points_mall_marks (
        account INTEGER, activity INTEGER, day TEXT, mark TEXT, PRIMARY KEY (account, activity, day, mark));
)");

const Json& settings(const Request& request) {
    return request.data.at("pointsMall");
}

int signInPoints(const Request& request, std::int64_t day) {
    return settings(request).at("sign").at(day - 1).get<int>();
}

int missionPoints(const Request& request, int mission) {
    return settings(request).at("jobs").at(mission - 1).get<int>();
}

// The form arrives as one field, the other fields joined by "&" under DES, so that it cannot be made by hand.
std::optional<std::string> decrypt(const std::string& hex, const std::string& key) {
    constexpr std::size_t keySize = 8;
    const auto cipher = crypto::fromHex(hex);
    if (!cipher || key.size() != keySize) return std::nullopt;
    return crypto::desDecrypt(*cipher, key);
}

/// The signed form's four values: token, activity id, datatype and time stamp.
struct SignedForm {
    std::string token, activity, datatype;
};

SignedForm readSignedForm(const Request& request) {
    const auto plain = decrypt(request.text("Token"), request.data.at("desKey").get<std::string>());
    if (!plain) throw Refusal{Code::Refused};
    std::vector<std::string> values(1);
    for (const char c : *plain) {
        if (c == '&')
            values.emplace_back();
        else
            values.back() += c;
    }
    if (values.size() != 4) throw Refusal{Code::Refused};
    return {values[0], values[1], values[2]};
}

/// The same request, answering for the account of `token`.
Request asTokenHolder(const Request& request, const std::string& token) {
    Request holder = request;
    holder.form = {{"Token", token}};
    return holder;
}

constexpr int pointsType = 9;

/// The id of a playable points activity of the data file; anything else is refused.
std::int64_t askedActivity(const std::string& digits, const Request& request) {
    std::int64_t id = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, id);
    if (error != std::errc() || stop != end) throw Refusal{Code::Refused};
    const auto entry = activityWith(request, id);
    if (!entry || entry->value("activty_type", 0) != pointsType || !isPlayable(request, *entry))
        throw Refusal{Code::Refused};
    return id;
}

class Mall {
public:
    Mall(const Request& request, std::int64_t activity)
        : request_(request), account_(request.account()), activity_(activity) {}

    /// Creates the account's row on its first visit, with the welcome gift.
    bool welcomeIfNew() const {
        const int added = request_.db.change("INSERT OR IGNORE INTO points_mall VALUES (?, ?, ?, 0, '')", account_,
                                             activity_, settings(request_).at("welcome").get<int>());
        return added == 1;
    }

    bool marked(const std::string& mark) const {
        return request_.db
            .first("SELECT mark FROM points_mall_marks WHERE account = ? AND activity = ? AND day = ? AND mark = ?",
                   account_, activity_, request_.today(), mark)
            .has_value();
    }
    /// False for a repeat.
    bool mark(const std::string& mark) const {
        return request_.db.change("INSERT OR IGNORE INTO points_mall_marks VALUES (?, ?, ?, ?)", account_, activity_,
                                  request_.today(), mark) == 1;
    }

    Row row() const {
        return request_.db.first("SELECT * FROM points_mall WHERE account = ? AND activity = ?", account_, activity_)
            .value();
    }
    void pay(int points) const {
        request_.db.change("UPDATE points_mall SET score = score + ? WHERE account = ? AND activity = ?", points,
                           account_, activity_);
    }

    /// Signs today in; false if it was already.
    bool signIn() const {
        const Row state = row();
        if (state.text("signed_on") == request_.today()) return false;
        const std::int64_t days = state.number("sign_days") % signInDays + 1;
        request_.db.change("UPDATE points_mall SET sign_days = ?, signed_on = ? WHERE account = ? AND activity = ?",
                           days, request_.today(), account_, activity_);
        pay(signInPoints(request_, days));
        return true;
    }
    bool signedToday() const { return row().text("signed_on") == request_.today(); }

    Json state(const std::string& datatype) const {
        const Row now = row();
        Json fields = {{"datatype", datatype},
                       {"score", now.number("score")},
                       {"sign_first", 0},
                       {"sign_days", now.number("sign_days")},
                       {"sign_r1", marked("s1") ? 1 : 0},
                       {"is_new", 0}};
        for (int k = 1; k <= missionCount; ++k) {
            const std::string n = std::to_string(k);
            fields["d" + n] = marked("d" + n) ? 1 : 0;
            fields["r" + n] = marked("r" + n) ? 1 : 0;
            fields["r" + n + "1"] = marked("r" + n + "1") ? 1 : 0;
        }
        return fields;
    }

private:
    const Request& request_;
    std::int64_t account_, activity_;
};

Json paid(Json fields, int points) {
    fields["reward"] = pointsProp + std::to_string(points);
    return success(std::move(fields));
}

/// The mission of "d3", "r3" or "r31"; 0 for none.
int missionOf(const std::string& datatype, std::size_t length) {
    if (datatype.size() != length) return 0;
    const char digit = datatype[1];
    return digit >= '1' && digit <= '0' + missionCount ? digit - '0' : 0;
}

Json pointsMall(const Request& request) {
    const SignedForm form = readSignedForm(request);
    const Request holder = asTokenHolder(request, form.token);
    const Mall mall(holder, askedActivity(form.activity, request));
    const bool isNew = mall.welcomeIfNew();
    const std::string& type = form.datatype;

    if (type == "0") {
        Json fields = mall.state(type);
        if (!isNew) return success(fields);
        fields["is_new"] = 1;
        return paid(fields, settings(request).at("welcome").get<int>());
    }
    if (type == "s") {
        if (!mall.signIn()) return success(mall.state(type));
        Json fields = mall.state(type);
        fields["sign_first"] = 1;
        return paid(fields, signInPoints(request, fields["sign_days"].get<int>()));
    }
    if (type == "s1") {
        if (!mall.signedToday()) return reply(Code::Refused);
        if (!mall.mark("s1")) return reply(Code::AlreadyDone);
        const std::int64_t days = mall.row().number("sign_days");
        mall.pay(signInPoints(request, days));
        return paid(mall.state(type), signInPoints(request, days));
    }
    if (const int k = missionOf(type, 2); k != 0 && type[0] == 'd') {
        mall.mark(type);
        return success(mall.state(type));
    }
    if (const int k = missionOf(type, 2); k != 0 && type[0] == 'r') {
        const std::string n = std::to_string(k);
        if (!mall.marked("d" + n)) return reply(Code::Refused);
        if (mall.marked("r" + n + "1") || !mall.mark(type)) return reply(Code::AlreadyDone);
        mall.pay(missionPoints(request, k));
        return paid(mall.state(type), missionPoints(request, k));
    }
    if (const int k = missionOf(type, 3); k != 0 && type[0] == 'r' && type[2] == '1') {
        const std::string n = std::to_string(k);
        if (!mall.marked("d" + n)) return reply(Code::Refused);
        if (!mall.mark(type)) return reply(Code::AlreadyDone);
        // Twice the points in all, whether the single reward was taken or not.
        const int gain = missionPoints(request, k) * (mall.marked("r" + n) ? 1 : 2);
        mall.mark("r" + n);
        mall.pay(gain);
        return paid(mall.state(type), gain);
    }
    return reply(Code::Refused);
}

/// The amounts of the activity, as reward strings that name no goods.
Json amounts(const Request& request, const Json& /*entry*/) {
    request.account();
    Json entries = Json::array();
    for (int day = 1; day <= signInDays; ++day)
        entries.push_back({{"name", "sign" + std::to_string(day)},
                           {"prop_data", pointsProp + std::to_string(signInPoints(request, day))}});
    for (int k = 1; k <= missionCount; ++k)
        entries.push_back({{"name", "job" + std::to_string(k)},
                           {"prop_data", pointsProp + std::to_string(missionPoints(request, k))}});
    return success({{"Data", entries}});
}

/// A one-time key that lets the event page in as this player.
Json linkKey(const Request& request) {
    const Request holder = asTokenHolder(request, request.text("token"));
    holder.account();
    const std::int64_t id = askedActivity(request.text("activityid"), request);
    return success({{"Key", randomToken()}, {"Activityid", std::to_string(id)}});
}

const Route routes[] = {{"activity_points_mall", pointsMall}, {"linkToH5", linkKey}};
const ActivityDetails details(pointsType, amounts);

}  // namespace
}  // namespace server
