// Bad releases from a server of the machine's own: each must leave a game that starts and plays, on that day and after
// a restart offline.
#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/bot/Batch.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Crypto.h"
#include "engine/base/Text.h"
#include "net/Settings.h"
#include "net/update/InstalledContent.h"
#include "net/update/VersionFile.h"
#include "server/Server.h"

namespace fs = std::filesystem;

namespace {

/// The packaged edition of a bundle, with one text replaced: the first one when none is named.
std::string editionOf(const std::string& bundle, const std::string& text, const std::string& replacement) {
    // Every text is copied over under its own name, so that the edition differs from the packaged
    // bundle in a single text and fails on that one alone.
    const Bundle shipped = Bundle::open(ContentBundle::find(bundle)->packagedFile());
    Bundle::Texts texts;
    for (const std::string& name : shipped.names()) texts[name] = shipped.text(name);
    // An empty `text` picks whichever name comes first in the map, so the bundle must hold at
    // least one. A name that the bundle lacks would be added beside the others.
    texts[text.empty() ? texts.begin()->first : text] = replacement;
    return Bundle::encode(texts);
}

// `name` labels a failure, `bundle` must be one that the version file lists, or publishing fails,
// and `bytes` is the whole encoded file that takes the bundle's place.
struct BadRelease {
    const char* name;
    const char* bundle;
    std::string bytes;
};

/// Publishes the packaged content with that bundle replaced, as the next patch, with its true digest: the server means
/// what it sends.
void publish(const fs::path& folder, const BadRelease& release) {
    fs::create_directories(folder);
    for (const ContentBundle& bundle : ContentBundle::all())
        fs::copy_file(bundle.packagedFile(), folder / bundle.name, fs::copy_options::overwrite_existing);
    // Written after the copies, which would otherwise put the packaged bundle back over the bad
    // one.
    files::write(folder / release.bundle, release.bytes);
    std::string text = files::read(content::packagedDir() / content::versionFile);
    // The marker ends at the quote that opens the digest: for map it is Name="map" Md5=" and the
    // 32 characters after it are the MD5 in hexadecimal, overwritten in place.
    const std::string marker = fmt::format(R"(Name="{}" Md5=")", release.bundle);
    const std::size_t digest = text.find(marker);
    if (digest == std::string::npos) fail("the version file names no {}", release.bundle);
    text.replace(digest + marker.size(), 32, toUpper(crypto::md5Hex(release.bytes)));
    const Version shipped = installedContent::versionFile().version;
    // With major and minor kept, a shipped patch of 2 is published as 3.
    text = replace(text, "version=\"" + shipped.text() + "\"",
                   "version=\"" + Version{shipped.major, shipped.minor, shipped.patch + 1}.text() + "\"");
    files::write(folder / content::versionFile, text);
}

void badReleases(const DriverOptions& options, const Arguments& arguments) {
    const BadRelease releases[] = {
        {"tables that do not load", "configuration", Bundle::encode({{"news", "no tables"}})},
        {"a level that does not read", "map", editionOf("map", "", "garbage")},
        {"a damaged table", "configuration", editionOf("configuration", "TaskAnalysis", "x\ty\n")},
    };
    const fs::path root = files::temporaryBeside(fs::temp_directory_path() / "orchard-releases");
    const int count = std::ssize(releases);
    const int failures = runJobs(count, jobsOption(arguments), [&](int index) {
        const BadRelease& release = releases[index];
        // A folder for each index keeps jobs that run side by side from sharing a server database
        // or a game's data.
        const fs::path folder = root / toText(index);
        publish(folder / "published", release);
        DriverOptions own = options;
        // Both runs below use this data folder, so the offline one starts from whatever the online
        // one left there.
        own.dataDir = folder / "game";
        own.echo = false;
        try {
            // Each game in a process of its own, as a restart.
            const bool online =
                runJobs(1, 1, [&](int) {
                    // The server lives inside this job and is gone when it returns, before the
                    // offline run starts.
                    const server::Server server({.database = folder / "server.db",
                                                 .dataFile = content::sourceDir() / "server/server.json",
                                                 .files = folder / "published"});
                    DriverOptions withServer = own;
                    withServer.server = server.url();
                    Driver(withServer).run("home\nlevel 1\nbot");
                }) == 0;
            const bool offline = runJobs(1, 1, [&](int) {
                                     Settings::offline = true;
                                     Driver(own).run("home\nlevel 1\nbot");
                                 }) == 0;
            // A failed run comes back from runJobs as a count, so it is turned into an error here.
            // The offline run is played even after a failed online one; if both failed, the
            // message names the online one.
            if (!online || !offline) fail("the game did not play {}", online ? "offline" : "online");
        } catch (const Error& failure) {
            fail("{}: {}", release.name, failure.what());
        }
    });
    // Removed before the verdict, since a failure throws and would leave the folders behind.
    fs::remove_all(root);
    if (failures > 0) fail("{} of {} bad releases broke the game", failures, count);
    fmt::print("after each of {} bad releases the game started and played, online and offline\n", count);
}

const DriverMode mode("bad-releases [--jobs N]", "offers releases that install but do not load", badReleases);

}  // namespace
