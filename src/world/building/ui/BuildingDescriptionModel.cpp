/*
 * Fills the presenter properties that describe the piece under the cursor, and reacts as that
 * piece comes or goes. The listener system at the end watches the Cursor component and the list's
 * selection, and calls Set or Clear on the model. Set reads the cursor's id and the building mode,
 * then takes FillCreate for a new piece or FillEdit for a placed one; both go through the same
 * Show helpers. Texts, flags and numbers reach the panel through the presenter, while the
 * ingredient cells and the recipes are driven directly.
 */
#include "world/building/ui/BuildingDescriptionModel.h"

#include "economy/store/IProduct.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Building/BuildingMatcher.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/stations/IngredientPanel.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/placement/IBuildingResourcesChecker.h"
#include "world/building/ui/BuildingCatalogue.h"
#include "world/building/ui/BuildingModePresenters.h"
#include "world/building/ui/BuildingRecipesPanel.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Building::Ui {

namespace {

// Copies the found text into a string of its own, so callers can join it with other parts.
std::string Localized(const ::Zelk::Localization::ILocalization& localization, const std::string& key) {
    return std::string(localization.Find(key).View());
}

// The panel has six cells: an entry with more is shown by its first six, so no cell past the sixth
// is ever read. Only the list of the description tells the fault, once a look.
std::vector<::Blueprints::Ingredient> ShownIngredients(const BuildingItemEntry& entry, bool tell) {
    std::vector<::Blueprints::Ingredient> shown = entry.Ingredients;
    if (shown.size() > BuildingDescriptionModel::MaxIngredients) {
        if (tell)
            D::Error("[BuildingDescriptionModel]", entry.Id.Value(), "has", std::to_string(shown.size()),
                     "ingredients; the panel shows the first",
                     std::to_string(BuildingDescriptionModel::MaxIngredients));
        shown.resize(BuildingDescriptionModel::MaxIngredients);
    }
    return shown;
}

} // namespace

void BuildingDescriptionModel::Set() {
    BuildingEntity* cursor = _building.cursorEntity();
    // Without a described piece nothing is written and the presenter keeps its last values; hiding
    // is left to Clear.
    if (cursor == nullptr || !cursor->hasBuildingId()) return;
    const BuildingId id = cursor->buildingId().Value;
    _presenter.BuildingId.Value(id);
    // Localization keys are derived from the id: a piece "Wall" gives "Wall.Name" and
    // "Wall.Description".
    _presenter.Caption.Value(id.Value() + ".Name");
    _presenter.Description.Value(id.Value() + ".Description");
    // The building id doubles as the trade item id; one piece held is enough.
    _presenter.HasBuildingInInventory.Value(_trade.Count(::Trade::TradeItemId(id.Value())) >= 1);
    // A missing mode counts as None, and whatever is not Create is described as a placed piece.
    const EBuildingMode mode = _building.hasBuildingMode() ? _building.buildingMode().Value : EBuildingMode::None;
    if (mode == EBuildingMode::Create) {
        FillCreate(id);
    } else {
        FillEdit(id);
    }
    // The values above are written on each call, but the animation is skipped while the same id
    // stays described. Clear resets _isSet, so the same id animates again after the panel was
    // cleared.
    if (_isSet && _current == id) return;
    _current = id;
    _isSet = true;
    _presenter.Animate.Fire();
}

// _current keeps its old id, which does no harm: it is compared only while _isSet is true.
void BuildingDescriptionModel::Clear() {
    _isSet = false;
    _presenter.IsVisible.Value(false);
    _recipes.Clear();
    _presenter.RecipesVisible.Value(false);
}

void BuildingDescriptionModel::FillCreate(const BuildingId& id) {
    const BuildingItemEntry& entry = _catalogue.Find(id);
    _presenter.IsMaximumLevel.Value(false);
    _presenter.DurabilityLabel.Value(DurabilityKey);
    // A minimum of -1 means there is no second value to compare with: {-1, 100} makes the panel
    // show 100 alone.
    _presenter.Durability.Value({-1, entry.Durability});
    // Stations never show durability, nor does an entry whose durability is below 1.
    _presenter.IsDurabilityVisible.Value(entry.Durability >= 1 && entry.Type != EBuildingType::Station);
    // The cells are refreshed before ShowIngredients publishes the rows that hold them.
    RefreshIngredients(entry);
    ShowLock(entry);
    ShowIngredients(entry);
    ShowRecipes(entry);
}

