#pragma once

#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneHost.h"
#include "platform/math/Color.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Zelk::Extensions {

// What SceneObjectExtensions keeps.
struct SceneObjectExtensionsNeeds {
    Platform::Engine::SceneHost& _host;
};

// Moving objects into the main scene: the scene of the location's manager, whose name scene loading
// sets before it loads that scene. One object for the whole run, held by the project container.
class SceneObjectExtensions : private Platform::Di::Keeps<SceneObjectExtensionsNeeds> {
public:
    static constexpr std::string_view DefaultMainScene = "Main";

    using Keeps::Keeps;

    void SetMainScene(std::string name) { _mainSceneName = std::move(name); }
    const std::string& MainSceneName() const { return _mainSceneName; }

    // Into the loaded scene named as the main scene; false (the object stays) when none is loaded.
    [[nodiscard]] bool MoveToMainScene(Platform::Engine::SceneObject& object);

    // Back to "Main", for tests.
    void Reset() { _mainSceneName = DefaultMainScene; }

    // Flips the object's own active flag.
    static void Toggle(Platform::Engine::SceneObject& object);
    // Sets the active flag of the behaviour's object only when it differs, so no activation is sent
    // for nothing.
    static void SetActive(Platform::Engine::ABehaviour& component, bool active);
    static void Activate(Platform::Engine::ABehaviour& component) { SetActive(component, true); }
    static void Deactivate(Platform::Engine::ABehaviour& component) { SetActive(component, false); }
    // Under parent (nullptr: a root), keeping the local transform.
    static void SetParent(Platform::Engine::ABehaviour& component, Platform::Engine::SceneObject* parent);
    // The object and all its descendants, depth first, children in order.
    static void SetLayer(Platform::Engine::SceneObject& object, int layer);
    // The same, but an object whose layer is ignored keeps it; its children are still visited.
    static void SetLayerExcept(Platform::Engine::SceneObject& object, int layer, std::span<const int> ignoredLayers);

    // A rich-text path for log lines, "<color=#..>root</color> / ... <b><color=white>name</color></b>",
    // in which each ancestor name keeps one random colour for the whole run.
    std::string GetPath(const Platform::Engine::SceneObject& object, Platform::IRandom& random);
    // A random bright colour (hue 0..1, saturation and value 0.8..1) as ToHex text.
    static std::string GenerateColor(Platform::IRandom& random);
    // "#RRGGBB": each channel × 255, truncated, its low 8 bits; alpha is not written.
    static std::string ToHex(const Platform::Color& color);

private:
    std::string _mainSceneName{DefaultMainScene};
    std::map<std::string, std::string, std::less<>> _nameColor; // never cleared
};

} // namespace Zelk::Extensions
