#pragma once

// The HUD store column's view template, which the gameplay interface asset names.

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

class HudPaidButtonsPanelView;

inline constexpr std::string_view HudPaidButtonsPanelAddress = "Ui/HudPaidButtonsPanel";

// The column's groups, top down: the shop; the subscription; the mutant attack before the offer;
// the play-time reward before the purchase gift; the VIP chest; the advert crate; the backpack
// offer. Each slot's visual holds its button, named after the kind; all start shown.
HudPaidButtonsPanelView& BuildHudPaidButtonsPanel(Platform::Engine::SceneObject& object,
                                                  Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler);

void RegisterHudPaidButtonsPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Hud
