#pragma once

// Hand-wired: contexts and makers only; each test builds the structure systems it checks.

// The contexts the structures' systems work on, with their entity indices, and small makers of
// structures and actions.

#include "RunSystems.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>

namespace StructuresTest {

struct ContextsFixture : ::testing::Test {
    ContextsFixture() {
        structures.InitializeEntityIndices();
        actions.InitializeEntityIndices();
        game.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        radar.InitializeEntityIndices();
    }

    StructureEntity& Structure(const std::string& name,
                               Ecs::Structures::EStructureType type = Ecs::Structures::EStructureType::Container) {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddName(name);
        entity.AddId(Gaming::InstanceIdGenerator::GetNext());
        entity.AddStructure(type);
        return entity;
    }

    // An action on the target that needs present and forbids absent.
    ActionsEntity& ActionOn(const InstanceId& target, Ecs::Structures::EStructureOperate present,
                            Ecs::Structures::EStructureOperate absent) {
        ActionsEntity& action = *actions.CreateEntity();
        action.AddId(Gaming::InstanceIdGenerator::GetNext());
        action.AddActionTarget(target);
        action.AddOperateAt(present, absent);
        action.AddActionVisibility(Ecs::Structures::EActionVisibility::Room);
        return action;
    }

    StructureContext structures;
    ActionsContext actions;
    GameContext game;
    StorekeeperContext storekeeper;
    RadarContext radar;
    Platform::LogCapture logs;
};

inline bool IsInactive(const ActionsEntity& action) {
    return (static_cast<int>(action.actionVisibility().Type) &
            static_cast<int>(Ecs::Structures::EActionVisibility::Inactive)) != 0;
}

} // namespace StructuresTest
