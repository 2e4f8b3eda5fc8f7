/*
 * Turns the number that a level file gives for a piece into the record the piece starts with. Two
 * dense blocks of codes, the coloured specials and the chain boxes, are worked out by division;
 * the rest are looked up in a table whose rows stand either for a single code or for a run of
 * seven, one per ordinary colour. The lookup keeps no state, and the first row that fits wins. Two
 * things are left to whoever receives the record: drawing a colour where it holds `drawnColour`,
 * and reading an obstacle's kind out of the colour of a cover or lock.
 */
#include "board/spawn/PieceCodes.h"

namespace {

using Kind = PieceKind;

constexpr int drawn = PieceCodes::drawnColour;
constexpr int none = Colour::None;
/// The row stands for seven codes, one for each ordinary colour.
constexpr int each = -2;

constexpr Power bomb = Power::BOOM, small = Power::S_BOOM, row = Power::ROW_LIGHTING, column = Power::COLLUMN_LIGHTING;
constexpr Kind cover = Kind::JewelIce, lock = Kind::JewelLock;

struct Row {
    int code;
    Kind kind;
    int lives;
    /// A colour; under a cover or lock also the kind of an obstacle; for a bottle cap its steps.
    int colour = none;
    Power power = Power::None;
    // Copied to `JewelShowLife`. Only rows with an obstacle under a cover or lock set it, since
    // `lives` counts the wrapping there: 182 is a cover with 2 lives around a soda with 2.
    int innerLives = 0;
};

// clang-format off
constexpr Row rows[] = {
    // Plain and special pieces.
    {0, Kind::Jewel, 1, each},
    {10, Kind::Jewel, 1, drawn},
    {71, Kind::SoapBubble, 1, each},
    {162, Kind::Jewel, 1, Colour::Eighth},
    {51, Kind::Jewel, 1, Colour::Magic, Power::MAGIC},
    {78, Kind::Jewel, 1, Colour::Six, Power::SIX},
    {79, Kind::Jewel, 1, drawn, small},     {80, Kind::Jewel, 1, each, small},
    {149, Kind::Jewel, 2, drawn, bomb},     {150, Kind::Jewel, 1, drawn, row},     {151, Kind::Jewel, 1, drawn, column},

    // Honey covers.
    {8, cover, 3},                  {173, cover, 4},
    {16, cover, 2, drawn},          {63, cover, 2, each},
    {87, cover, 2, drawn, small},   {90, cover, 2, each, small},   {187, cover, 3, drawn, small},  {193, cover, 4, drawn, small},
    {17, cover, 2, drawn, bomb},    {128, cover, 2, each, bomb},   {188, cover, 3, drawn, bomb},   {194, cover, 4, drawn, bomb},
    {18, cover, 2, drawn, row},     {135, cover, 2, each, row},    {189, cover, 3, drawn, row},    {195, cover, 4, drawn, row},
    {19, cover, 2, drawn, column},  {142, cover, 2, each, column}, {190, cover, 3, drawn, column}, {196, cover, 4, drawn, column},
    {88, cover, 2, Colour::Magic, Power::MAGIC},  {89, cover, 2, Colour::Six, Power::SIX},
    {191, cover, 3, Colour::Magic, Power::MAGIC}, {192, cover, 3, Colour::Six, Power::SIX},
    {197, cover, 4, Colour::Magic, Power::MAGIC}, {198, cover, 4, Colour::Six, Power::SIX},
    {170, cover, 2, codeOf(Kind::Yaoshi)},           {180, cover, 2, codeOf(Kind::Pot)},
    {181, cover, 2, codeOf(Kind::Soda), {}, 1},      {182, cover, 2, codeOf(Kind::Soda), {}, 2},
    {207, cover, 2, codeOf(Kind::JamBottle), {}, 1}, {208, cover, 3, codeOf(Kind::JamBottle), {}, 1},

    // Locks.
    {21, lock, 2, drawn},         {25, lock, 2, drawn},         {56, lock, 2, each},
    {98, lock, 2, drawn, small},  {100, lock, 2, each, small},
    {22, lock, 2, drawn, bomb},   {107, lock, 2, each, bomb},
    {23, lock, 2, drawn, row},    {114, lock, 2, each, row},
    {24, lock, 2, drawn, column}, {121, lock, 2, each, column},
    {20, lock, 2, Colour::Magic, Power::MAGIC},   {97, lock, 2, Colour::Six, Power::SIX},
    {171, lock, 2, codeOf(Kind::Yaoshi)},         {177, lock, 2, codeOf(Kind::Pot)},
    {178, lock, 2, codeOf(Kind::Soda), {}, 1},    {179, lock, 2, codeOf(Kind::Soda), {}, 2},
    {183, lock, 2, codeOf(Kind::Guanzi), {}, 1},  {184, lock, 2, codeOf(Kind::Pinggai), {}, 1},
    {185, lock, 2, codeOf(Kind::Pinggai), {}, 2}, {186, lock, 2, codeOf(Kind::Pinggai), {}, 3},

    // Obstacles and targets.
    {9, Kind::Iron, 1},           {11, Kind::Monster, 1},       {12, Kind::Mouse, 3},        {29, Kind::None, 1},
    {13, Kind::Fall, 1},          {199, Kind::Fall_B, 1},
    {15, Kind::Ice, 1},           {14, Kind::Ice, 2},           {26, Kind::Ice, 3},
    {27, Kind::Ice, 4},           {28, Kind::Ice, 5},
    {99, Kind::Honey_egg, 1},     {70, Kind::Honey_egg, 2},     {174, Kind::Honey_egg, 3},
    {152, Kind::Soda, 1},         {175, Kind::Soda, 2},         {153, Kind::Pot, 1},
    {154, Kind::Qiqiu, 1, each},  {161, Kind::Qiqiu, 1, drawn},
    {163, Kind::Pinggai, 1, 1},   {164, Kind::Pinggai, 1, 2},   {165, Kind::Pinggai, 1, 3},
    {166, Kind::Foam, 1},         {167, Kind::Shaoping, 1},     {168, Kind::Basket, 1},
    {169, Kind::Yaoshi, 1},       {172, Kind::Fangxiang, 1},    {176, Kind::Guanzi, 1},
    {202, Kind::ChainBox_B, 1},   {201, Kind::ChainBox_B, 2},   {200, Kind::ChainBox_B, 3},
    {203, Kind::JamBottle, 1},    {204, Kind::JamBottle, 2},
    {205, Kind::A_To_B_Satrt, 1}, {206, Kind::A_To_B_End, 1},   {830, Kind::MagicBox, 1},
};
// clang-format on

constexpr int changingPlain = 10, changingLocked = 21;
/// Three codes for each colour.
constexpr int firstColouredSpecial = 30;
// The order is that of the codes, so 30, 31 and 32 are the column, row and bomb of colour 0.
constexpr Power colouredSpecials[] = {column, row, bomb};
/// Five codes, by lives, for each of six colours.
constexpr int firstChainBox = 831, chainBoxLives = 5, chainBoxColours = 6;

}  // namespace

