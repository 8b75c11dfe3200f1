/*
 * Defines the numbers that creature blueprints store for their state kinds, and the text shown for
 * them in messages. An EFsmState is cast to its number and looked up in FsmStateMembers, which
 * repeats the enum by hand. FsmImplementationsDatabase uses the kind as its key and the text in
 * the exception for an unbound kind.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>

namespace Ecs::Fsm {

// Which machine a blueprint node belongs to: the creatures' or the scenarios'.
enum class EFsmType : std::int32_t { AI = 0, Scenario = 1 };

// The kinds of creature state; the values are stored in blueprints, so the order is fixed.
enum class EFsmState : std::int32_t {
    // A new kind goes at the end with the next free number, 29. Inserting one in the middle and
    // renumbering would make stored blueprints name different states.
    Idle = 0,
    Log = 1,
    Any = 2,
    Dummy = 3,
    Patrol = 4,
    Pursue = 5,
    SubordinatePursue = 6,
    Scared = 7,
    UseAbility = 8,
    Vigilant = 9,
    Sleeping = 10,
    WakingUp = 11,
    TurningToEnemy = 12,
    InspectNoiseSource = 13,
    Attack = 14,
    AfterAttack = 15,
    Dead = 16,
    Search = 17,
    // The Subordinate kinds are not one block: these run from 18 to 22, but SubordinatePursue is
    // 6, so a range test on the number would miss it.
    SubordinateIdle = 18,
    SubordinateAggressive = 19,
    SubordinateRetreat = 20,
    SubordinateInactive = 21,
    SubordinateInactiveInMutantAttack = 22,
    PetInjured = 23,
    PetSearchForItem = 24,
    PetInKennel = 25,
    RunFsm = 26,
    SpawnMinions = 27,
    Immobilized = 28,
};

// Each row has to repeat an enumerator's number and name, as PetInjured = 23 does with {23,
// "PetInjured"}. The compiler does not tie the two lists together, so a new kind needs a row here
// as well.
inline constexpr Keys::EnumMember FsmStateMembers[] = {{0, "Idle"},
                                                       {1, "Log"},
                                                       {2, "Any"},
                                                       {3, "Dummy"},
                                                       {4, "Patrol"},
                                                       {5, "Pursue"},
                                                       {6, "SubordinatePursue"},
                                                       {7, "Scared"},
                                                       {8, "UseAbility"},
                                                       {9, "Vigilant"},
                                                       {10, "Sleeping"},
                                                       {11, "WakingUp"},
                                                       {12, "TurningToEnemy"},
                                                       {13, "InspectNoiseSource"},
                                                       {14, "Attack"},
                                                       {15, "AfterAttack"},
                                                       {16, "Dead"},
                                                       {17, "Search"},
                                                       {18, "SubordinateIdle"},
                                                       {19, "SubordinateAggressive"},
                                                       {20, "SubordinateRetreat"},
                                                       {21, "SubordinateInactive"},
                                                       {22, "SubordinateInactiveInMutantAttack"},
                                                       {23, "PetInjured"},
                                                       {24, "PetSearchForItem"},
                                                       {25, "PetInKennel"},
                                                       {26, "RunFsm"},
                                                       {27, "SpawnMinions"},
                                                       {28, "Immobilized"}};

// For example, EFsmState::Patrol is cast to 4, whose row holds "Patrol".
inline std::string ToString(EFsmState state) {
    return Keys::EnumText(static_cast<std::int64_t>(state), FsmStateMembers);
}

// The comparison kinds of conditions that compare two numbers.
enum class ECondition : std::int32_t {
    // Flipping the lowest bit does not negate a comparison throughout: it turns Equal (0) into
    // NotEqual (1), but Greater (2) into Less (3), while the opposite of Greater is LessOrEqual
    // (5).
    Equal = 0,
    NotEqual = 1,
    Greater = 2,
    Less = 3,
    GreaterOrEqual = 4,
    LessOrEqual = 5,
};

} // namespace Ecs::Fsm
