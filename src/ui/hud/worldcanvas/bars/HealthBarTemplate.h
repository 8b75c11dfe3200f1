#pragma once

#include <string_view>

namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
class SceneObject;
} // namespace Platform::Engine

namespace Ecs::WorldCanvas {

class HealthBarWorldBehaviour;

// The address of the "HealthBar" element's template, as the play scene's template records name it.
inline constexpr std::string_view HealthBarTemplateAddress = "Prefabs/WorldCanvas/HealthBar";

// The bar over a creature: its fading group, the part lost or gained ("BarAdditional") behind the
// health ("Bar"), the level ("Level") and name ("Name") texts, the wariness icon ("Icon") and the
// instant-kill marker ("InstantKill"), the last two hidden until their bits are set.
HealthBarWorldBehaviour& BuildHealthBar(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop);
// Registers the template; the loop outlives every scene.
void RegisterHealthBarTemplate(Platform::Engine::AssetSystem& assets, Platform::Engine::FrameLoop& loop);

} // namespace Ecs::WorldCanvas
