/*
 * Builds one shared entry per active item blueprint and narrows those entries in steps for the
 * grid. The provider model fills Blueprints, FilterShownBlueprints copies the ones visible by
 * drawing into ShownBlueprints, and OnFilter copies one item type of those into Filtered. The
 * lists hold pointers to the same entries, so a flag refreshed through one list shows in the
 * others. The panel model turns a filter button's index into an item type and writes the selection
 * to the presenters. ShownBlueprints has to be filled before a filter or Open can find anything.
 */
#include "ui/stations/BlueprintsPanelModels.h"

#include "character/entities/UmpireContextExtension.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "items/storekeeper/ItemServices.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <algorithm>

namespace Stations::Ui {

using ::Zelk::Storekeeper::EItemType;

namespace {

// The first set in list order that holds the item wins, so an item in two sets gets the earlier
// one. Null sets are skipped, and a missing list means no set.
std::optional<::Storekeeper::BonusSetId> BonusSetOf(const ::Storekeeper::BonusSetData& sets,
                                                    const ::Zelk::Storekeeper::ItemId& item) {
    if (sets.List == nullptr) return std::nullopt;
    for (const auto& set : *sets.List) {
        if (set != nullptr && std::find(set->Items.begin(), set->Items.end(), item) != set->Items.end()) return set->Id;
    }
    return std::nullopt;
}

} // namespace

BlueprintsProviderModel::BlueprintsProviderModel(const BlueprintsProviderModelNeeds& needs,
                                                 ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {
    const SharedEntity* player = _shared.playerEntity();
    // The level comes from the saved character here, and Refresh later asks the umpire context
    // instead. Without a player entity or a saved character it is 0, so a blueprint that requires
    // level 1 starts unavailable.
    const std::int32_t savedLevel = player != nullptr && player->hasSaveCharacter() ? player->saveCharacter().Level : 0;
    BlueprintElements all;
    for (const ::Blueprints::BlueprintRef& blueprint : _blueprints.All()) {
        if (blueprint == nullptr || !blueprint->IsActive ||
            blueprint->BlueprintType != ::Blueprints::EBlueprintType::Item)
            continue;
        const bool learnt = _drawings.IsDrawingNullOrLearnt(blueprint->Id);
        auto entry = std::make_shared<BlueprintElement>();
        entry->Blueprint = blueprint;
        entry->IsAvailable = savedLevel >= blueprint->RequiredLevel() && learnt;
        entry->IsNew = IsNew(blueprint->Id);
        // A missing drawing takes precedence over a low level: at saved level 3, a level 5
        // blueprint with an unlearnt drawing gets Drawing, and Level once the drawing is learnt.
        // The value means something only while IsAvailable is false.
        entry->UnavailableType = learnt ? EBlueprintUnavailableType::Level : EBlueprintUnavailableType::Drawing;
        const ::Zelk::Storekeeper::ItemId& result = blueprint->DefaultResult().Item;
        // A result the item database lacks is typed Trash, so it appears under the "all" filter
        // and under none of the typed buttons.
        entry->Type = _items.Has(result) ? _items.Get(result).Type : EItemType::Trash;
        entry->BonusSetTag = BonusSetOf(_bonusSets, result);
        all.push_back(std::move(entry));
    }
    // Filtered takes a copy of the pointers first, because the next line moves the list away.
    _provider.Filtered.Value(all);
    _provider.Blueprints.Value(std::move(all));
    _provider.GetFiltered.Subscribe(Dudero::Delegate<BlueprintElementPtr(const std::int32_t&)>::Of(
        *this, [this](const std::int32_t& index) { return OnGetFiltered(index); }));
    _provider.RefreshFiltered.Subscribe(Dudero::Delegate<void(const std::int32_t&)>::Of(
        *this, [this](const std::int32_t& index) { OnRefreshFiltered(index); }));
    _provider.FilterShownBlueprints.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { FilterShownBlueprints(); }));
}

// Only the Opened state counts as new; a blueprint without a state, or with another one, does not.
bool BlueprintsProviderModel::IsNew(const ::Blueprints::BlueprintId& id) {
    SharedEntity* opened = _shared.openedBlueprintsEntity();
    if (opened == nullptr) return false;
    const auto* state = opened->openedBlueprints().Dictionary.Find(id);
    return state != nullptr && *state == Ecs::Shared::EOpenedState::Opened;
}

// Filtered is left as it was, so a filter has to run afterwards for the grid's list to follow.
void BlueprintsProviderModel::FilterShownBlueprints() {
    BlueprintElements shown;
    for (const BlueprintElementPtr& entry : _provider.Blueprints.Value())
        if (_drawings.IsVisibleByDrawing(entry->Blueprint->Id)) shown.push_back(entry);
    _provider.ShownBlueprints.Value(std::move(shown));
}

void BlueprintsProviderModel::OnFilter(EItemType type) {
    BlueprintElements filtered;
    // Trash doubles as "no filter". With shown entries Weapon, Tool, Weapon, the type Weapon keeps
    // the first and third, while Trash keeps all three.
    for (const BlueprintElementPtr& entry : _provider.ShownBlueprints.Value())
        if (type == EItemType::Trash || entry->Type == type) filtered.push_back(entry);
    _provider.Filtered.Value(std::move(filtered));
}

