// The player's own program, from the start of its process until it says that its first frame is shown.

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "Scenario.h"
#include "Timings.h"

namespace fs = std::filesystem;

namespace {

void launch(const fs::path& dataDir, Timings& launches) {
    const fs::path program = fs::path(programPath()).replace_filename("orchard");
    const std::string command =
        fmt::format("echo $$; exec '{}' --verbose --data-dir '{}' 2>&1", program.string(), dataDir.string());
    FILE* output = nullptr;
    int process = 0;
    bool shown = false;
    launches.time([&] {
        output = popen(command.c_str(), "r");
        if (!output || std::fscanf(output, "%d", &process) != 1) fail("cannot start {}", program.string());
        for (char line[512]; !shown && std::fgets(line, sizeof line, output);)
            shown = std::string_view(line).find("the first frame is shown") != std::string_view::npos;
    });
    kill(process, SIGKILL);
    pclose(output);
    if (!shown) fail("{} ended without a frame", program.string());
}

/// Each is a new player's, who has no save yet.
Scenario::Figures firstFrames() {
    const fs::path dataDir = fs::temp_directory_path() / fmt::format("orchard-bench-{}", getpid());
    Timings launches(Timings::Clock::Real);
    for (int round = 0; round < 5; ++round) {
        launch(dataDir, launches);
        fs::remove_all(dataDir);
    }
    return {{"first_frame_ms", launches.median()}};
}

const Scenario firstFrame("first_frame", firstFrames, Scenario::Windowed);

}  // namespace
