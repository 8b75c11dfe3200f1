// The building window's description (its ingredients, where-to-find panel, recipe items and the
// structure preview) and its construction list with the filters, bound apart from the scene's world
// and instances so neither is one slow unit.

#include "BuildingPanels.h"

#include "platform/di/SceneObjectBindings.h"
#include "ui/guidance/where_to_find/presenter/WhereToFindPanelPresenter.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationUiStandIns.h"

namespace Support::BuildingPanels {

// Collaborators are bound by type for the container to build, unlike the constructor's ready
// instances. Factories and pools are bound beside the items they serve, so a new kind of item
// needs its own set here.
void Panels::BindDescription() {
    using namespace Ecs::Building;
    using namespace Ecs::Building::Ui;
    auto& c = scene.container;
    c.Bind<::Stations::Ui::IngredientsFactory>();
    // Transient means a new ingredient view per request, as several can be on display at once. The
    // lambda assembles the view's scene object in code.
    Platform::Di::FromComponentInNewTemplate(
        c.Bind<DuderoIngredientBehaviour>().AsTransient(),
        [](Platform::Engine::SceneObject& object) { BuildDuderoIngredient(object); });
    c.Bind<::Stations::Ui::IngredientPool>();
    c.Bind<::Ui::WhereToFind::WhereToFindPanelPresenter>();
    c.Bind<::Stations::Ui::IngredientPanel>();
    c.Bind<BuildingDescriptionModel>();
    c.Bind<BuildingRecipeItem::Factory>();
    c.Bind<BuildingRecipeItem::Pool>();
    Platform::Di::FromComponentInNewTemplate(
        c.Bind<BuildingStructurePreviewItemView>().AsTransient(),
        [](Platform::Engine::SceneObject& object) { BuildBuildingStructurePreviewItem(object); });
}

void Panels::BindConstructionList() {
    using namespace Ecs::Building::Ui;
    auto& c = scene.container;
    c.Bind<BuildingConstructionScrollRectMediator::Factory>();
    c.Bind<BuildingConstructionScrollRectMediator::Pool>();
    c.Bind<BuildingConstructionScrollRectMediator>();
    c.Bind<BuildingFilterFactory>();
    c.Bind<BuildingFilterPool>();
    Platform::Di::FromComponentInNewTemplate(
        c.Bind<BuildingItemButtonView>().AsTransient(),
        [](Platform::Engine::SceneObject& object) { BuildBuildingItemButton(object); });
    // Unlike the other builders, this one captures this, because a filter button needs the scene's
    // tweens. The fixture must therefore be alive whenever the container makes a button.
    Platform::Di::FromComponentInNewTemplate(
        c.Bind<BuildingFilterButtonBehaviour>().AsTransient(),
        [this](Platform::Engine::SceneObject& object) { BuildBuildingFilterButton(object, scene.tweens); });
}

} // namespace Support::BuildingPanels