void BuildingDescriptionModel::FillEdit(const BuildingId& id) {
    const BuildingItemEntry& entry = _catalogue.Find(id);
    // A null next means the piece has no upgrade; the rest of the method turns on it.
    const BuildingItemEntry* next = entry.Upgrade.IsNone() ? nullptr : &_catalogue.Find(entry.Upgrade);
    // Having no upgrade is not enough for the mark: a piece of level 3 without one gets it, a
    // piece of level -1 does not.
    _presenter.IsMaximumLevel.Value(next == nullptr && entry.Level != -1);
    _presenter.DurabilityLabel.Value(DurabilityKey);
    // With an upgrade both values are given: durability 100 now and 250 after gives {100, 250}.
    // Without one it is {-1, 100}.
    _presenter.Durability.Value(next != nullptr ? BuildingIntRange{entry.Durability, next->Durability}
                                                : BuildingIntRange{-1, entry.Durability});
    _presenter.IsDurabilityVisible.Value(entry.Durability >= 1 && entry.Type != EBuildingType::Station);
    if (next != nullptr) {
        // What the upgrade costs and whether it may be made now.
        RefreshIngredients(*next);
        // Lock and costs belong to the upgrade, while the recipes below are those of the piece as
        // it stands.
        ShowLock(*next);
        ShowIngredients(*next);
        ShowRecipes(entry);
        return;
    }
    // Nothing is left to buy, so the lock, the costs and the price of an earlier description are
    // reset here.
    _presenter.IsLocked.Value(false);
    ShowRecipes(entry);
    _presenter.Ingredients.Value({});
    _presenter.Price.Value({false, -1});
}

void BuildingDescriptionModel::RefreshIngredients(const BuildingItemEntry& entry) {
    _ingredients.Refresh(ShownIngredients(entry, false));
}

void BuildingDescriptionModel::ShowLock(const BuildingItemEntry& entry) {
    // In edit mode the entry is the upgrade, so the check is made for the upgrade's id and not for
    // the placed piece.
    const EBuildingFailingReason reason = _checker.Check(entry.Id);
    _presenter.IsLocked.Value(reason != EBuildingFailingReason::Success);
    if (reason == EBuildingFailingReason::Success) return;
    switch (reason) {
    case EBuildingFailingReason::FailedDueQuest:
        // Gives the task text, a colon and the quest's localized name, found under the quest id
        // plus ".Name".
        _presenter.LockedLabel.Value(Localized(_localization, TaskKey) + ": " +
                                     Localized(_localization, entry.RequiredQuest.Value() + ".Name"));
        return;
    case EBuildingFailingReason::FailedDuePlayerLevel:
        // The level follows the text directly, so a space between them has to come from the
        // localized string.
        _presenter.LockedLabel.Value(Localized(_localization, LevelKey) + std::to_string(entry.RequiredLevel));
        return;
    default:
        // Other reasons are looked up by their name: the text of ToString is appended to
        // "Ui.Building.".
        _presenter.LockedLabel.Value(Localized(_localization, ReasonPrefix + ToString(reason)));
        return;
    }
}

void BuildingDescriptionModel::ShowIngredients(const BuildingItemEntry& entry) {
    std::vector<::Blueprints::RangeIngredient> rows;
    for (const ::Blueprints::Ingredient& ingredient : ShownIngredients(entry, true)) {
        ::Blueprints::RangeIngredient row;
        row.Item = ingredient.Item;
        // Quantity is what the player has and Max what the piece takes: holding 2 of 5 needed
        // gives 2 and 5.
        row.Quantity = _inventory.Count(ingredient.Item);
        row.Max = ingredient.Quantity;
        rows.push_back(std::move(row));
    }
    _presenter.Ingredients.Value(std::move(rows));
    // An entry without a product can't be bought; the amount -1 keeps the price hidden.
    if (entry.Product.Value().empty()) {
        _presenter.Price.Value({false, -1});
        return;
    }
    const ::TradeImplementation::ProductPtr product = _products.Get(entry.Product);
    // The price is rounded to the nearest whole number, halves away from zero: 4.5 becomes 5. A
    // product the database doesn't return gives -1, the same as no price.
    const std::int32_t price = product ? static_cast<std::int32_t>(std::lround(product->Price().Amount())) : -1;
    // The flag says that there are ingredients as an alternative to paying; the panel shows its
    // "Or" mark by it.
    _presenter.Price.Value({!entry.Ingredients.empty(), price});
}

void BuildingDescriptionModel::ShowRecipes(const BuildingItemEntry& entry) {
    // The recipes panel is asked only about stations. Each new description also closes an open
    // recipe list, even when the same piece is described again.
    _presenter.HasRecipes.Value(entry.Type == EBuildingType::Station && _recipes.HasRecipes(entry.Id));
    _recipes.Clear();
    _presenter.RecipesVisible.Value(false);
}

