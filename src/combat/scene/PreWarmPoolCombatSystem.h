#pragma once

#include "combat/projectiles/ProjectileDatabase.h"
#include "ecs/Combat/ICombatPrefabPool.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Ecs::Combat {

// What PreWarmPoolCombatSystem keeps.
struct PreWarmPoolCombatSystemNeeds {
    ProjectileDatabase& _database;
    ICombatPrefabPool& _pool;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    GameContext& _game;
};

// At scene start, one object of every name the projectile table can show is made and, ten frames
// later, put in the pool, so the first shot of a kind does not wait for its object. Blood shows
// where a creature is hit, and a fight of many creatures shows many at once: whenever the scene
// holds more creatures than ever before, the pool is filled ahead to one blood object of each name
// per creature, so the objects are made while creatures arrive, not in the frames of the fight.
class PreWarmPoolCombatSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem, Platform::Ecs::IExecuteSystem>,
      private Platform::Di::Keeps<PreWarmPoolCombatSystemNeeds> {
public:
    static constexpr int PrewarmFrames = 10;

    explicit PreWarmPoolCombatSystem(const PreWarmPoolCombatSystemNeeds& needs);

    void Initialize() override;
    void Execute() override;

    // The distinct names in table order: create effects, then success effects, of every entry.
    static std::vector<std::string> CollectNames(const ProjectileDatabase& database);
    // The distinct names of the blood effects, in the same order.
    static std::vector<std::string> CollectBloodNames(const ProjectileDatabase& database);

private:
    Platform::Tasks::Task<> Prewarm(std::string name);

    Platform::Ecs::Group<GameEntity>& _creatures;
    std::vector<std::string> _bloodNames;
    // The most creatures the pool was filled for.
    std::size_t _filledFor = 0;

    std::vector<Platform::Tasks::Task<>> _tasks;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ecs::Combat
