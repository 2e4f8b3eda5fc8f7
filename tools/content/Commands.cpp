/*
 * Builds the command line of the content tool and runs the subcommand that was chosen. The work
 * happens in callbacks that CLI11 calls while it parses, and what goes wrong is gathered in one
 * report that decides the exit code. Packing includes baking, and releasing and checking include
 * packing. Those last two can work on another content folder, whose results then go to a scratch
 * folder.
 */
#include "content/Commands.h"

#include <CLI/CLI.hpp>

#include "content/Packer.h"
#include "content/art/ArtBaker.h"
#include "content/art/IconSet.h"
#include "content/sound/SoundBaker.h"
#include "engine/assets/Content.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace baking {
namespace {

// Reads the content folders anew at each call, so it has to be called after useContent to see the
// change. An empty environment variable counts as unset. The default cache lies beside the folder
// of the executable: /b/tools/x gives /b/bake-cache.
Workshop currentWorkshop() {
    const char* shared = std::getenv("ORCHARD_BAKE_CACHE");
    const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {content::sourceDir(), content::bakedDir(),
            shared && *shared ? fs::absolute(shared) : buildFolder / "bake-cache"};
}

void bake(const Workshop& workshop, ContentReport& report) {
    workshop.whenChanged("art", {"art"}, report, [&] { bakeArt(workshop, report); });
    workshop.whenChanged("sound", {"sound"}, report, [&] { bakeSounds(workshop, report); });
}

void pack(const Workshop& workshop, ContentReport& report) {
    bake(workshop, report);
    // Art is an input here as well, since one bundle is made from the sprite index that baking
    // writes. For the same reason bake has to run first.
    workshop.whenChanged("bundles", {"art", "levels", "tables", "dialogue", "packaged", "version.txt"}, report,
                         [&] { packBundles(workshop, report); });
}

void showSprites(const std::string& atlasOrSheet, const fs::path& file, ContentReport& report) {
    std::vector<LabelledPicture> pictures;
    // Calls bakeArt directly, because the list of sprites is needed even when the art has not
    // changed. The slash before the name makes fruit.svg match art/fruit.svg but not
    // art/dryfruit.svg.
    for (const BakedSprite& sprite : bakeArt(currentWorkshop(), report))
        if (sprite.atlas == atlasOrSheet || sprite.sheet.string().ends_with('/' + atlasOrSheet))
            pictures.push_back(sprite.picture);
    writeContactSheet(pictures, file);
}

void showIcons(const std::vector<std::string>& words, const fs::path& file) {
    const Workshop workshop = currentWorkshop();
    IconSet icons(workshop);
    const auto names = icons.search(words);
    for (const std::string& name : names) fmt::print("{}\n", name);
    if (file.empty()) return;
    // Sized beforehand, so that each parallel call fills only its own element and the pictures
    // keep the order of the names.
    std::vector<LabelledPicture> pictures(names.size());
    const auto render = [&](std::size_t i) { pictures[i] = {names[i], icons.rendered(names[i], 128)}; };
    for (const std::string& failure : inParallel(names.size(), render))
        if (!failure.empty()) throw Error(failure);
    writeContactSheet(pictures, file);
}

/// Another folder's content is baked aside, so that the game keeps its own.
void useContent(const fs::path& folder, std::optional<ScratchFolder>& aside) {
    // Compares the folders themselves and not their spelling, so another path to the game's own
    // folder changes nothing.
    if (folder.empty() || fs::equivalent(folder, content::sourceDir())) return;
    content::setSourceDir(folder);
    // The caller owns the scratch folder, which must last until packing and whatever reads its
    // results are done.
    content::setBakedDir(aside.emplace(fs::temp_directory_path()).path);
}

void release(const fs::path& source, const fs::path& folder, ContentReport& report) {
    std::optional<ScratchFolder> aside;
    useContent(source, aside);
    pack(currentWorkshop(), report);
    // With a fault in the report, the release folder is left untouched.
    if (!report.faults().empty()) return;
    copyRelease(currentWorkshop(), folder);
    fmt::print("{} holds the release.\n", folder.string());
}

void check(const fs::path& folder, ContentReport& report) {
    std::optional<ScratchFolder> aside;
    useContent(folder, aside);
    logs::setPrintedLevel(logs::Level::Error);
    pack(currentWorkshop(), report);
    // Runs even if packing found faults, so that one run can report both kinds.
    ContentCheck::runAll(report);
    if (report.faults().empty()) fmt::print("The content is sound.\n");
}

}  // namespace

int runContentTool(int argc, char** argv, bool offersCheck) {
    CLI::App app("Bakes, packs and checks the content of Orchard House.");
    app.require_subcommand(1);
    ContentReport report;

    // The callbacks and options hold references to these locals, which are filled during parsing.
    // The option expects two words, so the list is either empty or has both the elements that the
    // callback reads.
    std::vector<std::string> sheet;
    app.add_subcommand("bake", "Turn art and sound into pages and clips")
        ->callback([&] { sheet.empty() ? bake(currentWorkshop(), report) : showSprites(sheet[0], sheet[1], report); })
        ->add_option("--sheet", sheet, "Draw the sprites of an atlas, or of a file under art/, into a picture")
        ->expected(2)
        ->option_text("ATLAS FILE.png");

    std::string releaseFolder, releaseSource;
    CLI::App* packing = app.add_subcommand("pack", "Bake, then write the bundles and the version file")->callback([&] {
        if (releaseFolder.empty())
            pack(currentWorkshop(), report);
        else
            release(releaseSource, releaseFolder, report);
    });
    packing->add_option("--release", releaseFolder, "Also put the updatable bundles and the version file into DIR");
    packing->add_option("--content", releaseSource, "With --release: a content folder other than the game's own")
        ->check(CLI::ExistingDirectory);

    std::vector<std::string> words;
    std::string picture;
    CLI::App* icons = app.add_subcommand("icons", "List icon names")->callback([&] { showIcons(words, picture); });
    icons->add_option("WORD", words, "Only names that hold one of these");
    icons->add_option("--sheet", picture, "Also draw them into this PNG file");

    std::string folder;
    if (offersCheck)
        app.add_subcommand("check", "Load all content and report every fault")
            ->callback([&] { check(folder, report); })
            ->add_option("DIR", folder, "A content folder other than the game's own")
            ->check(CLI::ExistingDirectory);

    try {
        // Parses the words and runs the callbacks in one go, so an error thrown by the work itself
        // also surfaces here.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        // Caught before std::exception, from which it derives. A request for help arrives this way
        // too, and exit then prints the text and returns 0.
        return app.exit(failure);
    } catch (const std::exception& failure) {
        report.fault(failure.what());
    }
    for (const std::string& fault : report.faults()) fmt::print(stderr, "{}\n", fault);
    return report.faults().empty() ? 0 : 1;
}

}  // namespace baking
