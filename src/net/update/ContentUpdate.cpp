/*
 * Takes the launch from the installed content to opened bundles, in stages that `onUpdate` moves
 * on. `ResourceVersionCompareToBD` seeds the content and asks for the versions; once `is_version`
 * is set, `DownloadXml` chooses between keeping the content, patching it and offering a package.
 * When `DataBaseLoad::num` reaches `bundleCount`, `SetValueAB` opens the bundles. Replies find the
 * component through `current_`, and `goOffline` cuts a wait short with the content at hand.
 */
#include "net/update/ContentUpdate.h"

#include <utility>

#include "engine/assets/Bundle.h"
#include "engine/assets/Content.h"
#include "engine/base/Statics.h"
#include "engine/http/Http.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "engine/ui/Text.h"
#include "net/protocal/VersionServer.h"
#include "net/update/HttpDownLoad.h"
#include "net/update/InstalledContent.h"
#include "net/update/PackageUpdate.h"
#include "platform/DataBaseLoad.h"

COMPONENT(ContentUpdate) {
    FIELD(VersionText);
    FIELD(LoadText);
    FIELD(package);
}

namespace {

/// Values of `DataBaseLoad::jindu`.
constexpr int seeded = 50, heldByPackage = 70, decided = 100;
/// The value of `DataBaseLoad::num` when nothing is left to wait for.
constexpr int nothingAwaited = 5;
/// However slowly the server drips its answers, the launch goes on with the content it has after this.
constexpr float updateDeadlineSeconds = 60;

/// For what can go wrong through no fault of the game: a full disk, a bad download.
template <class Step>
bool attempt(Step step) {
    // What the step did before it threw stays done; the caller learns only that it failed.
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        logs::warn("{}", failure.what());
        return false;
    }
}

void loadInstalledBundles() {
    // The first bundle that fails to open ends the loop with the earlier ones already replaced, so
    // the caller then loads the whole set from the package.
    for (const ContentBundle& bundle : ContentBundle::all()) *bundle.loaded = Bundle::open(bundle.installedFile());
}

void loadPackagedBundles() {
    for (const ContentBundle& bundle : ContentBundle::all()) {
        *bundle.loaded = nullptr;
        // A try for each bundle: one bad file leaves its own pointer null and the others still
        // load.
        try {
            *bundle.loaded = Bundle::open(bundle.packagedFile());
        } catch (const Error& failure) {
            logs::error("{}---assetbundle", failure.what());
        }
    }
}

}  // namespace

std::string ContentUpdate::GetBDVersion() {
    return installedContent::versionFile().version.text();
}

void ContentUpdate::ResourceVersionCompareToBD() {
    // Set first, since `goOffline` does nothing without `current_`, and the checks below may
    // already need it.
    current_ = this;
    stage_ = Stage::AskingServer;
    Done = DataBaseLoad::num = 0;
    playsPackaged_ = false;
    updateSeconds_ = 0;
    DataBaseLoad::is_version = false;
    // A launch that ended during a patch, or one that failed, leaves bundles behind; the package may go on.
    HttpDownLoad::RemoveLeftovers(installedContent::downloadFolder());
    // Seeding precedes `showVersion`, which reads the installed version file.
    const bool installed = attempt(installedContent::seed);
    attempt([this] { showVersion(); });
    DataBaseLoad::jindu = seeded;

    if (!installed) return goOffline();
    if (!http::isReachable()) return goOffline("没网络正在离线进入游戏");
    LoadText->text = "加载资源";
    Protocal::GetVersionByChannel();
}

void ContentUpdate::onUpdate() {
    // One clock runs through both stages: 20 s of asking leave 40 s for the patch. The package
    // offer is not timed.
    const bool updating = stage_ == Stage::AskingServer || stage_ == Stage::Patching;
    if (updating) updateSeconds_ += frame::deltaTime();
    if (updating && updateSeconds_ > updateDeadlineSeconds) {
        logs::warn("the update has taken more than {} s", updateDeadlineSeconds);
        return goOffline("更新超时，正在离线进入游戏");
    }
    // Taking the flag with `exchange` handles a fetched version file once, not again in the next
    // frame.
    if (stage_ == Stage::AskingServer && std::exchange(DataBaseLoad::is_version, false) &&
        !attempt([this] { DownloadXml(); }))
        goOffline();
    // `DownloadXml` may have begun a patch just above; one with nothing to fetch is then installed
    // in the same frame.
    if (stage_ == Stage::Patching) finishPatchWhenDownloaded();
    if (stage_ != Stage::Idle && stage_ != Stage::Ready && DataBaseLoad::num >= bundleCount) SetValueAB();
}

void ContentUpdate::fetchVersionFile() {
    // A reply that comes after the launch has gone offline finds another stage and starts no
    // download.
    if (current_ && current_->stage_ == Stage::AskingServer) current_->download(std::string(content::versionFile));
}

