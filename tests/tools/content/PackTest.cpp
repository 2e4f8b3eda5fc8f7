/*
 * Packs a small content folder into bundles and checks what the bundles, the version file and the
 * release folder hold. The Pack fixture writes its sources and bakes the art, then the tests call
 * packBundles, some after changing a source, and read the results or the faults gathered in the
 * shared report. Two tests encode bundles directly to probe how damaged and oversized ones are
 * refused. The last two cover text lookup and the running of content checks on a bare folder.
 */
#include "content/Packer.h"
#include "content/art/ArtBaker.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "support/ExpectedErrors.h"
#include "support/ScopedVariable.h"
#include "tools/content/ContentFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace baking {
namespace {

class Pack : public ContentFolder {
protected:
    Pack() {
        write("version.txt", "1.2.3\n");
        write("levels/main/1/Map1.txt", "一\r\n");
        write("tables/Room.txt", "rooms");
        // An empty text still becomes an entry: the configuration bundle must list Duihua1.
        write("dialogue/house/Duihua1.txt", "");
        // Must stay out of the configuration bundle, whose names are matched exactly.
        write("tables/README.md", "for people");
        write("packaged/ChannelType/channel/ChannelType.txt", "a1");
        write("art/a.xml", R"(<art atlas="UI1"><sprite name="dot" size="2"/></art>)");
        // Has to run before packing, because the UI1 entry of the Tuji bundle comes from this
        // baked atlas.
        bakeArt(workshop, report);
    }

