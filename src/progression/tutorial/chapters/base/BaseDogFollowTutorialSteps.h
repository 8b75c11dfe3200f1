#pragma once

// The Base chapter's dog steps from the inventory opened beside the dog to the dog following:
// the backpack chosen and used so that it lands on the dog's back, the walk to the dog (which
// puts a backpack on it if its back is still bare), its pet panel, the follow command, and the
// dog offer switched from the original to the ordinary one.

#include "progression/tutorial/chapters/base/BaseDogTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"

namespace Ecs::Structures {
class LocationNavigator;
}

namespace Ecs::Tutorial::Base {

// The steps below, one row each.
inline const StepRow BaseOpenInventoryWindowDogBackpackRow{9020, "BaseOpenInventoryWindowDogBackpack"};
inline const StepRow BaseSelectDogBackpackRow{9030, "BaseSelectDogBackpack"};
inline const StepRow BaseUseDogBackpackRow{9040, "BaseUseDogBackpack"};
inline const StepRow BaseGoToDogAfterCraftBackpackDogRow{9050, "BaseGoToDogAfterCraftDogBackpack"};
inline const StepRow BaseWaitOpenPetInventoryAfterCraftDogBackpackRow{9060,
                                                                      "BaseWaitOpenPetInventoryAfterCraftDogBackpack"};
inline const StepRow BaseUseTakeFoodDogRow{9070, "BaseUseTakeFoodDog"};
inline const StepRow ResetNecrodogOfferRow{9080, "ResetNecrodogOffer"};

// What BaseOpenInventoryWindowDogBackpackTutorialStep keeps.
struct BaseOpenInventoryWindowDogBackpackTutorialStepNeeds {
    DuderoContext& _dudero;
    ::Ui::Organizers::InventoryPresenter& _inventoryPanel;
    GameContext& _game;
    StorekeeperContext& _storekeeper;
    Structures::LocationNavigator& _navigator;
};

// The primary button beside the dog until the inventory opens; leaving the dog steps back.
class BaseOpenInventoryWindowDogBackpackTutorialStep final
    : public ARowStep<ITutorialStep, BaseOpenInventoryWindowDogBackpackRow>,
      private Platform::Di::Keeps<BaseOpenInventoryWindowDogBackpackTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    std::vector<std::string> PointsAt() const override { return {Dog::PrimaryButton}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseSelectDogBackpackTutorialStep keeps.
struct BaseSelectDogBackpackTutorialStepNeeds {
    GameContext& _game;
    StorekeeperContext& _storekeeper;
    Structures::LocationNavigator& _navigator;
};

// The backpack chosen in the inventory beside the dog.
class BaseSelectDogBackpackTutorialStep final
    : public ARowStep<ASelectInventoryItemTutorialStep, BaseSelectDogBackpackRow>,
      private Platform::Di::Keeps<BaseSelectDogBackpackTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string InventoryWindow = "Root.Inventory";

    BaseSelectDogBackpackTutorialStep(const ASelectInventoryItemTutorialStepNeeds& needs,
                                      const BaseSelectDogBackpackTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseSelectDogBackpackTutorialStepNeeds>(own) {}

    const Zelk::Storekeeper::ItemId& Item() const override { return Dog::Backpack; }
    const std::string& Window() const override { return InventoryWindow; }
    EPathProcessResult Execute() override;
};

// What BaseUseDogBackpackTutorialStep keeps.
struct BaseUseDogBackpackTutorialStepNeeds {
    DuderoContext& _dudero;
    ::Ui::Repair::OrganizerContextMenuPresenter& _contextMenu;
    GameContext& _game;
    StorekeeperContext& _storekeeper;
    Structures::LocationNavigator& _navigator;
};

// The item menu's use button on the backpack, until the backpack is on the dog.
class BaseUseDogBackpackTutorialStep final : public ARowStep<ITutorialStep, BaseUseDogBackpackRow>,
                                             private Platform::Di::Keeps<BaseUseDogBackpackTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string UseButton = ".UseButton";

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    const Zelk::Storekeeper::ItemId& _item = Dog::Backpack;
};

// What BaseGoToDogAfterCraftBackpackDogTutorialStep keeps.
struct BaseGoToDogAfterCraftBackpackDogTutorialStepNeeds {
    StorekeeperContext& _storekeeper;
    Zelk::Storekeeper::IItemsFactory& _factory;
};

// To the dog after the backpack; a bare back gets a new backpack on every run, so the dog always
// carries one from here on.
class BaseGoToDogAfterCraftBackpackDogTutorialStep final
    : public ARowStep<Duderos::Tutorial::AGotoNpcTutorialStep, BaseGoToDogAfterCraftBackpackDogRow>,
      private Platform::Di::Keeps<BaseGoToDogAfterCraftBackpackDogTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    BaseGoToDogAfterCraftBackpackDogTutorialStep(const Duderos::Tutorial::AGotoNpcTutorialStepNeeds& needs,
                                                 Npc::NpcContextProvider& npcs,
                                                 const BaseGoToDogAfterCraftBackpackDogTutorialStepNeeds& own);

