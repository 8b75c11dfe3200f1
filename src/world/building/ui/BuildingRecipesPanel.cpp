/*
 * Fills a list with one card for each Item blueprint of a station, found under the building's own
 * id. Open returns the cards of the previous list to the pool, takes cards out again, fills them
 * and shows the view; ClearList only returns them. The pool makes a card when no returned one is
 * free, so a card may arrive with old content and has to be built before use. The two functions at
 * the end lay out the objects the views refer to, including the ingredient cells that SetItem
 * reaches by index.
 */
#include "world/building/ui/BuildingRecipesPanel.h"

#include "core/text/RichTextExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/icons/IIconDatabase.h"
#include "world/stations/databases/StationsDatabase.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Ecs::Building::Ui {

namespace Detail = ::Ui::Hud::Detail;

// --- BuildingStructurePreviewItemView ---

void BuildingStructurePreviewItemView::SetIcon(std::shared_ptr<const Platform::Ui::Sprite> icon) {
    if (Platform::Ui::Image* image = _itemIcon.Get()) image->SetSprite(std::move(icon));
}

void BuildingStructurePreviewItemView::SetLabels(const std::string& nameDomain, const std::string& nameKey,
                                                 const std::string& descriptionDomain,
                                                 const std::string& descriptionKey) {
    // The key is kept too, so a label whose writer is made later still shows the card's text.
    if (auto* name = _itemName.Get()) {
        // Domain and key are joined by a dot: "Plank" and "Name" give "Plank.Name".
        name->Key(nameDomain + "." + nameKey);
        name->SetKey(nameDomain, nameKey);
    }
    if (auto* description = _itemDescription.Get()) {
        description->Key(descriptionDomain + "." + descriptionKey);
        description->SetKey(descriptionDomain, descriptionKey);
    }
}

void BuildingStructurePreviewItemView::SetItem(std::size_t index, std::shared_ptr<const Platform::Ui::Sprite> icon,
                                               std::int32_t count) {
    // With four count views, index 3 is the last one accepted and 4 throws. Build limits its loop
    // by Counts, so it stays within range.
    if (index >= _items.size()) {
        throw Platform::Exception("[BuildingStructurePreviewItemView] No count view " + std::to_string(index) + " of " +
                                  std::to_string(_items.size()));
    }
    BuildingPreviewCountView* view = _items[index].Get();
    if (view == nullptr) return;
    if (Platform::Ui::Image* image = view->Icon.Get()) image->SetSprite(std::move(icon));
    if (Platform::Ui::Label* label = view->Count.Get()) Zelk::Extensions::RichTextExtensions::SetInt(*label, count);
    // Shown only after icon and count are written, so a reused cell doesn't appear with the
    // previous recipe's values.
    view->Owner().SetActive(true);
}

// Only hides: icons and numbers stay in the cells until SetItem overwrites them.
void BuildingStructurePreviewItemView::Clear() {
    for (const Platform::Engine::Ref<BuildingPreviewCountView>& item : _items)
        if (BuildingPreviewCountView* view = item.Get()) view->Owner().SetActive(false);
}

// An index past the views is simply not shown here, while SetItem throws for it.
bool BuildingStructurePreviewItemView::IsCountShown(std::size_t index) const {
    if (index >= _items.size()) return false;
    BuildingPreviewCountView* view = _items[index].Get();
    return view != nullptr && view->Owner().ActiveSelf();
}

void BuildingStructurePreviewItemView::Attach(Platform::Engine::SceneObject* parent) { Owner().SetParent(parent); }

// Only the corner is converted to world space; width and height stay in the rect's local units.
// Without a RectTransform the result is a default rect.
Platform::Rect BuildingStructurePreviewItemView::ContentRect() {
    Platform::Ui::RectTransform* rect = Owner().GetBehaviour<Platform::Ui::RectTransform>();
    if (rect == nullptr) return {};
    Platform::Rect content = rect->GetRect();
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(Owner());
    const Platform::Vector3 world = pose.TransformPoint({content.x, content.y, 0.0f});
    content.x = world.x;
    content.y = world.y;
    return content;
}

