#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameEntity;
class QuestEntity;
namespace Platform::Di {
class Container;
}

namespace Ecs::Bootstrap::Script {

class IScriptedGame;

// The reads of the game's state that checks and the digest share.
namespace GameState {

struct Cell {
    // Empty for an empty cell.
    std::string Item;
    std::int64_t Quantity = 0;
};

struct Container {
    // The container's type name ("Pockets").
    std::string Type;
    std::vector<Cell> Cells;
};

struct Progress {
    std::int32_t Level = 0;
    double Experience = 0.0;
};

// The current location's id; empty while none is current.
std::string CurrentLocation(IScriptedGame& game);
// The player's containers in a fixed order, those the player has; none without a player.
std::vector<Container> PlayerContainers(Platform::Di::Container& gameplay);
std::optional<Progress> PlayerProgress(Platform::Di::Container& gameplay);
// The quest itself (not one of its conditions); null when there is none.
QuestEntity* FindQuest(Platform::Di::Container& project, std::string_view id);
// Whether the flag of that name (one of QuestFlags) is set.
bool QuestFlag(const QuestEntity& quest, std::string_view flag);
enum class EFlags : std::uint8_t {
    All,
    // Without what the interface sets for the moment: the quest shown on screen and its "new"
    // mark, which a loaded game sets afresh.
    Kept,
};
// The flags set, in QuestFlags' order, space-separated.
std::string QuestFlags(const QuestEntity& quest, EFlags which = EFlags::All);
// A creature by its NPC id or its name.
bool IsCreature(const GameEntity& creature, std::string_view id);
// What a check or a touch that finds no element of that dotted name shows: "no element NAME", and
// the names under the nearest element that exists, so a script's author sees what is there.
std::string NoElement(Platform::Di::Container& gameplay, std::string_view name);
// A number as the digest and the checks print it: whole numbers without a fraction.
std::string Number(double value);

} // namespace GameState

} // namespace Ecs::Bootstrap::Script
