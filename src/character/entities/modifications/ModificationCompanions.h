#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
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

// What StaminaModificationAnalyticsSystem keeps.
struct StaminaModificationAnalyticsSystemNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// Counts every queued stamina amount before the stamina rule empties the queue; NPCs count too.
class StaminaModificationAnalyticsSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                                 private Platform::Di::Keeps<StaminaModificationAnalyticsSystemNeeds> {
public:
    StaminaModificationAnalyticsSystem(const StaminaModificationAnalyticsSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    // Kept as strings so a frame builds no key.
    const std::string _restoreKey{"Stamina.RestoreValue"};
    const std::string _spentKey{"Stamina.Spent"};
};

// Starts the countdown to the re-clamp whenever the effective sheet changes; a further change
// restarts it.
class MaxHealthClampSystem final : public Ecs::AReactiveSystem<UmpireEntity> {
public:
    static constexpr std::int32_t Cooldown = 5;

    explicit MaxHealthClampSystem(UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCharacter(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

// Counts the request down one a frame; at 0 it queues +1 for a quantity above its maximum, which
// only wakes that quantity's rule: its clamp brings the value down. Lowering a maximum never kills.
class UpdateMaxHealthByRequestSystem final : public Ecs::AReactiveSystem<UmpireEntity> {
public:
    explicit UpdateMaxHealthByRequestSystem(UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasMaxHealthUpdateRequest(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What SubordinateCancelDeadSystem keeps.
struct SubordinateCancelDeadSystemNeeds {
    GameContext& _game;
};

// The player's companions are never dead for long: the flag set by the health rule is cleared again
// in the same frame. A companion of an NPC, or a creature without a senior, stays dead.
class SubordinateCancelDeadSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                          private Platform::Di::Keeps<SubordinateCancelDeadSystemNeeds> {
public:
    SubordinateCancelDeadSystem(const SubordinateCancelDeadSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->isDead() && entity->hasCharacter(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Umpire
