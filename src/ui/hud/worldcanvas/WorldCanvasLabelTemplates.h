#pragma once

// The views of two world-canvas elements that show a text over a point of the world: the damage
// number ("DamageMessage") and the station name ("StationNameEntry").

#include <string_view>

namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
class SceneObject;
} // namespace Platform::Engine

namespace Ecs::WorldCanvas {

class DamageLogBehaviour;
class StationNameEntryBehaviour;

inline constexpr std::string_view DamageMessageTemplateAddress = "Prefabs/WorldCanvas/DamageMessage";
inline constexpr std::string_view StationNameEntryTemplateAddress = "Prefabs/WorldCanvas/StationNameEntry";
// How long a damage number shows: it stays opaque for the first 60 % and then fades out.
inline constexpr float DamageMessageDuration = 1.2f;

// A number on a dark background ("Background", "Text") that pops and fades as its tween plays.
DamageLogBehaviour& BuildDamageMessage(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop,
                                       Platform::IRandom& random);
// A name on a background ("Background", "Text") in a group that starts transparent.
StationNameEntryBehaviour& BuildStationNameEntry(Platform::Engine::SceneObject& object,
                                                 Platform::Engine::FrameLoop& loop);
// Registers both; the loop and the random source outlive every scene.
void RegisterWorldCanvasLabelTemplates(Platform::Engine::AssetSystem& assets, Platform::Engine::FrameLoop& loop,
                                       Platform::IRandom& random);

} // namespace Ecs::WorldCanvas
