#pragma once

#include <filesystem>
#include <string>

/// Where one player's preferences, downloads and other files are kept.
namespace dataFolder {

/// A file that the game keeps in the data folder, declared at namespace scope beside the code that reads and writes
/// it: `const dataFolder::File reportsFile("reports.txt");`. Opening the folder fails, naming the file, when a folder,
/// fifo, socket or device stands in its place, since the first read or write of a fifo would wait forever.
class File {
public:
    /// A database has its logs beside it ("-wal", "-shm"), which are held to the same.
    enum Kind { Plain, Database };

    explicit File(std::string name, Kind kind = Plain);

    const std::string& name() const { return name_; }
    /// In the open folder.
    std::filesystem::path path() const;

private:
    std::string name_;
};

/// "orchard-house" in $XDG_DATA_HOME, or else in ~/.local/share.
std::filesystem::path defaultPath();

/// Creates the folder if need be, makes it and its files the user's alone, sets aside any link in it that leads out
/// of it, checks that each `File` is a file if it is there, locks it for this process and opens the preferences in it.
/// Throws `Error`, with a line fit for the terminal, when it is unusable or another game holds it.
void open(const std::filesystem::path& folder);
/// Closes the preferences and lifts the lock.
void close();
bool isOpen();

/// The open folder. While none is open it is a temporary one, removed when the process ends.
std::filesystem::path path();
/// Removes the temporary folder if this process made it: for a process that ends without running destructors.
void removeTemporary();

/// Renames a damaged database and its logs ("-wal", "-shm") to a name that no earlier damaged one has, and returns it.
std::filesystem::path setAside(const std::filesystem::path& file);

}  // namespace dataFolder