    // Packs afresh on each call, so a test can change a source between two calls and compare the
    // version files.
    std::string packedVersionFile() {
        packBundles(workshop, report);
        return content::loadText("versionxml");
    }
};

TEST_F(Pack, BundlesHoldTheTextsAndTheVersionFileTheirDigests) {
    const std::string versionFile = packedVersionFile();
    ASSERT_THAT(faults(), IsEmpty());
    const auto open = [](const char* file) { return Bundle::open(content::packagedDir() / file); };
    EXPECT_EQ(open("Maps/map").text("map1"), "一\r\n");
    EXPECT_THAT(open("Configuration/configuration").names(), ElementsAre("Duihua1", "Room"));
    // Nothing was written for this bundle, yet it must exist and open as an empty one.
    EXPECT_THAT(open("JiubaMaps/jiubamaps").names(), IsEmpty());
    EXPECT_EQ(open("ChannelType/channel").text("ChannelType"), "a1");
    EXPECT_EQ(open("Tuji/tujipres").text("UI1"), "dot\n");

    // The well-known MD5 of empty input pins both the algorithm and the upper-case hex digits.
    EXPECT_EQ(hexDigest("MD5", ""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_THAT(versionFile,
                testing::ContainsRegex(R"(<Ver version="1.2.3">.*"map".*"configuration".*"jiubamaps".*"pintumaps")"));
    const std::string digest = hexDigest("MD5", files::read(content::packagedDir() / "Maps/map"));
    EXPECT_THAT(versionFile, HasSubstr(R"(Name="map" Md5=")" + digest));
}

TEST_F(Pack, AReleaseHoldsTheUpdatableBundlesBesideTheirVersionFile) {
    const std::string versionFile = packedVersionFile();
    const auto release = scratch.path / "release";
    copyRelease(workshop, release);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(release))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, while ElementsAre compares in order. Capitals
    // sort before small letters, which puts VersionXml.xml first.
    std::sort(names.begin(), names.end());
    EXPECT_THAT(names, ElementsAre("VersionXml.xml", "configuration", "jiubamaps", "map", "pintumaps"));
    EXPECT_EQ(files::read(release / "VersionXml.xml"), versionFile);
    EXPECT_EQ(files::read(release / "map"), files::read(content::packagedDir() / "Maps/map"));
}

TEST_F(Pack, EqualContentGivesEqualBytesInAnyTimeZone) {
    const std::string before = packedVersionFile();
    // Moves local time nine hours ahead of UTC for the rest of the test. A local time stored in a
    // bundle would change its digest, and so the version file.
    const ScopedVariable zone("TZ", "XYZ-9");
    EXPECT_EQ(packedVersionFile(), before);
    write("tables/Room.txt", "other rooms");
    EXPECT_NE(packedVersionFile(), before);
}

TEST_F(Pack, ARepeatedNameAndABadVersionAreFaults) {
    // Tables and dialogue share one bundle, so two files called Room.txt claim the same entry
    // name.
    write("dialogue/Room.txt", "");
    packBundles(workshop, report);
    write("version.txt", "1..2");
    packBundles(workshop, report);
    // The repeated name is still there during the second pack, but it must be listed only once.
    EXPECT_THAT(faults(), ElementsAre(StartsWith("dialogue/Room.txt: tables/Room.txt"), StartsWith("version.txt:1:")));
}

TEST_F(Pack, ADamagedBundleIsRefusedRatherThanMisread) {
    const std::string text = "a level with enough in it to be worth deflating, deflating, deflating";
    const std::string bytes = Bundle::encode({{"level", text}});
    const auto file = scratch.path / "bundle";
    EXPECT_THROW(Bundle::open(file), Error);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Tries each proper prefix, from no bytes at all to all but the last one.
        files::write(file, bytes.substr(0, i));
        EXPECT_THROW(Bundle::open(file), Error) << "cut at " << i;

        std::string flipped = bytes;
        flipped[i] ^= 0x10;
        files::write(file, flipped);
        try {
            // A flipped bit may land where it does not affect the text, so opening is allowed to
            // succeed, but only with the text unchanged.
            EXPECT_EQ(Bundle::open(file).text("level"), text) << "flipped at " << i;
        } catch (const Error&) {
            continue;
        }
    }
}

TEST_F(Pack, ABundleOfTooManyEntriesIsRefused) {
    Bundle::Texts texts;
    // Counts from 0 to 20000 inclusive, which makes 20001 entries, one too many. Erasing "0" below
    // leaves 20000, the largest number accepted.
    for (int i = 0; i <= 20000; ++i) texts[std::to_string(i)] = "";
    const auto file = scratch.path / "bundle";
    files::write(file, Bundle::encode(texts));
    EXPECT_THROW(Bundle::open(file), Error);
    texts.erase("0");
    files::write(file, Bundle::encode(texts));
    EXPECT_EQ(Bundle::open(file).names().size(), 20000);
}

using Texts = ContentFolder;

TEST_F(Texts, AreFoundByPathInAnyLetterCase) {
    write("texts/Template/B.txt", "b");
    write("texts/Template/a.txt", "a");
    write("texts/Templates.txt", "other");
    EXPECT_EQ(content::findText("template/b"), "b");
    EXPECT_FALSE(content::findText("Template/c"));
    const auto texts = content::loadTexts("Template");
    ASSERT_EQ(texts.size(), 2);
    // The order ignores case: a.txt comes before B.txt, although a plain byte comparison would put
    // the capital first. The name keeps its own case and loses its extension.
    EXPECT_EQ(texts[0].text + texts[1].name, "aB");
}

using Checks = ContentFolder;

TEST_F(Checks, WhatACheckThrowsOrLogsIsAFaultAndTheOthersStillRun) {
    const ContentCheck throws("a thrower", [](ContentReport&) { fail("thrown"); });
    const ContentCheck logger("b logger", [](ContentReport&) { logs::error("logged"); });
    ExpectedErrors log;
    ContentCheck::runAll(report);
    // A superset, since other checks linked into the program run on this folder too and may add
    // faults. A thrown message is prefixed with the check's name, a logged one stands alone.
    EXPECT_THAT(faults(), testing::IsSupersetOf({"a thrower: thrown", "logged"}));
}

}  // namespace
}  // namespace baking
