#pragma once

// What the pet panel does: it gathers the dog's name, parameters, food, cells and bag state into
// the presenter once a frame at most, and carries out the panel's buttons.

#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "ui/inventory/pet/EPetBackpackControlsState.h"
#include "world/stations/keys/BlueprintId.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Shared {
class SharedContextProvider;
}
namespace Ecs::Npc {
class NpcContextProvider;
class PetAnalytics;
} // namespace Ecs::Npc
namespace Ecs::Storekeeper {
class IItemUseFacade;
class IPlayerInventoryAndChest;
class TossToPlayerInventoryProcessor;
} // namespace Ecs::Storekeeper
namespace RefillingItems {
struct RefillingEntry;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class IInventory;
class IProduct;
enum class EPurchaseResult : std::int32_t;
} // namespace Trade
namespace Ui::EnterName {
struct EnterNameResult;
}
namespace Ui::Organizers {
class InventoryCellFacade;
class InventoryCellsSettingsBuilder;
} // namespace Ui::Organizers
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Storekeeper {
class ITakeAllContainer;
}

namespace Ui::Pet {

class PetDutyPurchaser;
class PetInventoryPanelPresenter;

// The food display of one refill entry and the stock.
struct PetFoodValues {
    std::int32_t Timer = 0;
    // Quantity over Maximum; 0 for a Maximum of 0, so no NaN reaches the bar.
    float Progress = 0.0f;
    std::int32_t Quantity = 0;
    bool IsTimerVisible = false;
    bool IsMaximum = false;
};
PetFoodValues FoodValuesOf(const RefillingItems::RefillingEntry& entry, std::int32_t stock);

// The control state's rule, first match wins; the two look-ups run only when their step is reached.
EPetBackpackControlsState ChooseControlState(bool hasBackpack, bool isOnDuty, bool backpackIsEmpty,
                                             const std::function<bool()>& hasBagToPutOn,
                                             const std::function<bool()>& canEmpty);

// Whether the element of that suffix shows in the state; suffixes the table lacks are never shown.
bool IsShownIn(std::string_view suffix, EPetBackpackControlsState state);

// What PetInventoryPanelModel keeps.
struct PetInventoryPanelModelNeeds {
    PetInventoryPanelPresenter& _presenter;
    ::Shared::SharedContextProvider& _shared;
    UmpireContext& _umpire;
    GameContext& _game;
    Ecs::Npc::NpcContextProvider& _npc;
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Trade::IInventory& _inventory;
    Zelk::Storekeeper::ITakeAllContainer& _takeAll;
    PetDutyPurchaser& _purchaser;
    ::Ui::Organizers::InventoryCellFacade& _cells;
    ::Ui::Organizers::InventoryCellsSettingsBuilder& _cellSettings;
    Ecs::Storekeeper::TossToPlayerInventoryProcessor& _toss;
    Ecs::Npc::PetAnalytics& _analytics;
    ::Ui::Popup::IPopupBuilder& _popup;
    Ecs::Storekeeper::IPlayerInventoryAndChest& _inventoryAndChest;
    const Zelk::Localization::ILocalization& _localization;
    Ecs::Storekeeper::IItemUseFacade& _itemUse;
};

class PetInventoryPanelModel final : private Platform::Di::Keeps<PetInventoryPanelModelNeeds> {
public:
    static constexpr const char* DogId = "Dog";
    static constexpr const char* PetFood = "Currency.PetFood";
    static constexpr const char* BaseLocation = "Location.Base";
    static constexpr const char* ItemsContainer = "ItemsContainer";
    static constexpr const char* PutToChestsIcon = "Npc.Dog";
    static constexpr const char* PutToChestsCaption = "Ui.Pet.001";
    static constexpr const char* PutToChestsDone = "Ui.Pet.002";
    static constexpr const char* PutToChestsLeft = "Ui.Pet.003";
    static constexpr const char* PutToChestsButton = "Ui.Buttons.Good";

    const ::Blueprints::BlueprintId PetBagBlueprint{std::string("Blueprint.Dog.Bag.Civil")};

    using Keeps::Keeps;

    void OnOpen();
    void Refresh();
    void OnTick();
    void OnHide();
    void OnRenamePressed();
    void OnCreateBagPressed();
    void OnPutOnBagPressed();
    void OnTakeAllPressed();
    void OnPutAllPressed();
    void OnPutToChestsPressed();
    void OnTakePetPressed();
    void OnSpineChanged(StorekeeperEntity* container);
    void OnWearablesChanged(StorekeeperEntity* container);
    void OnBackpackChanged(StorekeeperEntity* container);

    void OnRenameComplete(const ::Ui::EnterName::EnterNameResult& result);
    void OnPurchaseComplete(const Trade::IProduct& product, Trade::EPurchaseResult result);

    bool IsRefreshDue() const { return _callRefresh; }
    std::int64_t ShownTimestamp() const { return _timestamp; }

private:
    struct Dog {
        NpcEntity* Npc = nullptr;
        GameEntity* Agent = nullptr;
        UmpireEntity* Character = nullptr;
    };
    // Every part may be missing.
    Dog FindDog() const;
    void RefreshInner();
    void CreatePocketsButtons(GameEntity& agent);
    EPetBackpackControlsState CalculateControlButtonState(GameEntity& agent);
    // The pet-food refill entry; none, with one error until it is found again, when it is absent.
    const RefillingItems::RefillingEntry* FoodEntry();
    void ShowFood(bool withFlags);
    void FollowForPlayer(NpcEntity& npc);

    bool _callRefresh = false;
    std::int64_t _timestamp = -1;
    // Each missing piece is told once until it is found again.
    bool _warnedMissingDog = false;
    bool _warnedMissingFood = false;
};

} // namespace Ui::Pet
