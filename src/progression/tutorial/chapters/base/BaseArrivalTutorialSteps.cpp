/*
 * Runs the Base chapter's arrival: a one-time gift, the rate-us window, and the walk to the first
 * chest, its opening and its emptying. Enter sets up guidance or does one-time work, and Execute
 * then reports progress to the runner from the state of the world. The chest steps first ask
 * whether the backpack is crafted, so a player who already has it passes straight through them.
 * Statistics counters remember what was given or shown between entries.
 */
#include "progression/tutorial/chapters/base/BaseArrivalTutorialSteps.h"

#include "economy/offers/keys/EOfferGroup.h"
#include "economy/offers/keys/IOfferController.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Storage/StorageEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "persistence/saves/ISaveBridge.h"
#include "progression/quests/deferred/handlers/RateUsDeferredMessageHandler.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/chapters/base/BaseGuidance.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/HudWindow.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "world/structures/plan/LocationNavigator.h"

#include <array>

namespace Ecs::Tutorial::Base {

namespace {

using Extensions = Duderos::DuderoContextExtensions;

// The first container the structure owns; none without one.
StorekeeperEntity* OwnedContainer(StorekeeperContext& storekeeper, const StructureEntity& structure) {
    // Other entities may share the same owner, so those without a container component are passed
    // over.
    for (StorekeeperEntity* container : GetEntitiesWithOwner(storekeeper, structure.id().Value))
        if (container->hasContainer()) return container;
    return nullptr;
}

} // namespace

bool IsBackpackCrafted(const Zelk::Statistics::IStatistics& statistics) {
    return statistics.GetEntry(BackpackCraftedKey).Total > 0.0;
}

// True only when the window is open for this very chest: its name is compared, so the same window
// opened on another structure does not count. A missing chest, name or window gives false.
bool IsChestOpen(DuderoContext& dudero, Structures::LocationNavigator& navigator) {
    const StructureEntity* chest = navigator.GetFirstBuildingStructure(Structures::LocationNavigator::BuildingChest);
    if (chest == nullptr || !chest->hasName()) return false;
    DuderoEntity* window = Extensions::Find(dudero, ChestWindow);
    return window != nullptr && Extensions::IsWindowOpenByStructure(*window, chest->name().Value);
}

void ResetCoinsOfferTutorialStep::Enter() { _offers.StartNextOffer(Offers::EOfferGroup::Coins); }

void BaseWaitRateUsTutorialStep::Enter() {
    AWaitOpenWindowTutorialStep::Enter();
    // On the first entry the count is 0: it is raised, the window opens and the save follows, so
    // the saved state already includes the count. On a later entry the count is at least 1,
    // nothing opens, and Execute succeeds at once through _isOpened.
    if (_statistics.GetEntry(ShownKey).Count < 1) {
        _statistics.IncrementValue(ShownKey, 1.0);
        _rateUs.Open();
        _saves.Save(false);
    } else {
        _isOpened = true;
    }
}

EPathProcessResult BaseWaitRateUsTutorialStep::Execute() {
    if (_isOpened) return EPathProcessResult::Success;
    const EPathProcessResult result = AWaitOpenWindowTutorialStep::Execute();
    // A failure of the base wait is turned into more waiting, so the runner never receives Failed
    // from this step.
    return result == EPathProcessResult::Failed ? EPathProcessResult::InProgress : result;
}

void BaseHolderHoldJoystickTutorialStep::Enter() {
    AHoldJoystickToMoveTutorialStep::Enter();
    ActionsEntity* action = _navigator.GetFirstAction(Structures::LocationNavigator::StationChest);
    // The name is kept instead of the pointer, and Execute looks the action up again each time, so
    // an entity destroyed in between is not touched. With no action or no name the text is empty
    // and only the base joystick check remains.
    _action = action != nullptr && action->hasName() ? action->name().Value : std::string();
    if (action != nullptr) Duderos::Tutorial::Going::AimAt(_dudero, action);
}

void BaseHolderHoldJoystickTutorialStep::Exit() {
    _action.clear();
    AHoldJoystickToMoveTutorialStep::Exit();
}

EPathProcessResult BaseHolderHoldJoystickTutorialStep::Execute() {
    if (IsBackpackCrafted(_statistics)) return EPathProcessResult::Success;
    const ActionsEntity* action = _action.empty() ? nullptr : GetEntityWithName(_actions, _action);
    // The action showing on screen is enough to finish, even if the base joystick condition has
    // not been met.
    if (action != nullptr && action->hasOnScreen()) return EPathProcessResult::Success;
    return AHoldJoystickToMoveTutorialStep::Execute();
}

const Building::BuildingId& BaseGoToHolderTutorialStep::Station() const {
    return Structures::LocationNavigator::BuildingChest;
}

EPathProcessResult BaseGoToHolderTutorialStep::Execute() {
    if (IsBackpackCrafted(_statistics)) return EPathProcessResult::Success;
    // An open chest proves that the player has arrived, so the walk ends without asking the base
    // step.
    if (IsChestOpen(_dudero, _navigator)) return EPathProcessResult::Success;
    return AGotoBuildingTutorialStep::Execute();
}

const Building::BuildingId& BaseOpenHolderTutorialStep::Target() const {
    return Structures::LocationNavigator::BuildingChest;
}

EPathProcessResult BaseOpenHolderTutorialStep::Execute() {
    if (IsBackpackCrafted(_statistics)) return EPathProcessResult::Success;
    if (IsChestOpen(_dudero, _navigator)) return EPathProcessResult::Success;
    return AOpenBuildingStationTutorialStep::Execute();
}

void BaseHolderPickUpAllTutorialStep::Enter() { ::Ecs::Tutorial::Base::PathTo(_dudero, TakeAllButton); }

void BaseHolderPickUpAllTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseHolderPickUpAllTutorialStep::Execute() {
    if (IsBackpackCrafted(_statistics)) return EPathProcessResult::Success;
    const StructureEntity* chest = _navigator.GetFirstBuildingStructure(Structures::LocationNavigator::BuildingChest);
    if (chest == nullptr || !chest->hasId()) return EPathProcessResult::InProgress;
    // A chest without a container has nothing to be emptied of yet.
    StorekeeperEntity* container = OwnedContainer(_storekeeper, *chest);
    if (container == nullptr) return EPathProcessResult::InProgress;
    // What counts is an empty container, not a press of the button, so taking the items one by one
    // also completes the step. This test comes before the HUD check below: with the chest empty
    // and the HUD active the result is Success, not Failed.
    if (_containers.IsEmpty(container->container().Id)) {
        _windows.OpenWindow<::Ui::Hud::HudWindow>(Tarvesk::Windows::EOpenWindowType::Default);
        return EPathProcessResult::Success;
    }
    DuderoEntity* menu = Extensions::Find(_dudero, _contextMenu.PanelName.Value());
    // While the context menu holds an item, the guidance points at the menu's own close button and
    // the step waits, without reaching the HUD check.
    if (menu != nullptr && menu->hasItemId() && menu->itemId().Id != ::Trade::ItemIdKeys::Empty &&
        menu->itemId().Id != ::Trade::ItemIdKeys::None) {
        ::Ecs::Tutorial::Base::PathTo(_dudero, menu->name().Value + ".CloseButton");
        return EPathProcessResult::InProgress;
    }
    // Brings the guidance back to the take-all button after the menu has drawn it away. A path
    // that already starts there is left alone, so it is not set again on every frame.
    if (!_dudero.hasUiPath() || _dudero.uiPath().Value.empty() || _dudero.uiPath().Value.front() != TakeAllButton)
        ::Ecs::Tutorial::Base::PathTo(_dudero, TakeAllButton);
    const DuderoEntity* hud = Extensions::Find(_dudero, Duderos::Tutorial::DuderoUiElements::Hud);
    // An active HUD while items remain is reported as Failed; with the HUD missing or inactive the
    // step keeps waiting.
    return hud != nullptr && hud->isActive() ? EPathProcessResult::Failed : EPathProcessResult::InProgress;
}

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

void BaseGiveFreeReviveKitTutorialStep::Enter() {
    // The counter makes the gift a one-time event: at 0 the kit is added and the count raised, and
    // from 1 on entering the step does nothing.
    if (_statistics.GetEntry(GivenKey).Count > 0) return;
    StorageEntity& kit = _stash.Add(::Trade::ItemIdKeys::ReviveKit, Quantity);
    kit.isClaimable(false);
    kit.isNew(false);
    kit.isHighlight(false);
    _statistics.IncrementValue(GivenKey, 1.0);
}

} // namespace Ecs::Duderos::Tutorial
