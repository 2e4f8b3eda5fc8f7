// Gift codes of the data file, and those that a giveaway handed to the player. A failure's "Error" is a text: "1"
// unknown (another player's giveaway code too), "2" redeemed by this player, "3" spent.
// The game sends a claim name with each code, and sends it again under that name when the answer was lost: only that
// name is answered with the goods again, and any other repeat, from another device of the player too, with a bare "2".
#include <algorithm>
#include <cctype>

#include "server/Request.h"
#include "server/requests/CodeGift.h"

namespace server {
namespace {

const Tables tables(
    "CREATE TABLE IF NOT EXISTS redeemed_codes (code TEXT, account INTEGER, PRIMARY KEY (code, account))");

Json refusal(const char* why) {
    return {{"Error", why}};
}

/// Codes match whatever their case and outer blanks.
std::string normalised(std::string code) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    code.erase(code.begin(), std::find_if_not(code.begin(), code.end(), blank));
    code.erase(std::find_if_not(code.rbegin(), code.rend(), blank).base(), code.end());
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code;
}

Json redeem(const Request& request) {
    const auto account = request.account();
    const std::string code = normalised(request.text("info"));
    const std::string what = "gift code " + code;
    // Before the data file is asked: the code may have left it since the answer was lost.
    if (auto again = request.repeatedAnswer(what)) return std::move(*again);
    const Json& codes = request.data.at("redeemCodes");
    std::optional<std::string> goods;
    bool once = false;
    if (code.empty()) return refusal("1");
    if (codes.contains(code)) {
        goods = codes.at(code).at("reward").get<std::string>();
        once = codes.at(code).value("once", false);
    } else {
        goods = giveawayCodeGoods(request, code, account);
    }
    if (!goods) return refusal("1");
    if (request.db.first("SELECT code FROM redeemed_codes WHERE code = ? AND account = ?", code, account))
        return refusal("2");
    if (once && request.db.first("SELECT code FROM redeemed_codes WHERE code = ?", code)) return refusal("3");
    request.db.change("INSERT INTO redeemed_codes VALUES (?, ?)", code, account);
    return request.keepAnswer(what, success({{"Data", *goods}}));
}

const Route route("checkcdk", redeem);

}  // namespace
}  // namespace server
