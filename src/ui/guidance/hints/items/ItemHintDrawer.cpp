/*
 * Fills the resource hint's view for one element and hands back the view's rectangle for a panel
 * to host. GetDrawer runs the whole drawing in a fixed order: the stations are gathered first,
 * then the texts and counts are set, then the locations and stations are joined, and the layouts
 * are rebuilt last. FindLocations and the station join share one string builder, so each result
 * has to reach its label before the next one starts. The scratch lists are emptied before
 * returning.
 */
#include "ui/guidance/hints/items/ItemHintDrawer.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "platform/core/Exception.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "ui/guidance/hints/items/ItemCounterController.h"
#include "world/stations/databases/StationsDatabase.h"

namespace Ui::ItemInformationPanel::Drawers {

namespace {

using Ecs::Duderos::EHintType;
using Ecs::Duderos::EUiType;
using Zelk::Storekeeper::ItemId;

// A label that is unset or already gone is skipped, so a view with missing parts still draws the
// rest.
void SetText(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::string text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(std::move(text));
}

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(active);
}

// The recipe that makes the item: the first, in order, whose station level yields it. A gap in the
// station's list makes nothing.
const ::Blueprints::Blueprint* IsProduce(const Stations::Station& station, const ItemId& item) {
    for (const ::Blueprints::BlueprintRef& blueprint : station.Blueprints) {
        // A blueprint is asked for its station entry only when it has at least one level.
        if (blueprint == nullptr || blueprint->Levels.empty()) continue;
        for (const ::Blueprints::RangeIngredient& result : blueprint->GetEntryForStation().Result)
            if (result.Item == item) return blueprint.get();
    }
    return nullptr;
}

} // namespace

ItemHintDrawer::ItemHintDrawer(const ItemHintDrawerNeeds& needs, MapContext& map)
    : Keeps(needs), _locations(map.GetGroup(
                        MapMatcher::AllOf({MapComponentsLookup::Location, MapComponentsLookup::RewardsExtended}))) {}

bool ItemHintDrawer::Accepts(const DuderoEntity& element) const {
    return element.hasUiType() && element.uiType().Value == EUiType::Hint && element.hasHintType() &&
           element.hintType().Type == EHintType::ResourceInfo;
}

Platform::Ui::RectTransform* ItemHintDrawer::GetDrawer(const DuderoEntity& element) {
    // Checked before the view, so an element without an item gives null even while the view is not
    // loaded, instead of throwing.
    if (!element.hasItemId() || !element.itemId().Id.HasValue()) return nullptr;
    auto* view = GetView<ItemHintDrawerView>();
    if (view == nullptr)
        throw Platform::Exception("[ItemHintDrawer] Asked for a hint before its view was loaded",
                                  "Load the hint window's panels before asking its drawers.");
    const ItemId item = element.itemId().Id;
    // Fills _stationTexts, which is joined further down; it leaves _builder alone.
    FindStation(item);

    SetText(view->ItemName, Text(item.Value(), "Name"));
    SetText(view->ItemDescription, Text(item.Value(), "Description"));
    // The world map has no player: nothing is carried there.
    const std::int32_t carried = _game.playerEntity() != nullptr ? _counter.InventoryCount(item) : 0;
    SetText(view->InventoryCounter, std::to_string(carried));
    SetText(view->CaseCounter, std::to_string(_counter.ChestCount(item)));
    SetText(view->MailBoxCounter, std::to_string(_counter.StorageCount(item)));

    // FindLocations leaves the joined names in _builder, so they must go to the label before the
    // builder is cleared for the stations.
    const bool found = FindLocations(item) > 0;
    SetText(view->ItemLocationPosition, found ? _builder : Text("Map.Location.None", ""));
    SetActive(view->ItemLocationNameContainer, found);

    _builder.clear();
    for (std::size_t i = 0; i < _stationTexts.size(); ++i) {
        if (i > 0) _builder += ", ";
        _builder += _stationTexts[i];
    }
    // The label gets a copy, which leaves _builder intact for the emptiness test that shows or
    // hides the container.
    SetText(view->StationName, _builder);
    SetActive(view->StationNameContainer, !_builder.empty());

    // The view is active at once; its show animation runs on by itself.
    Platform::Tasks::Task<> show = Show();
    SetAsLastSibling();
    _stationLevels.clear();
    _stationTexts.clear();
    _builder.clear();
    // Rebuilt only after the texts and the containers' visibility are settled, since both change
    // the size that the hosting panel reads from this body.
    for (const auto& layout : view->Layouts)
        if (Platform::Ui::RectTransform* live = layout.Get())
            Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*live);
    return view->Transform.Get();
}

// Works in two passes: the first pairs each matching station with its recipe's level, the second
// turns the pairs into texts. A station appears once at most, because IsProduce stops at its first
// matching recipe.
void ItemHintDrawer::FindStation(const ItemId& item) {
    _stationLevels.clear();
    _stationTexts.clear();
    for (const Stations::StationRef& station : _stations.Values()) {
        if (station == nullptr) continue;
        if (station->Type != Stations::EStationType::Manufacture && station->Type != Stations::EStationType::Unique)
            continue;
        if (const ::Blueprints::Blueprint* blueprint = IsProduce(*station, item))
            _stationLevels.emplace_back(station.get(), blueprint->StationLevel);
    }
    // Looked up once for all stations. A station named Forge at level 2 with the suffix "lvl"
    // reads "Forge 2lvl".
    const std::string level = Text("Ui.Share.Lvl", "");
    for (const auto& [station, stationLevel] : _stationLevels)
        _stationTexts.push_back(Zelk::Extensions::StringExtensions::FormatFrom(
            "{0} {1}{2}", Text(station->Id.Value(), "Name"), stationLevel, level));
}

std::size_t ItemHintDrawer::FindLocations(const ItemId& item) {
    _builder.clear();
    _mapEntities.clear();
    for (MapEntity* location : _locations) {
        // Tested before the location is looked at, so the walk ends as soon as three matches are
        // held; with five matching locations the last two are not named and the result is 3.
        if (_mapEntities.size() == MaxLocations) break;
        // The group admits only entities with both Location and RewardsExtended, so neither needs
        // a has-check here or in the join below.
        if (!location->rewardsExtended().Dictionary.Contains(item)) continue;
        _mapEntities.push_back(location);
    }
    for (std::size_t i = 0; i < _mapEntities.size(); ++i) {
        if (i > 0) _builder += ", ";
        // The location's name completes the localization key: one named Farm is looked up as
        // "Map.Farm".
        _builder += Text("Map." + _mapEntities[i]->location().Name.Value(), "");
    }
    // Taken before the list is cleared, as the caller decides from it whether to show the location
    // container.
    const std::size_t found = _mapEntities.size();
    _mapEntities.clear();
    return found;
}

// An empty key selects the lookup by domain alone, which is how full keys such as
// "Map.Location.None" are passed.
std::string ItemHintDrawer::Text(std::string_view domain, std::string_view key) const {
    return key.empty() ? _localization.Find(domain).Str() : _localization.Find(domain, key).Str();
}

} // namespace Ui::ItemInformationPanel::Drawers
