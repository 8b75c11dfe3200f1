/*
 * Each listed name becomes its own coroutine that looks at its load handle once a frame until it
 * is done. Successful handles gather in _loaded, and failures end in the log.
 */
#include "startup/pools/PrewarmObjectInitializer.h"

#include "platform/tasks/Task.h"
#include "services/logging/D.h"

#include <exception>

namespace Ecs {

PrewarmObjectInitializer::PrewarmObjectInitializer(const PrewarmObjectInitializerNeeds& needs) : Keeps(needs) {}

void PrewarmObjectInitializer::Initialize() {
    for (const RemoteContent::PrewarmObjectsDatabase* database : _database) {
        for (const std::string& name : database->All) {
            // A name the provider rejects fails that load alone; the others still start.
            Prewarm(name).OnFailed([](std::exception_ptr error) {
                D::Exception("[PreWarmObjectInitializer]", Platform::Tasks::DescribeException(error));
            });
        }
    }
}

// The coroutine's frame owns its copy of the name, so the log line after the wait needs nothing
// from the database.
Platform::Tasks::Task<> PrewarmObjectInitializer::Prewarm(std::string name) {
    auto handle = _assets.LoadAssetAsync(_provider.Get(name).Key);
    while (!handle.IsDone()) co_await _scheduler.WaitForFrames(1, _lifetime.Token());
    if (handle.Failed()) {
        D::Error("[PreWarmObjectInitializer]", "Cant prewarm [" + name + "]");
        co_return;
    }
    _loaded.push_back(std::move(handle));
}

} // namespace Ecs
