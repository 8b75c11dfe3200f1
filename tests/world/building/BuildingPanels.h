#pragma once

// The building window as a scene builds it, for the tests of its panels: the catalogue, tabs and
// menu over the world's catalogue, the side panels, the information and recipes panels with their
// collaborators, the player at level 5 and the element systems a frame runs after a tap.

#include "BuildingWorld.h"

#include "character/Character.h"
#include "core/debug/DebugSettings.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ecs/Systems.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvents.h"
#include "services/databases/ADatabase.h"
#include "support/economy/CountingInventory.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationUiStandIns.h"
#include "world/building/keys/CameraLimit.h"
#include "world/building/keys/EBuildingRepresentationMode.h"
#include "world/building/keys/EBuildingWallRepresentationMode.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingModeModel.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/ui/BuildingAmountController.h"
#include "world/building/ui/BuildingCatalogue.h"
#include "world/building/ui/BuildingConstructionPanel.h"
#include "world/building/ui/BuildingContextMenuModel.h"
#include "world/building/ui/BuildingContextMenuPanel.h"
#include "world/building/ui/BuildingDescriptionModel.h"
#include "world/building/ui/BuildingDescriptionPanel.h"
#include "world/building/ui/BuildingExitPanel.h"
#include "world/building/ui/BuildingFilterPanel.h"
#include "world/building/ui/BuildingModePresenters.h"
#include "world/building/ui/BuildingRecipesPanel.h"
#include "world/building/ui/BuildingSidePanels.h"
#include "world/building/ui/BuildingTouchPanel.h"
#include "world/building/ui/BuildingTouchPanelModel.h"
#include "world/building/ui/BuildingTouchStates.h"
#include "world/building/ui/BuildingVisibleController.h"
#include "world/building/ui/BuildingWindow.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/databases/StationsDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Ecs::Building;
using namespace Ecs::Building::Ui;
using Ecs::Duderos::DuderoContextExtensions;
using Platform::Vector2;
using Platform::Vector3;

struct CountingSaves final : Saves::ISaveBridge {
    void Save(bool) override { ++saved; }
    int saved = 0;
};

struct ShopRequests final : ::Ui::IShopOpener {
    void Open(Callback, Trade::EProductCategory category) override { categories.push_back(category); }
    void OpenQueued(Callback, Trade::EProductCategory) override {}
    void Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void Back() override {}
    std::vector<Trade::EProductCategory> categories;
};

struct NoUpgrades final : IBuildingUpgradeController {
    bool Upgrade(BuildingEntity&) override { return false; }
};

struct NoAnchors final : ::Ui::Controls::ATouchController {
    void SetTouch(const ::Ui::Hud::TouchEvent& e) override { WriteTouch(e); }
    void PutAnchor(const ::Ui::Hud::TouchEvent&) override {}
};

// The player's goods in the inventory and chest, by item id; what is added is counted.
class Goods final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    using ItemId = Zelk::Storekeeper::ItemId;
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override {
        counts[item.Value()] += quantity;
        return {item, 0};
    }
    void Remove(const ItemId&, std::int32_t) override {}
    std::int32_t Count(const ItemId& item) override {
        const auto found = counts.find(item.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const ItemId&) override { return Zelk::Storekeeper::ItemInstanceId::None(); }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }
    std::map<std::string, std::int32_t> counts;
};

// A verdict per id; Success for the others.
struct Verdicts final : IBuildingResourcesChecker {
    EBuildingFailingReason CanUpgrade(const BuildingId&) override { return EBuildingFailingReason::Success; }
    EBuildingFailingReason Check(const BuildingId& id) override {
        const auto found = reasons.find(id.Value());
        return found == reasons.end() ? EBuildingFailingReason::Success : found->second;
    }
    EBuildingSource GetSource(const BuildingId&) override { return EBuildingSource::Resources; }
    std::map<std::string, EBuildingFailingReason> reasons;
};

