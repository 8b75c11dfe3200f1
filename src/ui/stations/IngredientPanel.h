#pragma once

// The ingredient entries of a recipe with what the player holds of each; every screen that shows
// ingredients makes its own.

#include "ecs/Dudero/DuderoContext.h"
#include "platform/di/Injection.h"
#include "world/stations/keys/Ingredient.h"

#include <string>
#include <vector>

namespace Blueprints {
class IBlueprintCraft;
}
namespace Platform::Ui {
class RectTransform;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::WhereToFind {
class WhereToFindPanelPresenter;
}

namespace Stations::Ui {

class IngredientPool;

// What IngredientPanel keeps.
struct IngredientPanelNeeds {
    DuderoContext& _dudero;
    IngredientPool& _pool;
    ::Blueprints::IBlueprintCraft& _craft;
    const ::Ui::IIconDatabase& _icons;
    ::Ui::WhereToFind::WhereToFindPanelPresenter& _whereToFind;
};

class IngredientPanel final : private Platform::Di::Keeps<IngredientPanelNeeds> {
public:
    static constexpr std::size_t EntryCount = 6;

    explicit IngredientPanel(const IngredientPanelNeeds& needs);

    // Six hidden entries "Ingredient_0" to "Ingredient_5" under the parent element.
    void Initialize(Platform::Ui::RectTransform* container, const std::string& parentName);
    // The element of that name gives its parent's name and its own rectangle.
    void Initialize(const std::string& containerName);
    // Entries beyond the sixth ingredient are neither shown nor listed.
    void Refresh(const std::vector<::Blueprints::Ingredient>& ingredients);
    void Clear();

    const std::vector<DuderoEntity*>& Entries() const { return _ingredients; }

private:
    std::vector<DuderoEntity*> _ingredients;
};

} // namespace Stations::Ui
