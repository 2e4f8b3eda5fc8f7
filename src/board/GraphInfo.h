#pragma once

#include "board/Grid.h"
#include "board/Kinds.h"
#include "engine/base/List.h"

/// A match template: a shape, and the special piece that it makes.
struct GraphInfo {
    /// The priority; 1 is tried first.
    int type = 0;
    int wide = 0;
    int height = 0;
    Power power = Power::None;
    GridPos middlePos;
    /// `data[x][y]` is above 0 inside the shape.
    List<List<int>> data;
};

/// A match found on a board.
struct MatchingGraphInfo {
    int type = 0;
    Power power = Power::None;
    /// Where the special piece is made.
    GridPos middlePos;
    List<GridPos> allPos;
    int jewelType = 0;
    /// Seconds before the match is cleared.
    float fTime = 0;
};

namespace content {
struct NamedText;
}

namespace MatchTemplates {

/// Parses the texts, whose rows enter mirrored, and orders them by priority. One whose priority is not from 1 to their
/// number is dropped. Throws `Error` naming a malformed one.
List<GraphInfo> GetTemplate(const List<content::NamedText>& texts);
/// The templates of "Template/" by priority, read on first use.
const List<GraphInfo>& TemplateList();

}  // namespace MatchTemplates
