/*
 * Keeps each started routine's task and cancellation source in a map under a growing id, which the
 * caller holds as its handle. Starting and stopping both go through Instance, so either one may
 * create the manager object.
 */
#include "core/tasks/RoutineManager.h"

#include "platform/engine/SceneHost.h"

#include <memory>

namespace Zelk::Utils {

// Weak: a destroyed instance reads as none and is made again.
Platform::Engine::Ref<RoutineManager> RoutineManager::_instance;

RoutineManager::~RoutineManager() {
    for (auto& [id, running] : _routines) running.Stop->Cancel();
}

RoutineManager& RoutineManager::Instance(Platform::Engine::SceneHost& host) {
    // An instance that belongs to another host is not reused; the new one takes its place in
    // _instance.
    if (RoutineManager* instance = _instance.Get(); instance != nullptr && &instance->Owner().Host() == &host)
        return *instance;
    Platform::Engine::SceneObject& object = host.CreateObject("RoutineManager");
    RoutineManager& made = object.AddBehaviour<RoutineManager>();
    _instance = object.GetBehaviourRefTo(made);
    return made;
}

void RoutineManager::OnEnable() { Owner().DontDestroyOnLoad(); }

void RoutineManager::OnDestroy() {
    for (auto& [id, running] : _routines) running.Stop->Cancel();
}

RoutineManager::Handle RoutineManager::StartRoutine(Platform::Engine::SceneHost& host, const Routine& routine) {
    RoutineManager& manager = Instance(host);
    // The id is taken before the routine runs, so a routine that starts another during this call
    // cannot share its id.
    const std::uint64_t id = manager._next++;
    auto stop = std::make_unique<Platform::Tasks::CancellationSource>();
    Platform::Tasks::Task<> task = routine(stop->Token());
    manager._routines.emplace(id, Running{std::move(stop), std::move(task)});
    return {id};
}

void RoutineManager::StopRoutine(Platform::Engine::SceneHost& host, Handle handle) {
    RoutineManager& manager = Instance(host);
    const auto found = manager._routines.find(handle.Id);
    // Ids start at 1, so a default handle (Id 0) or one already stopped finds nothing here.
    if (found == manager._routines.end()) return;
    found->second.Stop->Cancel();
    manager._routines.erase(found);
}

std::size_t RoutineManager::RunningCount() const {
    std::size_t count = 0;
    for (const auto& [id, running] : _routines) {
        // A finished routine keeps its entry until StopRoutine erases it, so the map's size would
        // count too many.
        if (!running.Task.IsDone()) ++count;
    }
    return count;
}

} // namespace Zelk::Utils
