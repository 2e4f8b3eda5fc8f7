/*
 * Cuts a text into one flat list of tokens and keeps beside it the line that each token came from.
 * Readers address tokens by an index from 0. A missing text, an index past the end and a bad
 * number each end in a LevelError.
 */
#include "board/level/LevelText.h"

#include "engine/base/Text.h"

LevelText::LevelText(Bundle bundle, std::string name) : bundle_(std::move(bundle)), name_(std::move(name)) {
    if (!bundle_.contains(name_)) throw LevelError(fmt::format("there is no level text \"{}\"", name_), name_, 0);

    List<std::string> lines = split(replace(bundle_.text(name_), "\r\n", "\n"), '\n');
    if (lines.last().empty()) lines.removeAt(lines.size() - 1);
    for (int line = 0; line < lines.size(); ++line) {
        tokens_.addAll(split(lines[line], '\t'));
        // Only the entries added by this line get its number: two tokens and then three give 1, 1,
        // 2, 2, 2.
        lines_.resize(tokens_.size(), line + 1);
    }
}

const std::string& LevelText::token(int index) const {
    if (!tokens_.hasIndex(index)) reject(index, fmt::format("the text ends after {} tokens", tokens_.size()));
    return tokens_[index];
}

int LevelText::numberIn(std::string_view part, int index) const {
    const std::optional<int> value = tryParseInt(part);
    if (!value) reject(index, fmt::format("\"{}\" is not a number", part));
    return *value;
}

LevelText LevelText::named(int index) const {
    const std::string other = trim(token(index));
    if (!bundle_.contains(other)) reject(index, fmt::format("there is no text \"{}\"", other));
    return {bundle_, other};
}

void LevelText::reject(int index, std::string_view fault) const {
    throw LevelError(fmt::format("level text \"{}\", token {}: {}", name_, index, fault), name_,
                     lines_.hasIndex(index) ? lines_[index] : 0);
}
