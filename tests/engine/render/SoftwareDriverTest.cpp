#include "engine/render/gl/SoftwareDriver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

TEST(SoftwareDriver, IsOpenedAheadOnlyWhereNothingElseCanDraw) {
    const std::vector<std::string> intel{"card0", "renderD128"}, nvidia{"card0", "renderD128", "nvidia0", "nvidiactl"};
    const struct {
        std::vector<std::string> devices;
        std::string alwaysSoftware, alwaysIndirect;
        bool onlySoftware;
    } machines[] = {
        {{}, "", "", true},
        {intel, "", "", false},
        {intel, "1", "", true},
        {intel, "Yes", "", true},
        {intel, "0", "", false},
        {intel, "false", "", false},
        // Its own OpenGL does not heed Mesa's switch.
        {nvidia, "1", "", false},
        {{"nvidia0"}, "", "", false},
        // The display's server draws.
        {{}, "", "1", false},
        {intel, "1", "true", false},
    };
    for (const auto& machine : machines)
        EXPECT_EQ(onlySoftwareDraws({machine.devices, machine.alwaysSoftware, machine.alwaysIndirect}),
                  machine.onlySoftware)
            << machine.devices.size() << " devices, software \"" << machine.alwaysSoftware << "\", indirect \""
            << machine.alwaysIndirect << "\"";
}

TEST(SoftwareDriver, IsSoughtWhereMesaSeeksIt) {
    const fs::path root = fs::temp_directory_path() / fmt::format("orchard-drivers-{}", getpid());
    // "empty" holds some other driver, so a directory that exists but lacks the wanted file is
    // covered; "threads" holds two candidates, so their order shows.
    for (const char* file : {"default/swrast_dri.so", "empty/other_dri.so", "path/swrast_dri.so",
                             "threads/swrast_dri.so", "threads/tls/swrast_dri.so"}) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "driver";
    }
    // When nothing is found the empty path stays empty here, as it has no relative form against an
    // absolute root.
    const auto found = [&](const std::string& searchPath) {
        return softwareDriverFile(searchPath, root / "default").lexically_relative(root).string();
    };
    EXPECT_EQ(found(""), "default/swrast_dri.so");
    EXPECT_EQ(found(fmt::format("{}/empty:{}/path", root.string(), root.string())), "path/swrast_dri.so");
    // The empty entries before the first colon and after the last are passed over.
    EXPECT_EQ(found(fmt::format(":{}/path:", root.string())), "path/swrast_dri.so");
    // A path set elsewhere is all that is searched.
    EXPECT_EQ(found((root / "empty").string()), "");
    EXPECT_EQ(found((root / "threads").string()), "threads/tls/swrast_dri.so");
    fs::remove_all(root);
}
