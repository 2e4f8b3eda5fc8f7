#pragma once

#include <string>
#include <string_view>

#include "engine/base/List.h"

/// The words after a command's or mode's name. Double quotes keep blanks inside one word.
/// Asking for a word that is missing, or is not the number asked for, throws.
class Arguments {
public:
    explicit Arguments(List<std::string> words) : words_(std::move(words)) {}
    static Arguments parse(std::string_view line);

    int size() const { return words_.size(); }
    const std::string& word(int index) const;
    int integer(int index) const;
    float number(int index) const;
    bool isNumber(int index) const;
    /// The words from `first` up to, but not including, `end`, joined by blanks; there must be at least one.
    std::string join(int first, int end) const;
    std::string rest(int first = 0) const { return join(first, size()); }
    Arguments after(int count) const;
    /// -1 if no word is that.
    int indexOf(const std::string& text) const { return words_.indexOf(text); }

    /// The word that follows a flag such as "--runs", or `fallback` if the flag is not there.
    std::string option(const std::string& flag, std::string fallback) const;
    const List<std::string>& words() const { return words_; }

private:
    List<std::string> words_;
};
