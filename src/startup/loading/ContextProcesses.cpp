#include "startup/loading/ContextProcesses.h"

#include "platform/core/Exception.h"

namespace Imra::SceneLoadingProcessor {

namespace {

Platform::Engine::SceneObject* FindIn(Platform::Engine::SceneObject& object, std::string_view name) {
    if (object.Name() == name && object.GetBehaviour<IRunnableSceneContext>() != nullptr) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (auto* found = FindIn(object.Child(i), name)) return found;
    }
    return nullptr;
}

Platform::Engine::SceneObject* FindIn(const Platform::Engine::Scene& scene, std::string_view name) {
    for (Platform::Engine::SceneObject* root : scene.RootObjects()) {
        if (auto* found = FindIn(*root, name)) return found;
    }
    return nullptr;
}

// A context step without its container is a configuration error, raised to the caller.
Platform::Engine::SceneObject& FindOrThrow(Platform::Engine::SceneHost& host, const std::string& name,
                                           const char* step) {
    Platform::Engine::SceneObject* object = FindSceneContextObject(host, name);
    if (object == nullptr) throw Platform::Exception(std::string(step) + " Cannot find context with name: " + name);
    return *object;
}

} // namespace

Platform::Engine::SceneObject* FindSceneContextObject(Platform::Engine::SceneHost& host, std::string_view name) {
    for (const Platform::Engine::Scene* scene : host.Scenes()) {
        if (auto* found = FindIn(*scene, name)) return found;
    }
    return FindIn(host.PersistentScene(), name);
}

RunContextProcess::RunContextProcess(Platform::Engine::SceneHost& host, std::string contextName)
    : _host(host), _contextName(std::move(contextName)) {}

void RunContextProcess::Do(std::function<void()> complete) {
    // Only objects that carry the context are found.
    if (auto* context = FindOrThrow(_host, _contextName, "[RunContextProcess]").GetBehaviour<IRunnableSceneContext>()) {
        context->Run();
    }
    complete();
}

DestroyContextProcess::DestroyContextProcess(Platform::Engine::SceneHost& host, std::string contextName)
    : _host(host), _contextName(std::move(contextName)) {}

void DestroyContextProcess::Do(std::function<void()> complete) {
    FindOrThrow(_host, _contextName, "[DestroyContextProcess]").Destroy();
    complete();
}

} // namespace Imra::SceneLoadingProcessor
