// Every text a server writes on a screen stays in the box the screen gives it, however long it is and whatever line
// breaks it holds, and is cut to a bound before it is laid out.

#include <gmock/gmock.h>

#include <fstream>

#include "core/DataLoader.h"
#include "drive/Driver.h"
#include "drive/Home.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "platform/DataBaseLoad.h"
#include "server/Server.h"
#include "social/account/NameDialog.h"
#include "support/ForgingServer.h"
#include "support/StandIn.h"

namespace {

using Json = nlohmann::json;

// Appends whole pieces until the text has at least that many bytes, so it may run over by part of
// a piece: "公告\r\n" has 8 bytes and gives exactly 1000 from 125 pieces, while the 18 bytes of the
// mail title give 1008 from 56. The piece must not be empty, or the loop would not end.
std::string repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += piece;
    return text;
}

/// Of `characters` characters, with markup and a line break in every twelve.
std::string longText(int characters) {
    return forged::longName(characters);
}

/// A line of a row, or a box that holds several.
enum class Box { OneLine, Lines, Scrolling };

// A text to look at and how its box is judged. OneLine allows a single line, Lines checks the
// height as well as the width, and Scrolling checks the width alone, since the text may run on
// below.
struct Shown {
    std::string path;
    Box box;
};

struct Screen {
    std::string name;
    /// Laid over the stand-in's data file.
    Json patch;
    /// What a hostile server in front of the stand-in answers to these addresses.
    std::map<std::string, std::string> forged;
    /// From the home scene, or from the launch where `atLaunch`.
    std::string script;
    std::vector<Shown> texts;
    bool atLaunch = false;
    /// Lines beside those texts that they never push out, with what they say.
    std::vector<std::pair<std::string, std::string>> whole;
};

// Without this, a failing case would be printed by its bytes; the name is enough to find it.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

// The path is relative, so the tests must run from the folder that holds `content`. The tables
// below call this while they are initialised, before any test starts; an unreadable file or a
// missing key throws there.
Json shipped(const char* key) {
    std::ifstream file("content/server/server.json");
    return Json::parse(file).at(key);
}

Json museumMissions(const std::string& text) {
    Json missions = shipped("museumMissions");
    // Every mission gets the text, so it does not matter which one the museum shows.
    for (Json& mission : missions) mission["desc"] = text;
    return missions;
}

// Gives back the full list with one name replaced, so that the other offers stay as shipped. A
// short name that matches nothing changes nothing, and the case then fails for want of an
// ellipsis.
Json offerNamed(const std::string& shortName, const std::string& name) {
    Json offers = shipped("offers");
    for (Json& offer : offers)
        if (offer["shortname"] == shortName) offer["name"] = name;
    return offers;
}

/// The shipped activities of that kind, with those fields of the first replaced.
Json firstActivity(const char* kind, const std::map<std::string, std::string>& fields) {
    Json activities = shipped("activities").at(kind);
    for (const auto& [field, text] : fields) activities[0][field] = text;
    return activities;
}

// Shared by the cases of the activity page and of its help. It and the scripts below must stand
// before `screens`, because the constants of a file are initialised in the order of their
// definition.
const Json barPatched = {
    {"activities", {{"bar", firstActivity("bar", {{"description", longText(5000)}, {"content", longText(1 << 20)}})}}}};
const std::string openBarPage = "tap bottomIcon/Activity\nwait 1.5\nscroll Content/1/Blue\ntap Content/1/Blue\nwait 1";

const std::string openMail = "tap bottomIcon/Social\nwait 1\ntap Friend/Tabs/Blue3\nwait 2";

