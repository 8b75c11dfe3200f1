#pragma once

// The Base chapter's workbench and water filler: the building window opened with what the station
// costs topped up, the Station filter, the station chosen, placed and the window closed (all passed
// at once once such a station has been built), the walk to it, its window, the nails crafted and
// taken at the workbench, the water crafted and taken at the water filler, and the window closed.

#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/BuildingTutorialSteps.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/InterfaceTutorialSteps.h"
#include "progression/tutorial/families/RecipeTutorialSteps.h"
#include "progression/tutorial/families/StationTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "world/building/keys/BuildingId.h"
#include "world/stations/keys/BlueprintId.h"
#include "world/stations/keys/StationId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Structures {
class LocationNavigator;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Duderos::Tutorial {

class TutorialInventoryFiller;

// The two stations the chapter has the player build, and what each step of theirs names.
namespace Workshop {
inline const Building::BuildingId Workbench{"Station.Workbench"};
inline const Building::BuildingId WaterFiller{"Station.WaterFiller"};
inline const std::string WorkbenchBuilt = "Building.Create.Station.Workbench";
inline const std::string WaterFillerBuilt = "Building.Create.Station.WaterFiller";
inline const std::string BuildingButton = "Root.Hud.OrganizersPanel.Building";
inline const std::string StationFilter = "Root.BuildingWindow.Filter.Station";
inline const std::string StationWindow = "Root.Station";
inline const Blueprints::BlueprintId NailsRecipe{"Blueprint.Nails"};
inline const std::string NailsCrafted = "Station.Crafted.Resource.Nails";
inline const Zelk::Storekeeper::ItemId Nails{"Resource.Nails"};
inline const std::string WaterCrafted = "Station.Crafted.Food.Water";
} // namespace Workshop

// A station the chapter has the player build: its building and the statistics key its build counts
// under.
struct BuiltStation {
    Building::BuildingId building;
    std::string builtKey;
};

namespace Workshop {
inline const BuiltStation WorkbenchStation{Workbench, WorkbenchBuilt};
inline const BuiltStation WaterFillerStation{WaterFiller, WaterFillerBuilt};
} // namespace Workshop

// The steps below, one row each.
inline const StepRow BaseBuildingOpenWorkbenchRow{12010, "BaseBuildingOpenWorkbench"};
inline const StepRow BuildingWorkbenchSelectFiltersRow{12020, "BaseBuildingWorkbenchSelectFilters",
                                                       Workshop::StationFilter};
inline const StepRow BaseBuildingSelectWorkbenchRow{12030, "BaseBuildingSelectWorkbench"};
inline const StepRow BaseBuildingBuildWorkbenchRow{12040, "BaseBuildingBuildWorkbench"};
inline const StepRow BaseBuildingCloseWorkbenchRow{12050, "BaseBuildingCloseWorkbench"};
inline const StepRow BaseBuildingOpenWaterFillerRow{15010, "BaseBuildingOpenWaterFiller"};
inline const StepRow BuildingWaterFillerSelectFiltersRow{15020, "BaseBuildingWaterFillerSelectFilters",
                                                         Workshop::StationFilter};
inline const StepRow BaseBuildingSelectWaterFillerRow{15030, "BaseBuildingSelectWaterFiller"};
inline const StepRow BaseBuildingBuildWaterFillerRow{15040, "BaseBuildingBuildWaterFiller"};
inline const StepRow BaseBuildingCloseWaterFillerRow{15050, "BaseBuildingCloseWaterFiller"};

// A building step that passes at once once TStation has been built (the total of its key above 0),
// and otherwise runs its family.
template <typename TFamily, typename TNeeds, const BuiltStation& TStation>
class ABuiltStationSkipStep : public TFamily {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    ABuiltStationSkipStep(const TNeeds& needs, Zelk::Statistics::IStatistics& statistics)
        : TFamily(needs), _statistics(statistics) {}

