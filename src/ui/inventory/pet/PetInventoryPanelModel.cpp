/*
 * Supplies the dog's panel with its values and carries out its buttons, reading the game's entity
 * contexts and pushing results into the presenter. Opening the panel and container changes only
 * raise a flag; the next OnTick does one full rebuild for all of them. Food also has its own path,
 * pushed again whenever the refill timestamp moves. Within a rebuild the order matters, because
 * the control state is worked out last from values pushed just before it. The free functions at
 * the top hold the display rules and touch no game state.
 */
#include "ui/inventory/pet/PetInventoryPanelModel.h"

#include "ai/npc/builders/PetNpcBuilders.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "character/Character.h"
#include "core/strings/StringExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "economy/store/IProduct.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/transfer/TossToPlayerInventoryProcessor.h"
#include "items/entities/use/IItemUseFacade.h"
#include "items/storekeeper/Clothes/ECloth.h"
#include "items/storekeeper/ITakeAllContainer.h"
#include "items/use/BlueprintsWindow.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/entername/ChangeNameData.h"
#include "ui/hud/entername/EnterNameWindows.h"
#include "ui/inventory/pet/PetDutyPurchaser.h"
#include "ui/inventory/pet/PetInventoryPanelPresenter.h"
#include "ui/inventory/window/StationCells.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace Ui::Pet {

using Ecs::Npc::ENpcState;
using Ecs::Shared::SharedContextExtensions::ChangeCharacterName;
using Ecs::Shared::SharedContextExtensions::CurrentLocationIs;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;
using Tarvesk::Windows::EOpenWindowType;
using Trade::EPurchaseResult;

// Progress and both flags come from the refill entry, while the quantity shown is the separate
// stock. An entry with 3 of 4 gives progress 0.75, a visible timer and IsMaximum false; at 4 of 4
// the timer hides and IsMaximum turns true.
PetFoodValues FoodValuesOf(const RefillingItems::RefillingEntry& entry, std::int32_t stock) {
    PetFoodValues values;
    values.Timer = entry.Remain;
    // A maximum of zero gives an empty bar instead of a division by zero. If the quantity is zero
    // too, the entry still counts as full, since the flags compare the two numbers directly.
    values.Progress =
        entry.Maximum == 0 ? 0.0f : static_cast<float>(entry.Quantity) / static_cast<float>(entry.Maximum);
    values.Quantity = stock;
    values.IsTimerVisible = entry.Quantity != entry.Maximum;
    values.IsMaximum = entry.Quantity == entry.Maximum;
    return values;
}

// The first matching rule wins, so the order of the checks is the priority. The two callables
// stand for costlier lookups and run only where their answer matters: hasBagToPutOn without a
// backpack, canEmpty for an off-duty dog with a filled one. For example, a backpack, no duty,
// items inside and canEmpty false give CantEmpty.
EPetBackpackControlsState ChooseControlState(bool hasBackpack, bool isOnDuty, bool backpackIsEmpty,
                                             const std::function<bool()>& hasBagToPutOn,
                                             const std::function<bool()>& canEmpty) {
    if (!hasBackpack) return hasBagToPutOn() ? EPetBackpackControlsState::BagInABag : EPetBackpackControlsState::NoBag;
    if (isOnDuty) return EPetBackpackControlsState::HasBag;
    // Only an empty bag reaches Take, the one state that shows the take button, so a filled bag
    // has to be emptied before the dog can be taken.
    if (backpackIsEmpty) return EPetBackpackControlsState::Take;
    return canEmpty() ? EPetBackpackControlsState::NeedToEmpty : EPetBackpackControlsState::CantEmpty;
}

