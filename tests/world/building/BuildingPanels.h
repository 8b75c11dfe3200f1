#pragma once

// The building window as a scene builds it, for the tests of its panels: the catalogue, tabs and
// menu over the world's catalogue, the side panels, the information and recipes panels with their
// collaborators, the player at level 5 and the element systems a frame runs after a tap.
// Wired by hand rather than from a manifest: the window's panels stand over fakes of the shop, the
// goods, the verdicts and the saves that the tests set and read.

#include "BuildingWorld.h"

#include "core/debug/DebugSettings.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/TradeKeys.h"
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
#include "platform/ecs/Systems.h"
#include "platform/nav/ActiveNavigation.h"
#include "services/databases/ADatabase.h"
#include "support/economy/CountingInventory.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/icons/IIconDatabase.h"
#include "world/building/placement/BuildingCommands.h"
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

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Support::BuildingPanels {

struct CountingSaves final : Saves::ISaveBridge {
    void Save(bool) override;
    // Google Test builds a new fixture for each test, so the count starts at 0 every time and does
    // not carry over.
    int saved = 0;
};

// The list holds categories and no product ids, so a request made by product id has nowhere here
// to leave its id. A vector can keep the order of requests and repeats of one category.
struct ShopRequests final : ::Ui::IShopOpener {
    void Open(Callback, Trade::EProductCategory category) override;
    void OpenQueued(Callback, Trade::EProductCategory) override;
    void Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override;
    void OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override;
    void Back() override;
    std::vector<Trade::EProductCategory> categories;
};

// It has no fields, so a test cannot learn from it whether an upgrade was asked for; it fills the
// upgrade controller's place in BuildingModeModel.
struct NoUpgrades final : Ecs::Building::Ui::IBuildingUpgradeController {
    bool Upgrade(BuildingEntity&) override;
};

// Fills the touch controller's place in BuildingTouchPanelModel and keeps no record of the touches
// it is given.
struct NoAnchors final : ::Ui::Controls::ATouchController {
    void SetTouch(const ::Ui::Hud::TouchEvent& e) override;
    void PutAnchor(const ::Ui::Hud::TouchEvent&) override;
};

// The player's goods in the inventory and chest, by item id; what is added is counted.
class Goods final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    using ItemId = Zelk::Storekeeper::ItemId;
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override;
    void Remove(const ItemId&, std::int32_t) override;
    std::int32_t Count(const ItemId& item) override;
    bool Has(const ItemId& item) override;
    bool IsEnoughSpace(const ItemId&, std::int32_t) override;
    Zelk::Storekeeper::ItemInstanceId Find(const ItemId&) override;
    bool HasCloth(Ecs::Shared::ECloth) override;
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override;
    // A test stocks an item by assigning, for example counts["Wood"] = 3. Reading an absent id
    // with operator[] inserts it with 0, so use find or count to check that an id was never added.
    std::map<std::string, std::int32_t> counts;
};

// A verdict per id; Success for the others.
struct Verdicts final : Ecs::Building::IBuildingResourcesChecker {
    Ecs::Building::EBuildingFailingReason CanUpgrade(const Ecs::Building::BuildingId&) override;
    Ecs::Building::EBuildingFailingReason Check(const Ecs::Building::BuildingId& id) override;
    Ecs::Building::EBuildingSource GetSource(const Ecs::Building::BuildingId&) override;
    // The key is a plain string, not a BuildingId, and only the ids that should fail need an
    // entry.
    std::map<std::string, Ecs::Building::EBuildingFailingReason> reasons;
};

