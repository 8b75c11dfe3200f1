#pragma once

// The Base chapter back from the House with the healed dog: the dog's healing confirmed, the
// House back to its default preset, the daily reward's claim, Dider's fifth talk, the dog's
// backpack crafted in the blueprints window and put on the dog from the inventory, the dog told
// to follow from its pet panel and the dog offer switched over. The dog's back slot is the first
// cell of its spine container; a dog without one throws where a step looks at it.

#include "ai/npc/keys/NpcId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/chapters/base/BaseCampfireTutorialSteps.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/InventoryItemTutorialStep.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class NpcContext;
class NpcEntity;
namespace Ecs::Npc {
class NpcContextProvider;
}
namespace Ecs::Offers {
class IOfferController;
}
namespace Ecs::Storekeeper {
class IPlayerInventory;
}
namespace Shared {
class MapContextProvider;
class OffersContextProvider;
} // namespace Shared
namespace Ui::Organizers {
class InventoryPresenter;
}
namespace Ui::Repair {
class OrganizerContextMenuPresenter;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Zelk::Storekeeper {
class ICell;
class IItemsFactory;
class IStackManipulator;
} // namespace Zelk::Storekeeper

namespace Ecs::Tutorial::Base {

// The steps below, one row each.
inline const StepRow BaseAfterHealDogRow{9005, "BaseAfterHealDog"};
inline const StepRow BaseResetHouseTutorialPresetRow{9006, "BaseResetHouseTutorialPreset"};
inline const StepRow ClaimFirstDailyDropRow{9007, "ClaimFirstDailyDrop", "Root.DailyReward.Panel.ClaimButton"};
inline const StepRow BaseGoToDider5Row{9009, "BaseGoToDider5"};
inline const StepRow BaseOpenDialogueAfterHealDogRow{9010, "BaseOpenDialogueAfterHealDog"};
inline const StepRow BaseWaitOpenDialogue5Row{9010, "BaseWaitOpenDialogue5"};
inline const StepRow BaseCraftDogBackpackOpenRecipesRow{9011, "BaseCraftDogBackpackOpenRecipes"};
inline const StepRow BaseChooseAllFilterDogBackpackRow{9012, "BaseChooseAllFilterDogBackpack"};
inline const StepRow BaseSelectDogBackpackBlueprintRow{9013, "BaseSelectDogBackpackBlueprint"};
inline const StepRow BaseCraftDogBackpackRow{9014, "BaseCraftDogBackpack"};
inline const StepRow BaseGoToDogAfterHouseRow{9015, "BaseGoToDogAfterHouse"};

// The dog, its backpack and the statistics the dog's steps read.
namespace Dog {
inline const Npc::NpcId DogNpc{"Dog"};
inline const std::string DogName = "Dog";
inline const Zelk::Storekeeper::ItemId Backpack{"Dog.Bag.Civil"};
inline const std::string BackpackCraftedKey = "Crafted.Blueprint.Dog.Bag.Civil";
inline const std::string PetPanel = "Root.Pet.Panel";
inline const std::string PrimaryButton = "Root.Hud.ActionsHudPanel.PrimaryButton";
inline constexpr float Radius = 2.5f;
inline const std::array<std::string, 2> PetActions{"Dog#Heal", "Dog#Pet"};

// The first cell of the creature's spine container, its back slot; none while the container has
// no cells. A creature without the container throws.
Zelk::Storekeeper::ICell* BackSlot(StorekeeperContext& storekeeper, const GameEntity& dog);
// The back slot holds something.
bool IsBackpackOn(StorekeeperContext& storekeeper, const GameEntity& dog);
// The dog's record in the project's Npc context; none without one.
NpcEntity* Record(NpcContext& npcs);
bool IsFollowing(const NpcEntity& record);
bool IsBackpackCrafted(const Zelk::Statistics::IStatistics& statistics);
} // namespace Dog

// What BaseAfterHealDogTutorialStep keeps.
struct BaseAfterHealDogTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    StructureContext& _structures;
    DuderoContext& _dudero;
};

// Passes once the dog has been healed; until then it sends the player back to the way out.
class BaseAfterHealDogTutorialStep final : public ARowStep<ITutorialStep, BaseAfterHealDogRow>,
                                           private Platform::Di::Keeps<BaseAfterHealDogTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseResetHouseTutorialPresetTutorialStep keeps.
struct BaseResetHouseTutorialPresetTutorialStepNeeds {
    ::Shared::MapContextProvider& _map;
};

// The House goes back to its default preset from the next location on, without a reset timer.
class BaseResetHouseTutorialPresetTutorialStep final
    : public ARowStep<ITutorialStep, BaseResetHouseTutorialPresetRow>,
      private Platform::Di::Keeps<BaseResetHouseTutorialPresetTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string House = "Location.House";
    static inline const std::string Preset = "Default";

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// The daily reward's claim button until the HUD is back.
class ClaimFirstDailyDropTutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenHudTutorialStep, ClaimFirstDailyDropRow> {
public:
    static inline const std::string& ClaimButton = ClaimFirstDailyDropRow.target;

