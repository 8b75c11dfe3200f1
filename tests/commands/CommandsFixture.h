#pragma once

// Hand-wired: contexts and makers only; each test builds the command classes it checks.

// The contexts commands work on, with their indices, the run's open-batch record and small makers
// of agents and actions.

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace CommandsTest {

struct CommandsFixture : ::testing::Test {
    CommandsFixture() {
        commands.InitializeEntityIndices();
        game.InitializeEntityIndices();
        actions.InitializeEntityIndices();
    }

    GameEntity& Agent(const Platform::Vector3& position = {}) {
        GameEntity& agent = *game.CreateEntity();
        agent.AddId(Gaming::InstanceIdGenerator::GetNext());
        agent.AddPosition(position);
        return agent;
    }

    ActionsEntity& Action(const Platform::Vector3& position, float angle) {
        ActionsEntity& action = *actions.CreateEntity();
        action.AddId(Gaming::InstanceIdGenerator::GetNext());
        action.AddPosition(position);
        action.AddRotation(angle);
        return action;
    }

    // The owner's batched commands in id order.
    std::vector<CommandEntity*> Batched(InstanceId owner) {
        std::vector<CommandEntity*> found;
        for (CommandEntity* command : GetEntitiesWithOwner(commands, owner)) {
            if (command->hasBatch()) found.push_back(command);
        }
        std::sort(found.begin(), found.end(), [](const CommandEntity* a, const CommandEntity* b) {
            return static_cast<std::int32_t>(a->id().Value) < static_cast<std::int32_t>(b->id().Value);
        });
        return found;
    }

    Ecs::Handlers::CommandBatchState batches;
    CommandContext commands;
    GameContext game;
    ActionsContext actions;
};

} // namespace CommandsTest
