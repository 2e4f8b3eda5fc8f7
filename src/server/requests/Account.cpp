// The maker's account service, which sends codes by text message, and the binding of a phone number to an account.
// The service's own answers are "state" texts; the game server's are error codes.
#include "server/requests/Account.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::int64_t secondMilliseconds = 1000, minuteMilliseconds = 60 * secondMilliseconds;
constexpr std::int64_t resendAfter = 60 * secondMilliseconds, codeLifetime = 5 * minuteMilliseconds;
/// A number whose code was taken may be looked up and bound for this long.
constexpr std::int64_t verifiedLifetime = 10 * minuteMilliseconds;
constexpr int allowedMisses = 5;
/// Codes that one address may have waiting at once, as the data file's "storedRows" may change.
constexpr int defaultCodesPerAddress = 10;
constexpr std::size_t phoneDigits = 11, codeDigits = 6;

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS sms_codes (
        phone TEXT PRIMARY KEY, code TEXT, sent INTEGER, misses INTEGER DEFAULT 0, verified INTEGER DEFAULT 0,
        peer TEXT);
    CREATE TABLE IF NOT EXISTS phones (account INTEGER PRIMARY KEY, phone TEXT UNIQUE);
    CREATE TABLE IF NOT EXISTS phone_checks (phone TEXT PRIMARY KEY, account INTEGER, checked INTEGER);
)");
/// Codes are asked for without a token: the asking address's.
const AddedColumn askedFrom("sms_codes", "peer", "TEXT");

Json state(const char* code, Json fields = Json::object()) {
    fields["state"] = code;
    return fields;
}

bool isPhoneNumber(const std::string& text) {
    return text.size() == phoneDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string newCode(const Request& request) {
    const std::string fixed = request.data.value("/sms/code"_json_pointer, "");
    if (!fixed.empty()) return fixed;
    std::string code;
    for (const char digit : randomToken()) {
        if (digit >= '0' && digit <= '9') code += digit;
        if (code.size() == codeDigits) return code;
    }
    return newCode(request);
}

std::string smsText(const std::string& code) {
    return "【果香家园】您的验证码是" + code + "，5分钟内有效，请勿告诉他人。";
}

Json sendCode(const Request& request) {
    const std::string phone = request.text("username");
    if (!isPhoneNumber(phone)) return state("02");
    const auto sent = request.db.first("SELECT code, sent FROM sms_codes WHERE phone = ? AND code != ''", phone);
    if (sent && request.now - sent->number("sent") < resendAfter)
        return state("01", {{"sms", smsText(sent->text("code"))}});
    // A code past its lifetime can be neither taken nor sent again, so it goes; an address may then have only a few
    // waiting, so that asking for new numbers again and again stores nothing more.
    request.db.change("DELETE FROM sms_codes WHERE sent <= ?", request.now - codeLifetime);
    const auto waiting =
        request.db.first("SELECT COUNT(*) AS count FROM sms_codes WHERE peer = ? AND phone != ?", request.peer, phone);
    if (waiting->number("count") >=
        request.data.value("/storedRows/codesPerAddress"_json_pointer, defaultCodesPerAddress))
        return state("03");
    const std::string code = newCode(request);
    request.db.change("INSERT OR REPLACE INTO sms_codes (phone, code, sent, peer) VALUES (?, ?, ?, ?)", phone, code,
                      request.now, request.peer);
    return state("00", {{"sms", smsText(code)}});
}

/// The account of the request's "Token", or 0 for none: the account service answers without one.
std::int64_t accountOrNone(const Request& request) {
    try {
        return request.account();
    } catch (const Refusal&) {
        return 0;
    }
}

/// A code is taken once, within its lifetime; five wrong ones void it. The number may then be bound only to the
/// account whose "Token" came with the right code.
Json checkCode(const Request& request) {
    const std::string phone = request.text("username");
    const auto sent =
        request.db.first("SELECT code, sent, misses FROM sms_codes WHERE phone = ? AND code != ''", phone);
    if (!sent || request.now - sent->number("sent") >= codeLifetime) return state("03");
    if (sent->text("code") != request.text("vcode")) {
        const bool voided = sent->number("misses") + 1 >= allowedMisses;
        request.db.change(
            "UPDATE sms_codes SET misses = misses + 1, code = CASE WHEN ? THEN '' ELSE code END "
            "WHERE phone = ?",
            static_cast<std::int64_t>(voided), phone);
        return state("03");
    }
    request.db.change("UPDATE sms_codes SET code = '' WHERE phone = ?", phone);
    request.db.change("DELETE FROM phone_checks WHERE checked <= ?", request.now - verifiedLifetime);
    request.db.change("INSERT OR REPLACE INTO phone_checks VALUES (?, ?, ?)", phone, accountOrNone(request),
                      request.now);
    return state("00");
}

/// The account whose code for the number was taken in the last minutes; 0 for one taken without a token.
std::optional<std::int64_t> recentChecker(const Request& request, const std::string& phone) {
    const auto row = request.db.first("SELECT account, checked FROM phone_checks WHERE phone = ?", phone);
    if (!row || request.now - row->number("checked") >= verifiedLifetime) return std::nullopt;
    return row->number("account");
}

Json phoneUser(const Request& request) {
    const std::string phone = request.text("phone");
    if (!recentChecker(request, phone)) return reply(Code::Refused);
    const bool taken = request.db.first("SELECT account FROM phones WHERE phone = ?", phone).has_value();
    return reply(taken ? Code::Success : Code::NoData);
}

Json bindPhone(const Request& request) {
    const auto account = request.account();
    const std::string phone = request.text("phone");
    if (recentChecker(request, phone) != account) return reply(Code::Refused);
    const auto holder = request.db.first("SELECT account FROM phones WHERE phone = ?", phone);
    if (holder && holder->number("account") != account) return reply(Code::Refused);
    request.db.change("DELETE FROM phone_checks WHERE phone = ?", phone);
    request.db.change("INSERT OR REPLACE INTO phones VALUES (?, ?)", account, phone);
    return success({{"Phone", phone}});
}

const Route routes[] = {
    {"user/sendVcode", sendCode},
    {"user/checkVcode", checkCode},
    {"phoneuser", phoneUser},
    {"bindingphone", bindPhone},
};

}  // namespace

std::string phoneOf(const Request& request, std::int64_t account) {
    const auto row = request.db.first("SELECT phone FROM phones WHERE account = ?", account);
    return row ? row->text("phone") : "";
}

}  // namespace server
