/*
 * Defines the states of a named character and a compile-time table that pairs each one with its
 * name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Ecs::Npc {

// The numbers run from 0 to 8 without a gap and match the table's row order, so Stay is both 8 and
// the ninth row. A new state needs a row and a larger array size: the size alone would leave a row
// with an empty name and None.
enum class ENpcState : std::int32_t {
    None = 0,
    Other = 1,
    QuestAvailable = 2,
    QuestInProgress = 3,
    QuestDone = 4,
    Talk = 5,
    Injured = 6,
    Follow = 7,
    Stay = 8,
};

// The name is a view that owns no text; the rows below point at string literals, which live as
// long as the program.
struct NpcStateName {
    std::string_view name;
    ENpcState state;
};

// Each state by the name the NPC table, the dialogues and the scripts give it.
inline constexpr std::array<NpcStateName, 9> NpcStateNames{{{"None", ENpcState::None},
                                                            {"Other", ENpcState::Other},
                                                            {"QuestAvailable", ENpcState::QuestAvailable},
                                                            {"QuestInProgress", ENpcState::QuestInProgress},
                                                            {"QuestDone", ENpcState::QuestDone},
                                                            {"Talk", ENpcState::Talk},
                                                            {"Injured", ENpcState::Injured},
                                                            {"Follow", ENpcState::Follow},
                                                            {"Stay", ENpcState::Stay}}};

} // namespace Ecs::Npc
