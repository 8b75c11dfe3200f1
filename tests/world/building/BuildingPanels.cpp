#include "BuildingPanels.h"

#include "character/Character.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "platform/core/Exception.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvents.h"
#include "ui/guidance/where_to_find/presenter/WhereToFindPanelPresenter.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationUiStandIns.h"
#include "world/building/keys/EBuildingRepresentationMode.h"
#include "world/building/keys/EBuildingWallRepresentationMode.h"
#include "world/building/placement/BuildingExtensions.h"

#include <utility>

namespace Support::BuildingPanels {

using namespace Ecs::Building;
using namespace Ecs::Building::Ui;
using Ecs::Duderos::DuderoContextExtensions;

void CountingSaves::Save(bool) { ++saved; }

void ShopRequests::Open(Callback, Trade::EProductCategory category) { categories.push_back(category); }
void ShopRequests::OpenQueued(Callback, Trade::EProductCategory) {}
void ShopRequests::Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) {}
void ShopRequests::OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) {}
void ShopRequests::Back() {}

bool NoUpgrades::Upgrade(BuildingEntity&) { return false; }

void NoAnchors::SetTouch(const ::Ui::Hud::TouchEvent& e) { WriteTouch(e); }
void NoAnchors::PutAnchor(const ::Ui::Hud::TouchEvent&) {}

Ecs::Storekeeper::AddResult Goods::Add(const ItemId& item, std::int32_t quantity) {
    counts[item.Value()] += quantity;
    return {item, 0};
}
void Goods::Remove(const ItemId&, std::int32_t) {}
std::int32_t Goods::Count(const ItemId& item) {
    const auto found = counts.find(item.Value());
    return found == counts.end() ? 0 : found->second;
}
bool Goods::Has(const ItemId& item) { return Count(item) > 0; }
bool Goods::IsEnoughSpace(const ItemId&, std::int32_t) { return true; }
Zelk::Storekeeper::ItemInstanceId Goods::Find(const ItemId&) { return Zelk::Storekeeper::ItemInstanceId::None(); }
bool Goods::HasCloth(Ecs::Shared::ECloth) { return false; }
ItemsEntity* Goods::FindCloth(Ecs::Shared::ECloth) { return nullptr; }

EBuildingFailingReason Verdicts::CanUpgrade(const BuildingId&) { return EBuildingFailingReason::Success; }
EBuildingFailingReason Verdicts::Check(const BuildingId& id) {
    const auto found = reasons.find(id.Value());
    return found == reasons.end() ? EBuildingFailingReason::Success : found->second;
}
EBuildingSource Verdicts::GetSource(const BuildingId&) { return EBuildingSource::Resources; }

GoodsCount::GoodsCount(Goods& goods) : _goods(goods) {}
::Blueprints::ECanProduce GoodsCount::CanProduceBlueprint(const ::Blueprints::BlueprintId&) {
    return ::Blueprints::ECanProduce::Success;
}
::Blueprints::ECanProduce GoodsCount::CanProduceEntry(const ::Blueprints::BlueprintEntry&, std::int32_t) {
    return ::Blueprints::ECanProduce::Success;
}
void GoodsCount::Produce(const ::Blueprints::BlueprintEntry&, std::int32_t) {}
void GoodsCount::ProduceWithoutConsume(const ::Blueprints::BlueprintEntry&, std::int32_t) {}
void GoodsCount::Consume(const ::Blueprints::BlueprintEntry&, std::int32_t) {}
bool GoodsCount::IsEnoughSpace(const ::Blueprints::BlueprintEntry&, std::int32_t) { return true; }
std::vector<::Blueprints::Ingredient>
GoodsCount::CountIngredients(const ::Blueprints::IBlueprintIngredients& ingredients) {
    return CountIngredients(ingredients.GetIngredients());
}
std::vector<::Blueprints::Ingredient>
GoodsCount::CountIngredients(const std::vector<::Blueprints::Ingredient>& ingredients) {
    std::vector<::Blueprints::Ingredient> owned;
    for (const ::Blueprints::Ingredient& ingredient : ingredients)
        owned.push_back({ingredient.Item, _goods.Count(ingredient.Item)});
    return owned;
}

::Ui::IconSprite NoIcons::Find(const ::Zelk::Storekeeper::ItemId&) const { return nullptr; }
::Ui::IconSprite NoIcons::Find(const ::Trade::TradeItemId&) const { return nullptr; }
::Ui::IconSprite NoIcons::Find(const std::string&) const { return nullptr; }
bool NoIcons::Has(const ::Zelk::Storekeeper::ItemId&) const { return false; }
bool NoIcons::Has(const ::Trade::TradeItemId&) const { return false; }
bool NoIcons::Has(const std::string&) const { return false; }

