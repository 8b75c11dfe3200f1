// Base building's panels, as the scenes bind them: construction, filters, context menu, side panels,
// description and recipes. The rest of its interface registers in BuildingRegistry4.cpp.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "world/building/ui/BuildingConstructionPanel.h"
#include "world/building/ui/BuildingContextMenuModel.h"
#include "world/building/ui/BuildingContextMenuPanel.h"
#include "world/building/ui/BuildingDescriptionModel.h"
#include "world/building/ui/BuildingDescriptionPanel.h"
#include "world/building/ui/BuildingExitPanel.h"
#include "world/building/ui/BuildingFilterPanel.h"
#include "world/building/ui/BuildingRecipesPanel.h"
#include "world/building/ui/BuildingSidePanels.h"
#include "world/building/ui/BuildingTouchPanel.h"

namespace Registries {

// Uses two ways of registering: panels go through Tarvesk::Windows::AddPanel, which takes the
// registry as an argument, and their helpers through registry.Add. A new panel belongs with the
// first kind. Some panels have their presenter or model here, while those of the filter, context
// menu, description and touch panels are registered by RegisterBuilding4, so a change to one panel
// may touch both functions.
void RegisterBuilding2(Composition::Registry& registry) {
    registry.Add<Ecs::Building::Ui::BuildingConstructionPanelPresenter>("BuildingConstructionPanelPresenter");
    registry.Add<Ecs::Building::Ui::BuildingConstructionScrollRectMediator>("BuildingConstructionScrollRectMediator");
    // Nested types are keyed as Owner.Nested, with a dot where C++ writes two colons. The owner's
    // part is needed: BuildingRecipeItem has a Factory and a Pool too, and bare names would give
    // two types the same key.
    registry.Add<Ecs::Building::Ui::BuildingConstructionScrollRectMediator::Factory>(
        "BuildingConstructionScrollRectMediator.Factory");
    registry.Add<Ecs::Building::Ui::BuildingConstructionScrollRectMediator::Pool>(
        "BuildingConstructionScrollRectMediator.Pool");
    registry.Add<Ecs::Building::Ui::BuildingItemButtonView>("BuildingItemButtonView");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingConstructionPanel>(registry, "BuildingConstructionPanel");
    registry.Add<Ecs::Building::Ui::BuildingFilterButtonBehaviour>("BuildingFilterButtonBehaviour");
    // The key does not follow the C++ name here. BuildingFilterFactory stands directly in the
    // namespace, but its key puts it under BuildingFilterPanel, as if nested there; the pool on
    // the next line does the same. Deriving either key from the class name would give a different
    // string.
    registry.Add<Ecs::Building::Ui::BuildingFilterFactory>("BuildingFilterPanel.BuildingFilterFactory");
    registry.Add<Ecs::Building::Ui::BuildingFilterPool>("BuildingFilterPanel.BuildingFilterPool");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingFilterPanel>(registry, "BuildingFilterPanel");
    registry.Add<Ecs::Building::Ui::BuildingContextMenuModel>("BuildingContextMenuModel");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingContextMenuPanel>(registry, "BuildingContextMenuPanel");
    registry.Add<Ecs::Building::Ui::BuildingMessagePanelPresenter>("BuildingMessagePanelPresenter");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingMessagePanel>(registry, "BuildingMessagePanel");
    registry.Add<Ecs::Building::Ui::BuildingCurrencyPanelPresenter>("BuildingCurrencyPanelPresenter");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingCurrencyPanel>(registry, "BuildingCurrencyPanel");
    // The exit panel has its presenter, its model and the panel itself side by side, three
    // separate entries with three keys that differ just in their endings.
    registry.Add<Ecs::Building::Ui::BuildingExitPanelPresenter>("BuildingExitPanelPresenter");
    registry.Add<Ecs::Building::Ui::BuildingExitPanelModel>("BuildingExitPanelModel");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingExitPanel>(registry, "BuildingExitPanel");
    // This panel and the layer panel come without a presenter or model entry of their own name in
    // these registries.
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingDefencePanel>(registry, "BuildingDefencePanel");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingLayerPanel>(registry, "BuildingLayerPanel");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingTouchPanel>(registry, "BuildingTouchPanel");
    registry.Add<Ecs::Building::Ui::BuildingDescriptionModel>("BuildingDescriptionModel");
    // A system among the panels' entries, so it goes through registry.Add like the helpers and not
    // through AddPanel.
    registry.Add<Ecs::Building::Ui::BuildingConstructionListenerSystem>("BuildingConstructionListenerSystem");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingDescriptionPanel>(registry, "BuildingDescriptionPanel");
    Tarvesk::Windows::AddPanel<Ecs::Building::Ui::BuildingRecipesPanel>(registry, "BuildingRecipesPanel");
    registry.Add<Ecs::Building::Ui::BuildingRecipeItem>("BuildingRecipeItem");
    // The recipe item, its factory and its pool are three entries; registering the item does not
    // bring in the nested two, which is why each has its own line.
    registry.Add<Ecs::Building::Ui::BuildingRecipeItem::Factory>("BuildingRecipeItem.Factory");
    registry.Add<Ecs::Building::Ui::BuildingRecipeItem::Pool>("BuildingRecipeItem.Pool");
    registry.Add<Ecs::Building::Ui::BuildingStructurePreviewItemView>("BuildingStructurePreviewItemView");
}

} // namespace Registries
