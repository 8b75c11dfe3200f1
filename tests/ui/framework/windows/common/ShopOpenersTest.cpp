// The shop openers over the window stack: leaving an organizer window first, the shop over itself,
// one deferred shop message for two queued requests, Back with and without a callback, and the
// world map's product opens.

#include "economy/store/OnlyShopWindow.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/windows/WindowChangeControllerSystem.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/ShopPreOpener.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tarvesk::Windows::EOpenWindowType;
using Trade::EProductCategory;

// The IOrganizerWindow base is what sets this window apart from PlainWindow. Asking for the shop
// over this one ends at Hud, OnlyShop, and over the plain one at Hud, Plain, OnlyShop.
class InventoryWindow final : public Tarvesk::Windows::AWindow, public Ui::Organizers::IOrganizerWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Inventory";
};

// The counterpart without the organizer interface: the shop opens above it and it stays on the
// stack.
class PlainWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Plain";
};

// The tests look messages up by type through an entity index, so the indices have to exist before
// the first message is created. Building them in the constructor guarantees that for each test.
struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

// The scene's window stack with the shop, an organizer and a plain window over the hud, the change
// fan-out to the opener, and the deferred queue.
template <typename TOpener>
class ShopScene : public ::testing::Test {
protected:
    // The order matters: the bindings come first, then the initializer and the change fan-out that
    // collect from them, then the main window, and the first opening last. A window or listener
    // bound after its ResolveAll would be left out of the collected list.
    ShopScene() {
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Tarvesk::Windows::IOnChangeWindowController>(controller);
        container.Bind<Dudero::WindowOpenerFacade>();
        container.BindInstance<DeferredMessageContext>(deferred);
        container.Bind<TOpener>();
        container.Bind<CommonPanels::HudWindow>();
        container.Bind<InventoryWindow>();
        container.Bind<PlainWindow>();
        container.Bind<Ui::Store::OnlyShopWindow>();
        scene.BindPanel<Ui::Hud::BackgroundRootPanel>("Ui/BackgroundRootPanel");
        // The scene has no real assets, so this callback builds the least the background panel's
        // view needs: a transform, the view itself and a button for it to refer to.
        scene.engine.assets.RegisterTemplate("Ui/BackgroundRootPanel", [this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Hud::BackgroundRootPanelView>(scene.tweens, scene.scheduler);
            view.Button = CommonPanels::RefTo(object.AddBehaviour<Platform::Ui::Button>());
        });
        Tarvesk::Windows::WindowsInitializer(
            {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
            .Initialize();
        // Passes the controller's window changes to the listeners found in the container. It has
        // to be initialized before the first Open, or the listeners would miss the hud's opening.
        fanOut = std::make_unique<Tarvesk::Windows::WindowChangeControllerSystem>(
            Tarvesk::Windows::WindowChangeControllerSystemNeeds{
                controller, container.ResolveAll<Tarvesk::Windows::IOnWindowChangeListener>()});
        fanOut->Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<CommonPanels::HudWindow>());
        Open<CommonPanels::HudWindow>();
        // An empty queue still creates the entity that carries it, so later tests can replace or
        // block the queue, and a context without messages counts one entity.
        deferred.SetQueue({});
    }

    template <typename TWindow>
    void Open() {
        // Windows are opened through the same IWindowOpener interface that the rest of the program
        // uses, not by calling the controller directly. The template keyword is needed because the
        // opener is reached from inside a class template.
        opener().template OpenWindow<TWindow>(EOpenWindowType::Default);
        Settle();
    }
    void Settle() { scene.Frames(40); }
    Tarvesk::Windows::IWindowOpener& opener() { return scene.container.Resolve<Tarvesk::Windows::IWindowOpener>(); }
    Ui::IShopOpener& shop() { return scene.container.Resolve<Ui::IShopOpener>(); }
    Ui::Store::OnlyShopWindow& shopWindow() { return scene.container.Resolve<Ui::Store::OnlyShopWindow>(); }
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (Tarvesk::Windows::IWindow* window : controller.Stack()) names.push_back(window->Name());
        return names;
    }

