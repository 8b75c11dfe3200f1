#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "services/analytics/statistics/IStatistics.h"

#include <cstdint>
#include <string>
#include <vector>

// The rules beside the quantity queues: stamina counters, the delayed re-clamp after a sheet change
// and the companions that may not stay dead.
namespace Ecs::Umpire {

// Counts every queued stamina amount before the stamina rule empties the queue; NPCs count too.
class StaminaModificationAnalyticsSystem final : public Platform::Ecs::ReactiveSystem<UmpireEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    StaminaModificationAnalyticsSystem(UmpireContext& umpire, Zelk::Statistics::IStatistics& statistics);

    using ReactiveSystem::Execute;

protected:
    bool Filter(UmpireEntity* entity) override;
    void Execute(std::vector<UmpireEntity*>& entities) override;

private:
    Zelk::Statistics::IStatistics& _statistics;
    // Kept as strings so a frame builds no key.
    const std::string _restoreKey{"Stamina.RestoreValue"};
    const std::string _spentKey{"Stamina.Spent"};
};

// Starts the countdown to the re-clamp whenever the effective sheet changes; a further change
// restarts it.
class MaxHealthClampSystem final : public Platform::Ecs::ReactiveSystem<UmpireEntity> {
public:
    static constexpr std::int32_t Cooldown = 5;

    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    explicit MaxHealthClampSystem(UmpireContext& umpire);

    using ReactiveSystem::Execute;

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCharacter(); }
    void Execute(std::vector<UmpireEntity*>& entities) override;
};

// Counts the request down one a frame; at 0 it queues +1 for a quantity above its maximum, which
// only wakes that quantity's rule: its clamp brings the value down. Lowering a maximum never kills.
class UpdateMaxHealthByRequestSystem final : public Platform::Ecs::ReactiveSystem<UmpireEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    explicit UpdateMaxHealthByRequestSystem(UmpireContext& umpire);

    using ReactiveSystem::Execute;

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasMaxHealthUpdateRequest(); }
    void Execute(std::vector<UmpireEntity*>& entities) override;
};

// The player's companions are never dead for long: the flag set by the health rule is cleared again
// in the same frame. A companion of an NPC, or a creature without a senior, stays dead.
class SubordinateCancelDeadSystem final : public Platform::Ecs::ReactiveSystem<UmpireEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    SubordinateCancelDeadSystem(UmpireContext& umpire, GameContext& game);

    using ReactiveSystem::Execute;

protected:
    bool Filter(UmpireEntity* entity) override { return entity->isDead() && entity->hasCharacter(); }
    void Execute(std::vector<UmpireEntity*>& entities) override;

private:
    GameContext& _game;
};

} // namespace Ecs::Umpire
