/*
 * A gtest fixture whose constructor points the content folders at a fresh scratch workshop. A test
 * writes source files into it, runs bakers or checks with the shared report, and reads the faults
 * back.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/Workshop.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"

namespace baking {

/// An empty content folder that stands in for the game's own.
class ContentFolder : public testing::Test {
protected:
    ContentFolder() {
        content::setSourceDir(workshop.source);
        content::setBakedDir(workshop.baked);
    }

    void write(const std::string& file, std::string_view text) const { files::write(workshop.source / file, text); }

    /// With paths relative to the folder.
    std::vector<std::string> faults() const {
        std::vector<std::string> found = report.faults();
        const std::string root = workshop.source.string() + '/';
        for (std::string& fault : found)
            for (std::size_t at; (at = fault.find(root)) != fault.npos;) fault.erase(at, root.size());
        return found;
    }

    // Must stay declared before workshop: members are initialised in order, and the workshop's
    // three paths are built from scratch.path.
    ScratchFolder scratch{std::filesystem::temp_directory_path()};
    Workshop workshop{scratch.path / "content", scratch.path / "baked", scratch.path / "cache"};
    ContentReport report;
};

}  // namespace baking
