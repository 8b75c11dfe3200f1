#pragma once

// The map camera's view as the map scene's template records name it ("Camera"): the view with the
// rig's main and close map cameras looking down at it.

#include "platform/math/Vector3.h"
#include "startup/pools/PrefabRecord.h"

#include <string_view>

namespace Platform::Engine {
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine

namespace Ecs::Maps {

inline constexpr std::string_view MapCameraAddress = "Prefabs/MapCamera";
// Where the main map camera stands under the view: its height is the zoom's start, and its line
// to the view's origin is the line the zoom moves it along.
inline constexpr Platform::Vector3 MapCameraOffset{0.0f, 40.0f, -20.0f};
// Where the close camera stands that flies in on a location being entered.
inline constexpr Platform::Vector3 MapNearCameraOffset{0.0f, 12.0f, -6.0f};

// The view with its "MapMain" and "MapNear" cameras, on the object the asset system makes.
void BuildMapCamera(Platform::Engine::SceneObject& object);
void RegisterMapCameraTemplate(Platform::Engine::AssetSystem& assets);
// The records given, their "Camera" row (added when missing) naming the map camera's view.
PrefabRecordArray WithMapCamera(PrefabRecordArray records);

} // namespace Ecs::Maps
