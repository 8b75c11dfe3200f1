#pragma once

// The Base chapter's first mission: Dider's mission accepted, the wave of mutants from the three
// tutorial spawn points, the search for the basic backpack's ingredients, its craft in the recipes
// window, and the rope, cloth and fern left to wear out from then on.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/chapters/base/BaseSearchLootTutorialStep.h"
#include "progression/tutorial/families/InterfaceTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Stations::Ui {
class BlueprintCraftPresenter;
class FilterPanelPresenter;
} // namespace Stations::Ui
namespace Zelk::Statistics {
class IStatistics;
}
namespace Zelk::Storekeeper {
class IStackManipulator;
}

namespace Ecs::Tutorial::Base {

using ::Ecs::Duderos::EPathProcessResult;
using ::Ecs::Duderos::Tutorial::ITutorialStep;

// The names of the first mission.
struct BaseMission {
    // The tutorial spawn points, in the order the wave steps go through them.
    static inline const std::array<std::string, 3> SpawnPoints{
        "Outdoor.TutorialSpawnPoint1", "Outdoor.TutorialSpawnPoint2", "Outdoor.TutorialSpawnPoint3"};
    // Raised once the basic backpack has been crafted; its Total above 0 passes the craft steps.
    static inline const std::string BackpackCrafted = "Crafted.Blueprint.Cloth.Backpack.Basic";
    static inline const std::string Backpack = "Cloth.Backpack.Basic";
    static inline const std::string RecipesWindow = "Root.Blueprints";
    static inline const std::string BackpackBlueprint =
        "Root.Blueprints.BlueprintsPanel.Blueprint.Cloth.Backpack.Basic";