// Counts ingredients from the goods; makes nothing.
class GoodsCount final : public ::Blueprints::IBlueprintCraft {
public:
    explicit GoodsCount(Goods& goods) : _goods(goods) {}
    ::Blueprints::ECanProduce CanProduceBlueprint(const ::Blueprints::BlueprintId&) override {
        return ::Blueprints::ECanProduce::Success;
    }
    ::Blueprints::ECanProduce CanProduceEntry(const ::Blueprints::BlueprintEntry&, std::int32_t) override {
        return ::Blueprints::ECanProduce::Success;
    }
    void Produce(const ::Blueprints::BlueprintEntry&, std::int32_t) override {}
    void ProduceWithoutConsume(const ::Blueprints::BlueprintEntry&, std::int32_t) override {}
    void Consume(const ::Blueprints::BlueprintEntry&, std::int32_t) override {}
    bool IsEnoughSpace(const ::Blueprints::BlueprintEntry&, std::int32_t) override { return true; }
    std::vector<::Blueprints::Ingredient>
    CountIngredients(const ::Blueprints::IBlueprintIngredients& ingredients) override {
        return CountIngredients(ingredients.GetIngredients());
    }
    std::vector<::Blueprints::Ingredient>
    CountIngredients(const std::vector<::Blueprints::Ingredient>& ingredients) override {
        std::vector<::Blueprints::Ingredient> owned;
        for (const ::Blueprints::Ingredient& ingredient : ingredients)
            owned.push_back({ingredient.Item, _goods.Count(ingredient.Item)});
        return owned;
    }

private:
    Goods& _goods;
};

