#pragma once

// The player or a turret with a weapon in hand and a target, and one frame of the auto attack and
// cooldown systems as the gameplay manifest binds and orders them.

#include "character/Character.h"
#include "combat/autoattack/AutoAttackSystems.h"
#include "combat/keys/EWeaponType.h"
#include "commands/keys/Plan/EActionType.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Time.h"
#include "support/scene/ManifestScene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AutoAttackTests {

inline constexpr int PlayerId = 1;
inline constexpr int TurretId = 2;
inline constexpr int TargetId = 10;
inline constexpr int OtherId = 50;

struct AutoAttackWorld {
    AutoAttackWorld() { time.BeginFrame(0.1); }

    // An attacker holding a loaded weapon, auto-attacking the target.
    GameEntity& Attacker(int id, bool player) {
        GameEntity& agent = *game.CreateEntity();
        agent.AddId(InstanceId(id));
        if (player) agent.isPlayer(true);
        const int item = 100 + id;
        agent.AddWeaponActive(item, Zelk::Storekeeper::ItemId("Pistol"), Ecs::Shared::EWeaponType::Ranged);
        ItemsEntity& weapon = *items.CreateEntity();
        weapon.AddItemInstanceId(item, Zelk::Storekeeper::ItemId("Pistol"));
        agent.AddAttackTarget(InstanceId(TargetId));
        agent.isAutoAttack(true);
        return agent;
    }
    ItemsEntity& Weapon(const GameEntity& agent) {
        return *GetEntityWithItemInstanceId(items, agent.weaponActive().Id);
    }
    GameEntity& Target() {
        GameEntity& target = *game.CreateEntity();
        target.AddId(InstanceId(TargetId));
        return target;
    }
    UmpireEntity& Sheet(int id, float attackCooldown) {
        UmpireEntity& sheet = *umpire.CreateEntity();
        sheet.AddId(InstanceId(id));
        auto character = std::make_shared<Ecs::Umpire::Character>();
        character->AttackCooldown = attackCooldown;
        sheet.AddCharacter(character);
        return sheet;
    }
    // A request or a planned state toward the target, as the command planners leave them.
    CommandEntity& Request(int owner, Plan::EActionType action) {
        CommandEntity& command = *commands.CreateEntity();
        command.AddOwner(InstanceId(owner));
        command.AddTarget(InstanceId(TargetId));
        command.AddInteractAction(action);
        return command;
    }
    CommandEntity& Planned(int owner, Ecs::Humans::Enums::EHumanState state) {
        CommandEntity& command = *commands.CreateEntity();
        command.AddOwner(InstanceId(owner));
        command.AddTarget(InstanceId(TargetId));
        command.AddAction(state);
        return command;
    }
    // The attack requests the systems issued for that owner.
    int IssuedAttacks(int owner) {
        int count = 0;
        for (CommandEntity* command : GetEntitiesWithOwner(commands, InstanceId(owner))) {
            if (command->hasId() && command->hasInteractAction() &&
                command->interactAction().Type == Plan::EActionType::Attack && command->hasTarget() &&
                command->target().Id == InstanceId(TargetId)) {
                ++count;
            }
        }
        return count;
    }
    static std::vector<std::string> Said(const GameEntity& agent) {
        std::vector<std::string> said;
        if (!agent.hasSpeak()) return said;
        for (const auto& message : agent.speak().Messages) said.push_back(message.Value);
        return said;
    }

    // One frame: the Normal group's cooldown, the None group's three systems, whatever the rest of
    // the frame does (betweenGroups), then the VeryLow group's agent rule.
    void Frame(const std::function<void()>& betweenGroups = {}) {
        time.BeginFrame(0.1);
        scene.Execute(agentRule, betweenGroups);
        scene.Cleanup();
    }

    static Support::Scene::ManifestScene Scene(Platform::Engine::ITime& time) {
        Support::Scene::ManifestScene scene({"combat/autoattack"});
        scene.Provide<Platform::Engine::ITime>(time).Build();
        return scene;
    }

    Platform::Engine::EngineTime time;
    Support::Scene::ManifestScene scene = Scene(time);
    ::Contexts& contexts = scene.Contexts();
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    CommandContext& commands = contexts.command();
    ItemsContext& items = contexts.items();

    Ecs::Games::PlayerAutoAttackSystem& playerRule = scene.Get<Ecs::Games::PlayerAutoAttackSystem>();
    Ecs::Games::AgentAutoAttackSystem& agentRule = scene.Get<Ecs::Games::AgentAutoAttackSystem>();
};

} // namespace AutoAttackTests
