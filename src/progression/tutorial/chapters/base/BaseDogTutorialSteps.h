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
class BaseAfterHealDogTutorialStep final : public ITutorialStep,
                                           private Platform::Di::Keeps<BaseAfterHealDogTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 9005;
    static inline const std::string StepId = "BaseAfterHealDog";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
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
    : public ITutorialStep,
      private Platform::Di::Keeps<BaseResetHouseTutorialPresetTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 9006;
    static inline const std::string StepId = "BaseResetHouseTutorialPreset";
    static inline const std::string House = "Location.House";
    static inline const std::string Preset = "Default";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// The daily reward's claim button until the HUD is back.
class ClaimFirstDailyDropTutorialStep final : public Duderos::Tutorial::AWaitOpenHudTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 9007;
    static inline const std::string StepId = "ClaimFirstDailyDrop";
    static inline const std::string ClaimButton = "Root.DailyReward.Panel.ClaimButton";

    using AWaitOpenHudTutorialStep::AWaitOpenHudTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    std::vector<std::string> PointsAt() const override { return {ClaimButton}; }
    void Enter() override;
};

class BaseGoToDider5TutorialStep final : public ADiderGotoStep {
public:
    static constexpr std::int32_t StepIndex = 9009;
    static inline const std::string StepId = "BaseGoToDider5";

    using ADiderGotoStep::ADiderGotoStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// Dider's dialogue once the dog is home.
class BaseOpenDialogueAfterHealDogTutorialStep final : public Duderos::Tutorial::AOpenDialogueTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 9010;
    static inline const std::string StepId = "BaseOpenDialogueAfterHealDog";

    using AOpenDialogueTutorialStep::AOpenDialogueTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

class BaseWaitOpenDialogue5TutorialStep final : public ADiderDialogueStep {
public:
    static constexpr std::int32_t StepIndex = 9010;
    static inline const std::string StepId = "BaseWaitOpenDialogue5";

    using ADiderDialogueStep::ADiderDialogueStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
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
    : public ITutorialStep,
      private Platform::Di::Keeps<BaseDogBackpackBlueprintStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 9011;
    static inline const std::string StepId = "BaseCraftDogBackpackOpenRecipes";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The All filter until the backpack's blueprint shows; its entry missing steps back.
class BaseChooseAllFilterDogBackpackTutorialStep final
    : public ITutorialStep,
      private Platform::Di::Keeps<BaseDogBackpackBlueprintStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 9012;
    static inline const std::string StepId = "BaseChooseAllFilterDogBackpack";
    static inline const std::string& AllFilter = DogBackpackBlueprint::AllFilter;
    static inline const std::string& Backpack = DogBackpackBlueprint::Backpack;

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    std::vector<std::string> PointsAt() const override { return {AllFilter}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The finger on the backpack's blueprint until it is chosen; hidden or missing steps back.
class BaseSelectDogBackpackBlueprintTutorialStep final
    : public ITutorialStep,
      private Platform::Di::Keeps<BaseDogBackpackBlueprintStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 9013;
    static inline const std::string StepId = "BaseSelectDogBackpackBlueprint";
    static inline const std::string& Backpack = DogBackpackBlueprint::Backpack;

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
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
class BaseCraftDogBackpackTutorialStep final : public ITutorialStep,
                                               private Platform::Di::Keeps<BaseCraftDogBackpackTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 9014;
    static inline const std::string StepId = "BaseCraftDogBackpack";
    static inline const std::string& Backpack = DogBackpackBlueprint::Backpack;
    static inline const std::string& CraftButton = DogBackpackBlueprint::CraftButton;

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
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
class BaseGoToDogAfterHouseTutorialStep final : public Duderos::Tutorial::AGotoNpcTutorialStep,
                                                private Platform::Di::Keeps<BaseGoToDogAfterHouseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 9015;
    static inline const std::string StepId = "BaseGoToDogAfterHouse";
    static inline const std::array<std::string, 1> Actions{"Dog#Heal"};

    BaseGoToDogAfterHouseTutorialStep(const Duderos::Tutorial::AGotoNpcTutorialStepNeeds& needs,
                                      const BaseGoToDogAfterHouseTutorialStepNeeds& own)
        : AGotoNpcTutorialStep(needs), Platform::Di::Keeps<BaseGoToDogAfterHouseTutorialStepNeeds>(own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const Npc::NpcId& NpcId() const override { return Dog::DogNpc; }
    std::span<const std::string> ActionNames() const override { return Actions; }
    const std::string& TargetWindow() const override { return Dog::PetPanel; }
    // The family's Enter aims the arrow at the dog and its Exit takes it away.
    EPathProcessResult Execute() override;

private:
    const Zelk::Storekeeper::ItemId& _item = Dog::Backpack;
};

} // namespace Ecs::Tutorial::Base
