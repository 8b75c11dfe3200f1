#pragma once

// The templates of the world-canvas elements, as the play scene's and the map scene's template
// records name them. The play scene's are the element's bare rectangle for now, but the health bar:
// the views that draw and animate each kind are added to it by the features that show them. The
// map's points have their views; the map's interface registers them (world/map/ui/MapPointTemplates.h).

#include "startup/pools/PrefabRecord.h"

#include <array>
#include <string>
#include <string_view>

namespace Platform::Engine {
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine

namespace Ecs::WorldCanvas {

// The elements of the play scene.
inline constexpr std::array<std::string_view, 5> GameplayElementTemplates{"HealthBar", "SpeakMessage", "LootMessage",
                                                                          "DamageMessage", "StationNameEntry"};
// The elements of the world map.
inline constexpr std::array<std::string_view, 4> MapElementTemplates{"MapHomePoint", "MapPlayerPosition",
                                                                     "EventMarkPosition", "MutantAttackPoint"};

// The creatures' bar, whose view the game's assets register with the frame loop it animates on.
inline constexpr std::string_view HealthBarTemplate = "HealthBar";
// The elements whose views the game's assets register, with what they animate on.
inline constexpr std::array<std::string_view, 5> ViewedElementTemplates{
    HealthBarTemplate, "SpeakMessage", "LootMessage", "DamageMessage", "StationNameEntry"};

// The object of an element: a rectangle on the world-space canvas.
void BuildWorldCanvasElement(Platform::Engine::SceneObject& object);
// Where an element's template is registered: "Prefabs/WorldCanvas/<name>".
std::string TemplateAddress(std::string_view name);
// Makes every play-scene element template but the viewed ones an asset at its address.
void RegisterWorldCanvasTemplates(Platform::Engine::AssetSystem& assets);
// The records given and those of the play scene's (or the map's) elements; a name the records hold
// already keeps its own record.
PrefabRecordArray WithWorldCanvasTemplates(PrefabRecordArray records, bool map);

} // namespace Ecs::WorldCanvas