// Counts ingredients from the goods; makes nothing.
class GoodsCount final : public ::Blueprints::IBlueprintCraft {
public:
    // The goods are kept by reference, so they must outlive this object; Panels ensures it by
    // declaring goods before craft.
    explicit GoodsCount(Goods& goods);
    ::Blueprints::ECanProduce CanProduceBlueprint(const ::Blueprints::BlueprintId&) override;
    ::Blueprints::ECanProduce CanProduceEntry(const ::Blueprints::BlueprintEntry&, std::int32_t) override;
    void Produce(const ::Blueprints::BlueprintEntry&, std::int32_t) override;
    void ProduceWithoutConsume(const ::Blueprints::BlueprintEntry&, std::int32_t) override;
    void Consume(const ::Blueprints::BlueprintEntry&, std::int32_t) override;
    bool IsEnoughSpace(const ::Blueprints::BlueprintEntry&, std::int32_t) override;
    // Both overloads take their input as const and return a new list, so the caller's ingredients
    // stay as they were.
    std::vector<::Blueprints::Ingredient>
    CountIngredients(const ::Blueprints::IBlueprintIngredients& ingredients) override;
    std::vector<::Blueprints::Ingredient>
    CountIngredients(const std::vector<::Blueprints::Ingredient>& ingredients) override;

private:
    // This is the same object the container hands out as the player's inventory and chest, so one
    // change to its counts reaches both users.
    Goods& _goods;
};

struct NoIcons final : ::Ui::IIconDatabase {
    ::Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override;
    ::Ui::IconSprite Find(const ::Trade::TradeItemId&) const override;
    ::Ui::IconSprite Find(const std::string&) const override;
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override;
    bool Has(const ::Trade::TradeItemId&) const override;
    bool Has(const std::string&) const override;
};

// The stations table: stations by id, no enhances.
class StationTable final : public ::Stations::IStationsDatabase {
public:
    EntriesView All() const override;
    ValuesView Values() const override;
    void Add(const ::Stations::StationId& key, ::Stations::StationRef value) override;
    void Remove(const ::Stations::StationId& key) override;
    ::Stations::StationRef Get(const ::Stations::StationId& key) const override;
    // The result tells a found station from whatever the out parameter held, hence nodiscard: a
    // caller that drops it gets a compiler warning.
    [[nodiscard]] bool TryGet(const ::Stations::StationId& key, ::Stations::StationRef& value) const override;
    bool Has(const ::Stations::StationId& key) const override;
    ::Stations::StationRef operator[](const ::Stations::StationId& key) const override;
    // The entry is returned by reference, so it has to live longer than the call; a local built in
    // the body would dangle.
    const ::Stations::StationEnhanceEntry& GetStationEnhance(const ::Stations::StationId&) const override;
    bool HasEnhance(const ::Stations::StationId&) const override;

private:
    // The storage is a private member type, so StationTable itself derives from the stations
    // interface alone and shows callers nothing else of the database base.
    class Table final : public ::Databases::ADatabase<::Stations::StationId, ::Stations::StationRef> {
    public:
        Table();
    };
    Table _table;
};

// The window with its catalogue, tabs and menu over the world's catalogue, the player at level 5
// and the element systems a frame runs after a tap.
struct Panels : ::testing::Test, Support::Building::BuildingWorld {
    Panels();
    ~Panels() override;

    // Call this before Button or a Tap inside the window, since their element paths lead through
    // the opened window.
    void Open();
    void Systems();
    DuderoEntity* Find(const std::string& name);
    // A tap on the element as the button's click gives it, then the frame's element systems.
    void Tap(const std::string& name);
    // The pointer is borrowed from the element and may be null, so check it before use and do not
    // delete it.
    Ecs::Building::Ui::BuildingItemButtonView* Button(const std::string& id);
    // The names are copied out, so a list taken before a tap can be compared with one taken after
    // it.
    std::vector<std::string> Sounds();
    BuildingEntity* Cursor();
    // The description's ingredients, recipe items and preview, then the construction list's items and
    // filters (BuildingPanelsDescription.cpp).
    void BindDescription();
    void BindConstructionList();
    // The panels, the window and the element systems (BuildingPanelsWindow.cpp).
    void BindWindow();

