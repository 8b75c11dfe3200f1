#pragma once

#include <string_view>

namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
class SceneObject;
} // namespace Platform::Engine

namespace Ecs::WorldCanvas {

class LogEntryBehaviour;
class LootMessageBehaviour;

// The speech and loot lines' templates and the loot icon's, as the play scene's template records
// name them.
inline constexpr std::string_view SpeakMessageTemplate = "SpeakMessage";
inline constexpr std::string_view LootMessageTemplate = "LootMessage";
inline constexpr std::string_view SpeakMessageTemplateAddress = "Prefabs/WorldCanvas/SpeakMessage";
inline constexpr std::string_view LootMessageTemplateAddress = "Prefabs/WorldCanvas/LootMessage";

// Seconds a line lives when no message gave it a duration, and an icon's flight.
inline constexpr float SpeakMessageDuration = 2.0f;
inline constexpr float LootMessageFlight = 1.5f;

// A line: a fading group over a background ("Background") and its text ("Text"); the fade in and
// out take a quarter of a second each, the line holds between them.
LogEntryBehaviour& BuildSpeakMessage(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop);
// An icon ("Icon") that eases from "A" to "B" and is off until it has a picture.
LootMessageBehaviour& BuildLootMessage(Platform::Engine::SceneObject& object, Platform::Engine::FrameLoop& loop);
// Registers both; the loop outlives every scene.
void RegisterMessageTemplates(Platform::Engine::AssetSystem& assets, Platform::Engine::FrameLoop& loop);

} // namespace Ecs::WorldCanvas