// --- BuildingRecipeItem ---

void BuildingRecipeItem::Build(const ::Blueprints::BlueprintEntry& entry) {
    // A pooled card may come from a longer recipe: without this, going from four ingredients to
    // two would leave the third and fourth cells showing.
    _view.Clear();
    const ::Zelk::Storekeeper::ItemId& result = entry.ResultItem();
    Id = result.Value();
    _view.SetIcon(_iconDatabase.Find(result));
    // Needed for a reused card, which Return has hidden.
    SetActive(true);
    // The result's id is the domain of both labels, so name and description need no keys of their
    // own in the blueprint.
    _view.SetLabels(result.Value(), "Name", result.Value(), "Description");
    // The smallest of three limits: six ingredients with four views show the first four, and two
    // ingredients show two. Including the view count keeps SetItem from throwing on a template
    // with fewer cells.
    const std::size_t shown = std::min({entry.Ingredients.size(), MaxIngredients, _view.Counts()});
    for (std::size_t i = 0; i < shown; ++i) {
        const ::Blueprints::Ingredient& ingredient = entry.Ingredients[i];
        _view.SetItem(i, _iconDatabase.Find(ingredient.Item), ingredient.Quantity);
    }
}

// View and element change together; a card that was given no element changes its view alone.
void BuildingRecipeItem::SetActive(bool active) {
    _view.Owner().SetActive(active);
    if (DuderoEntity* element = _uiElement.Get()) element->isVisible(active);
}

// Copies the state from view to element, for an element attached after the last SetActive or a
// view switched directly.
void BuildingRecipeItem::Refresh() {
    if (DuderoEntity* element = _uiElement.Get()) element->isVisible(_view.Owner().ActiveSelf());
}

void BuildingRecipeItem::SetParent(Platform::Engine::SceneObject* parent) { _view.Attach(parent); }

Platform::Rect BuildingRecipeItem::ContentRect() { return _view.ContentRect(); }

std::unique_ptr<BuildingRecipeItem> BuildingRecipeItemFactory::Create(Platform::Engine::SceneObject* parent) {
    std::unique_ptr<BuildingRecipeItem> item = ProductContainer().Instantiate<BuildingRecipeItem>();
    item->SetParent(parent);
    return item;
}

// --- BuildingRecipeItemPool ---

BuildingRecipeItem& BuildingRecipeItemPool::Get(Platform::Engine::SceneObject* parent) {
    // A reused card is still hidden and still holds its last recipe; Build replaces the content
    // and shows it.
    if (!_free.empty()) {
        BuildingRecipeItem* item = _free.back();
        _free.pop_back();
        item->SetParent(parent);
        return *item;
    }
    // The vector holds pointers to the cards, so its growth doesn't move them, and the addresses
    // kept in the free list and by the panel stay valid while the pool lives.
    _made.push_back(_factory.Create(parent));
    return *_made.back();
}

void BuildingRecipeItemPool::Return(BuildingRecipeItem& item) {
    item.SetActive(false);
    // A second return of the same card is ignored. Were it listed twice, two later Gets would hand
    // out one card for two recipes.
    if (std::find(_free.begin(), _free.end(), &item) == _free.end()) _free.push_back(&item);
}

// --- BuildingRecipesPanel ---

bool BuildingRecipesPanel::HasRecipes(const BuildingId& id) const {
    ::Stations::StationRef station;
    // The building's id value doubles as the station id. Empty blueprint references and blueprints
    // of other types don't count as recipes.
    if (!_stations.TryGet(::Stations::StationId(id.Value()), station) || !station) return false;
    return std::any_of(station->Blueprints.begin(), station->Blueprints.end(), [](const auto& blueprint) {
        return blueprint && blueprint->BlueprintType == ::Blueprints::EBlueprintType::Item;
    });
}

