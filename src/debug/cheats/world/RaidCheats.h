#pragma once

// The raid cheats: the raid window of the raid station, travel to and start of the current queue's
// raids by difficulty, fuel in the raid stations and the queue's raids marked done or not.

#include "combat/keys/Raids/ERaidDifficult.h"
#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <string_view>

class ActionsContext;
class RaidEntity;
class StructureContext;

namespace Ecs::Structures {
class ActionsDatabase;
}
namespace Extensions {
class NavGraphPathExtensions;
}
namespace Platform::Nav {
class ActiveNavigation;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Platform::Di {
class SignalBus;
}
namespace Shared {
class MapContextProvider;
class RaidContextProvider;
} // namespace Shared
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::Storekeeper {
class IStackManipulator;
}

namespace Ui::Cheats {

// What RaidCheats keeps.
struct RaidCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Shared::MapContextProvider& _map;
    Shared::RaidContextProvider& _raids;
    StructureContext& _structures;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    Platform::Di::SignalBus& _signals;
    ActionsContext& _actions;
    Ecs::Structures::ActionsDatabase& _actionsDatabase;
    Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _activeNavigation;
    Platform::Tween::TweenManager& _tweens;
};

class RaidCheats final : public ICheat, private Platform::Di::Keeps<RaidCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.RaidCheats";
    static constexpr const char* Fuel = "Resource.FuelCanister";
    static constexpr const char* StationAction = "Action.Station";
    static constexpr float ActivationDelay = 0.1f;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // Nothing without a station structure.
    void OpenRaidWindow();
    // The queue's first raid of that difficulty made current, then travel to it; a difficulty the
    // queue lacks is only logged.
    void StartRaid(Ecs::Raids::ERaidDifficult difficulty);
    // The same travel to the Easy raid, which stays as it was.
    void TravelToDefault();
    // 1 fuel into, or out of, every raid station; a full or empty container is left as it is.
    void ChangeFuel(bool add);
    void SetAllComplete(bool complete);
    // The raid station's level-cycle action on each station structure that has none yet, switched on
    // a tenth of a second later in unscaled time.
    void SetLevelCycle();

private:
    // The queue's raid of that difficulty. A queue index outside the list is logged and gives none.
    RaidEntity* FindRaid(Ecs::Raids::ERaidDifficult difficulty, bool withDifficultyInLog);
    void TravelTo(const RaidEntity& raid);
};

} // namespace Ui::Cheats
