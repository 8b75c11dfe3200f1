/*
 * Lets the player put together a wish list in the queue's slots and turn it into searches. Slots
 * read as the wished searches, then the one offer, then free places; Draw and OnClick follow the
 * same order, so a tapped index means what was drawn there. The wishes live on the station, the
 * offer only in this object. Changes mark the state dirty, and the next Refresh draws them.
 */
#include "ui/stations/ScoutSearchChoiceState.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "world/stations/scout/ScoutStation.h"

#include <memory>
#include <vector>

namespace Stations::Ui {

namespace {

using Wishes = std::vector<::Blueprints::BlueprintId>;

// The shared empty list gives the reference something lasting to point at. Otherwise it points
// into the station's own list, so it must not be used after ReplaceWishList.
const Wishes& WishesOf(const StructureEntity& station) {
    static const Wishes none;
    return station.hasWishList() && station.wishList().List ? *station.wishList().List : none;
}

// The item the blueprint finds, as the icon's name; empty when the scout has no such blueprint.
std::string FoundItem(const StructureEntity& station, const ::Blueprints::BlueprintId& id) {
    if (!station.hasBlueprints()) return {};
    const ::Blueprints::BlueprintRef blueprint = station.blueprints().FindById(id);
    if (!blueprint || blueprint->Levels.empty() || blueprint->Levels.front().Result.empty()) return {};
    return blueprint->DefaultResult().Item.Value();
}

} // namespace

void ScoutSearchChoiceState::SetStation(StructureEntity* station, ScoutStationQueuePanel& queue,
                                        ScoutStationPanelView&) {
    _station.Reset(station);
    _queue = &queue;
    _dirty = true;
}

void ScoutSearchChoiceState::Clear() {
    _station.Reset();
    _queue = nullptr;
    _offered.reset();
}

// A queue that is absent, has no list or has an empty one counts as no search. Once it holds an
// element this turns false, and the panel's Tick leaves the state.
bool ScoutSearchChoiceState::IsActual() const {
    const StructureEntity* station = _station.Get();
    if (station == nullptr || !station->isBuilt() || !station->hasBlueprints() || !station->hasWishList()) return false;
    return !station->hasBlueprintQueue() || !station->blueprintQueue().Queue ||
           station->blueprintQueue().Queue->empty();
}

void ScoutSearchChoiceState::OnSelect(ItemsEntity& item) {
    StructureEntity* station = _station.Get();
    if (station == nullptr || !item.hasItemId()) return;
    const ::Blueprints::BlueprintRef blueprint = station->blueprints().FindByResult(item.itemId().Id);
    // An item the dog cannot look for offers nothing, and takes back what an earlier pick offered.
    if (blueprint)
        _offered = blueprint->Id;
    else
        _offered.reset();
    _dirty = true;
}

void ScoutSearchChoiceState::OnClick(std::int32_t index) {
    StructureEntity* station = _station.Get();
    if (station == nullptr || _queue == nullptr || index < 0) return;
    auto wishes = std::make_shared<Wishes>(WishesOf(*station));
    const auto at = static_cast<std::size_t>(index);
    // With two wishes, an offer and four slots, a tap on 0 or 1 removes that wish, 2 adds the
    // offer and 3 does nothing. With four wishes the offer has no slot, as 4 is not below 4.
    if (at < wishes->size()) {
        wishes->erase(wishes->begin() + static_cast<std::ptrdiff_t>(at));
    } else if (at == wishes->size() && _offered && at < static_cast<std::size_t>(_queue->GetSlotsCount())) {
        wishes->push_back(*_offered);
        // An offer left standing would be drawn a second time in the slot after the new wish.
        _offered.reset();
    } else {
        return;
    }
    station->ReplaceWishList(std::move(wishes));
    _dirty = true;
}

void ScoutSearchChoiceState::OnAccept() {
    StructureEntity* station = _station.Get();
    if (station == nullptr) return;
    const Wishes& wished = WishesOf(*station);
    if (wished.empty()) return;
    // A search the queue has no room for stays wished, so nothing the player chose is lost.
    auto left = std::make_shared<Wishes>();
    for (const ::Blueprints::BlueprintId& id : wished)
        if (_craft.Craft(*station, id) != ::Blueprints::ECanProduce::Success) left->push_back(id);
    // The loop walks the station's own list, so the replacement waits until it has ended. With
    // wishes A, B and C and only B refused, B alone remains.
    station->ReplaceWishList(std::move(left));
    _dirty = true;
}

void ScoutSearchChoiceState::Enter() {
    _dirty = true;
    Draw();
}

void ScoutSearchChoiceState::Refresh(bool force) {
    if (force || _dirty) Draw();
}

void ScoutSearchChoiceState::Exit() { _offered.reset(); }

void ScoutSearchChoiceState::Draw() {
    _dirty = false;
    const StructureEntity* station = _station.Get();
    if (station == nullptr || _queue == nullptr) return;
    const Wishes& wished = WishesOf(*station);
    const std::int32_t slots = _queue->GetSlotsCount();
    for (std::int32_t i = 0; i < slots; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at < wished.size()) {
            // Each slot's edit is closed with Apply, because SetSlot throws while another is open.
            _queue->SetSlot(i, EScoutSlotState::Active).SetIcon(FoundItem(*station, wished[at])).Apply();
        } else if (at == wished.size() && _offered) {
            _queue->SetSlot(i, EScoutSlotState::SelectedToAdd).SetIcon(FoundItem(*station, *_offered)).Apply();
        } else {
            _queue->SetSlot(i, EScoutSlotState::Available).Apply();
        }
    }
}

} // namespace Stations::Ui
