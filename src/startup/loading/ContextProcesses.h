#pragma once

#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "startup/loading/IProcess.h"

#include <functional>
#include <string>
#include <string_view>

namespace Imra::SceneLoadingProcessor {

// A scene container that waits on its scene object to be started. Our scene containers start with
// their scenes, so only a chain that asks for it needs one.
class IRunnableSceneContext {
public:
    virtual ~IRunnableSceneContext() = default;
    virtual void Run() = 0;
};

// The first object carrying a runnable scene container whose name is `name`, over every loaded scene
// (the persistent one last), each depth first in scene order; nullptr when none.
Platform::Engine::SceneObject* FindSceneContextObject(Platform::Engine::SceneHost& host, std::string_view name);

// Starts the scene container of that object name and calls back.
class RunContextProcess final : public AProcess {
public:
    RunContextProcess(Platform::Engine::SceneHost& host, std::string contextName);
    void Do(std::function<void()> complete) override;

private:
    Platform::Engine::SceneHost& _host;
    std::string _contextName;
};

// Destroys the scene container's object of that name (and its container with it) and calls back.
class DestroyContextProcess final : public AProcess {
public:
    DestroyContextProcess(Platform::Engine::SceneHost& host, std::string contextName);
    void Do(std::function<void()> complete) override;

private:
    Platform::Engine::SceneHost& _host;
    std::string _contextName;
};

} // namespace Imra::SceneLoadingProcessor
