#pragma once

// The arena screens' layouts: the board, its reward row, the countdown and the HUD's result banner,
// with every element their panels draw into.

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

namespace Ui::Arena {

inline constexpr std::string_view ArenaRewardWidgetAddress = "Ui/Widgets/ArenaReward";

void BuildArenaPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler);
void BuildArenaRewardWidget(Platform::Engine::SceneObject& object);
void BuildArenaTimerPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterArenaScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Arena
