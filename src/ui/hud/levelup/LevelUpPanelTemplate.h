#pragma once

// The level-up panel's view as the interface asset lays it out: the level ("Level"), the OK button
// ("OkButton", with an element of its own), the close button ("CloseButton") and the row of icons
// ("Icons": "Icon1" to "Icon6", each a picture "Image", a "Count" and a "Background").

#include <cstddef>
#include <string_view>

namespace Platform::Engine {
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Hud {

class LevelUpPanelView;

inline constexpr std::string_view LevelUpPanelAddress = "Ui/LevelUpPanel";
inline constexpr std::size_t LevelUpPanelIconCount = 6;

LevelUpPanelView& BuildLevelUpPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler);

void RegisterLevelUpPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Hud
