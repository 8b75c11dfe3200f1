#pragma once

// Attacking on its own while the attack button (or a turret's fire switch) is held: one attack
// command at a time toward the current attack target, and the player told why nothing happens.

#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Games {

// The attack request the command planners turn into an attack: a new command owned by the attacker
// toward the target.
CommandEntity& IssueAttackCommand(CommandContext& commands, ::InstanceId owner, ::InstanceId target);

// What AgentAutoAttackSystem keeps.
struct AgentAutoAttackSystemNeeds {
    GameContext& _game;
    CommandContext& _commands;
    ItemsContext& _items;
};

// Every auto-attacker that is free to attack and holds a usable weapon issues an attack command
// toward its target, unless some command of anybody's already attacks, reloads or changes weapon
// toward that target. A dead or vanished target is dropped instead.
class AgentAutoAttackSystem final : public Ecs::AExecuteSystem,
                                    private Platform::Di::Keeps<AgentAutoAttackSystemNeeds> {
public:
    explicit AgentAutoAttackSystem(const AgentAutoAttackSystemNeeds& needs);
    void Execute() override;

private:
    void Attack(GameEntity& agent);

    Platform::Ecs::Group<GameEntity>& _attackers;
    std::vector<GameEntity*> _buffer;
};

// What PlayerAutoAttackSystem keeps.
struct PlayerAutoAttackSystemNeeds {
    GameContext& _game;
    CommandContext& _commands;
    ItemsContext& _items;
    Platform::Engine::ITime& _time;
};

// The player's own rule: only the player's own attack and weapon-change commands hold it back, and
// without a target the player says so at most once a second of real time.
class PlayerAutoAttackSystem final : public Ecs::AExecuteSystem,
                                     private Platform::Di::Keeps<PlayerAutoAttackSystemNeeds> {
public:
    static constexpr const char* TargetNotFoundMessage = "Message.AttackTargetNotFound";
    static constexpr double MessagePause = 1.0;
    static constexpr float SpeechDuration = 2.0f;

    explicit PlayerAutoAttackSystem(const PlayerAutoAttackSystemNeeds& needs);
    void Execute() override;

private:
    // Real seconds since start-up before which the missing-target message stays unsaid.
    double _lastMessageTimestamp = 0.0;
};

// What CheckIsAutoAttackSystem keeps.
struct CheckIsAutoAttackSystemNeeds {
    ItemsContext& _items;
};

// Pressing attack with an unusable weapon tells once why: broken, or out of rounds.
class CheckIsAutoAttackSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                      private Platform::Di::Keeps<CheckIsAutoAttackSystemNeeds> {
public:
    static constexpr const char* WeaponIsBrokenMessage = "Message.WeaponIsBroken";
    static constexpr const char* NotEnoughBulletsMessage = "Message.NotEnoughBullets";
    static constexpr float SpeechDuration = 2.0f;

    CheckIsAutoAttackSystem(const CheckIsAutoAttackSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->isPlayer() && entity->hasWeaponActive(); }
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Games