    EPathProcessResult Execute() override;

private:
    Zelk::Statistics::IStatistics& _statistics;
};

// Whether the total of the key is above 0.
bool IsBuiltOnce(const Zelk::Statistics::IStatistics& statistics, const std::string& key);

template <typename TFamily, typename TNeeds, const BuiltStation& TStation>
EPathProcessResult ABuiltStationSkipStep<TFamily, TNeeds, TStation>::Execute() {
    if (IsBuiltOnce(_statistics, TStation.builtKey)) return EPathProcessResult::Success;
    return TFamily::Execute();
}

// The Station filter tab (the row's target), skipped once TStation has been built.
template <const BuiltStation& TStation>
class ASkipFiltersStep : public ABuiltStationSkipStep<ABuildingSelectFiltersTutorialStep,
                                                      ABuildingSelectFiltersTutorialStepNeeds, TStation> {
public:
    using ABuiltStationSkipStep<ABuildingSelectFiltersTutorialStep, ABuildingSelectFiltersTutorialStepNeeds,
                                TStation>::ABuiltStationSkipStep;

    // The step's row: its target is the filter tab.
    virtual const StepRow& Row() const = 0;
    const std::string& Filter() const override { return Row().target; }
};

// A piece of TStation chosen or placed, skipped once it has been built.
template <typename TFamily, typename TNeeds, const BuiltStation& TStation>
class ABuiltStationPieceStep : public ABuiltStationSkipStep<TFamily, TNeeds, TStation> {
public:
    using ABuiltStationSkipStep<TFamily, TNeeds, TStation>::ABuiltStationSkipStep;

    const Building::BuildingId& TargetBuildingId() const override { return TStation.building; }
};

template <const BuiltStation& TStation>
using ASkipSelectStep = ABuiltStationPieceStep<ABuildingSelectTutorialStep, ABuildingSelectTutorialStepNeeds, TStation>;
template <const BuiltStation& TStation>
using ASkipBuildStep = ABuiltStationPieceStep<ABuildingBuildTutorialStep, ABuildingBuildTutorialStepNeeds, TStation>;

// The Building button under the path until the building window opens, the station's cost topped up
// on every frame until then; passes at once once the station has been built.
class ABaseBuildingOpenStationStep : public ITutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    ABaseBuildingOpenStationStep(DuderoContext& dudero, Zelk::Statistics::IStatistics& statistics,
                                 TutorialInventoryFiller& filler)
        : _dudero(dudero), _statistics(statistics), _filler(filler) {}

    virtual const BuiltStation& Station() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
    std::vector<std::string> PointsAt() const override { return {Workshop::BuildingButton}; }

private:
    DuderoContext& _dudero;
    Zelk::Statistics::IStatistics& _statistics;
    TutorialInventoryFiller& _filler;
};

// The building window opened for TStation.
template <const BuiltStation& TStation>
class AOpenBuiltStationStep : public ABaseBuildingOpenStationStep {
public:
    using ABaseBuildingOpenStationStep::ABaseBuildingOpenStationStep;

    const BuiltStation& Station() const override { return TStation; }
};

// The path on the Building button until the HUD is back.
class ABaseBuildingCloseStationStep : public ITutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    explicit ABaseBuildingCloseStationStep(DuderoContext& dudero) : _dudero(dudero) {}

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    DuderoContext& _dudero;
};

// The joystick pointed at with the arrow on the station's first action: done once that action is
// on screen or the joystick is held.
class ABaseStationHoldJoystickStep : public AHoldJoystickToMoveTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    ABaseStationHoldJoystickStep(const AHoldJoystickToMoveTutorialStepNeeds& needs, ActionsContext& actions,
                                 Structures::LocationNavigator& navigator)
        : AHoldJoystickToMoveTutorialStep(needs), _actions(actions), _navigator(navigator) {}

    virtual const Stations::StationId& Station() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

    // The station's first action while the step is current (held by its id); None otherwise.
    const InstanceId& Action() const { return _action; }

private:
    ActionsContext& _actions;
    Structures::LocationNavigator& _navigator;
    InstanceId _action = InstanceId::None();
};

