/*
 * Changes the active flag, parent, layer and scene of scene objects, and builds coloured hierarchy
 * paths for logs. The scene move passes the stored main scene name to the host, so that name has
 * to be set before the call. The layer walks recurse through children, while the path walk climbs
 * parents. Path colours come from a map on the instance, so calls on one instance share them.
 */
#include "core/scene/SceneObjectExtensions.h"

#include "core/objects/ObjectExtensions.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Zelk::Extensions {

bool SceneObjectExtensions::MoveToMainScene(Platform::Engine::SceneObject& object) {
    return _host.MoveObjectToScene(object, _mainSceneName);
}

void SceneObjectExtensions::Toggle(Platform::Engine::SceneObject& object) { object.SetActive(!object.ActiveSelf()); }

void SceneObjectExtensions::SetActive(Platform::Engine::ABehaviour& component, bool active) {
    Platform::Engine::SceneObject& object = component.Owner();
    if (object.ActiveSelf() != active) object.SetActive(active);
}

void SceneObjectExtensions::SetParent(Platform::Engine::ABehaviour& component, Platform::Engine::SceneObject* parent) {
    component.Owner().SetParent(parent);
}

void SceneObjectExtensions::SetLayer(Platform::Engine::SceneObject& object, int layer) {
    object.Layer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayer(object.Child(i), layer);
}

void SceneObjectExtensions::SetLayerExcept(Platform::Engine::SceneObject& object, int layer,
                                           std::span<const int> ignoredLayers) {
    if (std::find(ignoredLayers.begin(), ignoredLayers.end(), object.Layer()) == ignoredLayers.end()) {
        object.Layer(layer);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayerExcept(object.Child(i), layer, ignoredLayers);
}

std::string SceneObjectExtensions::GetPath(const Platform::Engine::SceneObject& object, Platform::IRandom& random) {
    std::vector<const Platform::Engine::SceneObject*> ancestors;
    // Climbing gives the nearest parent first; the loop below runs backwards to print the root
    // first. A root object has no ancestors and yields just its own bold white name.
    for (const auto* parent = object.Parent(); parent != nullptr; parent = parent->Parent())
        ancestors.push_back(parent);

    std::string path;
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        const std::string& name = (*it)->Name();
        auto color = _nameColor.find(name);
        // The random source is drawn on only for a name not met before. The key is the name alone,
        // so different objects of equal name share a colour.
        if (color == _nameColor.end()) color = _nameColor.emplace(name, GenerateColor(random)).first;
        path += "<color=";
        path += color->second;
        path += '>';
        path += name;
        path += "</color> / ";
    }
    path += "<b><color=white>";
    path += object.Name();
    path += "</color></b>";
    return path;
}

std::string SceneObjectExtensions::GenerateColor(Platform::IRandom& random) {
    return ToHex(random.ColorHsv(0.0f, 1.0f, 0.8f, 1.0f, 0.8f, 1.0f));
}

std::string SceneObjectExtensions::ToHex(const Platform::Color& color) {
    // Through the saturating conversion: a channel far outside 0..1 must not be an undefined cast.
    const auto channel = [](float value) {
        // The mask keeps two hex digits per channel: 0.5 gives 127.5, then 127, then 7F. A value
        // above 1 wraps instead of clamping: 1.5 gives 382, whose low byte is 7E.
        return static_cast<unsigned>(ObjectExtensions::ToInt(value * 255.0f)) & 0xFFu;
    };
    // Exactly "#", six digits and the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

} // namespace Zelk::Extensions
