#pragma once

// A location built from a small plan: rooms and the outdoor area, passages in given states, the
// player and creatures, and the guidance classes over them, wired by hand.
// Not built from the gameplay manifest (the guidance scene test binds those rows): these tests hold
// each guidance class by its own type over contexts they fill themselves.

#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/Injection.h"
#include "ui/guidance/GameAddressPathfinder.h"
#include "ui/guidance/LocationAddressDereferencer.h"
#include "ui/guidance/LocationPathfinder.h"
#include "ui/guidance/NearestPositionFinder.h"
#include "ui/guidance/Pathfinder.h"
#include "ui/guidance/PathfinderMapBuilder.h"
#include "ui/guidance/RoomCostHeuristics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Support::Guidance {

using Ecs::Structures::EStructureOperate;
using Ecs::Structures::EStructureType;
using Platform::Vector3;

// How a passage stands: open without a signal, open at signal 1, or closed (signal 0) with or
// without the lock and block flags.
enum class Door { Open, SignalOne, Closed, Locked, Blocked, LockedBlocked, OpenLocked };

inline const char* LocationName = "Location.Test";

class GuidanceWorld : public ::testing::Test {
protected:
    GuidanceWorld();

    InstanceId NextId();

    // What the location start does once the plan stands: the heuristics take the passages (the
    // map builder builds on its first query by itself).
    void Ready();

    StructureEntity& Node(const Vector3& at, EStructureType type = EStructureType::Room);

    // A passage between two rooms (null for a side without room); its To point is `at` moved by 1 in x.
    StructureEntity& Passage(StructureEntity* from, StructureEntity* to, const Vector3& at, Door state = Door::Open);

    static void SetState(StructureEntity& passage, Door state);

    GameEntity& Creature(const char* npc, const StructureEntity& room, const Vector3& at);

    GameEntity& Player(const StructureEntity& room, const Vector3& at);

    Ecs::Structures::LocationAddress Address(const std::string& target, Ecs::Shared::EAddressType type) const;

    std::int32_t nextId = 100;
    ::Contexts contexts;
    StructureContext& structures = contexts.structure();
    GameContext& game = contexts.game();
    ::Shared::SharedContextProvider shared{contexts.shared()};
    ::Shared::RaidContextProvider raid{Platform::Di::byHand, contexts.raid()};
    Ui::Guidance::RoomCostHeuristics heuristics{{structures}};
    Ui::Guidance::PathfinderMapBuilder map{{structures}};
    Ui::Guidance::Pathfinder pathfinder{map, heuristics};
    Ui::Guidance::GameAddressPathfinder gamePaths{pathfinder};
    Ui::Guidance::LocationAddressDereferencer dereferencer{structures,          game, contexts.actions(),
                                                           contexts.building(), raid, gamePaths};
    Ui::Guidance::LocationPathfinder locationPaths{{shared, dereferencer, pathfinder}};
    Ui::Guidance::NearestPositionFinder finder{{game, structures, shared, locationPaths, dereferencer}};
};

} // namespace Support::Guidance