    using ARowStep::ARowStep;

    void Enter() override;
};

class BaseGoToDider5TutorialStep final : public ARowStep<ADiderGotoStep, BaseGoToDider5Row> {
public:
    using ARowStep::ARowStep;
};

// Dider's dialogue once the dog is home.
class BaseOpenDialogueAfterHealDogTutorialStep final
    : public ARowStep<Duderos::Tutorial::AOpenDialogueTutorialStep, BaseOpenDialogueAfterHealDogRow> {
public:
    using ARowStep::ARowStep;
};

class BaseWaitOpenDialogue5TutorialStep final : public ARowStep<ADiderDialogueStep, BaseWaitOpenDialogue5Row> {
public:
    using ARowStep::ARowStep;
};

// What the blueprint-window steps of the dog's backpack keep.
struct BaseDogBackpackBlueprintStepNeeds {
    DuderoContext& _dudero;
    Zelk::Statistics::IStatistics& _statistics;
};

// The blueprints window's elements of the dog's backpack.
namespace DogBackpackBlueprint {
inline const std::string Window = "Root.Blueprints";
inline const std::string AllFilter = "Root.Blueprints.Panel.Root.Blueprints.Panel.Filter0";
inline const std::string Backpack = "Root.Blueprints.BlueprintsPanel.Blueprint.Dog.Bag.Civil";
inline const std::string CraftButton = "Root.Blueprints.CraftPanel.CraftButton";
} // namespace DogBackpackBlueprint

// The path to the backpack's blueprint and the craft button, until the blueprints window opens.
class BaseCraftDogBackpackOpenRecipesTutorialStep final
    : public ARowStep<ITutorialStep, BaseCraftDogBackpackOpenRecipesRow>,
      private Platform::Di::Keeps<BaseDogBackpackBlueprintStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The All filter until the backpack's blueprint shows; its entry missing steps back.
class BaseChooseAllFilterDogBackpackTutorialStep final
    : public ARowStep<ITutorialStep, BaseChooseAllFilterDogBackpackRow>,
      private Platform::Di::Keeps<BaseDogBackpackBlueprintStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& AllFilter = DogBackpackBlueprint::AllFilter;
    static inline const std::string& Backpack = DogBackpackBlueprint::Backpack;

    using Keeps::Keeps;

    std::vector<std::string> PointsAt() const override { return {AllFilter}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The finger on the backpack's blueprint until it is chosen; hidden or missing steps back.
class BaseSelectDogBackpackBlueprintTutorialStep final
    : public ARowStep<ITutorialStep, BaseSelectDogBackpackBlueprintRow>,
      private Platform::Di::Keeps<BaseDogBackpackBlueprintStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& Backpack = DogBackpackBlueprint::Backpack;

    using Keeps::Keeps;

    std::vector<std::string> PointsAt() const override { return {Backpack}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseCraftDogBackpackTutorialStep keeps.
struct BaseCraftDogBackpackTutorialStepNeeds {
    DuderoContext& _dudero;
    GameContext& _game;
    StorekeeperContext& _storekeeper;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    Zelk::Statistics::IStatistics& _statistics;
};

// The craft button until a dog backpack lies in the pockets or the backpack, however it came
// there; the blueprint deselected steps back.
class BaseCraftDogBackpackTutorialStep final : public ARowStep<ITutorialStep, BaseCraftDogBackpackRow>,
                                               private Platform::Di::Keeps<BaseCraftDogBackpackTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& Backpack = DogBackpackBlueprint::Backpack;
    static inline const std::string& CraftButton = DogBackpackBlueprint::CraftButton;

    using Keeps::Keeps;

    std::vector<std::string> PointsAt() const override { return {CraftButton}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    const Zelk::Storekeeper::ItemId& _backpackId = Dog::Backpack;
};

// What BaseGoToDogAfterHouseTutorialStep keeps.
struct BaseGoToDogAfterHouseTutorialStepNeeds {
    Storekeeper::IPlayerInventory& _inventory;
};

// To the dog with the backpack; without one the player goes back to crafting it.
class BaseGoToDogAfterHouseTutorialStep final
    : public ARowStep<Duderos::Tutorial::AGotoNpcTutorialStep, BaseGoToDogAfterHouseRow>,
      private Platform::Di::Keeps<BaseGoToDogAfterHouseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::array<std::string, 1> Actions{"Dog#Heal"};

    BaseGoToDogAfterHouseTutorialStep(const Duderos::Tutorial::AGotoNpcTutorialStepNeeds& needs,
                                      const BaseGoToDogAfterHouseTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseGoToDogAfterHouseTutorialStepNeeds>(own) {}

    const Npc::NpcId& NpcId() const override { return Dog::DogNpc; }
    std::span<const std::string> ActionNames() const override { return Actions; }
    const std::string& TargetWindow() const override { return Dog::PetPanel; }
    // The family's Enter aims the arrow at the dog and its Exit takes it away.
    EPathProcessResult Execute() override;

private:
    const Zelk::Storekeeper::ItemId& _item = Dog::Backpack;
};

} // namespace Ecs::Tutorial::Base
