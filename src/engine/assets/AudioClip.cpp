/*
 * Finds sounds in a catalogue parsed from the baked index and kept for each baked folder. A clip
 * is a bare pointer into such a catalogue, so clips of one sound compare equal and stay valid
 * after a reset. The load and parse functions both go through find and differ in what they do
 * about a miss.
 */
#include "engine/assets/AudioClip.h"

#include <map>
#include <sstream>

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"

namespace {

using Catalogue = std::map<std::string, AudioClip::Data>;

Catalogue readCatalogue() {
    Catalogue clips;
    std::istringstream index(content::readIndex(content::soundIndex));
    // The path runs up to a tab and may hold spaces; the fields after it are split at white space.
    for (AudioClip::Data clip; std::getline(index >> std::ws, clip.path, '\t');) {
        if (!(index >> clip.file >> clip.length >> clip.music))
            fail("{} is damaged: bake the content again", content::soundIndex);
        // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
        clip.name = clip.path.substr(clip.path.rfind('/') + 1);
        clip.file = content::bakedDir() / clip.file;
        // The key is folded while the clip keeps its spelling. Of paths that differ only in case,
        // the first stays.
        clips.emplace(content::foldCase(clip.path), clip);
    }
    return clips;
}

/// The catalogue of the baked folder in use, once a reset has let it change.
const Catalogue* current = nullptr;
const statics::Reset forgetCurrent(statics::Order::Engine, [] { current = nullptr; });

const Catalogue& catalogue() {
    // Never destroyed: statics of the game hold clips until the process ends. One for each folder read.
    static std::map<std::filesystem::path, const Catalogue*> read;
    if (!current) {
        const Catalogue*& known = read[content::bakedDir()];
        // If reading throws, the entry stays null and the next call tries again.
        if (!known) known = new Catalogue(readCatalogue());
        current = known;
    }
    return *current;
}

}  // namespace

AudioClip AudioClip::load(std::string_view path) {
    const AudioClip clip = find(path);
    if (!clip) logs::error("there is no sound \"{}\"", path);
    return clip;
}

AudioClip AudioClip::find(std::string_view path) {
    const auto found = catalogue().find(content::foldCase(path));
    return AudioClip(found == catalogue().end() ? nullptr : &found->second);
}

List<AudioClip> AudioClip::all() {
    List<AudioClip> clips;
    for (const auto& [key, data] : catalogue()) clips.add(AudioClip(&data));
    return clips;
}

// None shares one blank record, so the accessors need no null check.
const AudioClip::Data& AudioClip::data() const {
    static const Data none;
    return data_ ? *data_ : none;
}

void parseField(AudioClip& out, std::string_view text) {
    out = text.empty() ? AudioClip() : AudioClip::find(text);
    if (!out && !text.empty()) fail("there is no sound \"{}\"", text);
}
