/*
 * Defines the numbers that scenario blueprints store for their state kinds, with a table that
 * turns them into text. The numbering is separate from the creatures' EFsmState: Idle is 3 here
 * and 0 there, and Log is 11 here and 1 there. A bare number therefore means nothing until the
 * machine it belongs to is known, which a node's FsmType tells.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Scenario {

// The kinds of scenario state; the values are stored in blueprints, so the order is fixed. Any is the
// pseudo-state whose transitions apply from every other state: it never becomes a state entity.
enum class EScenarioFsmState : std::int32_t {
    // Zero is the pseudo-state, so a value-initialized EScenarioFsmState is Any and not a state
    // that a brain can be in.
    Any = 0,
    // The ArrowPointAt kinds are 1, 2 and 5, with Idle and ScenarioComplete between them, so test
    // for them by name and not by range.
    ArrowPointAt = 1,
    ArrowPointAtBrokenWeapon = 2,
    Idle = 3,
    ScenarioComplete = 4,
    ArrowPointAtRequiredInventoryItem = 5,
    ScenarioTerminated = 6,
    SaveStatistics = 7,
    ActiveOneTimeScenario = 8,
    SetRequiredItems = 9,
    ExecuteActions = 10,
    Log = 11,
    SpawnPlayerBot = 12,
    ActivatePlayerBot = 13,
    ExecuteTree = 14,
    ShowSituationalOffer = 15,
    ShowMotorcycleOffer = 16,
    // The next new kind takes 18 and needs a matching row in the table below.
    IncrementStatistics = 17,
};

inline constexpr Ecs::Keys::EnumMember EScenarioFsmStateMembers[] = {{0, "Any"},
                                                                     {1, "ArrowPointAt"},
                                                                     {2, "ArrowPointAtBrokenWeapon"},
                                                                     {3, "Idle"},
                                                                     {4, "ScenarioComplete"},
                                                                     {5, "ArrowPointAtRequiredInventoryItem"},
                                                                     {6, "ScenarioTerminated"},
                                                                     {7, "SaveStatistics"},
                                                                     {8, "ActiveOneTimeScenario"},
                                                                     {9, "SetRequiredItems"},
                                                                     {10, "ExecuteActions"},
                                                                     {11, "Log"},
                                                                     {12, "SpawnPlayerBot"},
                                                                     {13, "ActivatePlayerBot"},
                                                                     {14, "ExecuteTree"},
                                                                     {15, "ShowSituationalOffer"},
                                                                     {16, "ShowMotorcycleOffer"},
                                                                     {17, "IncrementStatistics"}};

// The enums are scoped, so the argument's type picks this overload or the creatures' one, and the
// same number gets the right text: 3 gives "Idle" here and "Dummy" there.
inline std::string ToString(EScenarioFsmState value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EScenarioFsmStateMembers);
}

} // namespace Ecs::Scenario
