#pragma once

// The crate and body screens over a small location: the window stack and the common panels, the
// player's pockets and backpack, a crate's and a body's containers, and their panels' views as the
// scene's templates build them. Take-all is a fake that empties the other side unless the player's
// side is full, so the panels' own rules show.

#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/DeferredMessage/DeferredMessageMatcher.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/ITakeAllContainer.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/crate/ContainerDrawerPanels.h"
#include "ui/inventory/crate/CorpseLootPanel.h"
#include "ui/inventory/crate/CrateAnalytics.h"
#include "ui/inventory/crate/CratePanel.h"
#include "ui/inventory/crate/CratePanelTemplates.h"
#include "ui/inventory/crate/InventoryPanel.h"
#include "ui/stations/CrateWindows.h"
#include "ui/stations/StationUiStandIns.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace CrateScreens {

using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ETossSide;

inline const InstanceId PlayerId(1);

// Moves every item of the other side into the first player's container with room; a full player
// side keeps what does not fit.
class FakeTakeAll final : public Zelk::Storekeeper::ITakeAllContainer {
public:
    explicit FakeTakeAll(StorekeeperContext& storekeeper) : _storekeeper(storekeeper) {}
    void TakeFrom(ETossSide side) override {
        calls.push_back(side);
        if (side != ETossSide::Self || full) return;
        for (StorekeeperEntity* other : _storekeeper.GetGroup(StorekeeperMatcher::TossOther()))
            for (const auto& cell : *other->cells().Array) cell->Reset();
    }
    std::vector<ETossSide> calls;
    bool full = false;

private:
    StorekeeperContext& _storekeeper;
};

class FakePrice final : public Trade::IPrice {
public:
    Trade::EPurchaseMethod PurchaseMethod() const override { return method; }
    double Amount() const override { return 0.0; }
    std::string Text() const override { return {}; }
    Trade::EPurchaseMethod method = Trade::EPurchaseMethod::Advertise;
};

class FakeProduct final : public Trade::IProduct {
public:
    const Trade::ProductId& Id() const override { return id; }
    const Trade::IPrice& Price() const override { return price; }
    const Trade::Outcome& Outcome() const override { return outcome; }
    const Trade::Discount& Discount() const override { return discount; }
    Trade::ProductId id{"Crate.AdsLoot.Free"};
    FakePrice price;
    Trade::Outcome outcome;
    Trade::Discount discount;
};

// Keeps the last request; the test answers it.
class FakePurchaser final : public TradeImplementation::IProductPurchaserWithRemoveItems {
public:
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback,
             TradeImplementation::RemoveItemEvent onRemove) override {
        Buy(id, 1, std::move(callback), std::move(onRemove));
    }
    void Buy(const Trade::ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback,
             TradeImplementation::RemoveItemEvent onRemove) override {
        bought.push_back(id.Value());
        pending = std::move(callback);
        removeGiven = static_cast<bool>(onRemove);
    }
    void Answer(Trade::EPurchaseResult result) {
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(product, result);
    }
    std::vector<std::string> bought;
    TradeImplementation::PurchaseResultEvent pending;
    bool removeGiven = false;
    FakeProduct product;
};

class RecordingStatistics final : public Support::Analytics::NullStatistics {
public:
    void IncrementValue(const std::string& parameter, double value) override { counts[parameter] += value; }
    std::map<std::string, double> counts;
};

struct IndexedStructures : StructureContext {
    IndexedStructures() { InitializeEntityIndices(); }
};
struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

class CrateScreen : public CommonPanels::CommonPanelScene {
public:
    CrateScreen() {
        auto& assets = scene.engine.assets;
        for (const char* key : {"Ui/OrganizerBackgroundPanel", "Ui/TopBorderPanel"})
            assets.RegisterTemplate(key, [this](Platform::Engine::SceneObject& object) {
                object.AddBehaviour<Platform::Ui::RectTransform>();
                object.AddBehaviour<Tarvesk::Windows::PanelView>(scene.tweens, scene.scheduler);
            });
        Ui::Organizers::RegisterCratePanels(assets, scene.tweens, scene.scheduler);

        game.isPlayer(true);
        game.playerEntity()->AddId(PlayerId);
        pockets = &Container(PlayerId, 4, EContainerType::Pockets);
        backpack = &Container(PlayerId, 4, EContainerType::Backpack);
        analyticsController.StoreValue("SceneName", "Base");

        auto& container = scene.container;
        container.BindInstance(world.storekeeper);
        container.BindInstance<StructureContext>(structures);
        container.BindInstance<DeferredMessageContext>(deferred);
        container.BindInstance(game);
        container.BindInstance<Ui::InventoryUi::IContainerDrawerPanelProvider>(drawers);
        container.BindInstance<Zelk::Storekeeper::ITakeAllContainer>(takeAll);
        container.BindInstance(blocked);
        container.BindInstance<TradeImplementation::IProductPurchaserWithRemoveItems>(purchaser);
        container.BindInstance(crateAnalytics);
        container.BindInstance(presenter);
        container.BindInstance(flipper);
        scene.BindPanel<Ui::Store::OrganizerBackgroundPanel>("Ui/OrganizerBackgroundPanel");
        scene.BindPanel<Ui::Hud::TopBorderPanel>("Ui/TopBorderPanel");
        scene.BindPanel<Ui::Organizers::InventoryPanel>("Ui/InventoryPanel");
        scene.BindPanel<Ui::Organizers::CratePanel>("Ui/CratePanel");
        scene.BindPanel<Ui::Organizers::CorpseLootPanel>("Ui/CorpseLootPanel");
        container.Bind<Stations::Ui::CrateWindow>();
        container.Bind<Stations::Ui::CorpseLootWindow>();
        Tarvesk::Windows::WindowsInitializer(
            controller,
            {&container.Resolve<Stations::Ui::CrateWindow>(), &container.Resolve<Stations::Ui::CorpseLootWindow>()},
            container, scene.dudero)
            .Initialize();
        Open<CommonPanels::HudWindow>();
    }
    ~CrateScreen() { scene.EndScene(); }