BlueprintElementPtr BlueprintsProviderModel::OnGetFiltered(std::int32_t index) {
    const BlueprintElements& filtered = _provider.Filtered.Value();
    if (index < 0 || static_cast<std::size_t>(index) >= filtered.size()) return nullptr;
    const BlueprintElementPtr& entry = filtered[static_cast<std::size_t>(index)];
    // The flags are brought up to date at the moment of the request, so changes in level, drawings
    // or selection since the last one are picked up here.
    Refresh(*entry);
    return entry;
}

// Asked for its refresh of the element; the entry is not needed here.
void BlueprintsProviderModel::OnRefreshFiltered(std::int32_t index) { (void)OnGetFiltered(index); }

void BlueprintsProviderModel::Refresh(BlueprintElement& entry) {
    const ::Blueprints::Blueprint& blueprint = *entry.Blueprint;
    const bool level =
        ::Ecs::Umpire::UmpireContextExtension::HasPlayerSufficientLevel(_umpire, blueprint.RequiredLevel());
    const bool learnt = _drawings.IsDrawingNullOrLearnt(blueprint.Id);
    entry.IsAvailable = level && learnt;
    entry.IsNew = IsNew(blueprint.Id);
    // An available entry keeps its old reason, so read UnavailableType only together with
    // IsAvailable.
    if (!entry.IsAvailable)
        entry.UnavailableType = learnt ? EBlueprintUnavailableType::Level : EBlueprintUnavailableType::Drawing;
    const BlueprintElementPtr& selected = _panel.Selected.Value();
    // Compared by blueprint id and not by pointer, so another entry object for the same blueprint
    // would count as selected too.
    entry.IsSelected = selected != nullptr && selected->Blueprint->Id == blueprint.Id;
    entry.RequiredDrawingId = _drawings.FindRequiredDrawing(blueprint.Id);
}

void BlueprintsProviderModel::OnSelected(const BlueprintElementPtr& selected) {
    // Clearing comes first because the selected entry may itself be in this list; the other way
    // round its flag would be lost. A null selection just clears the shown entries.
    for (const BlueprintElementPtr& entry : _provider.ShownBlueprints.Value()) entry->IsSelected = false;
    if (selected != nullptr) selected->IsSelected = true;
}

// The two tables run in parallel: button i filters by type i, so "FilterIcon.Tools" at index 3
// goes with Tool. Reordering or adding a filter means changing both.
BlueprintsPanelModel::BlueprintsPanelModel(const BlueprintsPanelModelNeeds& needs)
    : Keeps(needs), _filters{{"Ui.Buttons.Filter.All", true},
                             {"FilterIcon.Weapons", false},
                             {"FilterIcon.Equipment", false},
                             {"FilterIcon.Tools", false},
                             {"FilterIcon.Survival", false}},
      _filterTypes{EItemType::Trash, EItemType::Weapon, EItemType::Cloth, EItemType::Tool, EItemType::Consumable} {}

void BlueprintsPanelModel::Activate() {
    // The shown list is rebuilt before the filter is set, since filtering starts from that list
    // and not from all the entries.
    _provider.FilterShownBlueprints.Fire();
    _filter.OnChange.Value([this](std::int32_t index) { OnFilter(index); });
    _filter.Filters.Value(_filters);
    OnFilter(0);
    // A selection made earlier survives a new showing. With nothing selected and an empty list,
    // the selection stays null.
    if (_blueprints.Selected.Value() == nullptr && !_provider.Filtered.Value().empty())
        Select(_provider.Filtered.Value().front());
}

void BlueprintsPanelModel::OnFilter(std::int32_t index) {
    // A button past the table is a wiring fault of the filter panel: the filter stays.
    if (index < 0 || static_cast<std::size_t>(index) >= _filterTypes.size()) return;
    // The filter panel gets the button's index and the provider gets the item type: index 1 writes
    // 1 here and Weapon below.
    _filter.Selected.Value(index);
    _provider.Filter.Value(_filterTypes[static_cast<std::size_t>(index)]);
}

// The craft blueprint is written first, so whatever reacts to Selected already finds it in place.
void BlueprintsPanelModel::Select(const BlueprintElementPtr& entry) {
    _craft.Blueprint.Value(entry);
    _blueprints.Selected.Value(entry);
}

void BlueprintsPanelModel::OnSelected(const BlueprintElementPtr& entry) { _craft.Blueprint.Value(entry); }

void BlueprintsPanelModel::Open(const ::Blueprints::BlueprintId& id) {
    for (const BlueprintElementPtr& entry : _provider.ShownBlueprints.Value()) {
        if (entry->Blueprint->Id != id) continue;
        // The filter is reset only after a match, so an unknown id leaves both filter and
        // selection alone. Going back to "all" keeps the entry from being hidden by another type's
        // filter.
        OnFilter(0);
        Select(entry);
        return;
    }
}

} // namespace Stations::Ui