    // Members are built in this order and destroyed in reverse. The controller takes the scene's
    // scheduler, so the scene must stand before it, and fanOut, which works on the controller,
    // goes first at the end.
    IndexedDeferred deferred;
    Support::Windows::PanelScene scene{0.01};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    std::unique_ptr<Tarvesk::Windows::WindowChangeControllerSystem> fanOut;
};

using GameShop = ShopScene<Ui::GameShopPreOpener>;
using MapShop = ShopScene<Ui::MapShopPreOpener>;

TEST_F(GameShop, CoinsAskedForWhileTheInventoryIsCurrentLeaveItFirst) {
    Open<InventoryWindow>();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud", "Inventory"}));
    // A null callback means that nothing is to run on Back. The inventory has to leave the stack
    // before the shop enters it; otherwise the result would be Hud, Inventory, OnlyShop.
    shop().Open(nullptr, EProductCategory::Coins);
    Settle();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud", "OnlyShop"}));
    EXPECT_EQ(shopWindow().OpenedCategory, EProductCategory::Coins);
}

TEST_F(GameShop, OverAPlainWindowTheShopOpensOnTop) {
    Open<PlainWindow>();
    shop().Open(nullptr, EProductCategory::Hot);
    Settle();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud", "Plain", "OnlyShop"}));
}

TEST_F(GameShop, TheShopAskedForOverItselfGoesBackOnceAndOpensAgainWithTheNewCategory) {
    shop().Open(nullptr, EProductCategory::Hot);
    Settle();
    EXPECT_EQ(shopWindow().OpenedCategory, EProductCategory::Hot);
    // The shop is already the current window here. The stack must still hold it once, and the
    // category must move from Hot to Coins, which shows that the window was really opened a second
    // time and not merely left as it was.
    shop().Open(nullptr, EProductCategory::Coins);
    Settle();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud", "OnlyShop"}));
    EXPECT_EQ(shopWindow().OpenedCategory, EProductCategory::Coins);
}

TEST_F(GameShop, TwoQueuedRequestsMakeOneShopMessageAtTheFrontOfTheQueue) {
    // An entry that is already waiting makes the position visible: with 7 in the queue, the new
    // message has to end up before it.
    deferred.ReplaceQueue({InstanceId(7)});
    shop().OpenQueued(nullptr, EProductCategory::Coins);
    // The second request finds a shop message waiting and adds none. Its category is dropped as
    // well: the message keeps Coins from the first request and does not take Hot.
    shop().OpenQueued(nullptr, EProductCategory::Hot);
    Settle();
    const auto& shops = GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::Shop);
    // Has to be an ASSERT, because the next line takes the front of a vector that would be empty
    // if there were no message.
    ASSERT_EQ(shops.Count(), 1);
    DeferredMessageEntity* message = shops.ToVector().front();
    EXPECT_TRUE(message->isSingle());
    EXPECT_EQ(message->productCategory().Value, EProductCategory::Coins);
    EXPECT_EQ(deferred.queue().List, (std::vector<InstanceId>{message->id().Value, InstanceId(7)}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud"})); // nothing opens at once
}

TEST_F(GameShop, AQueuedRequestGoesToTheBlockingQueueWhileTheQueueIsBlocked) {
    deferred.queueEntity()->AddBlockingQueue({InstanceId(9)});
    // The list and the flag are separate: the entity gets a blocking queue holding 9 and is then
    // marked blocked. The message must go before 9 there, while the ordinary queue stays empty.
    deferred.queueEntity()->isBlocked(true);
    shop().OpenQueued(nullptr, EProductCategory::Coins);
    // Read without running any frames, so the message has to be created and queued inside the
    // OpenQueued call itself.
    const auto& shops = GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::Shop);
    ASSERT_EQ(shops.Count(), 1);
    EXPECT_EQ(deferred.queueEntity()->blockingQueue().List,
              (std::vector<InstanceId>{(shops.ToVector().front())->id().Value, InstanceId(9)}));
    EXPECT_TRUE(deferred.queue().List.empty());
}