    StorekeeperEntity& Container(InstanceId owner, std::int32_t size, EContainerType type) {
        StorekeeperEntity* made = world.factory.Create(size, type);
        Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*made, owner);
        return *made;
    }
    // A found structure with its own container (two cells) and, when asked, a bonus container.
    StructureEntity& Structure(std::int32_t id, const std::string& name, bool withBonus = false) {
        StructureEntity* structure = structures.CreateEntity();
        structure->AddId(InstanceId(id));
        structure->AddName(name);
        StorekeeperEntity& own = Container(InstanceId(id), 2, EContainerType::Shelf);
        own.ReplaceName(name + ".Container");
        structure->AddContainer(own.container().Id);
        if (withBonus) {
            StorekeeperEntity& bonus = Container(InstanceId(id), 2, EContainerType::Advertise);
            bonus.ReplaceName(name + ".Bonus");
            structure->AddAdvertiseContainer(bonus.container().Id);
        }
        return *structure;
    }
    StorekeeperEntity& OwnOf(StructureEntity& structure) {
        return *GetEntityWithContainer(world.storekeeper, structure.container().Id);
    }
    StorekeeperEntity& BonusOf(StructureEntity& structure) {
        return *GetEntityWithContainer(world.storekeeper, structure.advertiseContainer().Id);
    }

    template <typename TWindow>
    void OpenOn(StructureEntity& structure) {
        Opener().OpenWindow<TWindow, StructureEntity*>(&structure, Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(20);
    }
    void Close() {
        Opener().BackWindow();
        scene.Frames(20);
    }
    DuderoEntity* Element(const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
    }
    Ui::Organizers::CratePanel& Crate() { return scene.container.Resolve<Ui::Organizers::CratePanel>(); }
    Ui::Organizers::CratePanelView& CrateView() { return *Crate().GetView<Ui::Organizers::CratePanelView>(); }
    Ui::Organizers::CorpseLootPanel& Corpse() { return scene.container.Resolve<Ui::Organizers::CorpseLootPanel>(); }
    Ui::Organizers::CorpseLootPanelView& CorpseView() {
        return *Corpse().GetView<Ui::Organizers::CorpseLootPanelView>();
    }
    std::string TitleKey() const { return titleView->Label.Get()->Owner().GetBehaviour<Platform::Ui::Label>()->Text(); }
    int NoFreeSpaceMessages() {
        int count = 0;
        for (DeferredMessageEntity* message : deferred.GetGroup(DeferredMessageMatcher::Type()))
            if (message->type().Value == Ecs::DeferredMessage::EDeferredMessageType::InventoryNoFreeSpace) ++count;
        return count;
    }

    Support::Items::EntityContainerWorld world;
    IndexedStructures structures;
    IndexedDeferred deferred;
    GameContext game;
    StorekeeperEntity* pockets = nullptr;
    StorekeeperEntity* backpack = nullptr;
    Ui::InventoryUi::ContainerDrawerPanelProvider drawers;
    FakeTakeAll takeAll{world.storekeeper};
    Zelk::Storekeeper::ContainerFilterBlocked blocked;
    FakePurchaser purchaser;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    CommonPanels::FakeTime analyticsTime;
    Zelk::Analytics::AnalyticsController analyticsController{analyticsProvider, analyticsTime};
    RecordingStatistics statistics;
    Zelk::Analytics::CrateAnalytics crateAnalytics{analyticsController, statistics};
    Ui::Organizers::CratePanelPresenter presenter;
    Stations::Ui::InventoryFlipper flipper;
};

} // namespace CrateScreens
