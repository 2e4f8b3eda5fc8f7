// The friend list and the messages as a server gone bad fills them: names with markup, line breaks and no end, and
// far more entries than a view shows.

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Home.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "net/protocal/Friends.h"
#include "platform/DataBaseLoad.h"
#include "server/Server.h"
#include "social/friends/MessageBox.h"
#include "social/friends/RecycledRows.h"
#include "support/ForgingServer.h"
#include "support/StandIn.h"

namespace {

using testing::ElementsAreArray;

// A name over the bound keeps its first twelve characters and gains an ellipsis: the first entry
// becomes "<color=#ff00…". Line breaks drop out, so the five numerals close up into one line, and
// the last name, short and plain, must come through unchanged. `shownNames` matches this list
// entry by entry, so the two change together.
const std::vector<std::string> hostileNames = {
    "<color=#ff0000><size=200>ADMIN</size></color>",
    "一\n二\n三\n四\n五",
    forged::longName(100000),
    "</color><color=#00ff00>绿",
    "小满",
};

/// As each of `hostileNames` stands in a row.
const std::vector<std::string> shownNames = {
    escapeMarkup("<color=#ff00…"), "一二三四五", escapeMarkup("果<color=#ff0…"), escapeMarkup("</color><col…"), "小满",
};

class HostileLists : public testing::Test {
protected:
    explicit HostileLists(const std::vector<std::string>& friends = hostileNames,
                          const std::vector<std::string>& messages = hostileNames)
        : real(standInOptions(dataFolder::path() / "social.db", withTestPatch(""))),
          hostile(real.port(),
                  {{"getfriends", forged::friendList(friends)}, {"getmessage", forged::messages(messages)}}),
          game({.dataDir = dataFolder::path() / "game", .server = hostile.url()}) {
        game.run("host start");
        storePlayerAt(21, 5);
        enterHome(game);
        game.wait(1);
        game.run("tap bottomIcon/Social\nwait 1");
    }

    Ref<Object> rows(const std::string& list) { return game.find(list + "/List/Viewport/Content"); }

    /// The rows shown, from the top.
    std::vector<Ref<Object>> shownRows(const std::string& list) {
        std::vector<Ref<Object>> shown;
        // Rows are recycled, so the content may hold inactive ones that show no entry; these are
        // passed over.
        for (const Ref<Object>& row : rows(list)->children())
            if (row->activeInTree()) shown.push_back(row);
        return shown;
    }

    std::vector<std::string> names(const std::string& list) {
        std::vector<std::string> texts;
        for (const Ref<Object>& row : shownRows(list)) texts.push_back(row->at<Text>("FirendName")->text);
        return texts;
    }

    // The order of these three matters, since members are constructed as declared: the forging
    // server needs the port of the real one, and the game needs the address of the forging one.
    // They are destroyed in reverse, the game first.
    server::Server real;
    ForgingServer hostile;
    Driver game;
};

TEST_F(HostileLists, ANameIsShownAsItStandsOnOneLineOfItsRowAndCutToTheLengthPlayersMayChoose) {
    game.run("tap Friend/Tabs/Blue1\nwait 1");
    EXPECT_THAT(names("FriendListContent"), ElementsAreArray(shownNames));
    for (const Ref<Object>& row : shownRows("FriendListContent")) {
        const TextLayout& layout = row->at<Text>("FirendName")->layout();
        EXPECT_EQ(layout.lineCount, 1) << row->name;
        // A tagged glyph is one that markup has styled, so none may be tagged where the markup
        // came from a name.
        for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_FALSE(glyph.tagged) << row->name;
    }

    game.run("tap Friend/Tabs/Blue2\nwait 1");
    // The messages come in three kinds by turns, so entry k ends with the words at k % 3: entries
    // 0 and 3 are both friend requests.
    const char* const rests[] = {"的好友申请", "赠送了您体力", "的请求邮件"};
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < shownNames.size(); ++k)
        texts.push_back(MessageBox::senderText(shownNames[k], rests[k % 3]));
    EXPECT_THAT(names("FriendMessageContent"), ElementsAreArray(texts));
    // Only the name takes the game's blue, and all of it; the row's own words stay as they are.
    for (const Ref<Object>& row : shownRows("FriendMessageContent")) {
        const TextLayout& layout = row->at<Text>("FirendName")->layout();
        // Sorts the glyphs of the row by whether markup styled them: the name's go to `blue`, the
        // row's own words before and after it to `plain`. Markup taking effect from inside a name
        // would move glyphs between the two.
        std::u32string blue, plain;
        for (const PlacedGlyph& glyph : layout.glyphs) (glyph.tagged ? blue : plain) += glyph.code;
        EXPECT_TRUE(plain.starts_with(U"玩家")) << row->at<Text>("FirendName")->text;
        EXPECT_TRUE(plain.ends_with(U"的好友申请") || plain.ends_with(U"赠送了您体力") ||
                    plain.ends_with(U"的请求邮件"));
        EXPECT_FALSE(blue.empty());
    }
    game.run("tap Button02#1\nwait 1");
    EXPECT_EQ(game.text("MessagContent/MassageBack/content"), "玩家" + shownNames[0] + "申请成为你的好友，是否同意");
}

