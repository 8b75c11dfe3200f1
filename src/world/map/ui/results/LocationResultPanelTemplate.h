#pragma once

// The location result panel's objects as its asset lays them out: four result lines, the loot
// cells in their scroll view with its arrow button, the preview picture, the location icons
// (by rank, by raid camp) with their label, and the buttons. The buttons' elements are
// "GoBaseButton" and "GoMapButton"; the stay button has none.

#include <cstddef>
#include <string_view>

namespace Platform::Engine {
class FrameLoop;
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::LocationResult {

inline constexpr std::string_view LocationResultPanelAddress = "Ui/LocationResultPanel";
inline constexpr std::size_t ResultLines = 4;
// Pockets, a full backpack and the cells a bag could still add.
inline constexpr std::size_t ResultCells = 40;

// With a loop, the result lines count their numbers up frame by frame.
void BuildLocationResultPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler,
                              Platform::Engine::FrameLoop* loop = nullptr);

void RegisterLocationResultPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::LocationResult
