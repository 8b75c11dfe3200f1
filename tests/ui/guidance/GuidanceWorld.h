#pragma once

// A location built from a small plan: rooms and the outdoor area, passages in given states, the
// player and creatures, and the guidance classes over them, wired by hand.

#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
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
    GuidanceWorld() {
        SharedEntity& sharedPlayer = *contexts.shared().CreateEntity();
        sharedPlayer.isPlayer(true);
        sharedPlayer.AddLocation(Plan::LocationId(std::string(LocationName)));
        sharedPlayer.AddCurrentLocation(Plan::LocationId(std::string(LocationName)));
    }

    InstanceId NextId() { return InstanceId(nextId++); }

    // What the location start does once the plan stands: the heuristics take the passages (the
    // map builder builds on its first query by itself).
    void Ready() { heuristics.Build(); }

    StructureEntity& Node(const Vector3& at, EStructureType type = EStructureType::Room) {
        StructureEntity& node = *structures.CreateEntity();
        node.AddId(NextId());
        node.AddStructure(type);
        node.AddPosition(at);
        return node;
    }

    // A passage between two rooms (null for a side without room); its To point is `at` moved by 1 in x.
    StructureEntity& Passage(StructureEntity* from, StructureEntity* to, const Vector3& at, Door state = Door::Open) {
        StructureEntity& passage = *structures.CreateEntity();
        passage.AddId(NextId());
        passage.AddStructure(EStructureType::Door);
        passage.AddPassage(from != nullptr ? from->id().Value : InstanceId::None(),
                           to != nullptr ? to->id().Value : InstanceId::None());
        passage.AddPosition(at);
        passage.AddPassagePositions(at - Vector3{1, 0, 0}, at + Vector3{1, 0, 0});
        passage.AddOperate(EStructureOperate::None);
        SetState(passage, state);
        return passage;
    }

    static void SetState(StructureEntity& passage, Door state) {
        if (passage.hasSignal()) passage.RemoveSignal();
        passage.isLocked(state == Door::Locked || state == Door::LockedBlocked || state == Door::OpenLocked);
        passage.isBlocked(state == Door::Blocked || state == Door::LockedBlocked);
        if (state == Door::SignalOne || state == Door::OpenLocked) passage.AddSignal(1.0);
        if (state != Door::Open && state != Door::SignalOne && state != Door::OpenLocked) passage.AddSignal(0.0);
        passage.ReplaceOperate(state == Door::Open || state == Door::SignalOne ? EStructureOperate::None
                                                                               : EStructureOperate::Closed);
    }

    GameEntity& Creature(const char* npc, const StructureEntity& room, const Vector3& at) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddId(NextId());
        creature.AddNpc(Ecs::Npc::NpcId(std::string(npc)));
        creature.AddCoordinate(room.id().Value, InstanceId::None(), 0);
        creature.AddPosition(at);
        creature.AddTeam(Ecs::Umpire::ETeam::Neutral);
        creature.AddHostileTeams(std::vector<Ecs::Umpire::ETeam>{});
        return creature;
    }

    GameEntity& Player(const StructureEntity& room, const Vector3& at) {
        GameEntity& player = Creature("Player", room, at);
        player.isPlayer(true);
        player.ReplaceTeam(Ecs::Umpire::ETeam::Player);
        return player;
    }

    Ecs::Structures::LocationAddress Address(const std::string& target, Ecs::Shared::EAddressType type) const {
        return {target, Plan::LocationId(std::string(LocationName)), type};
    }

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