// The building window opened for the workbench.
class BaseBuildingOpenWorkbenchTutorialStep final
    : public ARowStep<AOpenBuiltStationStep<Workshop::WorkbenchStation>, BaseBuildingOpenWorkbenchRow> {
public:
    using ARowStep::ARowStep;
};

// The Station filter, for the workbench.
class BuildingWorkbenchSelectFiltersTutorialStep final
    : public ARowStep<ASkipFiltersStep<Workshop::WorkbenchStation>, BuildingWorkbenchSelectFiltersRow> {
public:
    using ARowStep::ARowStep;
};

// The workbench chosen.
class BaseBuildingSelectWorkbenchTutorialStep final
    : public ARowStep<ASkipSelectStep<Workshop::WorkbenchStation>, BaseBuildingSelectWorkbenchRow> {
public:
    using ARowStep::ARowStep;
};

// The workbench placed and confirmed.
class BaseBuildingBuildWorkbenchTutorialStep final
    : public ARowStep<ASkipBuildStep<Workshop::WorkbenchStation>, BaseBuildingBuildWorkbenchRow> {
public:
    using ARowStep::ARowStep;
};

// Back to the HUD after the workbench.
class BaseBuildingCloseWorkbenchTutorialStep final
    : public ARowStep<ABaseBuildingCloseStationStep, BaseBuildingCloseWorkbenchRow> {
public:
    using ARowStep::ARowStep;
};

// The building window opened for the water filler.
class BaseBuildingOpenWaterFillerTutorialStep final
    : public ARowStep<AOpenBuiltStationStep<Workshop::WaterFillerStation>, BaseBuildingOpenWaterFillerRow> {
public:
    using ARowStep::ARowStep;
};

// The Station filter, for the water filler.
class BuildingWaterFillerSelectFiltersTutorialStep final
    : public ARowStep<ASkipFiltersStep<Workshop::WaterFillerStation>, BuildingWaterFillerSelectFiltersRow> {
public:
    using ARowStep::ARowStep;
};

// The water filler chosen.
class BaseBuildingSelectWaterFillerTutorialStep final
    : public ARowStep<ASkipSelectStep<Workshop::WaterFillerStation>, BaseBuildingSelectWaterFillerRow> {
public:
    using ARowStep::ARowStep;
};

// The water filler placed and confirmed.
class BaseBuildingBuildWaterFillerTutorialStep final
    : public ARowStep<ASkipBuildStep<Workshop::WaterFillerStation>, BaseBuildingBuildWaterFillerRow> {
public:
    using ARowStep::ARowStep;
};

// Back to the HUD after the water filler.
class BaseBuildingCloseWaterFillerTutorialStep final
    : public ARowStep<ABaseBuildingCloseStationStep, BaseBuildingCloseWaterFillerRow> {
public:
    using ARowStep::ARowStep;
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Duderos::Tutorial::BuildWorkbench {

// The steps below, one row each.
inline const StepRow BaseGoToWorkbenchHoldJoystickRow{13010, "BaseGoToWorkbenchHoldJoystick"};
inline const StepRow BaseOpenWorkbenchRow{13030, "BaseOpenWorkbench"};

// Towards the workbench.
class BaseGoToWorkbenchHoldJoystickTutorialStep final
    : public ARowStep<ABaseStationHoldJoystickStep, BaseGoToWorkbenchHoldJoystickRow> {
public:
    using ARowStep::ARowStep;

    const Stations::StationId& Station() const override;
};

// The workbench's window ("Root.Station").
class BaseOpenWorkbenchTutorialStep final : public ARowStep<AOpenBuildingStationTutorialStep, BaseOpenWorkbenchRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Building::BuildingId& Target() const override { return Workshop::Workbench; }
    EStationType Type() const override { return EStationType::Station; }
};

} // namespace Ecs::Duderos::Tutorial::BuildWorkbench

