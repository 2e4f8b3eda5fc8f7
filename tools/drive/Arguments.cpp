/*
 * Splits a command line into words and hands them out by position or by flag. The getters that
 * need a word go through word(), so that a missing one fails with the same message everywhere.
 */
#include "drive/Arguments.h"

#include <cctype>

#include "engine/base/Text.h"

Arguments Arguments::parse(std::string_view line) {
    List<std::string> words;
    bool quoted = false, inWord = false;
    for (char letter : line) {
        if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        // A quote also begins a word, so "" gives an empty one, and quotes may stand in the
        // middle: a"b c"d is the single word ab cd.
        if (!inWord) words.add("");
        inWord = true;
        if (letter == '"')
            quoted = !quoted;
        else
            words.last() += letter;
    }
    if (quoted) fail("a quote is not closed");
    return Arguments(std::move(words));
}

const std::string& Arguments::word(int index) const {
    if (!words_.hasIndex(index)) fail("an argument is missing");
    return words_[index];
}

int Arguments::integer(int index) const {
    return parseInt(word(index));
}

float Arguments::number(int index) const {
    return parseFloat(word(index));
}

// A missing word gives false here instead of a failure, so this can be asked before number().
bool Arguments::isNumber(int index) const {
    return words_.hasIndex(index) && tryParseFloat(words_[index]);
}

std::string Arguments::join(int first, int end) const {
    if (first >= end) fail("an argument is missing");
    std::string text = word(first);
    for (int i = first + 1; i < end; ++i) text += ' ' + word(i);
    return text;
}

Arguments Arguments::after(int count) const {
    List<std::string> words;
    for (int i = count; i < size(); ++i) words.add(words_[i]);
    return Arguments(std::move(words));
}

std::string Arguments::option(const std::string& flag, std::string fallback) const {
    const int index = indexOf(flag);
    // The fallback is for an absent flag only; a flag that is the last word fails for want of its
    // value.
    return index < 0 ? fallback : word(index + 1);
}
