/*
 * Tracks a scout search from putting an item into a slot to having the search queued, judging
 * progress by the scout's wish list, its blueprint queue and the panel's elements. The add step
 * picks a slot name in Enter and holds it until Exit; its Execute asks the wish list, then that
 * slot's state, then the selection of the item's inventory cell, and the first clear answer
 * decides. The accept step keeps no state and reads window, queue and wish list anew each time.
 * Elements are found by name, so the strings built here must match the names the panel uses.
 */
#include "progression/tutorial/families/ScoutTutorialSteps.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "progression/tutorial/families/StationStepQueries.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/stations/ScoutStationPanel.h"
#include "world/stations/model/Blueprint.h"
#include "world/structures/plan/LocationNavigator.h"

#include <span>

namespace Ecs::Duderos::Tutorial {

namespace {

using Extensions = DuderoContextExtensions;
using Stations::Ui::EScoutSlotState;
using Zelk::Storekeeper::ItemId;

const std::string ScoutWindow = "Root.Scout";

// The scout slot behind the element; null when the element is missing or is no scout slot.
const Stations::Ui::ScoutSlotElementBehaviour* SlotOf(DuderoContext& dudero, const std::string& name) {
    const DuderoEntity* element = Extensions::Find(dudero, name);
    if (element == nullptr || !element->hasUiElement()) return nullptr;
    return dynamic_cast<const Stations::Ui::ScoutSlotElementBehaviour*>(element->uiElement().Reference.Get());
}

// Whether the scout has a blueprint of that id whose main result is the item.
bool GivesItem(const StructureEntity& scout, const Blueprints::BlueprintId& id, const ItemId& item) {
    if (!scout.hasBlueprints()) return false;
    const Blueprints::BlueprintRef blueprint = scout.blueprints().FindById(id);
    // A missing blueprint, one without levels and one whose first level lists no result all count
    // as not giving the item, and DefaultResult is not called on them.
    if (!blueprint || blueprint->Levels.empty() || blueprint->Levels.front().Result.empty()) return false;
    return blueprint->DefaultResult().Item == item;
}

bool IsEmpty(const auto& list) { return !list || list->empty(); }

} // namespace

namespace Quest5 {

std::optional<std::string> ABasePressAddInScoutStationTutorialStep::SearchAvailableSlot() const {
    // Slots are tried from 0 upward, so with slots 1 and 3 both chosen for adding, the name ending
    // in 1 is returned.
    for (std::int32_t i = 0; i < SearchSlotCount; ++i) {
        std::string name = SearchSlot + std::to_string(i);
        const auto* slot = SlotOf(_dudero, name);
        if (slot != nullptr && slot->State() == EScoutSlotState::SelectedToAdd) return name;
    }
    return std::nullopt;
}

std::vector<std::string> ABasePressAddInScoutStationTutorialStep::PointsAt() const {
    std::vector<std::string> slots;
    slots.reserve(SearchSlotCount);
    for (std::int32_t i = 0; i < SearchSlotCount; ++i) slots.push_back(SearchSlot + std::to_string(i));
    return slots;
}

std::string ABasePressAddInScoutStationTutorialStep::CellName(Storekeeper::EContainerType type, std::int32_t index) {
    std::string number = std::to_string(index);
    // Single digits are padded to two places: index 3 gives Cell03 and index 12 gives Cell12. A
    // negative index is left unpadded.
    if (index >= 0 && index < 10) number.insert(0, 1, '0');
    return "Root.Scout.InventoryPanel." + Storekeeper::ToString(type) + ".Cell" + number;
}

DuderoEntity* ABasePressAddInScoutStationTutorialStep::GetCell(Storekeeper::EContainerType type,
                                                               std::int32_t index) const {
    return Extensions::Find(_dudero, CellName(type, index));
}

DuderoEntity* ABasePressAddInScoutStationTutorialStep::FindItem(const StorekeeperEntity* container,
                                                                const ItemId& item) const {
    if (container == nullptr || !container->hasContainerType()) return nullptr;
    // The first visible cell holding the item settles the result. If the panel has no element for
    // that cell, null is returned and later cells are not tried.
    for (const Zelk::Storekeeper::CellPtr& cell : Zelk::Storekeeper::ContainerCells::Visible(*container))
        if (cell && !cell->IsEmpty() && cell->Contains(item))
            return GetCell(container->containerType().Value, cell->Index());
    return nullptr;
}

std::optional<std::size_t> ABasePressAddInScoutStationTutorialStep::CountWished(bool& itemWished) {
    // Cleared first so that the early return below also leaves a definite false.
    itemWished = false;
    const StructureEntity* scout = _navigator.GetFirstBuildingStructure(Scout());
    // This returns nullopt rather than zero because the two differ for the caller: with an empty
    // Items, a count of zero would equal its size and pass the step, while nullopt skips the wish
    // list checks.
    if (scout == nullptr || !scout->hasWishList()) return std::nullopt;
    static const std::vector<Blueprints::BlueprintId> none;
    const auto& wishes = scout->wishList().List ? *scout->wishList().List : none;
    std::size_t counted = 0;
    // Counts items, not wishes: the inner loop stops at the first blueprint giving the item, so
    // two wishes for the same item add one. If Items holds A, B and C and the wishes give A, A and
    // C, the count is 2.
    for (const ItemId& item : Items()) {
        bool wished = false;
        for (const Blueprints::BlueprintId& id : wishes) {
            if (GivesItem(*scout, id, item)) {
                wished = true;
                break;
            }
        }
        if (!wished) continue;
        ++counted;
        if (item == Item()) itemWished = true;
    }
    return counted;
}

void ABasePressAddInScoutStationTutorialStep::Enter() {
    // The slot is looked up here and not again in Execute, so a slot chosen later is not noticed
    // until the step is entered anew.
    _availableSlot = SearchAvailableSlot();
    if (_availableSlot) Extensions::ReplaceUiPath(_dudero, std::span<const std::string>(&*_availableSlot, 1));
}

void ABasePressAddInScoutStationTutorialStep::Exit() {
    _availableSlot.reset();
    Extensions::ResetUiPath(_dudero);
    Extensions::ResetArrow(_dudero);
}

EPathProcessResult ABasePressAddInScoutStationTutorialStep::Execute() {
    bool itemWished = false;
    if (const std::optional<std::size_t> counted = CountWished(itemWished)) {
        // With three entries in Items, a count of 3 passes and a count of 1 that includes Item
        // fails. A count of 1 without Item decides nothing, and the slot is asked next.
        if (*counted < Items().size() && itemWished) return EPathProcessResult::Failed;
        if (*counted == Items().size()) return EPathProcessResult::Success;
    }
    if (!_availableSlot) return EPathProcessResult::Failed;
    if (const auto* slot = SlotOf(_dudero, *_availableSlot)) {
        // SelectedToAdd means the slot still waits for its item, and Active passes the step. Any
        // other state, or a slot element that cannot be found, leaves the decision to the
        // inventory cell below.
        if (slot->State() == EScoutSlotState::SelectedToAdd) return EPathProcessResult::InProgress;
        if (slot->State() == EScoutSlotState::Active) return EPathProcessResult::Success;
    }
    const GameEntity* player = _game.playerEntity();
    // A player entity that is missing or has no id keeps the step waiting instead of failing it.
    if (player == nullptr || !player->hasId()) return EPathProcessResult::InProgress;
    const auto [pockets, backpack] =
        Storekeeper::StorekeeperContextExtension::GetPlayerInventory(_storekeeper, player->id().Value);
    const DuderoEntity* cell = FindItem(pockets, Item());
    // The backpack is searched only when the pockets yield no cell element.
    if (cell == nullptr) cell = FindItem(backpack, Item());
    if (cell == nullptr) return EPathProcessResult::InProgress;
    return cell->isSelected() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

} // namespace Quest5

// --- ABaseScoutAcceptTutorialStep ---

void ABaseScoutAcceptTutorialStep::Enter() {
    const std::string& button = AcceptButton();
    Extensions::ReplaceUiPath(_dudero, std::span<const std::string>(&button, 1));
}

void ABaseScoutAcceptTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult ABaseScoutAcceptTutorialStep::Execute() {
    const StructureEntity* scout = _navigator.GetFirstBuildingStructure(StationScout());
    // A null scout fails this test, so the dereferences after it need no check of their own.
    if (!StationStepQueries::IsWindowOpenFor(_dudero, ScoutWindow, scout)) return EPathProcessResult::Failed;
    const bool queued = StationStepQueries::HasQueuedCraft(*scout);
    const bool wished = scout->hasWishList() && !IsEmpty(scout->wishList().List);
    // Either one is enough to stay in the step. The queue outranks the wish list, so a queued
    // craft passes even while wishes remain.
    if (!queued && !wished) return EPathProcessResult::Failed;
    return queued ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

} // namespace Ecs::Duderos::Tutorial