class LongHostileLists : public HostileLists {
protected:
    // Static, as is `numbered`, because both are used for the arguments of the base's constructor,
    // before this object's own part exists.
    static constexpr int count = 400;

    LongHostileLists() : HostileLists(numbered("好友"), numbered("玩家")) {}

    static std::vector<std::string> numbered(const std::string& name) {
        std::vector<std::string> names;
        // Numbered from 1 while the index runs from 0, so the last name ends in 400 and belongs to
        // the id of index 399.
        for (int k = 0; k < count; ++k) names.push_back(name + std::to_string(k + 1));
        return names;
    }

    void scrollToEnd(const std::string& list) {
        // A vertical position of 0 is the end of the list and 1 is its top. The wait lets the rows
        // be filled for the new place.
        rows(list)->getInParents<ScrollView>()->setNormalizedPosition({0, 0});
        game.wait(0.5f);
    }
};

TEST_F(LongHostileLists, RowsAreMadeForWhatIsInViewAndFollowTheListToItsEnd) {
    game.run("tap Friend/Tabs/Blue1\nwait 1");
    EXPECT_EQ(game.text("Friend/FirendNum"), "400/50");
    // Counts inactive rows too, since the bound is on the rows made and not on those shown.
    const auto madeRows = [&](const std::string& list) { return rows(list)->childCount(); };
    // Eight rows for the view and a margin at either end, however many entries there are.
    EXPECT_LE(madeRows("FriendListContent"), 8 + 2 * RecycledRows::marginRows);
    EXPECT_EQ(names("FriendListContent").front(), "好友1");
    // The content is as tall as if every entry had its row, 400 × 155 + 20 = 62020, so that the
    // scrolling covers the whole list although few rows exist.
    EXPECT_FLOAT_EQ(rows("FriendListContent")->size().y, 400 * 155 + 20);

    scrollToEnd("FriendListContent");
    EXPECT_EQ(names("FriendListContent").back(), "好友400");
    EXPECT_EQ(shownRows("FriendListContent").back()->name, std::to_string(forged::idOf(count - 1)));
    EXPECT_LE(madeRows("FriendListContent"), 8 + 2 * RecycledRows::marginRows);
    // The rows stand in the order of their entries, one step apart.
    const std::vector<Ref<Object>> shown = shownRows("FriendListContent");
    for (std::size_t k = 1; k < shown.size(); ++k)
        EXPECT_FLOAT_EQ(shown[k - 1]->anchoredPosition().y - shown[k]->anchoredPosition().y, 155);

    // The one-key gift reaches every friend, not only those with a row.
    game.run("tap WantHeart/Btn02\nwait 2");
    EXPECT_EQ(hostile.requestsTo("messageadd"), count);

    game.run("tap Friend/Tabs/Blue2\nwait 1");
    scrollToEnd("FriendMessageContent");
    // The last message has index 399, and 399 % 3 is 0, so it is a friend request.
    EXPECT_EQ(names("FriendMessageContent").back(), MessageBox::senderText("玩家400", "的好友申请"));
}

// The delete view belongs to the entry and not to the row object that happens to show it. Were it
// kept on the row, it would be lost on the way back or turn up at another friend, which the last
// check looks for at the second one.
TEST_F(LongHostileLists, ARowTurnedToItsDeleteViewKeepsItWhileItScrollsAwayAndBack) {
    game.run("tap Friend/Tabs/Blue1\nwait 1");
    const std::string first = std::to_string(forged::idOf(0));
    game.run("tap " + first + "\nwait 0.3");
    EXPECT_TRUE(game.isShown(first + "/delegate"));
    scrollToEnd("FriendListContent");
    EXPECT_FALSE(game.isShown(first));
    rows("FriendListContent")->getInParents<ScrollView>()->setNormalizedPosition({0, 1});
    game.wait(0.5f);
    EXPECT_TRUE(game.isShown(first + "/delegate"));
    EXPECT_FALSE(game.isShown(std::to_string(forged::idOf(1)) + "/delegate"));
}

TEST(HostileTexts, AGiftCodesRefusalShowsTheServersOwnReasonAsLetters) {
    const std::string why = "<color=#ff0000><size=200>已过期</size></color>";
    server::Server real(standInOptions(dataFolder::path() / "social.db", withTestPatch("")));
    // The reason is pasted into the JSON text as it stands, which works only while it holds no
    // quotation mark or backslash.
    ForgingServer hostile(real.port(), {{"checkcdk", R"({"Error": ")" + why + R"("})"}});
    Driver game({.dataDir = dataFolder::path() / "game", .server = hostile.url()});
    game.run("host start");
    storePlayerAt(21, 5);
    enterHome(game);
    DataBaseLoad::_baninfo.is_cdkey = 1;
    game.run(
        "wait 1\ntap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (3)\nwait 1.5\ntap inputcdk/input\ntype abc"
        "\ntap inputcdk/Confirm\nwait 1");
    // The label holds the escaped form, so the tags are drawn as letters and style nothing.
    EXPECT_EQ(game.text("inputcdk/tip"), escapeMarkup(why));
}

}  // namespace