void BuildingDescriptionModel::OnRecipesClicked() {
    if (!_presenter.HasRecipes.Value()) return;
    // The button shows only with a described piece, but a tap may land after the piece went.
    BuildingEntity* cursor = _building.cursorEntity();
    if (cursor == nullptr || !cursor->hasBuildingId()) return;
    // RecipesVisible holds the open state: this branch acts on it first, and the flip at the end
    // records the change.
    if (_presenter.RecipesVisible.Value()) {
        _recipes.Clear();
    } else {
        _recipes.Open(cursor->buildingId().Value);
    }
    _presenter.RecipesVisible.Value(!_presenter.RecipesVisible.Value());
}

void BuildingDescriptionModel::InitializeIngredients() {
    // The cells go under the list's element, over its rectangle.
    DuderoEntity* list = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, IngredientsElement);
    Platform::Ui::RectTransform* area =
        list != nullptr && list->hasRectTransform() ? list->rectTransform().Reference.Get() : nullptr;
    // The area is null when the list's element or its rectangle is missing, and is passed on as
    // such.
    _ingredients.Initialize(area, IngredientsElement);
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> cells;
    for (DuderoEntity* cell : _ingredients.Entries()) {
        // A cell without a rectangle still adds an empty reference, so the cells after it keep
        // their index, from which the list works out their row.
        Platform::Ui::RectTransform* rect = cell->hasRectTransform() ? cell->rectTransform().Reference.Get() : nullptr;
        cells.push_back(rect != nullptr ? rect->Owner().GetRef()
                                        : Platform::Engine::Ref<Platform::Engine::SceneObject>{});
    }
    _presenter.IngredientElements.Value(std::move(cells));
}

void BuildingDescriptionModel::OnCheats() {
    BuildingEntity* cursor = _building.cursorEntity();
    if (cursor == nullptr || !cursor->hasBuildingId()) return;
    const BuildingItemEntry* entry = &_catalogue.Find(cursor->buildingId().Value);
    const EBuildingMode mode = _building.hasBuildingMode() ? _building.buildingMode().Value : EBuildingMode::None;
    // Outside Create the cost is that of the upgrade; with no upgrade there is nothing to give.
    if (mode != EBuildingMode::Create) {
        if (entry->Upgrade.IsNone()) return;
        entry = &_catalogue.Find(entry->Upgrade);
    }
    OnCheatsApply(*entry);
    // Describing again updates the counts and the lock; the id is unchanged, so no animation
    // plays.
    Set();
}

void BuildingDescriptionModel::OnCheatsApply(const BuildingItemEntry& entry) {
    for (const ::Blueprints::Ingredient& ingredient : entry.Ingredients)
        // A cheat: what finds no room is not added, which the inventory shows.
        (void)_inventory.Add(ingredient.Item, ingredient.Quantity);
}

// --- BuildingConstructionListenerSystem ---

BuildingConstructionListenerSystem::BuildingConstructionListenerSystem(
    const BuildingConstructionListenerSystemNeeds& needs)
    : AReactiveSystem(
          needs._building.CreateCollector(BuildingMatcher::Cursor(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

BuildingConstructionListenerSystem::~BuildingConstructionListenerSystem() {
    // The presenter's event would otherwise keep a delegate to a destroyed system. Binding the
    // same method and object again names the subscription to remove.
    if (_subscribed)
        _presenter.Selected.Unsubscribe(Dudero::Delegate<void(const BuildingItemEntry* const&)>::Bind<
                                        &BuildingConstructionListenerSystem::OnSelected>(*this));
}

void BuildingConstructionListenerSystem::Initialize() {
    // A second call must not subscribe twice, since the destructor unsubscribes once.
    if (_subscribed) return;
    _presenter.Selected.Subscribe(
        Dudero::Delegate<void(const BuildingItemEntry* const&)>::Bind<&BuildingConstructionListenerSystem::OnSelected>(
            *this),
        false);
    _subscribed = true;
}

void BuildingConstructionListenerSystem::React(std::vector<BuildingEntity*>& entities) {
    for (BuildingEntity* piece : entities) {
        // The collector reports both gaining and losing Cursor, so the piece's state at this
        // moment decides, not the event that brought it here.
        if (piece->hasCursor()) {
            _model.Set();
        } else {
            _model.Clear();
        }
    }
}

void BuildingConstructionListenerSystem::OnSelected(const BuildingItemEntry* const& entry) {
    // Only an emptied selection matters here; a chosen entry is described once its piece gains
    // Cursor.
    if (entry == nullptr) _model.Clear();
}

} // namespace Ecs::Building::Ui