StationTable::EntriesView StationTable::All() const { return _table.All(); }
StationTable::ValuesView StationTable::Values() const { return _table.Values(); }
void StationTable::Add(const ::Stations::StationId& key, ::Stations::StationRef value) {
    _table.Add(key, std::move(value));
}
void StationTable::Remove(const ::Stations::StationId& key) { _table.Remove(key); }
::Stations::StationRef StationTable::Get(const ::Stations::StationId& key) const { return _table.Get(key); }
bool StationTable::TryGet(const ::Stations::StationId& key, ::Stations::StationRef& value) const {
    return _table.TryGet(key, value);
}
bool StationTable::Has(const ::Stations::StationId& key) const { return _table.Has(key); }
::Stations::StationRef StationTable::operator[](const ::Stations::StationId& key) const { return _table[key]; }
const ::Stations::StationEnhanceEntry& StationTable::GetStationEnhance(const ::Stations::StationId&) const {
    throw Platform::Exception("no enhances");
}
bool StationTable::HasEnhance(const ::Stations::StationId&) const { return false; }

StationTable::Table::Table() : ADatabase("Stations") {}

Panels::Panels() {
    shared.InitializeEntityIndices();
    umpire.InitializeEntityIndices();
    BuildingExtensions::CreateEarth(building);
    building.octreeEntity()->AddBuildingMode(EBuildingMode::None);
    Platform::InsertionOrderedMap<EBuildingType, EBuildingRepresentationMode> table;
    for (EBuildingType type : {EBuildingType::Structure, EBuildingType::Station, EBuildingType::Furniture})
        table.Set(type, EBuildingRepresentationMode::Normal);
    building.octreeEntity()->AddBuildingRepresentationMode(table, EBuildingWallRepresentationMode::Normal);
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
    c.BindInstance<TradeImplementation::IProductDatabase>(products);
    c.BindInstance<Zelk::Localization::ILocalization>(texts);
    c.BindInstance<IBuildingResourcesChecker>(verdicts);
    c.BindInstance<Ecs::Storekeeper::IPlayerInventoryAndChest>(goods);
    c.BindInstance<::Blueprints::IBlueprintCraft>(craft);
    c.BindInstance<::Ui::IIconDatabase>(icons);
    c.BindInstance<::Stations::IStationsDatabase>(stations);
    c.Bind<::Stations::Ui::IngredientsFactory>();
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
    c.BindInstance<Platform::Engine::ITime>(time);
    c.BindInstance<Trade::IInventory>(trade);
    c.BindInstance<::Ui::IShopOpener>(shop);
    c.Bind<BuildingConstructionScrollRectMediator::Factory>();
    c.Bind<BuildingConstructionScrollRectMediator::Pool>();
    c.Bind<BuildingConstructionScrollRectMediator>();
    c.Bind<BuildingFilterFactory>();
    c.Bind<BuildingFilterPool>();
    Platform::Di::FromComponentInNewTemplate(
        c.Bind<BuildingItemButtonView>().AsTransient(),
        [](Platform::Engine::SceneObject& object) { BuildBuildingItemButton(object); });
    Platform::Di::FromComponentInNewTemplate(
        c.Bind<BuildingFilterButtonBehaviour>().AsTransient(),
        [this](Platform::Engine::SceneObject& object) { BuildBuildingFilterButton(object, scene.tweens); });
    BindWindow();
}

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
void Panels::Tap(const std::string& name) {
    DuderoEntity* element = Find(name);
    ASSERT_NE(element, nullptr) << name;
    time.AdvanceRealtime(0.5);
    element->isClicked(true);
    Systems();
}
BuildingItemButtonView* Panels::Button(const std::string& id) {
    DuderoEntity* element = Find("Root.BuildingWindow.BuildingConstruction." + id);
    if (element == nullptr || !element->hasUiElement()) return nullptr;
    return dynamic_cast<BuildingItemButtonView*>(element->uiElement().Reference.Get());
}
std::vector<std::string> Panels::Sounds() {
    std::vector<std::string> clips;
    for (SoundEntity* entity : sound.GetEntities())
        if (entity->hasClip()) clips.push_back(entity->clip().Value.Value());
    return clips;
}
BuildingEntity* Panels::Cursor() {
    for (BuildingEntity* piece : building.GetEntities())
        if (piece->hasCursor() && !piece->isDestroyed()) return piece;
    return nullptr;
}

} // namespace Support::BuildingPanels