TEST_F(GameShop, AProductIsNeverDeferredAndKeepsItsOpenType) {
    Open<PlainWindow>();
    // Only the category requests wait in the queue. With a product the same method opens the shop
    // at once and passes the open type on: RemoveCurrent turns Hud, Plain into Hud, OnlyShop.
    shop().OpenQueued(nullptr, Trade::ProductId("Coins.Pack.1"), EOpenWindowType::RemoveCurrent);
    Settle();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud", "OnlyShop"}));
    EXPECT_EQ(shopWindow().OpenedProduct, Trade::ProductId("Coins.Pack.1"));
    EXPECT_EQ(deferred.count(), 1); // only the queue entity
}

TEST_F(GameShop, BackRunsAStoredCallbackOnceAndWithoutOneOnlyGoesBack) {
    int called = 0;
    // The callback adds to a local by reference, so each extra run would show in the count.
    shop().Open([&] { ++called; }, EProductCategory::Hot);
    Settle();
    shop().Back();
    Settle();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud"}));

    // Plain, not the shop, is the current window now. Back still takes one window off the stack,
    // and the count stays at 1 because the earlier run used the callback up.
    Open<PlainWindow>();
    shop().Back(); // the callback was forgotten
    Settle();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud"}));

    // Adding 10 instead of 1 makes a wrong run easy to tell: the count would become 11. Both opens
    // come before any frame runs, so the null of the second must clear the callback of the first
    // straight away.
    shop().Open([&] { called += 10; }, EProductCategory::Hot);
    shop().Open(nullptr, EProductCategory::Coins); // a later open replaces it, also by none
    Settle();
    shop().Back();
    Settle();
    EXPECT_EQ(called, 1);
}

TEST_F(MapShop, AProductWithClearStackOpensOverTheCurrentWindow) {
    Open<PlainWindow>();
    // On the map the open type does not empty the stack: Plain stays between the hud and the shop,
    // where a cleared stack would have lost it.
    shop().Open(nullptr, Trade::ProductId("Energy.Pack"), EOpenWindowType::ClearStack);
    Settle();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud", "Plain", "OnlyShop"}));
    EXPECT_EQ(shopWindow().OpenedProduct, Trade::ProductId("Energy.Pack"));
}

TEST_F(MapShop, CategoriesOpenAndQueueAsInALocation) {
    shop().OpenQueued(nullptr, EProductCategory::Coins);
    EXPECT_EQ(GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::Shop).Count(), 1);
    // The queued Coins request is still waiting when Hot is opened directly. The shop must show
    // Hot, so a waiting message neither opens by itself nor changes a direct request.
    shop().Open(nullptr, EProductCategory::Hot);
    Settle();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Hud", "OnlyShop"}));
    EXPECT_EQ(shopWindow().OpenedCategory, EProductCategory::Hot);
}

// The currency panel's coins button reaching the game's shop opener: at once, or, queued, as one
// deferred shop message.
TEST_F(GameShop, TheCoinsButtonReachesTheShopOpener) {
    Ui::IShopOpener& opener = shop();
    // Both requests are made before any frame runs. The direct one opens the shop, and the queued
    // one must still leave its message although the shop is already on its way.
    opener.Open(nullptr, EProductCategory::Coins);
    opener.OpenQueued(nullptr, EProductCategory::Coins);
    Settle();
    EXPECT_EQ(shopWindow().OpenedCategory, EProductCategory::Coins);
    EXPECT_EQ(GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::Shop).Count(), 1);
}

} // namespace
