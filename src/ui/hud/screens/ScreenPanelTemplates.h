#pragma once

// The panels of the screens that replace the play screen, as the interface asset lays them out,
// registered at the addresses the gameplay and map scenes' interface settings give them: the movie
// mode's two bars, the black cover-up with its text, and the player's characteristics panel.

#include <string_view>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Hud {

inline constexpr std::string_view MovieModePanelAddress = "Ui/MovieModePanel";
inline constexpr std::string_view BlackFadePanelAddress = "Ui/BlackFadePanel";
inline constexpr std::string_view PlayerCharacteristicPanelAddress = "Ui/PlayerCharacteristicPanel";

// Registers the three templates; the views animate on the tweens and wait on the scheduler, which
// outlive every scene.
void RegisterScreenPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Hud
