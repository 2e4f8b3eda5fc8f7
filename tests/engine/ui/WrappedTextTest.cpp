#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/ui/Text.h"
#include "support/StandIn.h"

namespace {

/// How many glyphs, blanks and marks included, a line of a text holds as it is drawn in its box.
int glyphsOnLine(const Text& text, int line) {
    int count = 0;
    for (const PlacedGlyph& glyph : text.layout().glyphs) count += glyph.line == line;
    return count;
}

}  // namespace

TEST(WrappedText, TheCentresNoteEndsOnMoreThanItsLastWord) {
    Driver game;
    game.run(R"(host start
house 20 7
wait 4
try tap HongBao(Clone)/Close/Button
wait 0.3
try tap HongBao(Clone)/Open/Button
wait 1
tap bottomIcon/Activity
wait 1.5)");
    const Text& note = *game.find("SignInPage(Clone)/Zhu")->require<Text>();
    const int lines = note.layout().lineCount;
    ASSERT_GT(lines, 1);
    // More than "哟" with the blanks and marks that cling to it.
    EXPECT_GT(glyphsOnLine(note, lines - 1), 6);
}

TEST(WrappedText, TheCashPagesNoticeGivesEachSentenceALine) {
    const CashActivityListed listed;
    Driver game;
    game.run(R"(save 18 7
home
until HongBao(Clone)/Close/Button
tap HongBao(Clone)/Close/Button
wait 0.5
tap HongBao(Clone)/Open/Button
wait 1
tap jifen
wait 1.6
tap Finish/Close
wait 0.5
tap TiXian/Button
wait 1)");
    const Text& notice = *game.find("Host/Panel/Body")->require<Text>();
    // Neither sentence wraps, so no word of it is left alone on a line.
    ASSERT_EQ(notice.layout().lineCount, 2);
    EXPECT_EQ(glyphsOnLine(notice, 0), 12);
}
