#pragma once

#include <string>

namespace Ecs::Bootstrap::Script {

class IGameQueries;

// The game's state in one canonical text, so that two runs (one saved, one loaded) compare by
// equality: the player's location, each of the player's containers cell by cell, the trade
// inventory, level and experience, the quests with their flags and condition values, the current
// location's other containers and station queues, and the named characters' records. Lists are
// sorted by their ids, so the order entities were made in does not show. One "digest ..." line each,
// ending in a newline.
std::string StateDigest(const IGameQueries& game);

} // namespace Ecs::Bootstrap::Script
