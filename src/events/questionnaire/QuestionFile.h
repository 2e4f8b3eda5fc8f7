#pragma once

#include <string_view>

#include "engine/base/List.h"

struct Question;

/// The questionnaire's text "Question/Question": one question a line, its fields apart by tabs: the question, its
/// type (1 single choice, 2 multiple choice, 3 free text), and for a choice the number of options and the options.
namespace QuestionFile {

inline constexpr const char* asset = "Question/Question";

/// The questions in file order. A line that is empty, has too few fields or a count that is no number is left out,
/// with a warning that names `name` and the line; the text may end in a line feed.
List<Question> parse(std::string_view text, std::string_view name = asset);
/// The questions of the game's own text.
List<Question> load();

}  // namespace QuestionFile
