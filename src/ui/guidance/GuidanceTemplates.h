#pragma once

// The object templates of the guidance in a location: the line on the ground ("PlayerPath") and the
// arrow beside the player ("ArrowPointer"), which the gameplay scene's template list names.

#include "platform/engine/AssetSystem.h"
#include "startup/pools/PrefabRecord.h"

#include <string_view>

namespace Platform::Engine {
class FrameLoop;
}

namespace Ui::Guidance {

inline constexpr std::string_view PlayerPathAddress = "Prefabs/Ui/PlayerPath";
inline constexpr std::string_view ArrowPointerAddress = "Prefabs/Ui/ArrowPointer";

// The line: a world-space line with its own material, drawn by the path behaviour.
void BuildPlayerPath(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop);
// The arrow: the circling arrow turning its own object; its element holds the arrow target, which
// the line's systems read.
void BuildArrowPointer(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop);

// Both templates; the loop steps them and outlives every scene.
void RegisterGuidanceTemplates(Platform::Engine::AssetSystem& assets, Platform::Engine::FrameLoop& loop);
// The records naming them, appended to the given list.
::Ecs::PrefabRecordArray WithGuidanceTemplates(::Ecs::PrefabRecordArray records);

} // namespace Ui::Guidance
