/*
 * Publishes version lists and content bundles in the test server's folder, launches the client
 * against them and checks which content ends up in play. A test prepares the server first, with
 * configure() and publish(), then calls launch() and reads the outcome through playing() and the
 * texts on screen. Launches within one test share the data folder, so a later one starts from what
 * an earlier one installed; several tests go offline in between to see what was kept. The last
 * test needs no server and covers how version numbers choose one.
 */
#include <gmock/gmock.h>

#include "core/screen/PanelMotion.h"
#include "engine/base/Crypto.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "net/ClientFixture.h"
#include "net/protocal/Protocal.h"
#include "net/update/ContentUpdate.h"
#include "net/update/HttpDownLoad.h"
#include "net/update/InstalledContent.h"
#include "net/update/PackageUpdate.h"
#include "platform/DataBaseLoad.h"
#include "support/OddServer.h"

namespace fs = std::filesystem;

namespace {

const std::string panel = "package/gengXin/Panel/";

class Update : public ClientFixture {
protected:
    /// The packaged version, raised.
    std::string versionPlus(int minor, int patch) const {
        // The patch number is kept when the minor one is raised: from 1.4.2, (0, 1) gives 1.4.3
        // and (1, 0) gives 1.5.2. In these tests the first leads to a patch and the second to the
        // offer of a new package.
        return Version{packaged.version.major, packaged.version.minor + minor, packaged.version.patch + patch}.text();
    }
    /// The packaged edition of a bundle with the text "news" added, which names the bundle.
    static std::string newsIn(const std::string& name) {
        // The packaged texts are copied in as well, because a bundle without its tables is refused
        // at launch. A name that ContentBundle does not find gets a bundle with the news text
        // alone.
        Bundle::Texts texts{{"news", name}};
        if (const ContentBundle* bundle = ContentBundle::find(name)) {
            const Bundle shipped = Bundle::open(bundle->packagedFile());
            for (const std::string& text : shipped.names()) texts[text] = shipped.text(text);
        }
        return Bundle::encode(texts);
    }
    /// Publishes new editions of these bundles and of no others, each holding the text "news".
    void publish(const std::string& version, const std::vector<std::string>& changed = {},
                 const std::map<std::string, std::string>& editions = {}) {
        // Starting from the packaged digests leaves each bundle outside `changed` listed as it was
        // shipped, although no file is written for it.
        auto digests = packaged.digests;
        for (const std::string& name : changed) {
            files::write(published / name, editions.contains(name) ? editions.at(name) : newsIn(name));
            digests[name] = toUpper(crypto::md5Hex(files::read(published / name)));
        }
        std::string text = fmt::format(R"(<Ver version="{}">)", version);
        for (const auto& [name, digest] : digests) text += fmt::format(R"(<file Name="{}" Md5="{}"/>)", name, digest);
        files::write(published / "VersionXml.xml", text + "</Ver>");
    }
    void configure(const std::string& channel) {
        restart(R"({"channel": {)" + channel + "}}");
        useServer(server->url());
    }