// The suffixes must match the panel's StateElements letter for letter; one with no rule here stays
// hidden in every state. CantEmpty, for example, shows the two labels about emptying and hides the
// other six elements.
bool IsShownIn(std::string_view suffix, EPetBackpackControlsState state) {
    using S = EPetBackpackControlsState;
    // Shared by both states without a backpack; the next two elements tell them apart.
    if (suffix == ".NeedBagMessage") return state == S::NoBag || state == S::BagInABag;
    if (suffix == ".NoBagMessageContainer") return state == S::NoBag;
    if (suffix == ".BagInABagMessageContainer") return state == S::BagInABag;
    if (suffix == ".InventoryControlButtons") return state == S::HasBag;
    if (suffix == ".PutAllToChestsButton") return state == S::NeedToEmpty;
    if (suffix == ".EmptyYourInventoryLabel") return state == S::NeedToEmpty || state == S::CantEmpty;
    if (suffix == ".CantEmptyInventoryLabel") return state == S::CantEmpty;
    if (suffix == ".TakeButtonContainer") return state == S::Take;
    return false;
}

// --- Requests ---

void PetInventoryPanelModel::OnOpen() {
    _analytics.OnOpenInventory();
    // Nothing is read here; the values appear with the next OnTick.
    _callRefresh = true;
}

void PetInventoryPanelModel::Refresh() { _callRefresh = true; }

// The changed container is ignored, because any change rebuilds the whole panel. Several changes
// before one tick cost a single refresh.
void PetInventoryPanelModel::OnSpineChanged(StorekeeperEntity*) { _callRefresh = true; }

void PetInventoryPanelModel::OnWearablesChanged(StorekeeperEntity*) { _callRefresh = true; }

void PetInventoryPanelModel::OnBackpackChanged(StorekeeperEntity*) { _callRefresh = true; }

// --- Tick ---

void PetInventoryPanelModel::OnTick() {
    if (_callRefresh) {
        // The flag is cleared only after the refresh. A change reported while the refresh runs
        // therefore does not trigger another one, and a refresh that throws stays requested for
        // the next tick.
        RefreshInner();
        _callRefresh = false;
    }
    SharedContext& shared = _shared.Context();
    if (!shared.hasRefilling()) return;
    const std::int64_t timestamp = shared.refilling().Timestamp;
    // The same timestamp means this refill state was already handled, so the food values are not
    // pushed every frame.
    if (timestamp == _timestamp) return;
    _timestamp = timestamp;
    ShowFood(true);
}

// Null covers both a missing refill component and a missing food record, so callers need a single
// check.
const RefillingItems::RefillingEntry* PetInventoryPanelModel::FoodEntry() {
    SharedContext& shared = _shared.Context();
    const RefillingItems::RefillingEntry* entry =
        shared.hasRefilling() ? shared.refilling().Records.Find(Trade::TradeItemId(std::string(PetFood))) : nullptr;
    if (entry == nullptr) {
        // Would fail every frame the window is open: the food shown stays as it was, told once.
        if (!_warnedMissingFood)
            D::Error("[PetInventoryPanelModel] The refill state has no \"" + std::string(PetFood) +
                     "\" entry; the dog's food is not shown");
        _warnedMissingFood = true;
        return nullptr;
    }
    // Arms the message again, so food that goes missing a second time is reported once more.
    _warnedMissingFood = false;
    return entry;
}

// OnTick passes true when the refill state moves; a full refresh passes false and leaves the timer
// and maximum flags as they were last set.
void PetInventoryPanelModel::ShowFood(bool withFlags) {
    const RefillingItems::RefillingEntry* entry = FoodEntry();
    if (entry == nullptr) return;
    // The stock is counted in the inventory; the entry's own quantity only feeds the progress and
    // the flags.
    const PetFoodValues food = FoodValuesOf(*entry, _inventory.Count(Trade::TradeItemId(std::string(PetFood))));
    _presenter.FoodTimer.Value(food.Timer);
    _presenter.FoodProgress.Value(food.Progress);
    _presenter.FoodQuantity.Value(food.Quantity);
    if (!withFlags) return;
    _presenter.IsFoodTimerVisible.Value(food.IsTimerVisible);
    _presenter.IsFoodMaximum.Value(food.IsMaximum);
}

