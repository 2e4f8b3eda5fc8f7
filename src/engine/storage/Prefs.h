#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The player's saved values, by key. They live in memory only, until `dataFolder::open` gives them a file.
/// A key holds one type: reading it as another gives the default. Main thread only.
namespace prefs {

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
/// For tokens: a text that `getString` reads as usual, but that is never written to disk in clear.
void setSecret(std::string_view key, std::string_view value);

bool has(std::string_view key);
void remove(std::string_view key);
/// Removes every key that is not pinned.
void removeAll();
/// Grows with every change of a value: two equal readings mean that nothing changed between them.
long revision();

/// Writes all changes since the last call, or none of them. The frame loop calls it at the end of each frame.
/// If writing fails, it leaves one notice and keeps the changes: from then on it tries again when there is more to
/// save, and every few seconds.
void commit();
/// Commits at once, however recently writing failed. True when every change is on disk, or there is no file.
bool saveNow();
/// The last commit failed, so the file lacks changes that the game has made. Claims wait until it is over.
bool isBehind();

/// Lets the key outlive `removeAll`, for this run: the driver's way to set a value before the first-run reset.
void pin(std::string_view key);

enum class Type { Absent, Int, Float, String };
Type typeOf(std::string_view key);
/// The value of any type, printed.
std::optional<std::string> asText(std::string_view key);

/// Reads the file and keeps it up to date from now on. Values set before win over the file's.
/// A damaged file is renamed and a new one begun; any other failure throws `Error`.
void open(const std::filesystem::path& file);
/// Commits, lets go of the file and forgets all values.
void close();

/// After `open` found a damaged file or `commit` failed: the message to show to the player, once. Otherwise empty.
std::string takeNotice();
/// Adds to that message, unless it says so already, for trouble with another file of the save or with the server's
/// copy of it.
void addNotice(std::string_view text);
/// What that message says when the disk refuses to save.
inline constexpr std::string_view fullDiskNotice =
    "设备存储空间已满，游戏进度无法保存。\n腾出空间后会自动保存，在此之前暂停领奖和购买。";

}  // namespace prefs
