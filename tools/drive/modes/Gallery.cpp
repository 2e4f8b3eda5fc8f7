#include "drive/Command.h"
#include "drive/Jobs.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"

namespace fs = std::filesystem;

namespace {

void gallery(const DriverOptions& given, const Arguments& arguments) {
    DriverOptions options = given;
    options.shotFolder = fs::absolute(arguments.word(0));
    options.dataDir.clear();
    fs::current_path(fs::canonical(content::sourceDir()).parent_path());

    std::vector<fs::path> scripts = files::under("tests/gallery", ".drive");
    const std::string only = arguments.option("--only", "");
    std::erase_if(scripts, [&](const fs::path& script) { return !contains(script.stem().string(), only); });
    if (scripts.empty()) fail("there are no such scripts in {}", fs::absolute("tests/gallery").string());

    const int failures = runJobs(scripts.size(), parseInt(arguments.option("--jobs", "3")), [&](int index) {
        Driver(options).run(files::read(scripts[index]), scripts[index].string());
    });
    if (failures > 0) fail("{} of {} gallery scripts failed", failures, scripts.size());
}

const DriverMode mode("gallery DIR [--only NAME] [--jobs N]",
                      "runs each script of tests/gallery in a fresh game, with its screenshots going to DIR", gallery);

}  // namespace