namespace Ecs::Duderos::Tutorial::Workbench::GotoWorkbench {

// The steps below, one row each.
inline const StepRow BaseGotoWorkbenchRow{13020, "BaseGotoWorkbench"};

// Up to the workbench, until its window opens for it or one of its actions is in reach.
class BaseGotoWorkbenchTutorialStep final : public ARowStep<AGotoBuildingTutorialStep, BaseGotoWorkbenchRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Building::BuildingId& Station() const override { return Workshop::Workbench; }
    const std::string& TargetWindow() const override { return Workshop::StationWindow; }
    bool IsNeedJoystick() const override { return true; }
};

} // namespace Ecs::Duderos::Tutorial::Workbench::GotoWorkbench

namespace Ecs::Duderos::Tutorial::CraftNails {

// The steps below, one row each.
inline const StepRow BaseSelectNailsRecipeRow{13040, "BaseSelectNailsRecipe"};
inline const StepRow BaseCraftNailsRecipeRow{13050, "BaseCraftNailsRecipe"};
inline const StepRow BaseTakeNailsRow{13060, "BaseTakeNails"};
inline const StepRow BaseClosePanelAfterCraftNailsRow{13070, "BaseClosePanelAfterCraftNails",
                                                      "Root.Station.ClosePanel.CloseButton"};

// The nails' recipe chosen at the workbench.
class BaseSelectNailsRecipeTutorialStep final : public ARowStep<ASelectRecipeTutorialStep, BaseSelectNailsRecipeRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Blueprints::BlueprintId& Blueprint() const override { return Workshop::NailsRecipe; }
    const std::string& Key() const override { return Workshop::NailsCrafted; }
    const Building::BuildingId& Station() const override { return Workshop::Workbench; }
};

// The nails crafted.
class BaseCraftNailsRecipeTutorialStep final
    : public ARowStep<Quest3::Craft::ACraftRecipeTutorialStep, BaseCraftNailsRecipeRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Blueprints::BlueprintId& Blueprint() const override { return Workshop::NailsRecipe; }
    const std::string& Key() const override { return Workshop::NailsCrafted; }
    const Building::BuildingId& Station() const override { return Workshop::Workbench; }
};

// The nails taken out of the workbench's queue.
class BaseTakeNailsTutorialStep final : public ARowStep<ATakeRecipeTutorialStep, BaseTakeNailsRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Zelk::Storekeeper::ItemId& Item() const override { return Workshop::Nails; }
    const std::string& Key() const override { return Workshop::NailsCrafted; }
    const Building::BuildingId& Station() const override { return Workshop::Workbench; }
};

// The workbench's window closed by its close button, the HUD back.
class BaseClosePanelAfterCraftNailsTutorialStep final
    : public ARowStep<AClosePanelTutorialStep, BaseClosePanelAfterCraftNailsRow> {
public:
    static inline const std::string Panel = "Root.Hud";

    using ARowStep::ARowStep;

    const std::string& OpenOrClosedPanel() const override { return Panel; }
};

} // namespace Ecs::Duderos::Tutorial::CraftNails

namespace Ecs::Duderos::Tutorial::WaterCatcher::GotoWaterCatcher {

// The steps below, one row each.
inline const StepRow BaseGoToWaterFillerHoldJoystickRow{16010, "BaseGoToWaterFillerHoldJoystick"};
inline const StepRow BaseOpenWaterFillerRow{16030, "BaseOpenWaterFiller"};

// Towards the water filler.
class BaseGoToWaterFillerHoldJoystickTutorialStep final
    : public ARowStep<ABaseStationHoldJoystickStep, BaseGoToWaterFillerHoldJoystickRow> {
public:
    using ARowStep::ARowStep;

    const Stations::StationId& Station() const override;
};

// The water filler's own window ("Root.UniqueStation").
class BaseOpenWaterFillerTutorialStep final
    : public ARowStep<AOpenBuildingStationTutorialStep, BaseOpenWaterFillerRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Building::BuildingId& Target() const override { return Workshop::WaterFiller; }
    EStationType Type() const override { return EStationType::UniqueStation; }
};

} // namespace Ecs::Duderos::Tutorial::WaterCatcher::GotoWaterCatcher