// --- Refresh ---

PetInventoryPanelModel::Dog PetInventoryPanelModel::FindDog() const {
    // Each part may be null on its own. Character is found through the creature's id, so it is
    // also null when the creature is missing or has no id. RefreshInner needs all three, while
    // OnPurchaseComplete copes with each one missing.
    Dog dog;
    dog.Npc = GetEntityWithNpcId(_npc.Context(), Ecs::Npc::NpcIdConstant::Dog());
    dog.Agent = Ecs::Games::GameContextExtensions::FindPet(_game);
    if (dog.Agent != nullptr && dog.Agent->hasId()) dog.Character = GetEntityWithId(_umpire, dog.Agent->id().Value);
    return dog;
}

void PetInventoryPanelModel::RefreshInner() {
    const Dog dog = FindDog();
    // A character that was found also proves that the creature has an id, which
    // CreatePocketsButtons reads without checking.
    if (dog.Npc == nullptr || dog.Agent == nullptr || dog.Character == nullptr || !dog.Character->hasCharacter() ||
        !dog.Character->character().Reference) {
        // The openers show the window only while the dog exists; without it the panel stays as it was.
        if (!_warnedMissingDog)
            D::Warning("[PetInventoryPanelModel] The dog's NPC record, creature or character is missing; the pet "
                       "panel keeps what it showed");
        _warnedMissingDog = true;
        return;
    }
    _warnedMissingDog = false;
    const Ecs::Umpire::Character& sheet = *dog.Character->character().Reference;
    SharedContext& shared = _shared.Context();

    // Runs before the control state is chosen, because it pushes the BackpackIsEmpty value which
    // that choice reads.
    CreatePocketsButtons(*dog.Agent);
    // A game without the character names shows no name rather than failing every refresh.
    _presenter.PetName.Value(shared.hasCharacterNames()
                                 ? Ecs::Shared::FindName(shared.characterNames(), DogId).value_or(std::string())
                                 : std::string());
    const bool atBase = CurrentLocationIs(shared, Plan::LocationId(std::string(BaseLocation)));
    // Away from the base the dog always counts as on duty, whatever its state; at the base only
    // the Follow state does.
    _presenter.IsOnDuty.Value(!atBase || (dog.Npc->hasNpcState() && dog.Npc->npcState().Value == ENpcState::Follow));
    // Whether there is a backpack follows from the slots on the character sheet, not from the item
    // in the spine cell.
    _presenter.HasBackpack.Value(sheet.InventorySlots > 0.0f);
    // The casts drop the fraction: an attack of 12.9 shows as 12.
    _presenter.ParameterAttack.Value(static_cast<std::int32_t>(sheet.Attack));
    _presenter.ParameterArmor.Value(static_cast<std::int32_t>(sheet.Defense));
    _presenter.ParameterHealth.Value(static_cast<std::int32_t>(sheet.HealthMaximum));
    _presenter.ParameterBagSize.Value(static_cast<std::int32_t>(sheet.InventorySlots));
    ShowFood(false);
    _presenter.DutyPrice.Value(_purchaser.GetPrice(Trade::ProductIdKeys::PetDuty));
    // Must stay after HasBackpack and IsOnDuty are pushed, since it reads them back from the
    // presenter; moved up, it would judge the previous refresh's values.
    _presenter.BackpackControlsState.Value(CalculateControlButtonState(*dog.Agent));
}

