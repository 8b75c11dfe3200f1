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
    ContextsFixture();

    StructureEntity& Structure(const std::string& name,
                               Ecs::Structures::EStructureType type = Ecs::Structures::EStructureType::Container);

    // An action on the target that needs present and forbids absent.
    ActionsEntity& ActionOn(const InstanceId& target, Ecs::Structures::EStructureOperate present,
                            Ecs::Structures::EStructureOperate absent);

    StructureContext structures;
    ActionsContext actions;
    GameContext game;
    StorekeeperContext storekeeper;
    RadarContext radar;
    Platform::LogCapture logs;
};

bool IsInactive(const ActionsEntity& action);

} // namespace StructuresTest