void BuildingRecipesPanel::Open(const BuildingId& id) {
    // Comes before the look-up, so an unknown station leaves an empty list and the view's
    // visibility as it was. It also frees cards for this very call: after a list of five, a list
    // of three makes no new card and leaves at least two free.
    ClearList();
    ::Stations::StationRef station;
    if (!_stations.TryGet(::Stations::StationId(id.Value()), station) || !station) return;
    auto* view = GetView<BuildingRecipesPanelView>();
    Platform::Ui::RectTransform* parent = view != nullptr ? view->Parent.Get() : nullptr;
    for (const ::Blueprints::BlueprintRef& blueprint : station->Blueprints) {
        if (!blueprint || blueprint->BlueprintType != ::Blueprints::EBlueprintType::Item) continue;
        // Without a view or its Parent, the cards are still made and listed, just under no parent.
        BuildingRecipeItem& item = _pool.Get(parent != nullptr ? &parent->Owner() : nullptr);
        item.Build(blueprint->GetEntryForStation());
        _items.push_back(&item);
    }
    // Also reached when no blueprint was an Item: the view then opens empty.
    if (view != nullptr) view->SetActive(true);
}

// The cards stay in the list until ClearList or the next Open. As this runs when the panel begins
// to show, the view stays hidden until Open is called.
void BuildingRecipesPanel::Clear() {
    _isSet = false;
    if (auto* view = GetView<BuildingRecipesPanelView>()) view->SetActive(false);
}

// The list must be emptied along with the returns, since the pool may give these cards to another
// caller afterwards.
void BuildingRecipesPanel::ClearList() {
    for (BuildingRecipeItem* item : _items) _pool.Return(*item);
    _items.clear();
}

// --- Templates ---

void BuildBuildingRecipesPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({520.0f, 640.0f});
    auto& view = object.AddBehaviour<BuildingRecipesPanelView>(tweens, scheduler);
    Platform::Engine::SceneObject& list = Child(object, "Content");
    view.Parent = list.GetBehaviourRefTo(*list.GetBehaviour<Platform::Ui::RectTransform>());
}

BuildingStructurePreviewItemView& BuildBuildingStructurePreviewItem(Platform::Engine::SceneObject& object) {
    using Platform::Ui::TemplateParts::Child;
    // An object that already has a RectTransform keeps its own size.
    if (object.GetBehaviour<Platform::Ui::RectTransform>() == nullptr)
        object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({500.0f, 140.0f});
    auto& view = object.AddBehaviour<BuildingStructurePreviewItemView>();
    Platform::Engine::SceneObject& icon = Child(object, "Icon");
    view._itemIcon = icon.GetBehaviourRefTo(icon.AddBehaviour<Platform::Ui::Image>());
    Platform::Engine::SceneObject& name = Child(object, "Name");
    name.AddBehaviour<Platform::Ui::Label>();
    view._itemName = name.GetBehaviourRefTo(name.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    Platform::Engine::SceneObject& description = Child(object, "Description");
    description.AddBehaviour<Platform::Ui::Label>();
    view._itemDescription =
        description.GetBehaviourRefTo(description.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    // As many cells as MaxIngredients, so a full card finds a cell for each ingredient. They are
    // added in order, which makes "Item0" index 0 for SetItem.
    for (std::size_t i = 0; i < BuildingStructurePreviewItemView::MinimumCounts; ++i) {
        Platform::Engine::SceneObject& cell = Child(object, "Item" + std::to_string(i));
        auto& count = cell.AddBehaviour<BuildingPreviewCountView>();
        count.Icon = cell.GetBehaviourRefTo(cell.AddBehaviour<Platform::Ui::Image>());
        // The number is a child of the cell, so hiding the cell hides icon and number together.
        Platform::Engine::SceneObject& number = Child(cell, "Count");
        count.Count = number.GetBehaviourRefTo(number.AddBehaviour<Platform::Ui::Label>());
        // Cells start hidden, and SetItem shows the ones a recipe uses.
        cell.SetActive(false);
        view._items.push_back(cell.GetBehaviourRefTo(count));
    }
    return view;
}

} // namespace Ecs::Building::Ui