void PetInventoryPanelModel::CreatePocketsButtons(GameEntity& agent) {
    const InstanceId owner = agent.id().Value;
    StorekeeperEntity& cloth = StorekeeperContextExtension::GetContainer(_storekeeper, owner, EContainerType::PetCloth);
    StorekeeperEntity& spine = StorekeeperContextExtension::GetContainer(_storekeeper, owner, EContainerType::Spine);
    StorekeeperEntity& backpack =
        StorekeeperContextExtension::GetContainer(_storekeeper, owner, EContainerType::Backpack);
    // A container without cells, or with a null array, reads as an empty list, so the loops below
    // need no checks. The span only borrows the array and must not outlive it.
    const auto cells = [](StorekeeperEntity& container) -> std::span<const Zelk::Storekeeper::CellPtr> {
        if (!container.hasCells() || !container.cells().Array) return {};
        return *container.cells().Array;
    };
    const std::span<const Zelk::Storekeeper::CellPtr> spineCells = cells(spine);
    // The first spine cell is used unconditionally below, and taking the front of an empty span is
    // undefined.
    if (spineCells.empty()) throw Platform::Exception("[PetInventoryPanelModel] The dog's spine container has no cell");

    const Zelk::Storekeeper::ICell& worn = *spineCells.front();
    // The item in the spine cell is the dog's bag. It is null when the cell is empty or when no
    // item entity has that id.
    ItemsEntity* bag = worn.IsEmpty() ? nullptr : GetEntityWithItemInstanceId(_items, worn.Item());

    const auto subscribed = [](StorekeeperEntity& container) {
        return container.hasContainerChangedSubscribers() && container.containerChangedSubscribers().Listeners &&
               !container.containerChangedSubscribers().Listeners->empty();
    };
    // Refreshes repeat while the panel is open; without this check the presenter would be
    // subscribed again each time.
    if (!subscribed(cloth) && !subscribed(backpack) && !subscribed(spine)) {
        for (StorekeeperEntity* container : std::array{&cloth, &backpack, &spine})
            StorekeeperContextExtension::Subscribe(*container, &_presenter);
    }

    std::vector<Zelk::Storekeeper::CellId> wearables;
    for (const Zelk::Storekeeper::CellPtr& cell : cells(cloth)) wearables.push_back(cell->Id());
    // The spine cell always comes last, after the cloth cells. The panel demands at least three
    // entries, so the cloth container has to supply at least two.
    wearables.push_back(worn.Id());
    _presenter.Wearables.Value(std::move(wearables));

    // Set again on each refresh; OnHide takes the toss-other mark back.
    backpack.isTossOther(true);
    backpack.isTossSelf(false);
    backpack.ReplaceTossSelfMode(Ecs::Storekeeper::ETossSelfMode::Default);

    const std::span<const Zelk::Storekeeper::CellPtr> bagCells = cells(backpack);
    // With no cells at all the check is true, so such a backpack counts as empty.
    _presenter.BackpackIsEmpty.Value(std::all_of(
        bagCells.begin(), bagCells.end(), [](const Zelk::Storekeeper::CellPtr& cell) { return cell->IsEmpty(); }));

    // The widget list is changed locally and handed back to the presenter in one piece at the end,
    // after the new cells exist.
    std::vector<InstanceId> widgets = _presenter.BackpackCells.Value();
    if (bag != nullptr) {
        ::Ui::Organizers::CellList settings;
        // Stays empty when the bag has no cell settings of its own, and the builder is still
        // called.
        std::span<const Ecs::ContainerCell> bagSettings;
        if (bag->hasCellSettings() && bag->cellSettings().List) bagSettings = *bag->cellSettings().List;
        _cellSettings.BuildCellsAndButtonsSettings(backpack.container().Id, settings, bagSettings);
        _presenter.BackpackCellsSettings.Value(settings);
        // The previous widgets are cleared before new ones are created into the same list, so a
        // refresh does not pile them up.
        _cells.Clear(widgets);
        _cells.Create(_presenter.PanelDuderoId.Value(), backpack, ItemsContainer, settings, widgets);
    }
    _presenter.BackpackCells.Value(std::move(widgets));
}

