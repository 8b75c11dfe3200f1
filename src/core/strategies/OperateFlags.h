/*
 * Defines two sets of single-bit flags, each with a table pairing its numbers with names. Values
 * combine by bitwise or, so Closed with Locked is 5.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>

// The operate flags of structures and creatures: which of their actions may be taken.
namespace Ecs::Structures {

enum class EStructureOperate : std::int32_t {
    None = 0,
    Closed = 1,
    Blocked = 2,
    Locked = 4,
    Broken = 8,
    Used = 16,
    Hidden = 32,
    Incident = 64,
    Raid = 128,
    Built = 256,
};

// Repeats the enum's numbers by hand, so a new or renumbered flag has to be changed in both
// places.
inline constexpr Ecs::Keys::EnumMember EStructureOperateMembers[] = {
    {0, "None"},  {1, "Closed"},  {2, "Blocked"},   {4, "Locked"}, {8, "Broken"},
    {16, "Used"}, {32, "Hidden"}, {64, "Incident"}, {128, "Raid"}, {256, "Built"}};

} // namespace Ecs::Structures

namespace Ecs::Games {

// Bits are not interchangeable with the structure flags: 32 is Incident here but Hidden there.
enum class EGameOperate : std::int32_t {
    None = 0,
    Idle = 1,
    Quest = 2,
    Hostile = 4,
    InBattle = 8,
    Dead = 16,
    Incident = 32,
    IncidentInProgress = 64,
    Injured = 128,
    Follow = 256,
};

inline constexpr Ecs::Keys::EnumMember EGameOperateMembers[] = {
    {0, "None"},      {1, "Idle"},    {2, "Quest"},     {4, "Hostile"},
    {8, "InBattle"},  {16, "Dead"},   {32, "Incident"}, {64, "IncidentInProgress"},
    {128, "Injured"}, {256, "Follow"}};

} // namespace Ecs::Games
