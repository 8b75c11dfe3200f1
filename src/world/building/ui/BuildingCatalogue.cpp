/*
 * Turns the building catalogue into rows, and taps into pieces on the site. A tab change filters
 * the entries into the presenter's Filtered list, a change there makes the builder write one row
 * per entry, and a tap sets Selected, whose change cancels the current edit and creates the chosen
 * piece. These steps meet through BuildingListPresenter and its listeners rather than by direct
 * calls. Rows are copied out, altered and assigned back whole; the builder then fires the event
 * that tells the list how much to redraw.
 */
#include "world/building/ui/BuildingCatalogue.h"

#include "character/Character.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Time.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/ILocalization.h"
#include "ui/hud/keys/EOpenedState.h"
#include "world/building/keys/EBuildingVisibility.h"
#include "world/building/keys/EBuildingWallRepresentationMode.h"
#include "world/building/keys/EMountType.h"
#include "world/building/placement/BuildingFactory.h"
#include "world/building/placement/BuildingModeModel.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/ui/BuildingAmountController.h"
#include "world/building/ui/BuildingVisibleController.h"

#include <algorithm>

namespace Ecs::Building::Ui {

namespace {

::Trade::TradeItemId TradeItemOf(const BuildingId& id) { return ::Trade::TradeItemId(id.Value()); }

} // namespace

// The result points into database.Buildings, so it holds only while the database lives and that
// vector is not changed. Orders 2, 1, 2 for A, B, C give B, A, C.
std::vector<const BuildingItemEntry*> SortedCatalogue(const BuildingsDatabaseAsset& database) {
    std::vector<const BuildingItemEntry*> all;
    all.reserve(database.Buildings.size());
    for (const BuildingItemEntry& entry : database.Buildings) all.push_back(&entry);
    std::stable_sort(all.begin(), all.end(),
                     [](const BuildingItemEntry* a, const BuildingItemEntry* b) { return a->Order < b->Order; });
    return all;
}

// --- rows ---

void BuildingConstructionItemsDataBuilder::OnFilteredChanged(const std::vector<const BuildingItemEntry*>& entries,
                                                             const BuildingClickHandler& handler) {
    UmpireEntity* player = _umpire.playerEntity();
    // Without a player the previous rows stay and no refresh is fired.
    if (player == nullptr) return;
    // A player without a character counts as level 0, which locks every entry that requires level
    // 1 or more.
    const std::int32_t level =
        player->hasCharacter() && player->character().Reference ? player->character().Reference->Level : 0;
    std::vector<BuildingItem> rows;
    rows.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const BuildingItemEntry& entry = *entries[i];
        BuildingItem row;
        row.Entry = &entry;
        // The index is the position in the filtered entries, and the button keeps it as its own
        // index.
        row.Index = static_cast<std::int32_t>(i);
        row.IconId = _visible.GetVisible(entry).IconId;
        auto [blocked, reason] = GetBlockReason(entry, level);
        row.IsBlock = blocked;
        row.BlockReason = std::move(reason);
        SetItemNotification(row);
        row.HasUpgrade = false;
        row.BuildingsCount = {CountBuildings(entry.Id), _amount.MaxCount(entry.Id)};
        row.Callback = handler;
        rows.push_back(std::move(row));
    }
    // The rows go in before the event, because the list reads its count and rows back from the
    // presenter while it refreshes.
    _presenter.BuildingItems.Value(std::move(rows));
    _presenter.FullRefresh.Fire();
}

std::pair<bool, std::string> BuildingConstructionItemsDataBuilder::GetBlockReason(const BuildingItemEntry& entry,
                                                                                  std::int32_t level) const {
    // The level is tested before the quest, so an entry failing both shows the level reason. At
    // level 3 with 5 required, the reason is the localized level word followed by " 5".
    if (level < entry.RequiredLevel)
        return {true, _localization.Find(LevelKey).Str() + " " + std::to_string(entry.RequiredLevel)};
    // An entry that names no quest is open once the level fits; otherwise one recorded completion
    // is enough.
    if (entry.RequiredQuest.Value().empty() ||
        _statistics.GetEntry("Quest.Complete." + entry.RequiredQuest.Value()).Count > 0)
        return {false, std::string{}};
    return {true, _localization.Find(TaskKey).Str()};
}