    // Members are built in the order they are declared, after the BuildingWorld base that supplies
    // building, database, camera, time, layers, factory and resources. Each initialiser below uses
    // only the base or members above it; moving one above something it takes would hand it an
    // object not yet built.
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    UmpireContext umpire;
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    Support::Economy::CountingInventory trade;
    Testing::TextTable texts;
    Support::Analytics::EntryStatistics statistics;
    // The database pointer is dereferenced here, before the constructor body runs, so the base
    // must already have set it. Visibility and tabs are written later, in that body.
    Ecs::Building::Ui::BuildingAmountController amount{{sharedProvider, building, *database}};
    Ecs::Building::Ui::BuildingVisibleController visible;
    // One list presenter serves the builder, the construction panel, the context menu and the
    // container, so they all work on the same object.
    Ecs::Building::Ui::BuildingListPresenter list;
    Ecs::Building::ApplyBuildingProvider provider{{{}}};
    Ecs::Building::Ui::BuildingFilterPresenter filter;
    NoUpgrades upgrades;
    Ecs::Building::Ui::BuildingDescriptionPresenter description;
    CountingSaves saves;
    Platform::Nav::ActiveNavigation navigation;
    // The construction, touch and context menu models all take this one model, so it must stay
    // above them and after its own collaborators.
    Ecs::Building::BuildingModeModel model{
        {building, provider, filter, upgrades, description, saves, navigation, layers}};
    Ecs::Building::Ui::BuildingConstructionItemsDataBuilder builder{
        {umpire, trade, building, amount, sharedProvider, visible, texts, statistics, list}};
    Ecs::Building::Ui::BuildingConstructionPanelModel panel{
        {building, list, factory, model, amount, builder, soundProvider, trade, sharedProvider, time}};
    Ecs::Building::Ui::BuildingConstructionPanelPresenter published;
    NoAnchors anchors;
    Ecs::Building::Ui::BuildingTouchPanelModel touch{{building, soundProvider, camera, model, filter, anchors}};
    Ecs::Building::Ui::NoneBuildingTouchState none{{building, touch}};
    Ecs::Building::Ui::MoveConstructionBuildingTouchState moving{{building, touch}};
    Ecs::Building::Ui::MoveCameraBuildingTouchState panning{{camera}};
    // The machine receives the addresses of the three states, so they have to be declared before
    // it and must not be moved or replaced while it lives.
    Ecs::Building::Ui::BuildingTouchFsm fsm{{{&none, &moving, &panning}}};
    Ecs::Building::Ui::BuildingContextMenuPresenter menu;
    // It stands above the menu model, the controller and the exit model because they take its
    // dudero context or its scheduler; being destroyed in reverse order, they go before it.
    Support::Windows::PanelScene scene;
    Ecs::Building::Ui::BuildingContextMenuModel menuModel{
        {building, soundProvider, scene.dudero, menu, model, list, resources}};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    // The fixture owns the systems and Systems executes them in vector order, so the order of
    // insertion is the order in which a frame's reactions happen.
    std::vector<std::unique_ptr<Platform::Ecs::IExecuteSystem>> systems;
    Ecs::Building::Ui::BuildingMessagePanelPresenter messages;
    Ecs::Building::Ui::BuildingCurrencyPanelPresenter coins;
    ShopRequests shop;
    Ecs::Building::Ui::BuildingExitPanelPresenter exitPresenter;
    Support::Windows::RecordingWindowOpener windows;
    // The exit panel is given the recording opener, not the controller above, so windows it asks
    // for go to the recorder.
    Ecs::Building::Ui::BuildingExitPanelModel exitModel{{windows, scene.dudero}};
    Goods goods;
    Verdicts verdicts;
    GoodsCount craft{goods};
    NoIcons icons;
    StationTable stations;
    TradeImplementation::ProductDatabase products;
    Zelk::Debugging::DebugSettings debug;
};

} // namespace Support::BuildingPanels