    const Npc::NpcId& NpcId() const override { return Dog::DogNpc; }
    std::span<const std::string> ActionNames() const override { return Dog::PetActions; }
    const std::string& TargetWindow() const override { return Dog::PetPanel; }
    // The family's Enter aims the arrow at the dog and its Exit takes it away.
    EPathProcessResult Execute() override;

private:
    NpcContext& _npcs;
};

// What BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep keeps.
struct BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStepNeeds {
    GameContext& _game;
    Structures::LocationNavigator& _navigator;
    StorekeeperContext& _storekeeper;
};

// The pet panel opened beside the dog; the dog following passes at once.
class BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenWindowWithActionsTutorialStep,
                      BaseWaitOpenPetInventoryAfterCraftDogBackpackRow>,
      private Platform::Di::Keeps<BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStepNeeds> {
public:
    BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep(
        const Duderos::Tutorial::AWaitOpenWindowWithActionsTutorialStepNeeds& needs, Npc::NpcContextProvider& npcs,
        const BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStepNeeds& own);

    const std::string& Window() const override { return Dog::PetPanel; }
    std::span<const std::string> Actions() const override { return Dog::PetActions; }
    EPathProcessResult Execute() override;

private:
    NpcContext& _npcs;
};

// What BaseUseTakeFoodDogTutorialStep keeps.
struct BaseUseTakeFoodDogTutorialStepNeeds {
    DuderoContext& _dudero;
    Npc::NpcContextProvider& _npcs;
    ::Ui::Repair::OrganizerContextMenuPresenter& _contextMenu;
    GameContext& _game;
    StorekeeperContext& _storekeeper;
};

// The pet panel's take button, the finger on it only while no item is chosen, until the dog
// follows.
class BaseUseTakeFoodDogTutorialStep final : public ARowStep<ITutorialStep, BaseUseTakeFoodDogRow>,
                                             private Platform::Di::Keeps<BaseUseTakeFoodDogTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    std::vector<std::string> PointsAt() const override { return {_targetUi}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    const std::string _targetUi = "Root.Pet.Panel.TakeButton";
};

// What ResetNecrodogOfferTutorialStep keeps.
struct ResetNecrodogOfferTutorialStepNeeds {
    ::Shared::OffersContextProvider& _offers;
    Offers::IOfferController& _controller;
};

// The original dog offer stops being the current one and the ordinary dog offer starts.
class ResetNecrodogOfferTutorialStep final : public ARowStep<ITutorialStep, ResetNecrodogOfferRow>,
                                             private Platform::Di::Keeps<ResetNecrodogOfferTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Original = "NecrodogOriginal";
    static inline const std::string Necrodog = "Necrodog";

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

} // namespace Ecs::Tutorial::Base
