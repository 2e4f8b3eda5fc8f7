#pragma once

#include "engine/scene/Component.h"
#include "net/update/VersionFile.h"

class PackageUpdate;
class Text;
struct ContentBundle;

/// The launch's way to its content: seed the data folder, ask the version server, patch or offer a package, and load
/// the four bundles into `DataBaseLoad`. Whatever fails on the way, it ends with the bundles of one version loaded.
///
/// It moves `DataBaseLoad::jindu`, and runs by itself from `ResourceVersionCompareToBD` until `Done` is 4.
class ContentUpdate : public Component {
public:
    static constexpr int bundleCount = 4;

    Ref<Text> VersionText, LoadText;
    Ref<PackageUpdate> package;
    /// Bundles whose loading has ended, well or not.
    int Done = 0;

    /// The version of the content in use, as the settings panel shows it.
    static inline std::string VersionString;
    /// Bendi version: that of the content in the data folder.
    static std::string GetBDVersion();

    /// Compares the packaged content with the local one, and starts all the rest. Call it once the channel is read.
    void ResourceVersionCompareToBD();
    void onUpdate() override;

    // For the replies of the version server. They do nothing unless a launch is waiting for them.

    static void fetchVersionFile();
    /// Gives up the update and goes on with the content that is there.
    static void goOffline(const std::string& status = "正在离线进入游戏:");

    /// Goes on with the content that is there, and asks for that game server.
    void keepContent(ServerType server);
    /// After the installed content has failed to load: installs the packaged content again and loads its bundles.
    /// False when the packaged content is what failed.
    bool fallBackToPackaged();

private:
    enum class Stage { Idle, AskingServer, OfferingPackage, Patching, Ready };

    void download(const std::string& name);
    /// The decision between no update, a patch and a package.
    void DownloadXml();
    void beginPatch();
    void finishPatchWhenDownloaded();
    void SetValueAB();
    void showVersion();

    static inline Ref<ContentUpdate> current_;
    Stage stage_ = Stage::Idle;
    bool playsPackaged_ = false;
    /// Since the update began; the choice of a package stops the count.
    float updateSeconds_ = 0;
    VersionFile published_;
    Version online_;
    List<const ContentBundle*> awaited_;
};
