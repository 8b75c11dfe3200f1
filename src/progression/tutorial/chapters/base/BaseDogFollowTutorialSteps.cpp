/*
 * Leads the player from putting a backpack on the dog to having the dog follow, then switches the
 * dog offer. The first three steps look the dog up as the pet and finish as soon as its back slot
 * is taken; the next three read the dog's NPC record and finish once it is following. Execute
 * tests the goal before the conditions for staying in the step, so a goal already reached gives
 * Success even if the player has walked off or a window has closed. Progress lives in the shared
 * contexts, chiefly the back slot and the NPC record.
 */
#include "progression/tutorial/chapters/base/BaseDogFollowTutorialSteps.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "creatures/GameContextExtensions.h"
#include "economy/offers/keys/IOfferController.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/ItemServices.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "world/structures/plan/LocationNavigator.h"

namespace Ecs::Tutorial::Base {

namespace {

using Extensions = Duderos::DuderoContextExtensions;
using Zelk::Storekeeper::ItemInstanceId;

bool IsActive(DuderoContext& dudero, const std::string& name) { return Extensions::IsWindowActive(dudero, name); }

// A creature without an id counts as not near; the id is read only after that check.
bool IsNear(Structures::LocationNavigator& navigator, const GameEntity& creature) {
    return creature.hasId() && navigator.PlayerAreInGameRadius(creature.id().Value, Dog::Radius);
}

// The dog's back slot is taken; a dog whose spine container has no cells has a bare back.
bool HasBackpack(StorekeeperContext& storekeeper, const GameEntity* dog) {
    return dog != nullptr && Dog::IsBackpackOn(storekeeper, *dog);
}

} // namespace

// --- 9020 ---

void BaseOpenInventoryWindowDogBackpackTutorialStep::Enter() { Extensions::StartPointAt(_dudero, Dog::PrimaryButton); }

void BaseOpenInventoryWindowDogBackpackTutorialStep::Exit() {
    Extensions::ResetUiPath(_dudero);
    Extensions::StopPointAt(_dudero, Dog::PrimaryButton);
}

EPathProcessResult BaseOpenInventoryWindowDogBackpackTutorialStep::Execute() {
    const GameEntity* pet = Games::GameContextExtensions::FindPet(_game);
    if (pet == nullptr) return EPathProcessResult::Failed;
    // Comes before the distance test, so a dog that already wears the backpack passes the step
    // from anywhere.
    if (Dog::IsBackpackOn(_storekeeper, *pet)) return EPathProcessResult::Success;
    if (!IsNear(_navigator, *pet)) return EPathProcessResult::Failed;
    const std::string& panel = _inventoryPanel.PanelName.Value();
    // With no panel name yet there is no window to ask about, so the step waits instead of
    // failing.
    if (panel.empty()) return EPathProcessResult::InProgress;
    return IsActive(_dudero, panel) ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

// --- 9030 ---

EPathProcessResult BaseSelectDogBackpackTutorialStep::Execute() {
    const GameEntity* pet = Games::GameContextExtensions::FindPet(_game);
    if (pet == nullptr) return EPathProcessResult::Failed;
    if (Dog::IsBackpackOn(_storekeeper, *pet)) return EPathProcessResult::Success;
    // The family's selection logic runs only while the dog is near, and its result is passed on
    // unchanged. It works with the item and window named by the overrides in the class.
    return IsNear(_navigator, *pet) ? ASelectInventoryItemTutorialStep::Execute() : EPathProcessResult::Failed;
}

// --- 9040 ---

void BaseUseDogBackpackTutorialStep::Enter() {
    const std::string& panel = _contextMenu.PanelName.Value();
    // The button's path is built from the menu's current name plus a suffix that carries its own
    // dot: a panel named Root.Menu would give Root.Menu.UseButton. With no name there is nothing
    // to point at.
    if (!panel.empty()) Extensions::StartPointAt(_dudero, panel + UseButton);
}

void BaseUseDogBackpackTutorialStep::Exit() {
    // The name is read again, not remembered from Enter, so both calls address the same button as
    // long as PanelName keeps its value in between.
    const std::string& panel = _contextMenu.PanelName.Value();
    if (!panel.empty()) Extensions::StopPointAt(_dudero, panel + UseButton);
}

EPathProcessResult BaseUseDogBackpackTutorialStep::Execute() {
    const GameEntity* pet = Games::GameContextExtensions::FindPet(_game);
    if (pet == nullptr) return EPathProcessResult::Failed;
    // Must stay ahead of the menu tests: using the backpack can close the menu or clear its item,
    // and those tests would then turn a finished step into Failed.
    if (Dog::IsBackpackOn(_storekeeper, *pet)) return EPathProcessResult::Success;
    const std::string& panel = _contextMenu.PanelName.Value();
    if (panel.empty() || !IsActive(_dudero, panel)) return EPathProcessResult::Failed;
    const ItemInstanceId& current = _contextMenu.CurrentItem.Value();
    // CurrentItem is one item instance, while _item is a kind of item, so the comparison goes
    // through Target and any instance of the backpack will do. A menu opened on something else
    // fails the step.
    if (current == ItemInstanceId::None() || !(current.Target == _item)) return EPathProcessResult::Failed;
    return IsNear(_navigator, *pet) ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

// --- 9050 ---

BaseGoToDogAfterCraftBackpackDogTutorialStep::BaseGoToDogAfterCraftBackpackDogTutorialStep(
    const Duderos::Tutorial::AGotoNpcTutorialStepNeeds& needs, Npc::NpcContextProvider& npcs,
    const BaseGoToDogAfterCraftBackpackDogTutorialStepNeeds& own)
    : ARowStep(needs), Platform::Di::Keeps<BaseGoToDogAfterCraftBackpackDogTutorialStepNeeds>(own),
      _npcs(npcs.Context()) {}

EPathProcessResult BaseGoToDogAfterCraftBackpackDogTutorialStep::Execute() {
    const GameEntity* dog = GetEntityWithName(_game, Dog::DogName);
    if (dog == nullptr) return EPathProcessResult::Failed;
    // No back slot, or one already filled, leaves the dog as it is. The first run on a bare back
    // puts one backpack there, and later runs find the slot taken and add nothing. This stands
    // before the follow test, so a dog that is already following gets its backpack too.
    if (Zelk::Storekeeper::ICell* slot = Dog::BackSlot(_storekeeper, *dog); slot != nullptr && slot->IsEmpty()) {
        slot->Set(_factory.Create(Dog::Backpack), 1);
    }
    const NpcEntity* record = Dog::Record(_npcs);
    if (record == nullptr) return EPathProcessResult::Failed;
    // The family's walk decides the result only while the dog is not yet following.
    return Dog::IsFollowing(*record) ? EPathProcessResult::Success : AGotoNpcTutorialStep::Execute();
}

// --- 9060 ---

BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep::BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep(
    const Duderos::Tutorial::AWaitOpenWindowWithActionsTutorialStepNeeds& needs, Npc::NpcContextProvider& npcs,
    const BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStepNeeds& own)
    : ARowStep(needs), Platform::Di::Keeps<BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStepNeeds>(own),
      _npcs(npcs.Context()) {}

EPathProcessResult BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep::Execute() {
    const NpcEntity* record = Dog::Record(_npcs);
    if (record == nullptr) return EPathProcessResult::Failed;
    // Needs only the NPC record, so a following dog passes before its game entity or its backpack
    // is looked at.
    if (Dog::IsFollowing(*record)) return EPathProcessResult::Success;
    const GameEntity* dog = GetEntityWithName(_game, Dog::DogName);
    // Also false for a null dog, so from here on dog is not null, which the dereference in the
    // last line relies on.
    if (!HasBackpack(_storekeeper, dog)) return EPathProcessResult::Failed;
    const EPathProcessResult result = AWaitOpenWindowWithActionsTutorialStep::Execute();
    // Success and InProgress from the family stand as they are; its Failed gets a second opinion
    // below. For example, with no pet action on screen but the dog within the radius, Failed
    // becomes InProgress.
    if (result != EPathProcessResult::Failed) return result;
    for (const std::string& name : Dog::PetActions) {
        const ActionsEntity* action = GetEntityWithName(_actions, name);
        if (action != nullptr && action->hasOnScreen()) return EPathProcessResult::InProgress;
    }
    return IsNear(_navigator, *dog) ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

// --- 9070 ---

void BaseUseTakeFoodDogTutorialStep::Enter() { Extensions::StartPointAt(_dudero, _targetUi); }

void BaseUseTakeFoodDogTutorialStep::Exit() { Extensions::StopPointAt(_dudero, _targetUi); }

EPathProcessResult BaseUseTakeFoodDogTutorialStep::Execute() {
    const NpcEntity* record = Dog::Record(_npcs.Context());
    if (record == nullptr) return EPathProcessResult::Failed;
    if (Dog::IsFollowing(*record)) return EPathProcessResult::Success;
    if (!HasBackpack(_storekeeper, GetEntityWithName(_game, Dog::DogName))) return EPathProcessResult::Failed;
    // The take button belongs to this panel, so with the panel closed the step fails. The follow
    // test above comes first, so a panel that closes after the command does no harm.
    if (!IsActive(_dudero, Dog::PetPanel)) return EPathProcessResult::Failed;
    // Looked up on every run that gets this far; a button that is not there yet means waiting for
    // a later run.
    DuderoEntity* take = Extensions::Find(_dudero, _targetUi);
    if (take == nullptr) return EPathProcessResult::InProgress;
    // The finger shows while nothing is chosen; once an item is, the player is choosing what to take.
    take->isPointAt(_contextMenu.CurrentItem.Value() == ItemInstanceId::None());
    return EPathProcessResult::InProgress;
}

// --- 9080 ---

void ResetNecrodogOfferTutorialStep::Enter() {
    using TradeImplementation::Assets::OfferId;
    // The original offer may have no entity, and then there is no flag to clear. Clearing it comes
    // before the ordinary offer is started, so the old offer is no longer marked current at that
    // point.
    if (OffersEntity* original = GetEntityWithOfferId(_offers.Context(), OfferId(Original))) {
        original->isCurrentOffer(false);
    }
    // Runs on every Enter; Execute does no work of its own and reports Success at once.
    _controller.StartOffer(OfferId(Necrodog));
}

} // namespace Ecs::Tutorial::Base