// In a JSON brace list, pairs that start with a string make an object and other lists make an
// array; hence the additional braces around a single mail or notice, which make a list of one.
// Each text sent is long enough to be cut in its box, as the test expects an ellipsis at the end
// of every one.
const Screen screens[] = {
    {"MailRow",
     {{"mails",
       {{{"title", repeated("邮件标题Mail\r\n", 1000)},
         {"sendername", longText(1 << 20)},
         {"content", longText(1 << 20)},
         {"param", "1001_10"}}}}},
     {},
     openMail,
     {{"SystemMailContent/content/1/Title", Box::OneLine}, {"SystemMailContent/content/1/Sendername", Box::OneLine}}},
    {"MailReader",
     {{"mails",
       {{{"title", longText(1 << 20)},
         {"sendername", "果园管家"},
         {"content", longText(90000)},
         {"param", "1001_10"}}}}},
     {},
     openMail + "\ntap SystemMailContent/content/1\nwait 1",
     {{"mailcontent/title", Box::OneLine}, {"MailBack/Image/content", Box::Lines}}},
    {"Notice",
     {{"notices", {{{"title", repeated("公告\r\n", 1000)}, {"content", longText(100000)}}}}},
     {},
     "until systemnotice\nwait 0.5",
     {{"systemnotice//content/0/Yellow/Text01", Box::Lines}, {"systemnotice//message", Box::Scrolling}},
     true},
    {"GiftCodeRefusal",
     {},
     {{"checkcdk", Json{{"Error", longText(100000)}}.dump()}},
     "tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (3)\nwait 1.5\ntap inputcdk/input\ntype abc\n"
     "tap inputcdk/Confirm\nwait 1",
     {{"inputcdk/tip", Box::Lines}}},
    {"OfferName",
     {{"offers", offerNamed("store.harvest", longText(1800))}},
     {},
     "tap bottomIcon/Store\nwait 1",
     {{"store.harvest/name", Box::Lines}}},
    {"Activities",
     {{"activities",
       {{"bar", firstActivity("bar", {{"titile", longText(300)}})},
        {"signin", firstActivity("signin", {{"titile", longText(300)}, {"description", longText(5000)}})}}}},
     {},
     "tap bottomIcon/Activity\nwait 1.5\ntap Content/10/Blue\nwait 1",
     {{"Content/1/Blue/Caption", Box::OneLine},
      {"Content/1/Blue/Shadow", Box::OneLine},
      {"Content/10/Yellow/Caption", Box::OneLine},
      {"SignInPage(Clone)/Zhu", Box::Lines}}},
    {"ActivityPage", barPatched, {}, openBarPage, {{"huodongui//Zhu", Box::Lines}}},
    {"ActivityHelp",
     barPatched,
     {},
     openBarPage + "\ntap huodongui//wenhao\nwait 1",
     {{"huodonghelp//Viewport/Text", Box::Scrolling}}},
    {"ExchangeCardKey",
     {},
     {{"shipingquanyi", Json{{"Error", 0},
                             {"VIPData", Json::array()},
                             {"UserData", {{{"is_duihuan", 1}, {"keytype", 1}, {"vipcdkey", longText(1 << 20)}}}}}
                            .dump()}},
     "tap LibaoIcon/jiantou\nwait 0.5\ntap duiHuanCardBtn\nwait 1.5",
     {{"DuiHuanCard/Image/30/Image/Text", Box::OneLine}}},
    {"GiftCode",
     {},
     {{"codegift", Json{{"Error", 0}, {"Data", longText(1 << 20)}, {"Activityid", "11"}}.dump()}},
     "tap bottomIcon/Activity\nwait 1.5\nscroll Content/11/Blue\ntap Content/11/Blue\nwait 1\n"
     "tap huodongui//Button\nwait 1",
     {{"huodongui//InputField/Text", Box::OneLine}}},
    {"TextedCode",
     {},
     {{"sendVcode", Json{{"state", "00"}, {"sms", longText(100000)}}.dump()}},
     "tap bottomIcon/Set_up\nwait 1\ntap Buttons/Button (7)\nwait 0.5\ntap PhoneRow/phone\ntype 13800138000\n"
     "tap bindingphone/Back/Button\nwait 0.5",
     {{"Host/Panel/Body", Box::Lines}}},
    {"PaymentSubject",
     {{"offers", offerNamed("store.harvest", longText(100000))}},
     {},
     "tap bottomIcon/Store\nwait 1\ntap store.harvest/GouMai\nwait 1",
     {{"Host/Panel/Body", Box::Lines}},
     false,
     {{"Host/Panel/Note", "¥18.00　不会产生任何费用"}}},
    {"MuseumMission",
     {{"museumMissions", museumMissions(longText(4500))}},
     {},
     "tap bottomIcon/Museum\nwait 1\ntap Plinths/2/Tap\nwait 0.5",
     {{"Plinths/2/Lurra/Speech/Mission", Box::Lines}}},
};

class OutsideTexts : public testing::TestWithParam<Screen> {};

