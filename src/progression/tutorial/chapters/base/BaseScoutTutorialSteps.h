#pragma once

// The Base chapter's dog house: built at level 1 once the dog is healed, the walk to it and its
// scout window, one duct tape chosen (given when the player has none), put into a search slot and
// the search accepted, which raises the dog house a level, and the window closed.

#include "ecs/Shared/SharedFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/InventoryItemTutorialStep.h"
#include "progression/tutorial/families/ScoutTutorialSteps.h"
#include "progression/tutorial/families/StationTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"
#include "world/building/keys/BuildingId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Structures {
class LocationNavigator;
}
namespace Shared {
class SharedContextProvider;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Duderos::Tutorial::DogTutorial {

// The steps below, one row each.
inline const StepRow BaseUnlockDogRow{20010, "BaseUnlockDog"};
inline const StepRow BaseGoToDogRow{20020, "GoToDog"};
inline const StepRow BaseOpenDogRow{20030, "OpenDog"};
inline const StepRow BaseScoutAcceptBranchAndRopeRow{20060, "ScoutAccept", "Root.Scout.Panel.Accept"};

inline const Zelk::Storekeeper::ItemId DuctTape{"Resource.DuctTape"};

// What BaseUnlockDogTutorialStep keeps.
struct BaseUnlockDogTutorialStepNeeds {
    Structures::LocationNavigator& _navigator;
    Zelk::Statistics::IStatistics& _statistics;
};

// Clears the arrow's block on every frame; once the dog is healed, the dog house stands built at
// level 1 (also over a higher level). A Base without a dog house waits.
class BaseUnlockDogTutorialStep final : public ARowStep<ITutorialStep, BaseUnlockDogRow>,
                                        private Platform::Di::Keeps<BaseUnlockDogTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t Level = 1;

    BaseUnlockDogTutorialStep(const BaseUnlockDogTutorialStepNeeds& own, ::Shared::SharedContextProvider& shared);

    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;

private:
    SharedContext& _shared;
};

// Up to the dog house; back while it is not built.
class BaseGoToDogTutorialStep final : public ARowStep<AGotoBuildingTutorialStep, BaseGoToDogRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Window = "Root.Chest";

    using ARowStep::ARowStep;

    const Building::BuildingId& Station() const override;
    const std::string& TargetWindow() const override { return Window; }
    bool IsNeedJoystick() const override { return false; }
    EPathProcessResult Execute() override;
};

// The dog house's scout window ("Root.Scout").
class BaseOpenDogTutorialStep final : public ARowStep<AOpenBuildingStationTutorialStep, BaseOpenDogRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Building::BuildingId& Target() const override;
    EStationType Type() const override { return EStationType::Scout; }
};

// The search accepted; the dog house gains a level when the step is left after a success since
// its entry (a step left by a step back, or never passed, leaves the level).
class BaseScoutAcceptBranchAndRopeTutorialStep final
    : public ARowStep<ABaseScoutAcceptTutorialStep, BaseScoutAcceptBranchAndRopeRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& Accept = BaseScoutAcceptBranchAndRopeRow.target;

    using ARowStep::ARowStep;

    const std::string& AcceptButton() const override { return Accept; }
    const Building::BuildingId& StationScout() const override;
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    bool _succeeded = false;
};

} // namespace Ecs::Duderos::Tutorial::DogTutorial

namespace Ecs::Duderos::Tutorial::Quest5 {

// The steps below, one row each.
inline const StepRow ScoutSelectFirstItemRow{20040, "ScoutSelectFirstItem"};
inline const StepRow AddFirstItemRow{20050, "AddFirstItem"};
inline const StepRow BaseScoutClosePanelRow{20070, "ClosePanel"};

// One duct tape chosen in the scout window's inventory panel; a player without any is given one.
class ScoutSelectFirstItemTutorialStep final
    : public ARowStep<Ecs::Tutorial::ASelectInventoryItemTutorialStep, ScoutSelectFirstItemRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string ScoutWindow = "Root.Scout";

    using ARowStep::ARowStep;

    const Zelk::Storekeeper::ItemId& Item() const override { return DogTutorial::DuctTape; }
    const std::string& Window() const override { return ScoutWindow; }
    // One duct tape given when the inventory and chests hold none, then the family's entry.
    void Enter() override;
};

// The duct tape put into the free search slot.
class AddFirstItemTutorialStep final : public ARowStep<ABasePressAddInScoutStationTutorialStep, AddFirstItemRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::vector<Zelk::Storekeeper::ItemId> Wished{DogTutorial::DuctTape};

    using ARowStep::ARowStep;

    const Zelk::Storekeeper::ItemId& Item() const override { return DogTutorial::DuctTape; }
    const std::vector<Zelk::Storekeeper::ItemId>& Items() const override { return Wished; }
    const Building::BuildingId& Scout() const override;
};

// Until the scout window is closed and the HUD is back.
class BaseScoutClosePanelTutorialStep final : public ARowStep<AWaitOpenHudTutorialStep, BaseScoutClosePanelRow> {
public:
    using ARowStep::ARowStep;
};

} // namespace Ecs::Duderos::Tutorial::Quest5
