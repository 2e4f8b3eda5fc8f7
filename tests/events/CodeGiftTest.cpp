/*
 * Follows a gift code from the centre's page to its redemption in the settings. A code lives in
 * two places, the preferences under the activity's key and the server's `gift_codes` table, and
 * the tests compare both with what the button and input field show. Further cases cover a late
 * reply, an answer without a code, a player below the gate and an empty stock.
 */
#include <gmock/gmock.h>

#include "CentreFixture.h"
#include "engine/http/Http.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "events/centre/pages/SmallPages.h"
#include "home/hud/HomeNotices.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "server/Database.h"
#include "support/ExpectedErrors.h"
#include "support/OddServer.h"
#include "support/Relay.h"

namespace {

// Level and data patch pass straight to the base, which starts the server and the game in its
// constructor, so a subclass has to choose them there.
class CodeGift : public CentreFixture {
protected:
    explicit CodeGift(int level = 20, const std::string& patch = "") : CentreFixture(level, patch) {}
    std::string code() { return prefs::getString(Protocal::codeGiftKey(11)); }
    /// Other features' tabs may come first; its own may be chosen already.
    void openPage() {
        openCentre();
        // Tapped just when another tab is chosen, as the page may already be the one showing.
        if (!chosen("11")) game->run("tap Content/11/Blue\nwait 0.5");
    }
    std::string tip() { return game->text("levelTishi/Text"); }
};

class CodeGiftAtLevelTen : public CodeGift {
protected:
    CodeGiftAtLevelTen() : CodeGift(10) {}
};

class CodeGiftSoldOut : public CodeGift {
protected:
    // With `codes` at 0 the activity is on offer but has nothing to hand out.
    CodeGiftSoldOut()
        : CodeGift(20, R"({"activities": {"centre": [{"id": 11, "activty_type": 11, "titile": "礼包码福利",
                         "codes": 0, "start_time": -1, "end_time": 3, "effective_start_time": -1,
                         "effective_end_time": 3}]}})") {}
};

TEST_F(CodeGift, ADoubleTapGetsOneCodeWhichStaysAndCopies) {
    openPage();
    EXPECT_EQ(game->text("huodongui//Button/Text"), "领  取");
    // Both taps land without a wait between them, before the answer can change the button; one row
    // in the table shows that a single code was issued.
    game->tap("huodongui//Button");
    game->tap("huodongui//Button");
    game->wait(1);
    EXPECT_EQ(requestsTo("gift_codes"), 1);
    EXPECT_THAT(code(), testing::StartsWith("GXJY-"));
    EXPECT_EQ(game->text("huodongui//Button/Text"), "复  制");
    EXPECT_EQ(game->text("huodongui//Button/Text_back"), "复  制");
    EXPECT_EQ(game->find("huodongui//InputField")->require<InputField>()->text, code());
    EXPECT_EQ(game->find("huodongui//Button")->localPosition(), Vec3(200, -362, 0));

    // Another visit shows it without asking; a repeat request gets the same code.
    const std::string first = code();
    // Clearing the stored code makes the client ask again. The server returns the same code and
    // adds no row, so a lost preference costs the player nothing.
    prefs::setString(Protocal::codeGiftKey(11), "");
    Protocal::GetCodeGift(11);
    game->wait(1);
    EXPECT_EQ(code(), first);
    enterHome(*game);
    game->wait(1);
    openPage();
    EXPECT_EQ(game->find("huodongui//InputField")->require<InputField>()->text, first);
    EXPECT_EQ(requestsTo("gift_codes"), 1);
}

TEST_F(CodeGift, ItsCodeRedeemsOnceInTheSettingsWithTheGiveawaysGoods) {
    openPage();
    game->tap("huodongui//Button");
    game->wait(1);
    const int coins = DataLoader::player.soap;
    DataBaseLoad::_baninfo.is_cdkey = 1;
    // Built once the code is known, since the text is pasted into the script, and run twice: the
    // first pays 300 coins, the second shows the already claimed tip and pays nothing.
    const std::string redeem =
        "tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (3)\nwait 1.5\ntap inputcdk/input\ntype " + code() +
        "\ntap inputcdk/Confirm\nwait 1";
    game->run("back\nwait 1.5\n" + redeem);
    EXPECT_EQ(game->text("getProp//Title"), "兑换码奖励");
    EXPECT_EQ(DataLoader::player.soap, coins + 300);
    game->run("tap getProp//Take\nwait 2\n" + redeem);
    EXPECT_EQ(game->text("inputcdk/tip"), "该礼包已领取");
    EXPECT_EQ(DataLoader::player.soap, coins + 300);
}

TEST_F(CodeGift, AReplyRedrawsOnlyThePageThatStillShows) {
    openPage();
    {
        // Replies are held until this block ends, which ensures the other tab is chosen before the
        // code arrives. The code must still be stored, while the page now showing stays as it is.
        const http::HeldReplies held("codegift");
        game->tap("huodongui//Button");
        game->tap("Content/4/Blue");
    }
    game->wait(1);
    EXPECT_FALSE(code().empty());
    game->run("expect huodongui/huodonguiprefab05(Clone)\nexpect not huodongui/huodonguiprefab10(Clone)");
}

// A yes that names no code hands out none: the page still offers to ask, and the log says why.
TEST_F(CodeGift, AYesWithoutACodeKeepsNone) {
    openPage();
    const int port = server->port();
    // Stands between the game and the real server: the code request gets a yes without a code, and
    // every other request is relayed. The port is captured by value.
    const OddServer forger([port](const std::string& request) {
        if (!request.starts_with("POST /codegift ")) return relay(port, request);
        return OddServer::ok(R"({"Error": 0, "Activityid": "11"})");
    });
    Protocal::URL = forger.url() + "/";
    // In place before the tap so that the warning raised by the answer is collected.
    const ExpectedErrors expected;
    game->tap("huodongui//Button");
    game->wait(1);
    // Asks whether the key exists at all, which is stricter than finding its text empty.
    EXPECT_FALSE(prefs::has(Protocal::codeGiftKey(11)));
    EXPECT_EQ(game->text("huodongui//Button/Text"), "领  取");
    EXPECT_THAT(expected.warnings, testing::Contains(testing::HasSubstr("names no code")));
}

TEST_F(CodeGiftAtLevelTen, IsRefusedBelowItsGate) {
    openPage();
    game->tap("huodongui//Button");
    // Read straight after the tap with no wait for a reply. Level ten itself is still refused, as
    // the gate asks for ten levels passed, and the table stays empty.
    EXPECT_EQ(tip(), "通过10关的玩家才可领取呦！");
    EXPECT_EQ(requestsTo("gift_codes"), 0);
}

TEST_F(CodeGiftSoldOut, SaysSoWhenNoneIsLeft) {
    openPage();
    game->tap("huodongui//Button");
    // Unlike the level gate, this refusal needs the server's answer, so it is given time to
    // arrive. The button must still offer to get a code afterwards.
    game->wait(0.3f);
    EXPECT_EQ(tip(), "库存已经被抢完了呦！");
    EXPECT_EQ(game->text("huodongui//Button/Text"), "领  取");
}

}  // namespace
