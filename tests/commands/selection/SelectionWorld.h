#pragma once

// Hand-wired: contexts and makers only; each test builds the selection system it checks.

// The contexts the selection systems work on, with the player, the actions table's distance rule
// and small makers of offered actions.

#include "../CommandsFixture.h"

#include "commands/keys/Plan/EActionType.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/keys/EActionVisibility.h"

#include <memory>
#include <optional>
#include <string>

namespace SelectionTest {

using Ecs::Structures::EActionVisibility;

struct SelectionWorld : CommandsTest::CommandsFixture {
    SelectionWorld() : database(Ecs::Structures::ActionsDatabase::Parse("{}", "actions.json")) {}

    GameEntity& Player(const Platform::Vector3& position = {}, float yaw = 0.0f) {
        GameEntity& player = Agent(position);
        player.isPlayer(true);
        player.AddRotation(yaw);
        return player;
    }

    // An active action with the verb at the place, offered unless a hiding bit is given.
    ActionsEntity& Offered(const Platform::Vector3& position,
                           ::Plan::EActionType verb = ::Plan::EActionType::SearchShelf, std::int32_t hiddenBy = 0) {
        ActionsEntity& action = Action(position, 0.0f);
        action.AddAction(verb);
        action.AddActionVisibility(static_cast<EActionVisibility>(hiddenBy));
        action.isActive(true);
        return action;
    }

    void DistanceIn3D(bool on) {
        database->Settings._distanceType =
            on ? Ecs::Structures::EDistanceType::Use3D : Ecs::Structures::EDistanceType::Use2D;
    }

    std::shared_ptr<Ecs::Structures::ActionsDatabase> database;
};

} // namespace SelectionTest
