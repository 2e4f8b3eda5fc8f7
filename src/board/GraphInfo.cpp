/*
 * Reads the match templates, small grids of numbers that each describe a shape and the special
 * piece it makes, and keeps them sorted by type, the order in which they are tried. `parse` turns
 * one text into a shape and throws on a bad one; both the game's list and the content check go
 * through it. The check also compares the shapes with each other, which loading does not.
 */
#include "board/GraphInfo.h"

#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"

namespace {

constexpr int middleMark = 9;

GraphInfo parse(std::string text) {
    // Line ends and tabs become commas, so one split yields all numbers. "\r\n" goes first, or a
    // "\r" would stay stuck to the number before it.
    for (const char* separator : {"\r\n", "\n", "\t"}) text = replace(text, separator, ",");
    const List<std::string> tokens = split(text, ',');
    int next = 0;
    // Each call takes the next token, so the order of the statements below is the order of the
    // file: type, power, width, height, squares.
    const auto number = [&] {
        if (!tokens.hasIndex(next)) fail("it ends after {} numbers", next);
        return parseInt(tokens[next++]);
    };

    GraphInfo shape;
    shape.type = number();
    shape.power = static_cast<Power>(number());
    shape.wide = number();
    shape.height = number();
    // Tests the far corner before the grid is sized by these numbers.
    if (!onBoard(shape.wide - 1, shape.height - 1)) fail("its size does not fit a board");

    shape.data.resize(shape.wide, List<int>::filled(shape.height));
    int middles = 0;
    // The file lists squares from the highest row down and from right to left. For a shape 3 wide
    // and 2 high the first number is square (2, 1), then (1, 1), (0, 1), (2, 0).
    for (int y = shape.height - 1; y >= 0; --y) {
        for (int x = shape.wide - 1; x >= 0; --x) {
            shape.data[x][y] = number();
            if (shape.data[x][y] == middleMark) shape.middlePos = {x, y}, ++middles;
        }
    }
    // The middle is where the special piece appears.
    if (middles != 1) fail("it marks {} squares with {}, not one", middles, middleMark);
    return shape;
}

/// The larger the match, the stronger its piece and the earlier its template is tried: six, five, corner and cross,
/// four, square, three.
int strengthOf(Power power) {
    switch (power) {
    case Power::SIX:
        return 5;
    case Power::MAGIC:
        return 4;
    case Power::BOOM:
        return 3;
    case Power::ROW_LIGHTING:
    case Power::COLLUMN_LIGHTING:
        return 2;
    case Power::S_BOOM:
        return 1;
    default:
        return 0;
    }
}

const ContentCheck templateCheck("match templates", [](ContentReport& report) {
    const List<content::NamedText> texts = content::loadTexts("Template");
    const std::filesystem::path folder = content::sourceDir() / "texts" / "Template";
    List<std::pair<GraphInfo, std::string>> shapes;
    for (const content::NamedText& text : texts) {
        report.attempt(folder / (text.name + ".txt"), 0, [&] {
            const GraphInfo shape = parse(text.text);
            if (shape.type < 1 || shape.type > texts.size())
                fail("its type {} lies outside 1 to {}, so it would be dropped", shape.type, texts.size());
            shapes.add({shape, text.name});
        });
    }
    // A weaker piece tried first would take the squares of a stronger one.
    for (const auto& [shape, name] : shapes) {
        // Finds a shape that has a lower type but a weaker piece. An S_BOOM of type 3 (strength 1)
        // is a fault for a MAGIC of type 5 (strength 4); equal strengths may stand in either
        // order.
        const int weaker = shapes.indexIf([&](const auto& earlier) {
            return earlier.first.type < shape.type && strengthOf(earlier.first.power) < strengthOf(shape.power);
        });
        if (weaker >= 0)
            report.fault(
                folder / (name + ".txt"), 0,
                fmt::format("its piece is stronger than that of \"{}\", which is tried first", shapes[weaker].second));
    }
});

}  // namespace

List<GraphInfo> MatchTemplates::GetTemplate(const List<content::NamedText>& texts) {
    List<GraphInfo> shapes;
    for (const auto& [name, text] : texts) {
        try {
            shapes.add(parse(text));
        } catch (const Error& error) {
            // `parse` does not know which text it reads, so the name is added here. One bad
            // template fails the whole list.
            fail("match template \"{}\": {}", name, error.what());
        }
    }
    // Types run from 1 to the number of texts: with 12 texts, a shape of type 0 or 13 is left out
    // without an error.
    shapes.removeIf([&](const GraphInfo& shape) { return shape.type < 1 || shape.type > texts.size(); });
    shapes.sort([](const GraphInfo& a, const GraphInfo& b) { return a.type < b.type; });
    return shapes;
}

const List<GraphInfo>& MatchTemplates::TemplateList() {
    // Loaded and parsed on the first call, then kept for the life of the process. If that throws,
    // the next call tries again.
    static const List<GraphInfo> shapes = GetTemplate(content::loadTexts("Template"));
    return shapes;
}
