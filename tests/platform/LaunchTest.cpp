/*
 * Launches the game through a scripted Driver and checks what the start leaves behind:
 * preferences, login flags, notices, saved goods and requests sent. A second start within one
 * process is imitated by relaunch, so some tests run the launch twice over the same data. The host
 * platform's answers are fed in by script or with host::answer, and ServerFixture or OddServer
 * plays the server. Damaged content, offline mode and server addresses are set up before the scene
 * that meets them is loaded, so the order of those lines matters.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "drive/Driver.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/window/Notice.h"
#include "net/Settings.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Session.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/Host.h"
#include "platform/launch/Boot.h"
#include "platform/launch/Home.h"
#include "server/ServerFixture.h"
#include "support/ExpectedErrors.h"
#include "support/OddServer.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

// The flag is static and outlives a change of scene, so it is cleared before HomeScene loads, for
// the scene to begin as on a new start. The single step runs one frame before the caller's script
// goes on.
void relaunch(Driver& game) {
    DataBaseLoad::is_startGame = false;
    scenes::load("HomeScene");
    game.step();
}

// Takes two taps, the login button and then Accept under Host. The script ends only in MapScene,
// so a caller carries on with the login complete.
void logInWithWeiXin(Driver& game) {
    game.run("until WXdenglu\ntap WXdenglu\ntap Host//Accept\nuntil scene MapScene");
}

/// A copy of the shipped content that a test may damage.
std::filesystem::path ownPackagedContent() {
    namespace fs = std::filesystem;
    const fs::path baked = dataFolder::path() / "baked";
    // The copy has to be complete before setBakedDir points the content at it. packagedDir is
    // asked last, so that the path returned lies in the copy and a test's damage stays out of the
    // shipped files.
    fs::copy(content::bakedDir(), baked, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    content::setBakedDir(baked);
    return content::packagedDir();
}

}  // namespace

TEST(Launch, ResetsOnlyTheFirstRunAndCountsLaterOnes) {
    Driver game;
    prefs::setInt("leftover", 7);
    game.run("home");
    EXPECT_FALSE(prefs::has("leftover"));
    EXPECT_EQ(prefs::getInt("DENGLU_COUNT"), -1);
    EXPECT_TRUE(DataBaseLoad::Islogin && DataBaseLoad::IsGGtili);

    // The first start wiped "leftover" and left the count at -1, so both are set by hand here. The
    // second start must keep the 7 and raise the count from 1 to 2.
    prefs::setInt("leftover", 7);
    prefs::setInt("DENGLU_COUNT", 1);
    relaunch(game);
    game.run("home");
    EXPECT_EQ(prefs::getInt("leftover"), 7);
    EXPECT_EQ(prefs::getInt("DENGLU_COUNT"), 2);
}

TEST(Launch, ReachesALevelOffline) {
    // Set before the Driver exists, so that the launch is offline from its first frame.
    Settings::offline = true;
    Driver game;
    game.run("home\nlevel 4");
    EXPECT_FALSE(DataBaseLoad::IsNet);
}

TEST(Launch, WinsALevelWithoutHostMethodsOrChannelBundle) {
    // remove returns false when there was no such file, so the assertion stops the test from
    // passing with the bundle still in place under another name.
    ASSERT_TRUE(std::filesystem::remove(ownPackagedContent() / "ChannelType/channel"));

    Driver game;
    game.run("host remove all\nhome");
    EXPECT_TRUE(DataBaseLoad::Islogin);
    EXPECT_FALSE(DataBaseLoad::Is_AnalyticsStart);
    // Winning level 4 must raise the stored progress to 5, which shows that the win was also
    // saved.
    game.run("level 4\nbot win\nuntil pref UNLOCKLEVELDATA = 5");
}

TEST(Launch, SaysSoWhenNoConfigurationCanBeRead) {
    files::write(ownPackagedContent() / "Configuration/configuration", "damaged");
    // Created before the Driver so that it also collects what the first frames log. The Driver
    // itself must not fail on errors here, because one is expected.
    const ExpectedErrors log;
    Driver game({.failOnErrors = false});
    // The three seconds after the message give a start button time to turn up, so its absence
    // means that the launch has really stopped.
    game.run("until LoadText = 游戏资源已损坏，请重新安装\nwait 3\nexpect not StartButton");
    EXPECT_THAT(log.errors, Contains(HasSubstr("configuration")));
}

TEST(Launch, GoesBackToThePackagedContentWhenTheInstalledDoesNotLoad) {
    Driver game;
    game.run("until StartButton");
    // A later release that installed, as a sound bundle, but whose tables are gone.
    const auto installed = dataFolder::path() / "Configuration/configuration";
    const auto versions = dataFolder::path() / "Version/VersionXml.xml";
    // The file is a well-formed bundle with a single entry, so opening it succeeds and the trouble
    // shows only when the tables are looked for.
    files::write(installed, Bundle::encode({{"news", "no tables"}}));
    const std::string version = prefs::getString("Version");
    // Raising the recorded version to 99.0.0 makes the installed content look newer than the
    // packaged one, so that the launch has a reason to prefer it.
    files::write(versions, replace(files::read(versions), "version=\"" + version + "\"", "version=\"99.0.0\""));

    const ExpectedErrors log;
    // Offline, the repair can come only from the packaged content and not from a download.
    Settings::offline = true;
    relaunch(game);
    game.run("until StartButton\nhome\nlevel 4");
    EXPECT_THAT(log.warnings, Contains(HasSubstr("the installed content does not load")));
    EXPECT_THAT(log.errors, testing::IsEmpty());
    // The damaged bundle held nothing but "news", so finding this table proves that the file on
    // disk was replaced.
    EXPECT_TRUE(Bundle::open(installed).findText("TaskAnalysis")) << "the packaged content is installed again";
}

TEST(Launch, HoldsPaidGoodsForTheHomeScene) {
    Driver game;
    // An item of the answer is an id and an amount joined by an underscore: 1001_700 adds 700 to
    // soap. The goods arrive before the home scene is entered and must be in the save once it has
    // been.
    game.run("until StartButton\nhost answer GetPayReward 1001_700\nhome");
    EXPECT_EQ(PlayerUtils::Load().soap, DataBaseLoad::player.soap + 700);

    // A returning player's goods are saved at once, and shown by the home scene's pop-up.
    relaunch(game);
    const int coins = DataLoader::player.soap;
    game.run("until StartButton\nhost answer GetPayReward 1001_300\nwait 0.5");
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 300);
    game.run("home\nuntil getProp\nexpect Count#1 = 300");
    // Still coins + 300 after the pop-up: showing the goods must not add them a second time.
    EXPECT_EQ(PlayerUtils::Load().soap, coins + 300);
}

TEST(Launch, TakesOnlyWhatCanBeSoldFromTheHostsGoods) {
    Driver game;
    // Four items, separated by commas. The negative amount for 1001 must leave soap as it was, the
    // unknown 9999 must not stop the items after it, and the two for 1005 add up: 2 + 1 = 3.
    game.run("until StartButton\nhost answer GetPayReward 1001_-999999,1005_2,9999_5,1005_1\nhome");
    const Player saved = PlayerUtils::Load();
    EXPECT_EQ(saved.soap, DataBaseLoad::player.soap);
    EXPECT_EQ(saved.SingleBoom, DataBaseLoad::player.SingleBoom + 3);
}

// The first of each pair is the channel's name, the second the text expected among the calls made
// to the host. "SdkLogin(http" is cut short so that the address after it may vary.
class ChannelLogin : public testing::TestWithParam<std::pair<std::string, std::string>> {};
INSTANTIATE_TEST_SUITE_P(WithoutWeiXin, ChannelLogin,
                         testing::Values(std::pair("a1407", "YsdkLogin()"), std::pair("a1600", "SdkLogin(http")));

TEST_P(ChannelLogin, AsksTheHostAndOffersOnlyTheStartButton) {
    Driver game;
    game.waitUntil([] { return DataBaseLoad::Is_AnalyticsStart; }, "the channel");
    // The name is replaced only after the wait above, when the launch has settled its own channel,
    // and before the start button shows, since the login depends on it.
    Protocal::ChannelType = GetParam().first;
    game.run("until StartButton\nexpect not WXdenglu");
    EXPECT_THAT(game.run("host calls"), AllOf(HasSubstr("init(Showing on Toast)"), HasSubstr(GetParam().second)));
    game.run("home");
}

TEST(Launch, KeepsTheChannelFieldsThatTheHostLeavesOut) {
    // The first report fills the fields, the empty one changes nothing, and "x" replaces only the
    // first: a, b, c becomes x, b, c.
    for (const char* report : {"a&b&c&d", "", "x"}) GameInit::GetChannelInfo(report);
    EXPECT_EQ(GameInit::e1 + GameInit::e2 + GameInit::e3, "xbc");
}

using LaunchNotices = ServerFixture;

TEST_F(LaunchNotices, GetATabEachAndScrollOnlyWhenLong) {
    std::string longText;
    // The doubled backslash puts a JSON escape into the text, which the parser turns into a line
    // break. Forty lines are more than the view can hold.
    for (int line = 0; line < 40; ++line) longText += "line\\n";
    restart(R"({"notices": [{"title": "新版本", "content": "first"}, {"title": "活动", "content": "second"},
                            {"title": "维护", "content": ")" +
            longText + "\"}]}");
    Driver game({.server = server->url()});
    game.run("until systemnotice\nwait 0.5\nexpect message = first\nexpect not StartButton");
    const Ref<ScrollView> view = game.find("systemnotice//View")->get<ScrollView>();
    EXPECT_FALSE(view->enabled());

    // Tabs count from 0, so this is the third notice. The chosen tab shows Yellow and the others
    // Blue, so tab 0 must have turned back to Blue.
    game.run("tap content/2/Blue\nexpect content/2/Yellow = 维护\nexpect content/0/Blue");
    EXPECT_TRUE(view->enabled());
    game.run("tap systemnotice//Close\nexpect StartButton\nwait 0.5\ntap xiaolaba\nuntil systemnotice");
    // The notices were closed and opened again, and there must still be three tabs, not six.
    EXPECT_EQ(game.find("systemnotice//content")->childCount(), 3);
}

TEST_F(LaunchNotices, AnEmptyListGoesStraightToTheStartButton) {
    restart(R"({"notices": []})");
    Driver game({.server = server->url()});
    game.run("until StartButton\nexpect not systemnotice\nexpect not xiaolaba");
}

TEST(LaunchNotice, ThatIsNoObjectCountsAsNone) {
    const OddServer odd([](const std::string&) { return OddServer::ok("[]"); });
    Driver game({.server = odd.url()});
    game.run("until StartButton\nexpect not systemnotice\nexpect not xiaolaba");
    const std::vector<std::string> asked = odd.requests();
    // Without this the test would also pass if the launch had never asked for notices.
    EXPECT_TRUE(std::ranges::any_of(asked, [](const std::string& request) { return contains(request, "getnotice"); }));
}

TEST(WeiXin, ResumesByItselfAndLeavesNoSecretInClear) {
    const std::filesystem::path folder = dataFolder::path() / "player";
    // A data folder of its own lets the test go through the files that the game writes.
    Driver game({.dataDir = folder});
    logInWithWeiXin(game);
    EXPECT_EQ(DataBaseLoad::WeiXinCode, "standin-unionid");

    // An hour and a half later the game must still log in without a tap, and hand the host the
    // stored refresh token to do so.
    game.run("clock +5400");
    relaunch(game);
    game.run("until wxMask\nuntil scene MapScene\nwait 2");
    EXPECT_THAT(game.run("host calls weixinrefreshtoken"), HasSubstr("standin-refresh"));
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = files::read(entry.path());
        for (const char* token : {"standin-access", "standin-refresh"})
            EXPECT_EQ(bytes.find(token), std::string::npos) << entry.path();
    }

    // Another 25 days on, the login is no longer resumed and the player gets the start button.
    game.run("clock +2160000");
    relaunch(game);
    game.run("until StartButton\nexpect not wxMask");
}

TEST(WeiXin, SilentHostStartsTheGameOnceAndALateAnswerOnlyStoresTheIdentity) {
    Driver game;
    logInWithWeiXin(game);
    relaunch(game);
    // The host method is removed after the first login, so only the resume goes unanswered. The
    // launch is still waiting after 6.5 seconds and then enters the map without the answer.
    game.run("host remove getuserinforeq\nuntil wxMask\nwait 6.5\nexpect scene HomeScene\nuntil scene MapScene");

    // Counted before the late answers, so that a second entry into the game would show as one load
    // more.
    const int loads = scenes::loadCount();
    host::answer("GetWeixinCode");
    host::answer("json_UserInfo", R"({"openid": "", "nickname": "late", "sex": 0, "province": "", "city": "",
                                      "country": "", "headimgurl": "", "privilege": [], "unionid": "u"})");
    game.wait(2);
    EXPECT_EQ(DataBaseLoad::WeiXinName, "late");
    EXPECT_EQ(scenes::loadCount(), loads);
}

TEST(WeiXin, SwitchingAccountsStopsTheResume) {
    Driver game;
    logInWithWeiXin(game);
    relaunch(game);
    // Ten seconds leave time for a resume that was still under way to load the map.
    game.run("until wxMask\ntap ChangeAccount\nwait 10\nexpect StartButton");
}

TEST(WeiXin, MalformedAnswerStillEntersTheGame) {
    Driver game;
    game.run("until StartButton");
    // The "x" stands where a number belongs. The game is entered all the same, but nothing of the
    // answer is stored.
    host::answer("json_AcToken", R"({"openid": "o", "access_token": "a", "refresh_token": "r", "expires_in": "x"})");
    game.run("until scene MapScene");
    EXPECT_FALSE(prefs::has("WeiXinOpenid"));
}

using WeiXinAvatar = ServerFixture;

TEST_F(WeiXinAvatar, IsFetchedAndDrawnUnlessItIsNoPicture) {
    Driver game({.server = server->url(), .size = {36, 64}});
    // The game's own screenshot serves as the avatar, so its size is known to be 36 by 64.
    game.shot(published / "face.png");
    // The file that is no picture comes first, while no avatar is set yet. In the other order the
    // sprite of face.png could still be there and hide the difference.
    for (const std::string file : {"VersionXml.xml", "face.png"}) {
        host::answer("json_UserInfo", R"({"openid": "", "nickname": "", "sex": 0, "province": "", "city": "",
                                          "country": "", "privilege": [], "unionid": "u", "headimgurl": ")" +
                                          server->url() + "/files/" + file + "\"}");
        game.wait(0.2f);
        EXPECT_EQ(static_cast<bool>(DataBaseLoad::PPTouXiang), file == "face.png");
    }
    EXPECT_EQ(DataBaseLoad::PPTouXiang.size(), Vec2(36, 64));
    game.find("Sky")->require<Image>()->sprite = DataBaseLoad::PPTouXiang;
    game.shot(published / "drawn.png");
}

TEST(Launch, BuildsTheHomeWhileItLogsIn) {
    Driver game;
    game.run("until StartButton");
    EXPECT_TRUE(scenes::isPrepared("MapScene"));
    EXPECT_FALSE(scenes::isPrepared("PlayScene"));
}

TEST(Launch, AHomeBuiltInPartsIsFinishedWhenItIsLoaded) {
    // Read, expanded and made, but not yet linked: the launch scene's controller would not know its figures.
    for (int part = 0; part < 3; ++part) ASSERT_FALSE(scenes::prepare("HomeScene"));
    Driver game;
    game.run("until scene HomeScene");
    ASSERT_TRUE(Home::_home);
    EXPECT_TRUE(Home::_home->Qiche && Home::_home->Logo);
    EXPECT_TRUE(scenes::isPrepared("HomeScene") && scenes::prepare("HomeScene"));
    // A scene that does not exist counts as finished, so a caller that repeats prepare until it
    // returns true comes to an end.
    EXPECT_TRUE(scenes::prepare("NoSuchScene"));
}

TEST(Launch, ARunShowsTheSavesTroubleWhileItLastsAndLeavesWhatComesAfterToTheNext) {
    {
        Driver game;
        game.run("wait 0.1");
        prefs::addNotice(prefs::fullDiskNotice);
        game.step();
        EXPECT_EQ(shownNotice(), prefs::fullDiskNotice);
        EXPECT_EQ(prefs::takeNotice(), "");
    }
    // The Driver's block has closed, so no run is there to show this notice, and a bare frame step
    // must leave it waiting.
    prefs::addNotice(prefs::fullDiskNotice);
    frame::step();
    EXPECT_EQ(prefs::takeNotice(), prefs::fullDiskNotice) << "taken by a run that has ended";
}

namespace {

/// Every write to a file fails while it lives, as on a full disk.
class NoRoomForFiles {
public:
    NoRoomForFiles() {
        // By default this signal ends the process when a write exceeds the limit. Ignored, it lets
        // the write fail with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &kept_);
        rlimit none = kept_;
        // Only the soft limit drops to 0. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomForFiles() { setrlimit(RLIMIT_FSIZE, &kept_); }
    // A copy would restore the limit at its own end, while the original is still meant to keep it
    // at 0.
    NoRoomForFiles(const NoRoomForFiles&) = delete;
    NoRoomForFiles& operator=(const NoRoomForFiles&) = delete;

private:
    rlimit kept_{};
};

}  // namespace

TEST(DeviceId, NoAccountIsAskedForBeforeTheIdIsOnDiskAndThenTheStoredOneIs) {
    const OddServer odd([](const std::string&) { return OddServer::ok(R"({"Error": 3})"); });
    Protocal::URL = odd.url() + "/";
    {
        // Lives to the end of this block only, so the second login below can write the id.
        const NoRoomForFiles full;
        Protocal::LoginToGS();
        http::pump();
    }
    EXPECT_TRUE(odd.requests().empty());
    EXPECT_THAT(prefs::takeNotice(), HasSubstr(prefs::fullDiskNotice));

    Protocal::LoginToGS();
    while (!http::isIdle()) http::pump();
    const std::string stored = files::read(dataFolder::path() / "device-id");
    // Exactly one request, from the second login. It is asserted because the next line reads the
    // first element.
    ASSERT_EQ(odd.requests().size(), 1u);
    EXPECT_THAT(odd.requests()[0], HasSubstr("username=" + Protocal::ChannelType + stored));
}
