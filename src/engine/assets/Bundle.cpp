/*
 * Reads and writes zip files of named texts through libzip, working on bytes in memory. Opening
 * copies the entries into a map, within limits on their number and total size; encoding walks such
 * a map in its sorted order and gives each entry the same time. Lookups go through one function
 * that refuses an empty bundle and tries the exact name before the folded one.
 */
#include "engine/assets/Bundle.h"

#include <zip.h>

#include <ctime>

#include "engine/assets/Content.h"
#include "engine/assets/Files.h"

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// Bundles are downloaded, so a small file must not be able to claim all memory, nor time.
constexpr zip_uint64_t largestBundle = 16 << 20;
// Empty entries use up none of the size limit, so their number needs a limit of its own.
constexpr zip_int64_t mostEntries = 20000;

/// Null if the source is no archive.
Archive openArchive(const Source& source, int flags) {
    // When opening succeeds, the archive takes over one reference to the source. The extra one
    // taken below leaves the caller's handle valid, which encode needs to read the buffer after
    // closing. A failed opening takes none, so none is added.
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    if (archive) zip_source_keep(source.get());
    return archive;
}

bool readEntry(zip_t* archive, const zip_stat_t& entry, std::string& text) {
    zip_file_t* stream = zip_fopen_index(archive, entry.index, 0);
    if (!stream) return false;
    // Asking for one byte too many reaches the end of the entry, where its checksum is compared.
    text.resize(entry.size + 1);
    // An entry of 5 bytes gets room for 6: the first read must give 5 and the second 0. A longer
    // or shorter entry, or a failed checksum, makes this false.
    const bool whole = zip_fread(stream, text.data(), text.size()) == static_cast<zip_int64_t>(entry.size) &&
                       zip_fread(stream, &text.back(), 1) == 0;
    text.pop_back();
    // Closing comes first in the condition so that the stream is closed even after a bad read.
    return zip_fclose(stream) == 0 && whole;
}

/// Zip files hold local times, so the same local time gives the same bytes in every time zone.
std::time_t fixedTime() {
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

}  // namespace

// The second map points at strings inside the first, so a filled Entries must not be copied: the
// copy would point into the original.
struct Bundle::Entries {
    Texts texts;
    std::map<std::string, const std::string*> byFoldedName;
};

Bundle::Bundle(const Texts& texts) {
    // Put in its final place before any pointer is taken.
    const auto entries = std::make_shared<Entries>(Entries{texts});
    // Of names that differ only in case, the first in byte order gets the folded key. With "Map"
    // and "map" present, "MAP" finds "Map", while each exact spelling finds its own text.
    for (const auto& [name, text] : entries->texts) entries->byFoldedName.emplace(content::foldCase(name), &text);
    entries_ = entries;
}

Bundle Bundle::open(const std::filesystem::path& file) {
    const std::string bytes = files::read(file);
    // The source borrows the bytes. They are declared first and so outlive both it and the
    // archive.
    const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    const Archive archive = openArchive(source, ZIP_RDONLY);
    if (!archive || bytes.empty()) fail("{} is not a bundle", file.string());

    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    if (entries > mostEntries) fail("the bundle {} has {} entries, more than {}", file.string(), entries, mostEntries);
    Texts texts;
    zip_uint64_t room = largestBundle;
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t entry;
        // The declared size is checked against the room left before any memory is set aside for
        // the text. After an entry of 10 MiB, 6 MiB remain for all the others. If a name occurs
        // twice, the later entry replaces the earlier, and both count.
        if (zip_stat_index(archive.get(), i, 0, &entry) != 0 || entry.size > room ||
            !readEntry(archive.get(), entry, texts[entry.name]))
            fail("the bundle {} is damaged", file.string());
        room -= entry.size;
    }
    return Bundle(texts);
}

std::string Bundle::encode(const Texts& texts) {
    // libzip writes nothing for an archive without entries: this is its closing record alone.
    if (texts.empty()) return std::string("PK\5\6").append(18, '\0');

    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive = openArchive(buffer, ZIP_TRUNCATE);
    if (!archive) fail("cannot start a bundle");
    const std::time_t time = fixedTime();
    for (const auto& [name, text] : texts) {
        // Borrows the text, which libzip reads only when the archive is closed, so the map must
        // stay unchanged until then.
        zip_source_t* entry = zip_source_buffer(archive.get(), text.data(), text.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), entry, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // Adding hands the entry's source to the archive only on success; after a failure it
            // is still ours to free.
            zip_source_free(entry);
            fail("cannot add \"{}\" to a bundle: {}", name, zip_strerror(archive.get()));
        }
        zip_file_set_mtime(archive.get(), index, time, 0);
    }
    // The compressing and writing happen here. On failure the archive stays open, so its message
    // can be read before the handle discards it.
    if (zip_close(archive.get()) != 0) fail("cannot write a bundle: {}", zip_strerror(archive.get()));
    // Closing has freed it.
    [[maybe_unused]] const zip_t* const closed = archive.release();

    zip_stat_t written;
    if (zip_source_stat(buffer.get(), &written) != 0 || zip_source_open(buffer.get()) != 0)
        fail("cannot read a bundle back");
    std::string bytes(written.size, '\0');
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

std::optional<std::string> Bundle::findText(std::string_view name) const {
    const std::string* found = lookUp(name);
    return found ? std::optional(*found) : std::nullopt;
}

const std::string& Bundle::text(std::string_view name) const {
    const std::string* found = lookUp(name);
    if (!found) fail("the bundle has no text \"{}\"", name);
    return *found;
}

List<std::string> Bundle::names() const {
    List<std::string> names;
    for (const auto& [name, text] : entries().texts) names.add(name);
    return names;
}

const Bundle::Entries& Bundle::entries() const {
    if (!entries_) fail("a bundle is read before it is loaded");
    return *entries_;
}

const std::string* Bundle::lookUp(std::string_view name) const {
    const Entries& all = entries();
    if (const auto exact = all.texts.find(std::string(name)); exact != all.texts.end()) return &exact->second;
    const auto folded = all.byFoldedName.find(content::foldCase(name));
    return folded == all.byFoldedName.end() ? nullptr : folded->second;
}
