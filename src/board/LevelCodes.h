#pragma once

/// The piece codes of level files that code refers to. Codes 0 to 6 are plain pieces of that colour.
namespace PieceCode {
inline constexpr int Random = 7;
inline constexpr int Iron = 9;
inline constexpr int Monster = 11;
inline constexpr int Mouse = 12;
inline constexpr int Fall = 13;
inline constexpr int Magic = 51;
inline constexpr int Six = 78;
inline constexpr int Soda = 152;
inline constexpr int Pot = 153;
inline constexpr int Eighth = 162;
inline constexpr int Foam = 166;
inline constexpr int Shaoping = 167;  ///< Flask.
inline constexpr int Basket = 168;
inline constexpr int Yaoshi = 169;     ///< Key.
inline constexpr int Fangxiang = 172;  ///< Direction key.
inline constexpr int Fall_B = 199;
inline constexpr int JamBottle = 203;
inline constexpr int A_To_B_Satrt = 205;  ///< Transporter.
inline constexpr int A_To_B_End = 206;
inline constexpr int MagicBox = 830;
inline constexpr int None = 999;
}  // namespace PieceCode

/// The cell codes of level files. Any other code gives a plain cell.
namespace CellCodes {
inline constexpr int Hole = 0;
inline constexpr int Plain = 1;
inline constexpr int WallLeft = 4;
inline constexpr int WallRight = 5;
inline constexpr int WallUp = 6;
inline constexpr int WallDown = 7;
inline constexpr int Soap3 = 8;
inline constexpr int Soap2 = 9;
inline constexpr int Soap1 = 10;
inline constexpr int Lawn = 11;
inline constexpr int Plate = 12;
inline constexpr int Airwall = 13;
inline constexpr int BeltRight = 14;
inline constexpr int BeltLeft = 15;
inline constexpr int BeltUp = 16;
inline constexpr int BeltDown = 17;
inline constexpr int Jam2 = 18;
inline constexpr int Jam1 = 19;
inline constexpr int TrackRight = 20;
inline constexpr int TrackLeft = 21;
inline constexpr int TrackUp = 22;
inline constexpr int TrackDown = 23;
}  // namespace CellCodes