// The new mark needs an Opened state for the id. An id missing from the dictionary, or one already
// Viewed, gets none, while the inventory count is set in either case.
void BuildingConstructionItemsDataBuilder::SetItemNotification(BuildingItem& row) const {
    SharedContext& shared = _shared.Context();
    bool opened = false;
    if (shared.hasOpenedBuildings()) {
        const auto* state = shared.openedBuildings().Dictionary.Find(row.Entry->Id);
        opened = state != nullptr && *state == ::Ecs::Shared::EOpenedState::Opened;
    }
    row.SetNotification(opened, GetItemQuantity(row.Entry->Id));
}

std::int32_t BuildingConstructionItemsDataBuilder::CountBuildings(const BuildingId& id) const {
    std::int32_t count = 0;
    // With two placed pieces, one destroyed and one new under the cursor, this gives 2. A cursor
    // piece with a snapshot was placed before its edit began, so it still counts.
    for (const BuildingEntity* piece : GetEntitiesWithBuildingId(_building, id))
        if (!piece->isDestroyed() && (!piece->hasCursor() || piece->hasSnapshot())) ++count;
    return count;
}

std::int32_t BuildingConstructionItemsDataBuilder::GetItemQuantity(const BuildingId& id) const {
    return _trade.Count(TradeItemOf(id));
}

void BuildingConstructionItemsDataBuilder::RefreshCounters() {
    std::vector<BuildingItem> rows = _presenter.BuildingItems.Value();
    for (BuildingItem& row : rows) {
        row.BuildingsCount = {CountBuildings(row.Entry->Id), _amount.MaxCount(row.Entry->Id)};
        row.SetNotification(false, GetItemQuantity(row.Entry->Id));
    }
    _presenter.BuildingItems.Value(std::move(rows));
    // The lighter event suffices here, since only counts and notifications changed; icons, locks
    // and handlers stay as they were.
    _presenter.UpdateActiveElements.Fire();
}

bool BuildingConstructionItemsDataBuilder::RefreshAndCheckIsSameSelection(const BuildingItemEntry& entry) {
    std::vector<BuildingItem> rows = _presenter.BuildingItems.Value();
    // This search has to finish before the next loop alters the flags, or the entry would be found
    // selected every time. On true the rows are left untouched.
    for (const BuildingItem& row : rows)
        if (row.Entry->Id == entry.Id && row.IsSelected) return true;
    for (BuildingItem& row : rows) row.IsSelected = row.Entry->Id == entry.Id;
    _presenter.BuildingItems.Value(std::move(rows));
    _presenter.UpdateActiveElements.Fire();
    return false;
}

void BuildingConstructionItemsDataBuilder::ClearSelection() {
    std::vector<BuildingItem> rows = _presenter.BuildingItems.Value();
    for (BuildingItem& row : rows) row.IsSelected = false;
    _presenter.BuildingItems.Value(std::move(rows));
    _presenter.UpdateActiveElements.Fire();
}

// --- the panel's model ---

BuildingConstructionPanelModel::BuildingConstructionPanelModel(const BuildingConstructionPanelModelNeeds& needs)
    : Keeps(needs), _onBuildingClicked([this](DuderoEntity& element) { OnBuildingClicked(element); }) {}

void BuildingConstructionPanelModel::Play(const char* sound) {
    Ecs::Sound::SoundContextExtensions::Play(_sound.Context(), ::Audio::SoundId(sound), Ecs::Sound::ESoundType::Sound,
                                             0.0f);
}

// Filtered is assigned before Selected is cleared: the first rebuilds the rows, the second cancels
// the current edit and clears the selection on those new rows.
void BuildingConstructionPanelModel::OnFilterChanged(EBuildingType type) {
    SetRepresentation(_building, type);
    // Hidden pieces the player owns come first, the last found first.
    std::vector<const BuildingItemEntry*> owned;
    std::vector<const BuildingItemEntry*> visible;
    for (const BuildingItemEntry* entry : _presenter.All.Value()) {
        if (entry->Type != type) continue;
        // Visible entries are listed whether owned or not, hidden ones only while the trade
        // inventory has them; other visibilities are left out.
        if (entry->Visibility == EBuildingVisibility::Visible)
            visible.push_back(entry);
        else if (entry->Visibility == EBuildingVisibility::Hidden && _trade.Has(TradeItemOf(entry->Id)))
            owned.push_back(entry);
    }
    // Owned A, B and visible C, D come out as B, A, C, D.
    std::vector<const BuildingItemEntry*> filtered(owned.rbegin(), owned.rend());
    filtered.insert(filtered.end(), visible.begin(), visible.end());
    _presenter.Filtered.Value(std::move(filtered));
    _presenter.Selected.Value(nullptr);
    Play(ListSound);
}

