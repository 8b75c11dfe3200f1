#pragma once

// The arena's marks on the play screen: the result banner's model, which the arena's state machine
// drives, and the system that hides the HUD's hints while an arena run goes on.

#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <array>

namespace Platform::Engine {
class ITime;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Arena {

class ArenaHudPanelPresenter;
class ArenaModel;

// What ArenaHudPanelModel keeps.
struct ArenaHudPanelModelNeeds {
    ArenaHudPanelPresenter& _presenter;
    const Zelk::Localization::ILocalization& _localization;
    ArenaModel& _model;
};

class ArenaHudPanelModel final : private Platform::Di::Keeps<ArenaHudPanelModelNeeds> {
public:
    static constexpr const char* WinCaption = "Ui.Arena.Hud.Caption.Win";
    static constexpr const char* WinDescription = "Ui.Arena.Hud.Description.Win";
    static constexpr const char* LoseCaption = "Ui.Arena.Hud.Caption.Lose";
    static constexpr const char* LoseDescription = "Ui.Arena.Hud.Description.Lose";
    static constexpr const char* LoseIcon = "Arena.Lose";

    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // The current batch's win picture and its token reward.
    void Win();
    // The tokens a loss takes now (after a surrender, of what is left).
    void Lose();
    void Disable();
};

// What ArenaHudVisibilitySystem keeps.
struct ArenaHudVisibilitySystemNeeds {
    DuderoContext& _dudero;
    const Platform::Engine::ITime& _time;
};

// Ten times a real second at most: the HUD's hint panels are active exactly while no arena run goes on.
class ArenaHudVisibilitySystem final : public Ecs::AExecuteSystem,
                                       private Platform::Di::Keeps<ArenaHudVisibilitySystemNeeds> {
public:
    static constexpr double Period = 0.1;
    static constexpr std::array<const char*, 3> Elements{"Root.Hud.HorizontalHint", "Root.Hud.TrackingHorizontalHint",
                                                         "Root.Hud.QuestHudClonePanel"};

    ArenaHudVisibilitySystem(const ArenaHudVisibilitySystemNeeds& needs, ::Shared::SharedContextProvider& shared);
    void Execute() override;

private:
    SharedContext& _shared;
    double _next = 0.0;
};

} // namespace Ui::Arena