// The screen's name becomes part of the test's name, so it must be unique and made of letters and
// digits only, without spaces.
INSTANTIATE_TEST_SUITE_P(OnEachScreen, OutsideTexts, testing::ValuesIn(screens),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

TEST_P(OutsideTexts, StayInTheirBoxesAndAreCutWithAnEllipsis) {
    const Screen& screen = GetParam();
    // A case without a patch holds a null value, which would be dumped as the word "null"; it is
    // passed on as an empty string instead.
    server::Server real(standInOptions(dataFolder::path() / "texts.db",
                                       withTestPatch(screen.patch.is_null() ? "" : screen.patch.dump())));
    ForgingServer hostile(real.port(), screen.forged);
    Driver game({.dataDir = dataFolder::path() / "game", .server = hostile.url()});
    // A case at launch meets its text before the home is entered, so its script has to start on
    // the untouched game.
    if (!screen.atLaunch) {
        game.run("host start");
        storePlayerAt(21, 5);
        enterHome(game);
        DataBaseLoad::_baninfo.is_cdkey = 1;
        game.wait(1);
    }
    game.run(screen.script);
    for (const auto& [path, box] : screen.texts) {
        const Ref<Text> text = game.find(path)->require<Text>();
        ASSERT_TRUE(text->object().activeInTree()) << path;
        // Bounded before it is laid out, whatever the server sent.
        EXPECT_LT(text->text.size(), 5 * outsideTextCharacters) << path;
        const TextLayout& layout = text->layout();
        const Vec2 size = text->object().rect().size();
        // Half a unit is allowed for rounding. The width is checked for all three kinds of box.
        EXPECT_LE(layout.size.x, size.x + 0.5f) << path;
        if (box == Box::OneLine) {
            EXPECT_EQ(layout.lineCount, 1) << path;
        } else if (box == Box::Lines && layout.lineCount > 1) {
            // A box lower than two lines keeps one.
            EXPECT_LE(layout.size.y, size.y + 0.5f) << path;
        }
        // Stops here when nothing was laid out, as the next line needs a last glyph.
        ASSERT_FALSE(layout.glyphs.empty()) << path;
        // The ellipsis must be the last glyph that is laid out, which shows that the cut was made
        // to fit and that the mark itself was not lost.
        EXPECT_EQ(layout.glyphs.last().code, U'…') << path;
        for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_FALSE(glyph.tagged) << path;
    }
    for (const auto& [path, said] : screen.whole) {
        const Ref<Text> text = game.find(path)->require<Text>();
        ASSERT_TRUE(text->object().activeInTree()) << path;
        EXPECT_EQ(text->text, said) << path;
        // These short lines must be whole: an ellipsis here would mean that the long text beside
        // them took their room.
        for (const PlacedGlyph& glyph : text->layout().glyphs) EXPECT_NE(glyph.code, U'…') << path;
    }
}

TEST(HostileNames, ANameThatDrawsNothingIsShownAsThatOfAPlayerWhoHasChosenNone) {
    server::Server real(standInOptions(
        dataFolder::path() / "names.db",
        withTestPatch(
            Json{{"mails", {{{"title", "信"}, {"sendername", "\u200b\u200b"}, {"content", "信"}, {"param", ""}}}}}
                .dump())));
    // Four names that draw nothing, each in its own way: characters without width, spaces,
    // private-use characters and no characters at all. The last is an ordinary name, which must be
    // kept.
    const std::vector<std::string> names = {"\u200b\u200d\u2060", "\u3000 \u3000", "\ue000\U000f0000", "", "小满"};
    ForgingServer hostile(real.port(), {{"getfriends", forged::friendList(names)}});
    Driver game({.dataDir = dataFolder::path() / "game", .server = hostile.url()});
    game.run("host start");
    storePlayerAt(21, 5);
    enterHome(game);
    game.run("wait 1\ntap bottomIcon/Social\nwait 1\ntap Friend/Tabs/Blue1\nwait 1");
    for (int k = 0; k < std::ssize(names); ++k) {
        const std::string id = std::to_string(forged::idOf(k));
        // All but the last fall back to "Player" and the friend's id.
        EXPECT_EQ(game.text(id + "/FirendName"), k + 1 < std::ssize(names) ? "Player" + id : names[k]) << k;
    }
    game.run("tap Friend/Tabs/Blue3\nwait 2");
    // A mail's sender has no id to add, so the fallback is the bare word.
    EXPECT_EQ(game.text("SystemMailContent/content/1/Sendername"), "Player");
}

// The nickname dialog offers the player's own name, as the server keeps it, for editing.
TEST(HostileNames, TheNicknameDialogOffersAHugeNameOnOneLineAndNoLongerThanANameMayBe) {
    server::Server real(standInOptions(dataFolder::path() / "nickname.db", withTestPatch("")));
    ForgingServer hostile(real.port(), {});
    Driver game({.dataDir = dataFolder::path() / "game", .server = hostile.url()});
    game.run("host start");
    storePlayerAt(21, 5);
    enterHome(game);
    // Written straight into the loaded player, after the home is entered and before the dialog
    // reads it.
    DataLoader::player.PlayerName = "果\n园" + longText(1 << 20);
    game.run("tap Set_up\nwait 1\ntap Buttons/Button (6)\nwait 1");
    const Ref<InputField> field = game.find("PlayerName/Back/Named/name")->require<InputField>();
    // Equality, and not just a bound: the name is cut to the full length allowed, counted in
    // UTF-16 units.
    EXPECT_EQ(utf16Length(field->text), NameDialog::nameCharacters);
    // The line break between the two characters is gone, and they are still the first.
    EXPECT_TRUE(field->text.starts_with("果园")) << field->text;
    EXPECT_EQ(field->label->layout().lineCount, 1);
    for (const PlacedGlyph& glyph : field->label->layout().glyphs) EXPECT_FALSE(glyph.tagged);
}

}  // namespace
