#include "events/questionnaire/QuestionFile.h"

#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "events/records/ActivityRecords.h"

namespace QuestionFile {
namespace {

enum Type { Single = 1, Multiple = 2, FreeText = 3 };

/// A carriage return before the line feed stays in the last field, but does not make a free-text line other.
bool isFreeText(std::string_view type) {
    return type == "3" || type == "3\r";
}

}  // namespace

List<Question> parse(std::string_view text, std::string_view name) {
    List<Question> questions;
    // The empty line after a final line feed is a line like any other: it is left out with a warning.
    const List<std::string> lines = split(text, '\n');
    for (int n = 0; n < lines.size(); ++n) {
        const List<std::string> fields = split(lines[n], '\t');
        const auto skip = [&](std::string_view why) {
            logs::warn("{}:{}: {}; the line is left out", name, n + 1, why);
        };
        if (fields.size() < 2) {
            skip(lines[n].empty() ? "an empty line" : "no type");
            continue;
        }
        Question question;
        question.wenti = fields[0];
        if (isFreeText(fields[1])) {
            question.type = FreeText;
            questions.add(question);
            continue;
        }
        const auto type = tryParseInt(fields[1]);
        const auto count = fields.size() > 2 ? tryParseInt(fields[2]) : std::nullopt;
        if (!type || !count || *count < 0) {
            skip("a type or a number of options that is no number");
            continue;
        }
        if (fields.size() < 3 + *count) {
            skip(fmt::format("{} options named, {} given", *count, fields.size() - 3));
            continue;
        }
        question.type = *type;
        for (int option = 0; option < *count; ++option) question.xuanxiang.add(fields[3 + option]);
        questions.add(question);
    }
    return questions;
}

List<Question> load() {
    return parse(content::loadText(asset));
}

namespace {

/// The answers are sent as the choices' indices in question order, so every free-text question must come after the
/// last choice, and there must be a choice to send.
const ContentCheck questionCheck("questionnaire", [](ContentReport& report) {
    const std::filesystem::path file = content::sourceDir() / "texts" / (std::string(asset) + ".txt");
    List<Question> questions;
    if (!report.attempt(file, 0, [&] { questions = parse(files::read(file), file.string()); })) return;
    bool freeTextSeen = false, choiceSeen = false;
    for (int i = 0; i < questions.size(); ++i) {
        if (questions[i].type == FreeText) {
            freeTextSeen = true;
        } else if (freeTextSeen) {
            report.fault(file, 0, fmt::format("question {} is a choice after a free-text question", i + 1));
        } else {
            choiceSeen = true;
        }
    }
    if (!choiceSeen) report.fault(file, 0, "the questionnaire has no choice question");
});

}  // namespace
}  // namespace QuestionFile
