// What is only ever parsed: tables, version files and bundles.
#include "core/tables/DialogueConfig.h"
#include "core/tables/GameTables.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/storage/DataFolder.h"
#include "fuzz/FuzzTarget.h"
#include "net/update/VersionFile.h"

namespace {

// Each input overwrites the same file, so a path returned earlier then leads to the newer bytes.
std::filesystem::path fileWith(const std::string& bytes) {
    const std::filesystem::path file = dataFolder::path() / "input";
    files::write(file, bytes);
    return file;
}

/// Every table and one dialogue, the long ones cut short: all are loaded for each input.
const Bundle::Texts& shortTables() {
    // Built on the first call and then reused, as opening and cutting the packaged bundle for each
    // input would be slow.
    static const Bundle::Texts texts = [] {
        constexpr std::size_t enough = 300;
        const Bundle packaged = Bundle::open(content::packagedDir() / "Configuration/configuration");
        Bundle::Texts cut;
        for (const std::string& name : packaged.names()) {
            const std::string& text = packaged.text(name);
            // Cuts after the first line feed at or beyond position 300, so that no row is split:
            // with one at 340, 341 bytes stay. If none is found, the whole text is kept.
            if (!name.starts_with("Duihua"))
                cut[name] = text.substr(0, std::min(text.size(), text.find('\n', enough)) + 1);
            else
                cut.emplace("Duihua0", text);
        }
        return cut;
    }();
    return texts;
}

List<std::string> tableSeeds() {
    List<std::string> seeds;
    for (const auto& [name, text] : shortTables()) seeds.add(name + '\n' + text);
    return seeds;
}

void loadTables(const std::string& input) {
    const HeadedInput table(input);
    Bundle::Texts texts = shortTables();
    // The input's first line names the table to replace in a copy of the sound ones; an unknown
    // name adds a text instead.
    texts[table.head] = table.body;
    GameTables::configurationAB = Bundle(texts);
    GameTables::loadLaunchTables();
    GameTables::loadHomeTables();
    DialogueConfigUtils::DialogueLoad("0");
}

List<std::string> versionSeeds() {
    return {files::read(content::packagedDir() / content::versionFile), R"(<Ver version="2.0.11"/>)"};
}

void readVersionFile(const std::string& input) {
    const auto file = VersionFile::read(fileWith(input));
    if (!file) fail("not a version file");
    // The digest itself is not checked: the call is there to run the lookup on whatever was read.
    file->digestOf("map");
    // Printing and parsing must give the same version back. A `std::logic_error` marks a broken
    // rule, as opposed to the `Error` of a refused input.
    if (Version::parse(file->version.text()) != file->version) throw std::logic_error("a version changes when printed");
}

List<std::string> bundleSeeds() {
    // The seeds cover no texts at all, an empty text, a name outside ASCII, a text of 5000 bytes
    // and a real table.
    return {Bundle::encode({}), Bundle::encode({{"1", "a"}, {"Name", ""}, {"名字", std::string(5000, 'x')}}),
            Bundle::encode({{"Room", shortTables().at("Room")}})};
}

void openBundle(const std::string& input) {
    const Bundle bundle = Bundle::open(fileWith(input));
    for (const std::string& name : bundle.names())
        if (!bundle.contains(name)) throw std::logic_error("a bundle lacks a text that it lists");
}

const FuzzTarget tables("tables", tableSeeds, loadTables);
const FuzzTarget versions("versions", versionSeeds, readVersionFile);
const FuzzTarget bundles("bundles", bundleSeeds, openBundle);

}  // namespace