namespace Ecs::Duderos::Tutorial::WaterFiller::GotoWaterFiller {

// The steps below, one row each.
inline const StepRow BaseGotoWaterFillerRow{16020, "BaseGotoWaterFiller"};

// Up to the water filler, until its window opens for it or one of its actions is in reach.
class BaseGotoWaterFillerTutorialStep final : public ARowStep<AGotoBuildingTutorialStep, BaseGotoWaterFillerRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Building::BuildingId& Station() const override { return Workshop::WaterFiller; }
    const std::string& TargetWindow() const override { return Workshop::StationWindow; }
    bool IsNeedJoystick() const override { return true; }
};

} // namespace Ecs::Duderos::Tutorial::WaterFiller::GotoWaterFiller

namespace Ecs::Duderos::Tutorial::WaterCatcher::CraftWater {

// The steps below, one row each.
inline const StepRow BaseSelectWaterRecipeRow{16040, "BaseSelectWaterRecipe", "Root.UniqueStation.Panel.CraftButton"};
inline const StepRow BaseCraftWaterRecipeRow{16050, "BaseCraftWaterRecipe", "Root.UniqueStation.Panel.CraftButton"};
inline const StepRow BaseTakeWaterRow{16060, "BaseTakeWater", "Root.UniqueStation.Panel.BlueprintQueueContainer.0"};
inline const StepRow BaseClosePanelAfterCraftWaterRow{16070, "BaseClosePanelAfterCraftWater",
                                                      "Root.UniqueStation.Panel.CloseButton"};

// What a water step keeps.
struct AWaterStepNeeds {
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
    Zelk::Statistics::IStatistics& _statistics;
};

// The water filler's window, "Root.UniqueStation" open for the water filler's structure, with the
// button a water step points at; each step tests the queue and the count of water taken.
class AWaterStep : public ITutorialStep, protected Platform::Di::Keeps<AWaterStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Window = "Root.UniqueStation";

    explicit AWaterStep(const AWaterStepNeeds& needs) : Keeps(needs) {}

    // The step's row: its target is the element the finger rests on while the step is current.
    virtual const StepRow& Row() const = 0;
    const std::string& Button() const { return Row().target; }

    void Enter() override;
    void Exit() override;

protected:
    // The water filler's queue holds a craft; a missing filler or queue holds none.
    bool IsQueued();
    // The water window is open for the water filler.
    bool IsWindowOpen();
};

// The water's recipe chosen: a craft queued passes; the window closed steps back.
class BaseSelectWaterRecipeTutorialStep final : public ARowStep<AWaterStep, BaseSelectWaterRecipeRow> {
public:
    using ARowStep::ARowStep;

    EPathProcessResult Execute() override;
};

// The water crafted: water taken once, or a craft queued, passes; the window closed steps back.
class BaseCraftWaterRecipeTutorialStep final : public ARowStep<AWaterStep, BaseCraftWaterRecipeRow> {
public:
    using ARowStep::ARowStep;

    EPathProcessResult Execute() override;
};

// The water taken: waits while the craft is queued and the window open; steps back otherwise.
class BaseTakeWaterTutorialStep final : public ARowStep<AWaterStep, BaseTakeWaterRow> {
public:
    using ARowStep::ARowStep;

    EPathProcessResult Execute() override;
};

// The water filler's window closed by its close button, the HUD back.
class BaseClosePanelAfterCraftWaterTutorialStep final
    : public ARowStep<AClosePanelTutorialStep, BaseClosePanelAfterCraftWaterRow> {
public:
    static inline const std::string Panel = "Root.Hud";

    using ARowStep::ARowStep;

    const std::string& OpenOrClosedPanel() const override { return Panel; }
};

} // namespace Ecs::Duderos::Tutorial::WaterCatcher::CraftWater
