// The building window's scene: its world made ready, the instances the container hands out, and the
// helpers the tests drive it with.

#include "BuildingPanels.h"

#include "character/Character.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvents.h"
#include "world/building/keys/EBuildingRepresentationMode.h"
#include "world/building/keys/EBuildingWallRepresentationMode.h"
#include "world/building/placement/BuildingExtensions.h"

#include <utility>

namespace Support::BuildingPanels {

using namespace Ecs::Building;
using namespace Ecs::Building::Ui;
using Ecs::Duderos::DuderoContextExtensions;

// The world's data is prepared first and the container filled after it, with the three Bind
// helpers adding the panels' other parts. The window is shown later, by Open, so a test can set
// goods.counts or verdicts.reasons between construction and that call.
Panels::Panels() {
    shared.InitializeEntityIndices();
    umpire.InitializeEntityIndices();
    BuildingExtensions::CreateEarth(building);
    building.octreeEntity()->AddBuildingMode(EBuildingMode::None);
    Platform::InsertionOrderedMap<EBuildingType, EBuildingRepresentationMode> table;
    for (EBuildingType type : {EBuildingType::Structure, EBuildingType::Station, EBuildingType::Furniture})
        table.Set(type, EBuildingRepresentationMode::Normal);
    building.octreeEntity()->AddBuildingRepresentationMode(table, EBuildingWallRepresentationMode::Normal);
    // Entries are taken by reference, so the loop rewrites the catalogue itself: the entry with id
    // Ghost becomes NotAvailable and the others Visible, whatever they held before.
    for (BuildingItemEntry& entry : database->Buildings)
        entry.Visibility =
            entry.Id.Value() == "Ghost" ? EBuildingVisibility::NotAvailable : EBuildingVisibility::Visible;
    database->BuildingSettings.Tabs = {EBuildingType::Structure, EBuildingType::Station, EBuildingType::Furniture};
    umpire.isPlayer(true);
    auto sheet = std::make_shared<Ecs::Umpire::Character>();
    sheet->Level = 5;
    umpire.playerEntity()->AddCharacter(sheet);
    shared.SetOpenedBuildings(Ecs::Shared::OpenedBuildingStates{}, Ecs::Shared::BuildingTypeUpdates{});
    shared.SetOpenedFilters(Ecs::Shared::BuildingTypeSet{});
    // From 10.0, the first Tap clicks at 10.5 and the second at 11.0 if nothing else moves this
    // clock.
    time.SetRealtimeSinceStartup(10.0);

    auto& c = scene.container;
    c.BindInstance(scene.engine.host);
    c.BindInstance(camera);
    c.BindInstance(fsm);
    c.BindInstance(menu);
    c.BindInstance(menuModel);
    c.BindInstance(list);
    c.BindInstance(filter);
    c.BindInstance(panel);
    c.BindInstance(published);
    c.BindInstance(*database);
    c.BindInstance(sharedProvider);
    c.BindInstance(model);
    c.BindInstance(messages);
    c.BindInstance(coins);
    c.BindInstance(exitPresenter);
    c.BindInstance(exitModel);
    c.BindInstance(building);
    c.BindInstance(umpire);
    c.BindInstance(description);
    c.BindInstance(debug);
    // The explicit template argument names the interface to bind under. Left out, it would be
    // deduced as the object's own class, not the type the panels ask for.
    c.BindInstance<TradeImplementation::IProductDatabase>(products);
    c.BindInstance<Zelk::Localization::ILocalization>(texts);
    c.BindInstance<IBuildingResourcesChecker>(verdicts);
    c.BindInstance<Ecs::Storekeeper::IPlayerInventoryAndChest>(goods);
    c.BindInstance<::Blueprints::IBlueprintCraft>(craft);
    c.BindInstance<::Ui::IIconDatabase>(icons);
    c.BindInstance<::Stations::IStationsDatabase>(stations);
    BindDescription();
    c.BindInstance<Platform::Engine::ITime>(time);
    c.BindInstance<Trade::IInventory>(trade);
    c.BindInstance<::Ui::IShopOpener>(shop);
    BindConstructionList();
    BindWindow();
}

// This body runs before any member is destroyed, so the scene ends while the building entities and
// presenters still exist; the entities go second.
Panels::~Panels() {
    scene.EndScene();
    building.DestroyAllEntities();
}

void Panels::Open() {
    Platform::Tasks::Task<> open =
        controller.OnOpenWindow(::Ui::WindowTypeKey::Of<Buildings::Ui::BuildingWindow>(),
                                Tarvesk::Windows::EOpenWindowType::Default, Tarvesk::Windows::WindowArgument());
    scene.Run(open);
    scene.Frames(3);
    Systems();
}
void Panels::Systems() {
    for (const auto& system : systems) system->Execute();
}
DuderoEntity* Panels::Find(const std::string& name) { return DuderoContextExtensions::Find(scene.dudero, name); }
// A null element makes ASSERT_NE return from Tap alone: the test is marked failed but its body
// carries on, with the clock unmoved and no system run.
void Panels::Tap(const std::string& name) {
    DuderoEntity* element = Find(name);
    ASSERT_NE(element, nullptr) << name;
    time.AdvanceRealtime(0.5);
    element->isClicked(true);
    Systems();
}
// The id is the last part of the element's path. Null comes back in three cases: no such element,
// an element without a view component, or a view of another type, which dynamic_cast turns into
// null.
BuildingItemButtonView* Panels::Button(const std::string& id) {
    DuderoEntity* element = Find("Root.BuildingWindow.BuildingConstruction." + id);
    if (element == nullptr || !element->hasUiElement()) return nullptr;
    return dynamic_cast<BuildingItemButtonView*>(element->uiElement().Reference.Get());
}
std::vector<std::string> Panels::Sounds() {
    std::vector<std::string> clips;
    // Entities without a clip are skipped and nothing is removed, so a later call returns earlier
    // clips again for as long as their entities exist.
    for (SoundEntity* entity : sound.GetEntities())
        if (entity->hasClip()) clips.push_back(entity->clip().Value.Value());
    return clips;
}
BuildingEntity* Panels::Cursor() {
    // A piece marked destroyed may still be listed in the context, so it is passed over. With
    // several live cursors the first one listed is returned.
    for (BuildingEntity* piece : building.GetEntities())
        if (piece->hasCursor() && !piece->isDestroyed()) return piece;
    return nullptr;
}

} // namespace Support::BuildingPanels
