#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/AssetSystem.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "startup/pools/IPrefabProvider.h"
#include "startup/pools/PrewarmObjectsDatabase.h"

#include <any>
#include <string>
#include <vector>

namespace Ecs {

// What PrewarmObjectInitializer keeps.
struct PrewarmObjectInitializerNeeds {
    IPrefabProvider& _provider;
    std::vector<RemoteContent::PrewarmObjectsDatabase*> _database;
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Loads the listed templates when the scene starts, so their first use does not wait for loading.
// Loads run side by side and nothing waits for them; a failed one is logged and play goes on.
//
// Until the scene's settings installer binds the list, a scene without one preloads nothing.
class PrewarmObjectInitializer final : public Platform::Di::IInitializable,
                                       private Platform::Di::Keeps<PrewarmObjectInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    explicit PrewarmObjectInitializer(const PrewarmObjectInitializerNeeds& needs);

    void Initialize() override;

    // Loads that succeeded; their handles are kept so the assets stay loaded.
    std::size_t LoadedCount() const { return _loaded.size(); }

private:
    Platform::Tasks::Task<> Prewarm(std::string name);

    std::vector<Platform::Engine::AsyncHandle<std::any>> _loaded;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ecs
