#pragma once

#include <filesystem>

#include "engine/base/List.h"
#include "server/Server.h"

class Wanderer;

/// A stand-in server that sells one pack, of so many scatter hammers that the player's stock tells how many packs came,
/// and whose lottery draws only so many line hammers, which tell the spins apart in the same way.
namespace ledger {

/// With `starsInRecord`, the codes, mails and pack give stars as well, which `checkReinstall` counts: only for trips
/// that end on a reinstall, as the stars change what a journey can do.
server::Options serverOptions(const std::filesystem::path& database, bool starsInRecord = false);

/// From a home screen at rest, through the store and the host's panel, as far as the game lets it.
void buyPack(Wanderer& player);
int packsPaidFor(const std::filesystem::path& database);
int packsReceived();

/// From a home screen at rest: opens the wheel and spins it, if the game lets it.
void spin(Wanderer& player);
int spinsDrawn(const std::filesystem::path& database);
int spinsReceived();

/// The goods of the other claims that the server pays from its data file, each kind with a marker of its own: none
/// twice, and none lost unless its claim is still open, to be sent again under its name.
void checkBooks(const std::filesystem::path& database);
/// For a reinstall of the install whose folder is `gone`, after a first reinstall in `firstReinstall` if any: the
/// stars of the codes, mails and packs, which the record carries, are in the server's copy once for each that the
/// server paid, and in the reinstall's. The boosters of the other books, and of the packs and spins, stay in the folder
/// that took them in: none holds more than the server paid, and together they hold all but what is not yet granted
/// late.
void checkReinstall(const std::filesystem::path& database, const std::filesystem::path& gone,
                    const std::filesystem::path& firstReinstall = {});

/// The texts of the claims of packs and of spins.
constexpr const char* packClaim = "paid orders";
constexpr const char* spinClaim = "lottery spin 33";
/// What a reinstall may still lack: the books whose kinds of claim are not yet granted late.
List<std::string> booksNotGrantedLate();

}  // namespace ledger