    void launch() {
        scenes::loadText("Launch",
                         sceneWith(R"(<Text name="Version" id="VersionText"/><Text name="Status" id="LoadText"/>
            <use template="net/PackageUpdate" name="package" id="package"/><ContentUpdate name="Data"/>)"));
        frame::step();
        // Forgets what an earlier launch in the same test had in memory. Otherwise playing() could
        // count an old bundle, and a stale URL could pass for a new answer.
        for (const ContentBundle& bundle : ContentBundle::all()) *bundle.loaded = nullptr;
        Protocal::URL.clear();
        inScene<ContentUpdate>().ResourceVersionCompareToBD();
        run();
    }
    /// The version being played, with a "+" for each bundle that is a new edition; or "held".
    static std::string playing() {
        // Both progress values must be reached before the bundles are asked for their texts; until
        // then the launch is still waiting, for a reply or for a tap. Two new bundles on 1.4.3
        // read as "1.4.3++".
        if (inScene<ContentUpdate>().Done != 4 || DataBaseLoad::jindu < 70) return "held";
        std::string version = prefs::getString("Version");
        for (const ContentBundle& bundle : ContentBundle::all())
            if (bundle.loaded->contains("news")) version += "+";
        return version;
    }

    // `shipped` is initialised from this member and so has to stay below it.
    const VersionFile packaged = installedContent::versionFile();
    const std::string shipped = packaged.version.text();
};

TEST_F(Update, APatchDownloadsOnlyWhatChangedAndStaysInstalled) {
    publish(shipped);
    launch();
    EXPECT_EQ(playing(), shipped);
    EXPECT_EQ(textAt("Status"), "资源加载完成");
    EXPECT_EQ(Protocal::URL, server->url() + "/");

    // Two files change but one plus is expected: "fifth" is not among the bundles that playing()
    // counts.
    publish(versionPlus(0, 1), {"configuration", "fifth"});
    launch();
    EXPECT_EQ(playing(), versionPlus(0, 1) + "+");
    EXPECT_EQ(DataBaseLoad::configurationAB.text("news"), "configuration");

    // With no server and the loaded bundles dropped, the plus can only come from files kept on
    // disk.
    http::setOffline(true);
    launch();
    EXPECT_EQ(playing(), versionPlus(0, 1) + "+");
    EXPECT_EQ(textAt("Version"), "当前版本：" + versionPlus(0, 1));
    EXPECT_EQ(textAt("Status"), "没网络正在离线进入游戏");
}

TEST_F(Update, APatchWithOneBadFileIsRefusedWhole) {
    // The configuration bundle is good in all three cases, so a plus in the result would mean that
    // it had been installed without its companion. The map has a digest that no longer fits, then
    // is missing, and last the version list cannot be parsed.
    const std::function<void()> faults[] = {
        [&] { files::write(published / "map", Bundle::encode({{"news", "tampered"}})); },
        [&] { fs::remove(published / "map"); },
        [&] { files::write(published / "VersionXml.xml", "<Ver"); },
    };
    configure(fmt::format(R"("onlineversion": "{}")", versionPlus(0, 1)));
    for (const auto& fault : faults) {
        // Publishing again in each round undoes the damage of the round before.
        publish(versionPlus(0, 1), {"configuration", "map"});
        fault();
        launch();
        EXPECT_EQ(playing(), shipped);
    }
}

TEST_F(Update, AReleaseThatWouldNotLoadIsNotInstalledAndLeavesNothingBehind) {
    Bundle::Texts levels;
    const Bundle shippedLevels = Bundle::open(ContentBundle::find("map")->packagedFile());
    for (const std::string& name : shippedLevels.names()) levels[name] = shippedLevels.text(name);
    levels.begin()->second = "garbage";
    // The digests are computed from these very editions and therefore fit, so only trying the
    // content can reveal a configuration without tables or a map with one spoilt text.
    const std::map<std::string, std::string> editions[] = {
        {{"configuration", Bundle::encode({{"news", "no tables"}})}},
        {{"map", Bundle::encode(levels)}},
    };
    configure(fmt::format(R"("onlineversion": "{}")", versionPlus(0, 1)));
    for (const auto& edition : editions) {
        publish(versionPlus(0, 1), {edition.begin()->first}, edition);
        launch();
        EXPECT_EQ(playing(), shipped) << edition.begin()->first;
        http::setOffline(true);
        launch();
        EXPECT_FALSE(fs::exists(installedContent::downloadFolder() / edition.begin()->first));
        http::setOffline(false);
    }
}

TEST_F(Update, MissingDamagedOrOutdatedContentIsReplacedByThePackaged) {
    const fs::path map = dataFolder::path() / "Maps/map", versions = dataFolder::path() / "Version/VersionXml.xml";
    const auto relabel = [&](const std::string& version) {
        files::write(versions, replace(files::read(versions), versionPlus(0, 1), version));
    };
    // Only the configuration was patched, yet harm to the map drops that patch too: the installed
    // content is used as a whole or not at all.
    const std::function<void()> faults[] = {
        [&] { fs::remove(map); },
        [&] { files::write(map, "damaged"); },
        [&] { files::write(versions, "?"); },
        [&] { relabel("0.9.0"); },
        [&] { relabel(shipped); },
    };
    publish(versionPlus(0, 1), {"configuration"});
    for (const auto& fault : faults) {
        http::setOffline(false);
        launch();
        ASSERT_EQ(playing(), versionPlus(0, 1) + "+");
        fault();
        http::setOffline(true);
        launch();
        EXPECT_EQ(playing(), shipped);
        EXPECT_TRUE(Bundle::open(map));
    }
}

TEST_F(Update, AServerThatIsStoppedOrTalksRubbishLeavesTheGamePlayable) {
    for (const char* body : {"rubbish", "[]", R"({"Error": 3})", R"({"Error": 0, "Data": []})",
                             R"({"Error": 0, "Data": [{"heatrenewalpath": "nowhere"}]})"}) {
        const OddServer odd([&](const std::string&) { return OddServer::ok(body); });
        useServer(odd.url());
        launch();
        EXPECT_EQ(playing(), shipped) << body;
    }
    // The client still points at the last odd server, which went out of scope with the loop.
    launch();
    run(9);
    EXPECT_EQ(playing(), shipped);
    EXPECT_EQ(textAt("Status"), "服务器未响应离线进入游戏：");
}

TEST_F(Update, SilenceIsGivenUpOnAfterEightSecondsAndALateReplyStartsNoUpdate) {
    publish(versionPlus(0, 1), {"map"});
    {
        // The reply is held while the eight seconds pass and let go at the end of the block, so
        // the run() below delivers it late. A patch is there to be fetched, and the absent version
        // list shows that no update began.
        const http::HeldReplies held("getchannelversion");
        launch();
        run(7);
        EXPECT_EQ(playing(), "held");
        run(1);
        EXPECT_EQ(textAt("Status"), "服务器未响应离线进入游戏");
    }
    run();
    EXPECT_EQ(playing(), shipped);
    EXPECT_FALSE(fs::exists(installedContent::downloadFolder() / "VersionXml.xml"));
}

TEST_F(Update, AnUpdateThatNeverEndsIsGivenUpAfterAMinute) {
    configure(fmt::format(R"("onlineversion": "{}")", versionPlus(0, 1)));
    publish(versionPlus(0, 1), {"map"});
    // Only the map is held back, so the update begins and then stalls; 59 seconds are within the
    // limit and 61 are past it.
    const http::HeldReplies dripping("files/map");
    launch();
    run(59);
    EXPECT_EQ(playing(), "held");
    run(2);
    EXPECT_EQ(playing(), shipped);
    EXPECT_EQ(textAt("Status"), "更新超时，正在离线进入游戏");
}

TEST_F(Update, AnOptionalPackageCanBeDeclinedAndAMandatoryOneQuits) {
    publish(versionPlus(1, 0));
    launch();
    EXPECT_EQ(playing(), "held");
    EXPECT_FALSE(shows(panel + "Lianwangtishi/num"));
    EXPECT_TRUE(panels::anyOpen()) << "the offer stands over the launch unseen by the panels";
    tap(panel + "Close");
    EXPECT_FALSE(panels::anyOpen());
    EXPECT_EQ(playing(), shipped);
    EXPECT_TRUE(PackageUpdate::Is_HaveUpdate);
    EXPECT_EQ(Protocal::URL, server->url() + "/");

    configure(R"("is_needtoupdate": 1)");
    launch();
    EXPECT_EQ(textAt(panel + "Close/Text"), "退出游戏");
    tap(panel + "Close");
    EXPECT_TRUE(frame::quitRequested());
}

TEST_F(Update, AFailedPackageDownloadCanBeTriedAgainAndResumes) {
    publish(versionPlus(1, 0));
    const fs::path package = installedContent::downloadFolder() / "orchard-house.apk";
    files::write(published / package.filename(), std::string(3 << 20, 'b'));
    // A partial download of 12 bytes. The rest of the 3145728 bytes is appended to it, so the file
    // begins with these 12 and two of the server's "b"; a download from the start would hold
    // nothing but "b".
    files::write(package, "already here");
    launch();
    EXPECT_EQ(textAt(panel + "Lianwangtishi/num"), "3M");

    http::setOffline(true);
    tap(panel + "Button");
    EXPECT_TRUE(shows(panel + "Button") && shows(panel + "Close"));
    http::setOffline(false);
    tap(panel + "Button");
    EXPECT_EQ(textAt(panel + "zhengbaoload/Zhengbaotishi"), "提示安装");
    EXPECT_EQ(textAt(panel + "zhengbaoload/Bar/Text"), "100%");
    EXPECT_EQ(fs::file_size(package), 3u << 20);
    EXPECT_EQ(files::read(package).substr(0, 14), "already herebb");
}

TEST_F(Update, AnAddressThatNamesNoFileIsRefused) {
    int failures = 0;
    fs::create_directory(published / "inner");
    // Joined to the target folder, these names mean the folder itself or its parent instead of a
    // file in it.
    for (const char* name : {"", ".", ".."})
        HttpDownLoad::Download(server->url() + "/files/" + name, published / "inner", true, [&] { ++failures; });
    run();
    EXPECT_EQ(failures, 3);
    EXPECT_TRUE(fs::is_directory(published / "inner"));
}

TEST(Version, ChoosesTheServerByNumbersAndNotByText) {
    const auto choose = [](const char* installed, const char* online, const char* highest) {
        return serverFor(*Version::parse(installed), *Version::parse(online), *Version::parse(highest));
    };
    // As numbers 1.9.0 is below 1.10.0, so the installed version is not ahead of the online one.
    // Compared as text it would be ahead of both others, as in the Test case. The Review case is
    // ahead of the online version but not of the highest.
    EXPECT_EQ(choose("1.9.0", "1.10.0", "1.10.0"), ServerType::Production);
    EXPECT_EQ(choose("1.2.4", "1.2.3", "1.2.4"), ServerType::Review);
    EXPECT_EQ(choose("1.10.0", "1.9.0", "1.9.0"), ServerType::Test);
    for (const char* bad : {"", "1.2", "1.2.x", "1.2.3.4"}) EXPECT_FALSE(Version::parse(bad)) << bad;
}

}  // namespace
