#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneHost.h"

#include <string>
#include <string_view>

namespace Zelk::Extensions {

// Moving objects into the main scene: the scene of the location's manager, whose name scene loading
// sets before it loads that scene. One object for the whole run, held by the project container.
class SceneObjectExtensions {
public:
    static constexpr std::string_view DefaultMainScene = "Main";

    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>, Platform::Engine::SceneHost&>;
    explicit SceneObjectExtensions(Platform::Engine::SceneHost& host) : _host(host) {}

    void SetMainScene(std::string name) { _mainSceneName = std::move(name); }
    const std::string& MainSceneName() const { return _mainSceneName; }

    // Into the loaded scene named as the main scene; false (the object stays) when none is loaded.
    bool MoveToMainScene(Platform::Engine::SceneObject& object);

    // Back to "Main", for tests.
    void Reset() { _mainSceneName = DefaultMainScene; }

private:
    Platform::Engine::SceneHost& _host;
    std::string _mainSceneName{DefaultMainScene};
};

} // namespace Zelk::Extensions
