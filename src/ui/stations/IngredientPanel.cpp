/*
 * Fills a fixed set of pooled ingredient entries from a recipe. Initialize takes the entries from
 * the pool, Refresh writes item, icon and counts into them, and Clear hands them back. Refresh
 * also rewrites the where-to-find presenter's item list, so that list matches the entries shown.
 * Until Initialize has succeeded there are no entries, and Refresh merely empties that list.
 */
#include "ui/stations/IngredientPanel.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/RectTransform.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/where_to_find/presenter/WhereToFindPanelPresenter.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/stations/StationUiStandIns.h"
#include "world/stations/craft/BlueprintCraft.h"

namespace Stations::Ui {

using Ecs::Duderos::DuderoContextExtensions;

IngredientPanel::IngredientPanel(const IngredientPanelNeeds& needs) : Keeps(needs) {}

void IngredientPanel::Initialize(Platform::Ui::RectTransform* container, const std::string& parentName) {
    // Entries from an earlier call go back to the pool first, so repeated calls do not pile up
    // more than six.
    if (!_ingredients.empty()) Clear();
    for (std::size_t i = 0; i < EntryCount; ++i) {
        DuderoEntity* entry = _pool.Get(parentName, "Ingredient_" + std::to_string(i), container);
        if (entry == nullptr) {
            D::Error("[IngredientPanel]", parentName, "the parent element of the ingredient entries does not exist");
            return;
        }
        entry->isVisible(false);
        _ingredients.push_back(entry);
    }
}

void IngredientPanel::Initialize(const std::string& containerName) {
    DuderoEntity* container = DuderoContextExtensions::Find(_dudero, containerName);
    if (container == nullptr || !container->hasParent()) {
        D::Error("[IngredientPanel]", containerName, "the ingredient container element does not exist");
        return;
    }
    DuderoEntity* parent = GetEntityWithId(_dudero, container->parent().Id);
    if (parent == nullptr) {
        D::Error("[IngredientPanel]", containerName, "the ingredient container has no parent element");
        return;
    }
    // An element without a rectangle still gets its entries; the pool is then passed a null
    // container.
    Platform::Ui::RectTransform* rect =
        container->hasRectTransform() ? container->rectTransform().Reference.Get() : nullptr;
    Initialize(rect, parent->name().Value);
}

// Entry i, ingredient i and owned count i belong together. With two ingredients, entries 0 and 1
// are filled and 2 to 5 hidden.
void IngredientPanel::Refresh(const std::vector<::Blueprints::Ingredient>& ingredients) {
    const std::vector<::Blueprints::Ingredient> owned = _craft.CountIngredients(ingredients);
    _whereToFind.Items->clear();
    for (std::size_t i = 0; i < _ingredients.size(); ++i) {
        DuderoEntity* entry = _ingredients[i];
        const bool visible = i < ingredients.size();
        entry->isVisible(visible);
        if (!visible) continue;
        const ::Blueprints::Ingredient& ingredient = ingredients[i];
        // Counts as zero held when the craft service returns fewer counts than there are
        // ingredients.
        const std::int32_t held = i < owned.size() ? owned[i].Quantity : 0;
        entry->ReplaceItemId(ingredient.Item);
        entry->ReplaceIcon(_icons.Find(ingredient.Item));
        entry->ReplaceIntRange(held, ingredient.Quantity);
        _whereToFind.Items->push_back(ingredient.Item);
    }
}

void IngredientPanel::Clear() {
    // Initialize stores no null entry, so the pointers are dereferenced without a check.
    for (DuderoEntity* entry : _ingredients) _pool.Return(*entry);
    _ingredients.clear();
}

} // namespace Stations::Ui
