/*
 * Passes the player's three needs to the status panel's icons, which all take their colour from
 * the panel's one gradient.
 */
#include "startup/splash/LocationLoadingScreenBehaviour.h"

namespace Zelk {

void LocationLoadingScreenBehaviour::SetPlayerStats(const Ecs::Umpire::PlayerStats& stats) {
    Ui::Hud::GraphicStatusPanelView* panel = StatusPanelView.Get();
    if (panel == nullptr) return;
    SetImmediate(panel->HungerViewBehaviour.Get(), panel->Amount, stats.Hunger, stats.MaxHunger);
    SetImmediate(panel->ThirstViewBehaviour.Get(), panel->Amount, stats.Thirst, stats.MaxThirst);
    SetImmediate(panel->PsycheViewBehaviour.Get(), panel->Amount, stats.Psyche, stats.MaxPsyche);
}

void LocationLoadingScreenBehaviour::SetImmediate(Ui::Hud::Behaviours::StatusIconViewBehaviour* icon,
                                                  const Platform::Tween::Gradient& gradient, float value,
                                                  float maximum) {
    if (icon == nullptr) return;
    // 30 of 120 gives a share of 0.25, while the icon still receives the value 30. The share is
    // not clamped here: 150 of 120 passes 1.25 to the gradient.
    const float share = maximum > 0.0f ? value / maximum : 0.0f;
    icon->Set(value, gradient.Evaluate(share));
}

} // namespace Zelk
