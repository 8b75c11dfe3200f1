#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Bootstrap::Script {

// How the checks and the digest print what the game's queries answer.
namespace GameState {

enum class EFlags : std::uint8_t {
    All,
    // Without what the interface sets for the moment: the quest shown on screen and its "new"
    // mark, which a loaded game sets afresh.
    Kept,
};
// The flags given (in QuestFlags' order), space-separated.
std::string QuestFlags(const std::vector<std::string_view>& flags, EFlags which = EFlags::All);
// A number as the digest and the checks print it: whole numbers without a fraction.
std::string Number(double value);

} // namespace GameState

} // namespace Ecs::Bootstrap::Script