EPetBackpackControlsState PetInventoryPanelModel::CalculateControlButtonState(GameEntity& agent) {
    // Both lambdas run, if at all, before this call returns, so capturing the agent by reference
    // is sound.
    return ChooseControlState(
        _presenter.HasBackpack.Value(), _presenter.IsOnDuty.Value(), _presenter.BackpackIsEmpty.Value(),
        [this] { return _inventoryAndChest.HasCloth(Ecs::Shared::ECloth::PetBag); },
        [this, &agent] {
            // Given back to the pool when the scope ends, also when the check throws.
            const auto containers =
                StorekeeperContextExtension::FindContainers(_storekeeper, agent.id().Value, {EContainerType::Backpack});
            // Asks about the same backpack containers that OnPutToChestsPressed later transfers.
            return _toss.CanTransfer(containers.List());
        });
}

// --- Hide ---

void PetInventoryPanelModel::OnHide() {
    // The dog may already be gone when the panel hides; then there is no mark to take back, but
    // the widgets below are still cleared.
    if (GameEntity* agent = Ecs::Games::GameContextExtensions::FindPet(_game); agent != nullptr && agent->hasId()) {
        if (StorekeeperEntity* backpack =
                StorekeeperContextExtension::FindContainer(_storekeeper, agent->id().Value, EContainerType::Backpack))
            backpack->isTossOther(false);
    }
    std::vector<InstanceId> widgets = _presenter.BackpackCells.Value();
    _cells.Clear(widgets);
    _presenter.BackpackCells.Value(std::move(widgets));
}

// --- Buttons ---

void PetInventoryPanelModel::OnRenamePressed() {
    ::Ui::EnterName::ChangeNameData data(
        DogId, _presenter.PetName.Value(),
        [this](const ::Ui::EnterName::EnterNameResult& result) { OnRenameComplete(result); },
        ::Ui::Organizers::ECloseType::Back);
    // Opening the window changes no name; the result comes back through the callback to
    // OnRenameComplete. The callback holds this model, so the model must still exist when it is
    // called.
    _windowOpener.OpenWindow<::Ui::EnterName::EnterNameWindow, ::Ui::EnterName::ChangeNameData>(
        std::move(data), EOpenWindowType::Default);
    _analytics.OnOpenRename();
}

void PetInventoryPanelModel::OnRenameComplete(const ::Ui::EnterName::EnterNameResult& result) {
    // Shown at once, without waiting for a refresh. If the game keeps no character names, the next
    // refresh replaces it with an empty name.
    _presenter.PetName.Value(result.Value);
    SharedContext& shared = _shared.Context();
    if (shared.hasCharacterNames()) {
        ChangeCharacterName(shared, DogId, result.Value);
    } else {
        D::Error("[PetInventoryPanelModel] The game keeps no character names; the dog's new name is not stored");
    }
    _analytics.OnRenameComplete(result.IsAccepted, result.Value);
}

void PetInventoryPanelModel::OnCreateBagPressed() {
    _windowOpener.OpenWindow<::Ui::Blueprints::BlueprintsWindow, ::Blueprints::BlueprintId>(PetBagBlueprint,
                                                                                            EOpenWindowType::Default);
}

void PetInventoryPanelModel::OnPutOnBagPressed() {
    // The button's state dates from the last refresh, so the bag may have gone since and the
    // lookup can return null.
    ItemsEntity* bag = _inventoryAndChest.FindCloth(Ecs::Shared::ECloth::PetBag);
    if (bag == nullptr) {
        D::Warning("[PetInventoryPanelModel] No dog bag in the inventory or the chests to put on the dog");
        return;
    }
    _itemUse.Equip(*bag);
}

// This button and the next use the same container and differ only in the side they take from.
void PetInventoryPanelModel::OnTakeAllPressed() { _takeAll.TakeFrom(Zelk::Storekeeper::ETossSide::Self); }

void PetInventoryPanelModel::OnPutAllPressed() { _takeAll.TakeFrom(Zelk::Storekeeper::ETossSide::Other); }

