/*
 * Reads sound recipes from two kinds of text into one list. A .sounds file goes line by line
 * through an EffectReader, which remembers the voices defined so far and adds layers to the recipe
 * it opened last; an .abc file is cut into tunes, with one recipe for each. Both take paths, peak
 * and looping from a heading in the same way. The reading runs inside report.attempt, one line or
 * one tune at a time, so a fault is tied to its place in the source.
 */
#include "content/sound/Recipes.h"

#include <cmath>
#include <map>
#include <sstream>

#include "engine/assets/Files.h"
#include "engine/base/Error.h"

namespace fs = std::filesystem;

namespace baking {
namespace {

using Words = std::vector<std::string>;

/// Reads "paths [peak=DB] [loop]", the paths being separated by commas.
SoundRecipe fromHeading(std::string_view heading, Origin origin) {
    SoundRecipe recipe{.origin = std::move(origin)};
    // A path may hold blanks, so the words that are no option are joined again and then split at
    // commas: "door open, gate peak=-3" gives "door open" and "gate". A "loop" with no path word
    // before it is itself a path.
    std::string paths;
    for (const std::string& word : wordsOf(heading)) {
        if (word.starts_with("peak="))
            recipe.peak = numberFrom(word.substr(5));
        else if (word == "loop" && !paths.empty())
            recipe.loops = true;
        else
            paths += word + ' ';
    }
    std::istringstream list(paths);
    for (std::string path; std::getline(list >> std::ws, path, ',');)
        recipe.paths.push_back(path.erase(path.find_last_not_of(' ') + 1));
    if (recipe.paths.empty()) fail("a sound needs a path");
    if (recipe.peak > -1) fail("the peak must be -1 dB or less");
    return recipe;
}

/// Reads a file of effects, line by line.
class EffectReader {
public:
    explicit EffectReader(std::vector<SoundRecipe>& recipes) : recipes_(recipes) {}

    void read(const std::string& line, const Origin& origin) {
        const Words words = wordsOf(line);
        if (words.empty() || words[0].starts_with('#')) return;
        if (words[0] == "voice") {
            if (words.size() < 4 || words[2] != "=") fail("expected: voice NAME = EFFECTS");
            // Layers are expanded as they are read, so a voice must stand above its first use, and
            // defining it again changes only the layers further down.
            voices_[words[1]] = Words(words.begin() + 3, words.end());
        } else if (line[0] != ' ' && line[0] != '\t') {
            // Stays closed until the heading has been read, so that the layers below a faulty
            // heading fail instead of joining the sound before it.
            open_ = false;
            const std::size_t colon = line.find(':');
            if (colon == line.npos) fail("expected: PATH: EFFECTS");
            recipes_.push_back(fromHeading(line.substr(0, colon), origin));
            open_ = true;
            addLayer(wordsOf(line.substr(colon + 1)));
        } else {
            if (!open_) fail("this line belongs to no sound");
            addLayer(words);
        }
    }

private:
    // Adds a line's words to the newest recipe: to the finishing effects after "then", or else as
    // a layer. A heading with nothing behind its colon adds none yet.
    void addLayer(Words words) {
        if (words.empty()) return;
        SoundRecipe& recipe = recipes_.back();
        if (words[0] == "then") {
            recipe.finish.insert(recipe.finish.end(), words.begin() + 1, words.end());
            return;
        }
        std::string start = "0";
        if (words[0].starts_with('@')) {
            start = words[0].substr(1);
            // The result is dropped; the call is there to turn down a start that is no number
            // while the line at fault is still known.
            numberFrom(start);
            words.erase(words.begin());
        }
        words = withVoice(words);
        if (words.empty() || words[0] != "synth") fail("a layer starts with synth or the name of a voice");
        // Silence in front moves the layer to its start. It comes last, so that the other effects
        // work on the sound without it: "@0.5 synth 1 sine 440" becomes "synth 1 sine 440 pad
        // 0.5".
        words.insert(words.end(), {"pad", start});
        recipe.layers.push_back(words);
    }

    /// A voice takes as many words as its highest $N; the rest are further effects.
    Words withVoice(const Words& words) const {
        const auto voice = words.empty() ? voices_.end() : voices_.find(words[0]);
        if (voice == voices_.end()) return words;
        Words effects = voice->second;
        // With "voice ping = synth $1 sine $2", the line "ping 0.5 880 reverb" becomes "synth 0.5
        // sine 880 reverb": two words are taken, and the third goes to the end.
        std::size_t taken = 0;
        for (std::string& word : effects)
            for (std::size_t at = 0; (at = word.find('$', at)) != word.npos; ++at) {
                // Just one digit is read, so $12 means $1 with a 2 behind it.
                const auto index = static_cast<std::size_t>(numberFrom(word.substr(at + 1, 1)));
                if (index == 0 || index >= words.size())
                    fail("the voice \"{}\" needs a value for ${}", words[0], index);
                word.replace(at, 2, words[index]);
                taken = std::max(taken, index);
            }
        effects.insert(effects.end(), words.begin() + 1 + taken, words.end());
        return effects;
    }

    std::vector<SoundRecipe>& recipes_;
    std::map<std::string, Words> voices_;
    bool open_ = false;
};

/// Each tune starts at its "X:" line, and has a line "%%clip HEADING".
void readTunes(const fs::path& file, std::vector<SoundRecipe>& recipes, ContentReport& report) {
    constexpr std::string_view directive = "\n%%clip ";
    // The added line break lets an "X:" on the very first line be found in the same way as the
    // others.
    const std::string text = '\n' + files::read(file);
    if (text.find("\nX:") == text.npos) report.fault(file, 1, "there is no tune: each starts with \"X:\"");
    for (std::size_t start = text.find("\nX:"), end; start != text.npos; start = end) {
        end = text.find("\nX:", start + 1);
        const std::string tune = text.substr(start + 1, end == text.npos ? end : end - start);
        const Origin origin{file, files::lineAt(text, start)};
        report.attempt(file, origin.line, [&] {
            const std::size_t at = tune.find(directive);
            if (at == tune.npos) fail("the tune needs a line \"%%clip PATH\"");
            const std::string rest = tune.substr(at + directive.size());
            recipes.push_back(fromHeading(rest.substr(0, rest.find('\n')), origin));
            recipes.back().tune = tune;
        });
    }
}

}  // namespace

std::vector<SoundRecipe> readSoundRecipes(const fs::path& folder, ContentReport& report) {
    std::vector<SoundRecipe> recipes;
    for (const fs::path& file : files::under(folder, ".sounds")) {
        // A new reader for each file keeps voices and an open sound from reaching into the next
        // one.
        EffectReader reader(recipes);
        std::istringstream lines(files::read(file));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            report.attempt(file, number, [&] { reader.read(line, {file, number}); });
        }
    }
    for (const fs::path& file : files::under(folder, ".abc")) readTunes(file, recipes, report);
    return recipes;
}

}  // namespace baking
