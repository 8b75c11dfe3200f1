#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "startup/splash/PlayerStats.h"
#include "startup/splash/SplashWidgets.h"
#include "ui/hud/widgets/StatusWidgets.h"

namespace Zelk {

// The screen the cover shows while a location loads: the destination's picture, name, description
// and danger, the loading progress, the version, and the player's needs on the HUD's status panel.
// Its own object is the screen; a part left empty is skipped.
class LocationLoadingScreenBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> ProgressBar;
    Platform::Engine::Ref<Platform::Ui::Label> ProgressValue;
    // Labels with their localizer: the key's text in the current language and font.
    Platform::Engine::Ref<Localization::LocalizationBehaviour> SceneName;
    Platform::Engine::Ref<Localization::LocalizationBehaviour> SceneDescription;
    Platform::Engine::Ref<Platform::Ui::Image> LocationBackground;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> LocationBackgroundCanvas;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> CanvasGroup;
    Platform::Engine::Ref<Widgets::LevelMeter> DangerLevel;
    Platform::Engine::Ref<Platform::Ui::Label> Version;
    Platform::Engine::Ref<Ui::Hud::GraphicStatusPanelView> StatusPanelView;

    // Hunger, thirst and psyche at once, each coloured by its share of its maximum; immunity stays.
    void SetPlayerStats(const Ecs::Umpire::PlayerStats& stats);

    // The icon shows the value in the gradient's colour at value / maximum. A maximum of 0 or less
    // reads as an empty need rather than dividing by it.
    static void SetImmediate(Ui::Hud::Behaviours::StatusIconViewBehaviour* icon,
                             const Platform::Tween::Gradient& gradient, float value, float maximum);
};

} // namespace Zelk