Jewel PieceCodes::recordOf(int code) {
    if (code < 0) return {};
    // Code 41 gives n = 11, hence colour 11 / 3 = 3 and `colouredSpecials[2]`, a bomb, with 2
    // lives like that of code 149.
    if (const int n = code - firstColouredSpecial; n >= 0 && n < 3 * Colour::ordinaryCount) {
        const Power power = colouredSpecials[n % 3];
        return {.Type = Kind::Jewel, .JewelType = n / 3, .JewelLife = power == bomb ? 2 : 1, .JewelPower = power};
    }
    // Code 847 gives n = 16: colour 16 / 5 = 3, and 16 % 5 + 1 = 2 lives. The block ends at 860.
    if (const int n = code - firstChainBox; n >= 0 && n < chainBoxLives * chainBoxColours)
        return {.Type = Kind::ChainBox, .JewelType = n / chainBoxLives, .JewelLife = n % chainBoxLives + 1};

    for (const Row& entry : rows) {
        // In a run, the distance from its first code is the colour itself: 83 lies 3 past 80, so
        // it is a small bomb of colour 3. A new row must stay clear of the runs above it and of
        // the two blocks handled earlier, or it is never reached.
        const int n = code - entry.code;
        if (entry.colour == each ? !Colour::isOrdinary(n) : n != 0) continue;
        // Only 10 and 21 set `is_random`; 25 has the same row contents as 21 but comes out without
        // the flag.
        return {.Type = entry.kind,
                .JewelType = entry.colour == each ? n : entry.colour,
                .JewelLife = entry.lives,
                .JewelPower = entry.power,
                .JewelShowLife = entry.innerLives,
                .is_random = isAnyOf(code, changingPlain, changingLocked)};
    }
    return {};
}
