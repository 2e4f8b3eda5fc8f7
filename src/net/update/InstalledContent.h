#pragma once

#include <array>

#include "engine/base/List.h"
#include "net/update/VersionFile.h"

class Bundle;

/// One of the four bundles that an update can replace.
struct ContentBundle {
    /// In the order they are loaded.
    static const std::array<ContentBundle, 4>& all();
    /// Null for any other name.
    static const ContentBundle* find(std::string_view name);

    std::filesystem::path packagedFile() const;
    std::filesystem::path installedFile() const;
    std::filesystem::path downloadedFile() const;

    const char* name;
    const char* folder;
    /// Its statics in `DataBaseLoad`.
    bool* downloaded;
    Bundle* loaded;
};

/// The bundles and the version file in the data folder: what the game plays. A failing disk throws.
namespace installedContent {

std::filesystem::path downloadFolder();
/// The packaged version file while none is installed. Throws if that is unreadable too.
VersionFile versionFile();

/// Installs the packaged content, unless all of the same or a later version is there.
void seed();
/// Replaces everything, so that bundles of different versions are never played together.
void installPackaged();

List<const ContentBundle*> changedIn(const VersionFile& published);
/// Moves the downloaded bundles into place as `version`. Throws, before it changes anything, unless each one matches
/// its digest and opens.
void installPatch(const VersionFile& published, Version version);

}  // namespace installedContent