struct NoIcons final : ::Ui::IIconDatabase {
    ::Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    ::Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    ::Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

// The stations table: stations by id, no enhances.
class StationTable final : public ::Stations::IStationsDatabase {
public:
    EntriesView All() const override { return _table.All(); }
    ValuesView Values() const override { return _table.Values(); }
    void Add(const ::Stations::StationId& key, ::Stations::StationRef value) override {
        _table.Add(key, std::move(value));
    }
    void Remove(const ::Stations::StationId& key) override { _table.Remove(key); }
    ::Stations::StationRef Get(const ::Stations::StationId& key) const override { return _table.Get(key); }
    [[nodiscard]] bool TryGet(const ::Stations::StationId& key, ::Stations::StationRef& value) const override {
        return _table.TryGet(key, value);
    }
    bool Has(const ::Stations::StationId& key) const override { return _table.Has(key); }
    ::Stations::StationRef operator[](const ::Stations::StationId& key) const override { return _table[key]; }
    const ::Stations::StationEnhanceEntry& GetStationEnhance(const ::Stations::StationId&) const override {
        throw Platform::Exception("no enhances");
    }
    bool HasEnhance(const ::Stations::StationId&) const override { return false; }

private:
    class Table final : public ::Databases::ADatabase<::Stations::StationId, ::Stations::StationRef> {
    public:
        Table() : ADatabase("Stations") {}
    };
    Table _table;
};

// The window with its catalogue, tabs and menu over the world's catalogue, the player at level 5
// and the element systems a frame runs after a tap.
struct Panels : ::testing::Test, Support::Building::BuildingWorld {
    Panels() {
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
        c.Bind<::Stations::Ui::WhereToFindPanelPresenter>();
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
        RegisterBuildingPanels(scene.engine.assets, scene.tweens, scene.scheduler, scene.engine.loop);
        scene.BindPanel<BuildingTouchPanel>(std::string(BuildingTouchPanelAddress));
        scene.BindPanel<BuildingContextMenuPanel>(std::string(BuildingContextMenuPanelAddress));
        scene.BindPanel<BuildingConstructionPanel>(std::string(BuildingConstructionPanelAddress));
        scene.BindPanel<BuildingFilterPanel>(std::string(BuildingFilterPanelAddress));
        scene.BindPanel<BuildingMessagePanel>(std::string(BuildingMessagePanelAddress));
        scene.BindPanel<BuildingCurrencyPanel>(std::string(BuildingCurrencyPanelAddress));
        scene.BindPanel<BuildingExitPanel>(std::string(BuildingExitPanelAddress));
        scene.BindPanel<BuildingRecipesPanel>(std::string(BuildingRecipesPanelAddress));
        scene.BindPanel<BuildingDescriptionPanel>(std::string(BuildingDescriptionPanelAddress));
        c.Bind<Buildings::Ui::BuildingWindow>();
        Tarvesk::Windows::WindowsInitializer({controller, c.ResolveAll<Tarvesk::Windows::IWindow>(), c, scene.dudero})
            .Initialize();
        Tarvesk::Windows::PrebuildWindowsInitializer({controller, c.ResolveAll<Tarvesk::Windows::IPrebuildWindow>()})
            .Initialize();

        systems.push_back(std::make_unique<Ecs::Duderos::OnClickedSubscribersDuderoSystem>(scene.dudero));
#define VARNHOLT_ADD_LISTENER_SYSTEM(Kind, Operation, Watched, Trigger)                                                \
    systems.push_back(std::make_unique<Ecs::Duderos::On##Kind##ChangedDuderoSystem>(scene.dudero));
        VARNHOLT_DUDERO_LISTENER_KINDS(VARNHOLT_ADD_LISTENER_SYSTEM)
#undef VARNHOLT_ADD_LISTENER_SYSTEM
    }
    ~Panels() override {
        scene.EndScene();
        building.DestroyAllEntities();
    }

    void Open() {
        Platform::Tasks::Task<> open =
            controller.OnOpenWindow(::Ui::WindowTypeKey::Of<Buildings::Ui::BuildingWindow>(),
                                    Tarvesk::Windows::EOpenWindowType::Default, Tarvesk::Windows::WindowArgument());
        scene.Run(open);
        scene.Frames(3);
        Systems();
    }
    void Systems() {
        for (const auto& system : systems) system->Execute();
    }
    DuderoEntity* Find(const std::string& name) { return DuderoContextExtensions::Find(scene.dudero, name); }
    // A tap on the element as the button's click gives it, then the frame's element systems.
    void Tap(const std::string& name) {
        DuderoEntity* element = Find(name);
        ASSERT_NE(element, nullptr) << name;
        time.AdvanceRealtime(0.5);
        element->isClicked(true);
        Systems();
    }
    BuildingItemButtonView* Button(const std::string& id) {
        DuderoEntity* element = Find("Root.BuildingWindow.BuildingConstruction." + id);
        if (element == nullptr || !element->hasUiElement()) return nullptr;
        return dynamic_cast<BuildingItemButtonView*>(element->uiElement().Reference.Get());
    }
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (SoundEntity* entity : sound.GetEntities())
            if (entity->hasClip()) clips.push_back(entity->clip().Value.Value());
        return clips;
    }
    BuildingEntity* Cursor() {
        for (BuildingEntity* piece : building.GetEntities())
            if (piece->hasCursor() && !piece->isDestroyed()) return piece;
        return nullptr;
    }

    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    UmpireContext umpire;
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    Support::Economy::CountingInventory trade;
    Testing::TextTable texts;
    Support::Analytics::EntryStatistics statistics;
    BuildingAmountController amount{{sharedProvider, building, *database}};
    BuildingVisibleController visible;
    BuildingListPresenter list;
    ApplyBuildingProvider provider{{{}}};
    BuildingFilterPresenter filter;
    NoUpgrades upgrades;
    BuildingDescriptionPresenter description;
    CountingSaves saves;
    Platform::Nav::ActiveNavigation navigation;
    BuildingModeModel model{{building, provider, filter, upgrades, description, saves, navigation, layers}};
    BuildingConstructionItemsDataBuilder builder{
        {umpire, trade, building, amount, sharedProvider, visible, texts, statistics, list}};
    BuildingConstructionPanelModel panel{
        {building, list, factory, model, amount, builder, soundProvider, trade, sharedProvider, time}};
    BuildingConstructionPanelPresenter published;
    NoAnchors anchors;
    BuildingTouchPanelModel touch{{building, soundProvider, camera, model, filter, anchors}};
    NoneBuildingTouchState none{{building, touch}};
    MoveConstructionBuildingTouchState moving{{building, touch}};
    MoveCameraBuildingTouchState panning{{camera}};
    BuildingTouchFsm fsm{{{&none, &moving, &panning}}};
    BuildingContextMenuPresenter menu;
    Support::Windows::PanelScene scene;
    BuildingContextMenuModel menuModel{{building, soundProvider, scene.dudero, menu, model, list, resources}};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    std::vector<std::unique_ptr<Platform::Ecs::IExecuteSystem>> systems;
    BuildingMessagePanelPresenter messages;
    BuildingCurrencyPanelPresenter coins;
    ShopRequests shop;
    BuildingExitPanelPresenter exitPresenter;
    Support::Windows::RecordingWindowOpener windows;
    BuildingExitPanelModel exitModel{{windows, scene.dudero}};
    Goods goods;
    Verdicts verdicts;
    GoodsCount craft{goods};
    NoIcons icons;
    StationTable stations;
    TradeImplementation::ProductDatabase products;
    Zelk::Debugging::DebugSettings debug;
};

} // namespace