void ContentUpdate::goOffline(const std::string& status) {
    // Several downloads may fail one after another; the first failure makes the launch ready, and
    // the rest end here.
    if (!current_ || current_->stage_ == Stage::Ready) return;
    HttpDownLoad::Close();
    current_->LoadText->text = status;
    DataBaseLoad::num = nothingAwaited;
    DataBaseLoad::jindu = decided;
    current_->SetValueAB();
}

void ContentUpdate::keepContent(ServerType server) {
    Protocal::GetVersionServel(server);
    if (server == ServerType::Production) LoadText->text = "资源加载完成";
    // `onUpdate` opens the bundles once `num` reaches `bundleCount`, so this value must not be
    // below it.
    DataBaseLoad::num = nothingAwaited;
    DataBaseLoad::jindu = decided;
}

void ContentUpdate::download(const std::string& name) {
    HttpDownLoad::Download(DataBaseLoad::heatrenewalpath + name, installedContent::downloadFolder(), true,
                           [] { goOffline(); });
}

void ContentUpdate::DownloadXml() {
    const auto published = VersionFile::read(installedContent::downloadFolder() / content::versionFile);
    const auto online = Version::parse(DataBaseLoad::onlineversion);
    const auto highest = Version::parse(DataBaseLoad::highestversion);
    // `fail` has to leave by an exception, as the lines below read all three values; `onUpdate`
    // turns it into an offline launch.
    if (!published || !online || !highest) fail("the server's versions or its version file cannot be read");
    published_ = *published;
    online_ = *online;

    const Version installed = installedContent::versionFile().version;
    const ServerType server = serverFor(installed, *online, *highest);
    if (server != ServerType::Production) {
        logs::info("{}", server == ServerType::Test ? "测试服" : "提审服");
        return keepContent(server);
    }
    if (installed == online_) {
        logs::info("正式服不更新");
        return keepContent(server);
    }
    logs::info("正式服要更新");
    // With 1.4 installed, another 1.4 version is patched bundle by bundle, while 1.5 or 2.4 leads
    // to the package offer.
    if (installed.major == online_.major && installed.minor == online_.minor) return beginPatch();
    stage_ = Stage::OfferingPackage;
    DataBaseLoad::jindu = heldByPackage;
    package->offerAtLaunch(*this);
}

void ContentUpdate::beginPatch() {
    stage_ = Stage::Patching;
    Protocal::GetVersionServel(ServerType::Production);
    awaited_ = installedContent::changedIn(published_);
    // Each flag is cleared before its download starts, or one left set earlier would pass for an
    // arrival.
    for (const ContentBundle* bundle : awaited_) {
        *bundle->downloaded = false;
        download(bundle->name);
    }
    DataBaseLoad::jindu = decided;
}

void ContentUpdate::finishPatchWhenDownloaded() {
    awaited_.removeIf([](const ContentBundle* bundle) { return std::exchange(*bundle->downloaded, false); });
    // Unchanged bundles count as done from the start: with two still awaited, `num` is
    // `bundleCount` less 2.
    DataBaseLoad::num = bundleCount - awaited_.size();
    // Installing waits for the last bundle, so that a patch cut short replaces nothing. On success
    // `num` is already full, and `onUpdate` goes on to open the bundles.
    if (awaited_.empty() && !attempt([this] { installedContent::installPatch(published_, online_); })) goOffline();
}

void ContentUpdate::SetValueAB() {
    // Being ready comes first, so that later failures and frames cannot open the bundles a second
    // time.
    stage_ = Stage::Ready;
    Done = bundleCount;
    if (!attempt(loadInstalledBundles)) {
        fallBackToPackaged();
        // The fallback's result is not asked, since false can also mean that it ran before; the
        // configuration bundle itself decides.
        if (!DataBaseLoad::configurationAB) LoadText->text = "游戏资源已损坏，请重新安装";
    }
    if (attempt([this] { showVersion(); })) prefs::setString("Version", VersionString);
}

bool ContentUpdate::fallBackToPackaged() {
    // Works once per launch: a second call returns false, so a broken package cannot send the
    // caller round in circles.
    if (std::exchange(playsPackaged_, true)) return false;
    attempt(installedContent::installPackaged);
    // Reads from the package itself, so it can succeed even where copying to the disk has just
    // failed.
    loadPackagedBundles();
    if (attempt([this] { showVersion(); })) prefs::setString("Version", VersionString);
    return static_cast<bool>(DataBaseLoad::configurationAB);
}

void ContentUpdate::showVersion() {
    VersionString = GetBDVersion();
    VersionText->text = "当前版本：" + VersionString;
}

namespace {

const statics::Reset resetContentUpdate(statics::Order::Features, statics::restore(ContentUpdate::VersionString));

}  // namespace