void PetInventoryPanelModel::OnPutToChestsPressed() {
    GameEntity* agent = Ecs::Games::GameContextExtensions::FindPet(_game);
    if (agent == nullptr || !agent->hasId()) {
        D::Warning("[PetInventoryPanelModel] No dog whose bag could go into the chests");
        return;
    }
    // Given back to the pool when the scope ends, also when the transfer throws.
    const auto containers =
        StorekeeperContextExtension::FindContainers(_storekeeper, agent->id().Value, {EContainerType::Backpack});
    _toss.TossToInventoryAndBase(containers.List());
    // Counted after the transfer, so it covers only what found no room. Zero leads to the done
    // message; 2 puts the number 2 into the text about what is left.
    const std::int32_t left = _toss.CountNotEmpty(containers.List());

    using namespace ::Ui::Popup;
    // The blocks added from here on belong to one popup, which Flush completes.
    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter).SetIcon(PutToChestsIcon);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption)
        .SetLabel(PutToChestsCaption);
    LabelPopupBuilder label = LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter);
    if (left > 0) {
        // The count has to be inserted into the translated text, so the text is looked up and
        // formatted here, while the other branch passes just its label key.
        label.SetString(
            Zelk::Extensions::StringExtensions::FormatFrom(_localization.Find(PutToChestsLeft).View(), left));
    } else {
        label.SetLabel(PutToChestsDone);
    }
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(PutToChestsButton, false);
    _popup.Flush(true, false);
}

void PetInventoryPanelModel::OnTakePetPressed() {
    // The dog is healed and sent along only in the callback, once the result is known.
    _purchaser.Buy(Trade::ProductIdKeys::PetDuty, [this](const Trade::IProduct& product, EPurchaseResult result) {
        OnPurchaseComplete(product, result);
    });
}

// Every known result ends by requesting a refresh. The success steps apply only to the duty
// product.
void PetInventoryPanelModel::OnPurchaseComplete(const Trade::IProduct& product, EPurchaseResult result) {
    switch (result) {
    case EPurchaseResult::Success:
        if (product.Id() == Trade::ProductIdKeys::PetDuty) {
            _analytics.OnTake(product);
            const Dog dog = FindDog();
            if (dog.Character != nullptr && dog.Character->hasCharacter() && dog.Character->character().Reference) {
                // A bought duty restores the dog to the maximum health on its character sheet, the
                // same figure the panel shows.
                dog.Character->ReplaceHealth(dog.Character->character().Reference->HealthMaximum);
            } else {
                D::Warning("[PetInventoryPanelModel] The dog's character is missing; the bought duty does not heal it");
            }
            // A paid duty is never lost: the record follows even while the creature is missing.
            if (dog.Npc != nullptr) {
                FollowForPlayer(*dog.Npc);
            } else {
                D::Error(
                    "[PetInventoryPanelModel] The dog's NPC record is missing; the bought duty takes no dog along");
            }
            // Leaves the window after a bought duty even if a record was missing above.
            _windowOpener.BackWindow();
        }
        break;
    case EPurchaseResult::Failure:
    case EPurchaseResult::NotEnoughCurrency:
        break;
    default:
        // A new purchase result needs its own case; until then it ends here, before the refresh is
        // requested.
        throw Platform::ArgumentOutOfRangeException("result", "[PetInventoryPanelModel] Unknown purchase result " +
                                                                  std::to_string(static_cast<int>(result)));
    }
    _callRefresh = true;
}

void PetInventoryPanelModel::FollowForPlayer(NpcEntity& npc) {
    // This is the state RefreshInner reads as on duty while the player is at the base.
    npc.ReplaceNpcState(ENpcState::Follow);
    // A missing counter counts as zero: the first duty stores 1, and a stored 4 becomes 5.
    npc.ReplacePetTakeCount(npc.hasPetTakeCount() ? npc.petTakeCount().Value + 1 : 1);
}

} // namespace Ui::Pet
