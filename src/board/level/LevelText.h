#pragma once

#include <string>

#include "board/Grid.h"
#include "engine/assets/Bundle.h"

/// A fault in one of a level's texts. The message names the text and the token.
struct LevelError : Error {
    LevelError(const std::string& message, std::string textName, int lineNumber)
        : Error(message), text(std::move(textName)), line(lineNumber) {}

    std::string text;
    int line;
};

/// One text of a level, cut into tokens at every tab and line end. Reading what is not there throws `LevelError`.
class LevelText {
public:
    LevelText(Bundle bundle, std::string name);

    const std::string& name() const { return name_; }
    const List<std::string>& tokens() const { return tokens_; }

    const std::string& token(int index) const;
    int number(int index) const { return numberIn(token(index), index); }
    /// `part` is a piece of token `index`.
    int numberIn(std::string_view part, int index) const;
    /// The text that a token names.
    LevelText named(int index) const;

    /// The first 81 tokens, top row first, each read by `read(index)`.
    template <class Read>
    auto grid(Read read) const {
        Grid<decltype(read(0))> values;
        for (int index = 0; index < boardSquares; ++index) values(squareOfEntry(index)) = read(index);
        return values;
    }

    [[noreturn]] void reject(int index, std::string_view fault) const;

private:
    Bundle bundle_;
    std::string name_;
    List<std::string> tokens_;
    List<int> lines_;
};
