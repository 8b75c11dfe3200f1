#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <map>

namespace Platform::Engine {
class SceneHost;
}

namespace Zelk::Utils {

// Runs multi-frame routines for code that has no object of its own: one "RoutineManager" object,
// made on first use (and again when it was destroyed) and kept across scene loads.
class RoutineManager final : public Platform::Engine::ABehaviour {
public:
    // A routine gets the token its waits take; stopping it cancels the token. It is called once, at
    // the start: a coroutine lambda's captures go with the lambda, so it should call a coroutine
    // that takes what it needs as parameters.
    using Routine = std::function<Platform::Tasks::Task<>(Platform::Tasks::CancellationToken)>;
    struct Handle {
        std::uint64_t Id = 0;
    };

    ~RoutineManager() override;

    static Handle StartRoutine(Platform::Engine::SceneHost& host, const Routine& routine);
    static void StopRoutine(Platform::Engine::SceneHost& host, Handle handle);

    // The instance, made when there is none.
    static RoutineManager& Instance(Platform::Engine::SceneHost& host);
    std::size_t RunningCount() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Running {
        std::unique_ptr<Platform::Tasks::CancellationSource> Stop;
        Platform::Tasks::Task<> Task;
    };

    static Platform::Engine::Ref<RoutineManager> _instance;

    std::map<std::uint64_t, Running> _routines;
    std::uint64_t _next = 1;
};

} // namespace Zelk::Utils