    // Whether the basic backpack has been crafted once.
    static bool IsBackpackCrafted(const Zelk::Statistics::IStatistics& statistics);
};

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow BaseAcceptFirstMissionRow{2010, "BaseAcceptFirstMission"};

// --- 2010: the first mission accepted; Dider's quest mark goes ---

// What BaseAcceptFirstMissionTutorialStep keeps.
struct BaseAcceptFirstMissionTutorialStepNeeds {
    GameContext& _game;
};

class BaseAcceptFirstMissionTutorialStep final : public ARowStep<AClosePanelTutorialStep, BaseAcceptFirstMissionRow>,
                                                 private Platform::Di::Keeps<BaseAcceptFirstMissionTutorialStepNeeds> {
public:
    static inline const std::string Dider = "Dider";

    BaseAcceptFirstMissionTutorialStep(const AClosePanelTutorialStepNeeds& needs,
                                       const BaseAcceptFirstMissionTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseAcceptFirstMissionTutorialStepNeeds>(own) {}

    const std::string& OpenOrClosedPanel() const override;
    bool IsWaitOpen() const override { return true; }

    // After the family's exit, Dider's Operate is replaced with None; without Dider, nothing more.
    void Exit() override;
};

// --- 3010: search the loot containers for the backpack's ingredients, windows open or not ---

class BaseSearchFirstLootTutorialStep final : public ::Ecs::Tutorial::Base::BaseSearchLootTutorialStep {
public:
    static inline const std::string FirstLootId = "BaseSearchFirstLoot";

    using BaseSearchLootTutorialStep::BaseSearchLootTutorialStep;

    const std::string& Id() const override { return FirstLootId; }
    std::int32_t Index() const override { return 3010; }
    bool FailAtNotHud() const override { return false; }
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Base {

// The steps below, one row each.
inline const StepRow UnlockSpawnMutantsRow{2010, "UnlockSpawnMutants"};
inline const StepRow BaseWaitSpawnMutantsTutorialStepsRow{2020, "BaseWaitSpawnMutants"};
inline const StepRow BaseKillAllMutantsRow{2030, "BaseKillAllMutants"};
inline const StepRow BaseCraftBackpackOpenRecipesRow{3010, "BaseCraftBackpackOpenRecipes",
                                                     "Root.Blueprints.CraftPanel.CraftButton"};
inline const StepRow BaseChooseAllFilterRow{3020, "BaseChooseAllFilter"};
inline const StepRow BaseSelectBackpackRow{3030, "BaseSelectBackpack"};
inline const StepRow BaseCraftBackpackRow{3040, "BaseCraftBackpack", "Root.Blueprints.BlueprintCraftPanel.CraftButton"};
inline const StepRow BaseRemoveUnbreakableItemsAfterCraftBackpackRow{3050,
                                                                     "BaseRemoveUnbreakableItemsAfterCraftBackpack"};
inline const StepRow BaseWaitBeforeCloseInventoryRow{3055, "BaseWaitBeforeCloseInventory"};
inline const StepRow BaseCloseInventoryAfterBackpackCraftRow{3060, "BaseCloseInventoryAfterBackpackCraft",
                                                             "Root.Blueprints.ClosePanel.CloseButton"};

// --- 2010: the three spawn points switched on ---

// What UnlockSpawnMutantsTutorialStep keeps.
struct UnlockSpawnMutantsTutorialStepNeeds {
    StructureContext& _structures;
};

class UnlockSpawnMutantsTutorialStep final : public ARowStep<ITutorialStep, UnlockSpawnMutantsRow>,
                                             private Platform::Di::Keeps<UnlockSpawnMutantsTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    // Each spawn point's Signal set to 1, in order; a missing one is passed over.
    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// The wave's watchers: they only read the creatures of the three spawn points each frame.
class ABaseWaveTutorialStep : public ITutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    explicit ABaseWaveTutorialStep(GameContext& game) : _game(game) {}

    void Enter() override {}
    void Exit() override {}

protected:
    GameContext& _game;
};

// --- 2020: wait for the first creature of the wave ---

class BaseWaitSpawnMutantsTutorialSteps final
    : public ARowStep<ABaseWaveTutorialStep, BaseWaitSpawnMutantsTutorialStepsRow> {
public:
    using ARowStep::ARowStep;

    // Success once any spawn point has a creature, dead or alive.
    EPathProcessResult Execute() override;
};

// --- 2030: kill the wave ---

class BaseKillAllMutantsTutorialStep final : public ARowStep<ABaseWaveTutorialStep, BaseKillAllMutantsRow> {
public:
    using ARowStep::ARowStep;

    // InProgress while any creature of the three spawn points lives; Success with none at all.
    EPathProcessResult Execute() override;
};

// What the recipe window's steps keep.
struct BaseRecipesStepNeeds {
    DuderoContext& _dudero;
    const Zelk::Statistics::IStatistics& _statistics;
};

// --- 3010: open the recipes window; a crafted backpack passes ---

class BaseCraftBackpackOpenRecipesTutorialStep final : public ARowStep<ITutorialStep, BaseCraftBackpackOpenRecipesRow>,
                                                       private Platform::Di::Keeps<BaseRecipesStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& CraftButton = BaseCraftBackpackOpenRecipesRow.target;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// --- 3020: choose the All filter of the recipes window ---

// What BaseChooseAllFilterTutorialStep keeps.
struct BaseChooseAllFilterTutorialStepNeeds {
    Stations::Ui::FilterPanelPresenter& _filters;
};

class BaseChooseAllFilterTutorialStep final : public ARowStep<ITutorialStep, BaseChooseAllFilterRow>,
                                              private Platform::Di::Keeps<BaseRecipesStepNeeds>,
                                              private Platform::Di::Keeps<BaseChooseAllFilterTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    static inline const std::string FirstFilter = ".Filter0";

    BaseChooseAllFilterTutorialStep(const BaseRecipesStepNeeds& needs, const BaseChooseAllFilterTutorialStepNeeds& own)
        : Platform::Di::Keeps<BaseRecipesStepNeeds>(needs), Platform::Di::Keeps<BaseChooseAllFilterTutorialStepNeeds>(
                                                                own) {}

    // The filter panel's current name followed by ".Filter0".
    std::string FilterElement() const;
    void Enter() override;
    void Exit() override;
    // A closed recipes window fails; the first filter chosen passes.
    EPathProcessResult Execute() override;
};

// --- 3030: select the basic backpack's blueprint ---

class BaseSelectBackpackTutorialStep final : public ARowStep<ITutorialStep, BaseSelectBackpackRow>,
                                             private Platform::Di::Keeps<BaseRecipesStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    // The pointer kept on the blueprint; a closed window or a missing or hidden blueprint fails.
    EPathProcessResult Execute() override;
};

// What BaseCraftBackpackTutorialStep keeps.
struct BaseCraftBackpackTutorialStepNeeds {
    DuderoContext& _dudero;
    GameContext& _game;
    StorekeeperContext& _storekeeper;
    Stations::Ui::BlueprintCraftPresenter& _craft;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    const Zelk::Statistics::IStatistics& _statistics;
};

// --- 3040: craft the basic backpack ---

class BaseCraftBackpackTutorialStep final : public ARowStep<ITutorialStep, BaseCraftBackpackRow>,
                                            private Platform::Di::Keeps<BaseCraftBackpackTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& CraftButton = BaseCraftBackpackRow.target;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    // A backpack in the pockets or the backpack passes; otherwise the backpack's blueprint on show
    // waits and any other fails.
    EPathProcessResult Execute() override;

private:
    bool HoldsBackpack();
    bool IsBackpackOnShow();
};

// --- 3050: the backpack's ingredients wear out again ---

// What BaseRemoveUnbreakableItemsAfterCraftBackpackTutorialStep keeps.
struct BaseRemoveUnbreakableItemsAfterCraftBackpackTutorialStepNeeds {
    ItemsContext& _items;
};

class BaseRemoveUnbreakableItemsAfterCraftBackpackTutorialStep final
    : public ARowStep<ITutorialStep, BaseRemoveUnbreakableItemsAfterCraftBackpackRow>,
      private Platform::Di::Keeps<BaseRemoveUnbreakableItemsAfterCraftBackpackTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    // Fern, rope and cloth, in that order, taken off the unbreakable items.
    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// --- 3055: wait for the HUD, leaving the path and the arrow alone ---

class BaseWaitBeforeCloseInventoryTutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenHudTutorialStep, BaseWaitBeforeCloseInventoryRow> {
public:
    using ARowStep::ARowStep;

    void Enter() override {}
    void Exit() override {}
};

// --- 3060: close the recipes window ---

class BaseCloseInventoryAfterBackpackCraftTutorialStep final
    : public ARowStep<Duderos::Tutorial::AClosePanelTutorialStep, BaseCloseInventoryAfterBackpackCraftRow> {
public:
    using ARowStep::ARowStep;

    const std::string& OpenOrClosedPanel() const override;
    bool IsWaitOpen() const override { return true; }
};

} // namespace Ecs::Tutorial::Base
