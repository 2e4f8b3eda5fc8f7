#pragma once

#include <filesystem>

#include "server/Server.h"

class Wanderer;

/// A stand-in server that sells one pack, of so many scatter hammers that the player's stock tells how many packs came.
namespace ledger {

server::Options serverOptions(const std::filesystem::path& database);

/// From a home screen at rest, through the store and the host's panel, as far as the game lets it.
void buyPack(Wanderer& player);
int packsPaidFor(const std::filesystem::path& database);
int packsReceived();

}  // namespace ledger
