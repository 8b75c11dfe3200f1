#pragma once

#include "combat/projectiles/ProjectileDatabase.h"
#include "ecs/Combat/ICombatPrefabPool.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

#include <string>
#include <vector>

namespace Ecs::Combat {

// What PreWarmPoolCombatSystem keeps.
struct PreWarmPoolCombatSystemNeeds {
    ProjectileDatabase& _database;
    ICombatPrefabPool& _pool;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// At scene start, one object of every name the projectile table can show is made and, ten frames
// later, put in the pool, so the first shot of a kind does not wait for its object.
class PreWarmPoolCombatSystem final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem>,
                                      private Platform::Di::Keeps<PreWarmPoolCombatSystemNeeds> {
public:
    static constexpr int PrewarmFrames = 10;

    using Keeps::Keeps;

    void Initialize() override;

    // The distinct names in table order: create effects, then success effects, of every entry.
    static std::vector<std::string> CollectNames(const ProjectileDatabase& database);

private:
    Platform::Tasks::Task<> Prewarm(std::string name);

    std::vector<Platform::Tasks::Task<>> _tasks;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ecs::Combat
