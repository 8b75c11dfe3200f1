#pragma once

// The combat power window's panel view and its suggestion widget, as the interface asset ships
// them.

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
namespace Tarvesk::Windows {
class PanelView;
}

namespace Ui::CombatPowerPanel {

inline constexpr std::string_view CombatPowerPanelAddress = "Ui/CombatPowerPanel";

// The layout with a widget on every element the panel writes: the close button, the container of
// the suggestions, the power and the level.
Tarvesk::Windows::PanelView& BuildCombatPowerPanelView(Platform::Engine::SceneObject& object,
                                                       Platform::Tween::TweenManager& tweens,
                                                       Platform::Tasks::MainThreadScheduler& scheduler);

void RegisterCombatPowerScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::CombatPowerPanel