void BuildingConstructionPanelModel::OnFilteredChanged(const std::vector<const BuildingItemEntry*>& entries) {
    _builder.OnFilteredChanged(entries, _onBuildingClicked);
}

void BuildingConstructionPanelModel::OnSelectedChanged(const BuildingItemEntry* entry) {
    // The edit in progress is cancelled for a null entry too, so dropping the selection also ends
    // the edit.
    _mode.ForceCancel(true);
    if (entry == nullptr) {
        _builder.ClearSelection();
        return;
    }
    // Choosing the selected entry again works as a toggle. Assigning null calls the listeners once
    // more, and that nested call clears the rows.
    if (_builder.RefreshAndCheckIsSameSelection(*entry)) {
        _presenter.Selected.Value(nullptr);
        return;
    }
    if (!_amount.CanCreate(entry->Id)) return;
    BuildingEntity& piece = _factory.CreateAtSite(entry->Id);
    if (_building.hasBuildingRepresentationMode()) {
        // Walls are drawn whole for wall-mounted pieces and structures and cropped for the rest. A
        // piece lacking either component counts as not being of that kind.
        const bool wallMounted = piece.hasMountType() && piece.mountType().Value == EMountType::Wall;
        const bool structure = piece.hasBuildingType() && piece.buildingType().Value == EBuildingType::Structure;
        // The list is copied out because the component holding it is about to be replaced, and it
        // must carry over unchanged.
        auto representations = _building.buildingRepresentationMode().Representations;
        _building.ReplaceBuildingRepresentationMode(
            std::move(representations), !wallMounted && !structure ? EBuildingWallRepresentationMode::Cropped
                                                                   : EBuildingWallRepresentationMode::Normal);
    }
    Play(CreateSound);
}

void BuildingConstructionPanelModel::OnBuildingClicked(DuderoEntity& element) {
    const double now = _time.RealtimeSinceStartup();
    // A negative _timeout means no tap yet, so the first one passes. After a tap at 5.00 s, one at
    // 5.05 s is dropped without moving the mark, and one at 5.12 s is accepted.
    if (_timeout >= 0.0 && now - _timeout < static_cast<double>(TapInterval)) return;
    _timeout = now;
    const BuildingId id = element.hasBuildingId() ? element.buildingId().Value : BuildingId{};
    SharedContext& shared = _shared.Context();
    // Recording the id as Viewed keeps the new mark from returning when the rows are next built.
    if (shared.hasOpenedBuildings()) shared.openedBuildings().Dictionary.Set(id, ::Ecs::Shared::EOpenedState::Viewed);
    const std::int32_t counter = element.hasNotification() ? element.notification().Counter : 0;
    {
        // The changed rows are assigned back before Selected is, because its listeners read and
        // rewrite the same list.
        std::vector<BuildingItem> rows = _presenter.BuildingItems.Value();
        for (BuildingItem& row : rows)
            if (row.Entry->Id == id) row.SetNotification(false, counter);
        _presenter.BuildingItems.Value(std::move(rows));
    }
    const auto& filtered = _presenter.Filtered.Value();
    const auto found = std::find_if(filtered.begin(), filtered.end(),
                                    [&id](const BuildingItemEntry* entry) { return entry->Id == id; });
    if (found == filtered.end()) throw Platform::Exception("Can't select building with id " + id.Value());
    const BuildingItemEntry* entry = *found;
    // This is compared before the assignment below, which would otherwise make every tap look like
    // a repeat.
    const bool same = _presenter.Selected.Value() == entry;
    _presenter.Selected.Value(same ? nullptr : entry);
    // The rows are fetched afresh, since the listeners of Selected may have replaced them; reusing
    // an older copy would undo their changes.
    std::vector<BuildingItem> rows = _presenter.BuildingItems.Value();
    for (BuildingItem& row : rows)
        if (row.Entry->Id == id) row.IsSelected = !same;
    _presenter.BuildingItems.Value(std::move(rows));
}

void BuildingConstructionPanelModel::RefreshCounters() { _builder.RefreshCounters(); }

} // namespace Ecs::Building::Ui
