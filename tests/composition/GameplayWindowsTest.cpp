// A gameplay scene's window stack bound through the gameplay installer's own rows, with the dialogue
// language and the scene's settings assets as the game installs them, under the game's project: its
// windows are registered, its main window opens when the player is created, transitions run one at
// a time through the opener, and the element tree, the multi-touch switch and the pause flag follow.

#include "composition/GameplayInstaller.h"
#include "composition/ProjectContent.h"
#include "composition/TalmisInstaller.h"
#include "core/views/ParentProvider.h"
#include "creatures/IOnCreatePlayerListener.h"
#include "creatures/sound/SoundSystems.h"
#include "economy/offers/timed/OfferController.h"
#include "economy/store/keys/ISubscriptionProvider.h"
#include "economy/store/purchase/PaidPurchaser.h"
#include "economy/store/subscriptions/PurchaseGift.h"
#include "economy/store/subscriptions/PurchaseGiftPanel.h"
#include "economy/store/subscriptions/PurchaseGiftWindow.h"
#include "economy/store/subscriptions/SubscriptionPanel.h"
#include "economy/store/subscriptions/SubscriptionWindow.h"
#include "ecs/Contexts.h"
#include "ecs/ContextsInstaller.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "items/configuration/InventoryDatabase.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/di/ProjectTemplate.h"
#include "platform/engine/Input.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/SceneTweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TemplateParts.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/incidents/Convoy.h"
#include "services/localization/IBbCodeFormatter.h"
#include "startup/pools/PoolFactoryProcessor.h"
#include "support/sound/SoundRequests.h"
#include "support/startup/ProjectFixture.h"
#include "support/startup/SceneAssets.h"
#include "support/startup/StartupEngine.h"
#include "support/ui/framework/windows/FakeElementWindows.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/WindowActivationSystem.h"
#include "ui/events/IncidentHudPanelModel.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/SignalActiveWindow.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowChangeControllerSystem.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/incident/IncidentHudPanel.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/inventory/repair/RepairWindow.h"

#include "ui/framework/windows/panels/MessagePanelParentInitializer.h"
#include "ui/hud/startup/StartupQueue.h"
#include "ui/hud/version/VersionPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameplayWindowsTest {
namespace {

using namespace Support::Windows;
using Tarvesk::Windows::EOpenWindowType;
using Tarvesk::Windows::IMainWindow;
using Tarvesk::Windows::IWindow;

class InventoryElementWindow final : public ElementWindow {
public:
    InventoryElementWindow(CallLog& log, Platform::Tasks::MainThreadScheduler& scheduler, DuderoContext& dudero)
        : ElementWindow("Inventory", log, scheduler, dudero) {}
};

class GameplayWindows : public ::testing::Test {
protected:
    GameplayWindows() {
        engine.host.AddScene("Ui");
        input = &engine.host.CreateObject("EventSystem").AddBehaviour<Platform::Ui::PointerInputModule>(device);
        Ecs::Bootstrap::ContextsInstaller::InstallBindings(scene, "Gameplay");
        // The parent provider the scene's own installer binds: what the verbs drop is made under it.
        scene.Bind<Ecs::Views::ParentProvider>();
        DuderoContext& dudero = scene.Resolve<DuderoContext>();
        hud = std::make_unique<HudElementWindow>(log, scheduler, dudero);
        popup = std::make_unique<PopupElementWindow>(log, scheduler, dudero);
        inventory = std::make_unique<InventoryElementWindow>(log, scheduler, dudero);
        scene.Bus()
            .DeclareSignal<Imra::SimpleUi::SignalActiveWindow>(Imra::SimpleUi::EWindowLayer::Local)
            .OptionalSubscriber();
        Ecs::GameplayInstaller::Install(scene);
        Ecs::TalmisInstaller::Install(scene);
        // The scene's settings assets and the panels their interface asset names, as the game has them.
        Support::Startup::RegisterGameAssets(engine, content);
        for (const auto& installer : settings.Of("Main")) scene.Install(installer);
        // The scene's windows, as their own rows will bind them.
        scene.BindInstance(*hud).As<IWindow>().As<IMainWindow>();
        scene.BindInstance(*inventory).As<IWindow>();
        scene.BindInstance(*shop).As<IWindow>();
        scene.BindInstance(*popup).As<IWindow>();
        // What the interface installer binds for the pooled widgets' templates (the repair list's buttons).
        scene.Bind<Zelk::PoolFactoryProcessor>();

        // The contexts' root makes their indices; built with the container in a scene.
        (void)scene.Resolve<Contexts>();
        (void)scene.Resolve<Ecs::Duderos::UiHierarchyBuilder>();
        // Scene start, in binding order.
        scene.Resolve<Tarvesk::Windows::WindowsInitializer>().Initialize();
        scene.Resolve<Tarvesk::Windows::WindowChangeControllerSystem>().Initialize();
        scene.Resolve<Tarvesk::Windows::PrebuildWindowsInitializer>().Initialize();
    }

    // Frames as the scene runs them: waiting tasks resume, then the activation system's turn.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            engine.loop.RunFrame();
            static_cast<Platform::Ecs::IExecuteSystem&>(scene.Resolve<Ecs::Duderos::WindowActivationSystem>())
                .Execute();
        }
    }

    Tarvesk::Windows::IWindowOpener& Opener() { return scene.Resolve<Tarvesk::Windows::IWindowOpener>(); }
    bool Paused() { return scene.Resolve<GameContext>().isNpcPaused(); }

    // What the scene's start logs.
    Platform::LogCapture startLog;
    Support::Startup::StartupEngine engine;
    Behaviours::HeadlessInput device;
    Platform::Ui::PointerInputModule* input = nullptr;
    Platform::Tasks::MainThreadScheduler& scheduler = engine.scheduler;
    const Ecs::Bootstrap::ProjectContent content = Support::Startup::ProjectFromContent();
    const Support::Startup::SceneSettingsFromContent settings{engine, content};
    CallLog log;
    // Outlive the containers, as the scene's own windows do: disposing the stack disposes them.
    std::unique_ptr<HudElementWindow> hud;
    std::unique_ptr<InventoryElementWindow> inventory;
    std::unique_ptr<ShopWindow> shop = std::make_unique<ShopWindow>(log, scheduler);
    std::unique_ptr<PopupElementWindow> popup;
    // The project as the game's start builds it from its template: the engine's services, the texts,
    // the project services and the content's tables (the window sound table among them).
    std::unique_ptr<Platform::Di::Container> projectContainer = Support::Startup::ProjectTemplate(engine)->Build();
    Platform::Di::Container& project = *projectContainer;
    Platform::Di::Container& scene = project.CreateChild("Gameplay");
};

TEST_F(GameplayWindows, TheMainWindowOpensWithThePlayerAndTransitionsRunOneAtATime) {
    // The start-up queue's collection (bound just before the opener, so the queue is full when the
    // HUD first shows), the main window's opener, the start of the prepared offers (High, so the
    // start-up windows find them current), the deferred queue's switch and the go-to-exit button's
    // death watch, and the start-up set offer's count of new players.
    const auto listeners = scene.ResolveAll<Ecs::Games::IOnCreatePlayerListener>();
    ASSERT_EQ(listeners.size(), 6u);
    EXPECT_NE(dynamic_cast<Ui::Hud::Startup::StartupController*>(listeners[0]), nullptr);
    EXPECT_NE(dynamic_cast<Ecs::Offers::StartOffersSystem*>(listeners[2]), nullptr);
    EXPECT_TRUE(log.empty()); // nothing opens before the player exists
    for (Ecs::Games::IOnCreatePlayerListener* listener : listeners) listener->OnCreatePlayer();
    Frames();
    EXPECT_EQ(log, (CallLog{"Hud.Initialize", "Hud.OnShow"}));
    EXPECT_TRUE(hud->element->isActive());
    EXPECT_TRUE(input->MultiTouchEnabled());
    EXPECT_FALSE(Paused());

    log.clear();
    inventory->holdShow = true;
    Opener().OpenWindow<InventoryElementWindow>(EOpenWindowType::Default);
    Opener().OpenWindow<PopupElementWindow>(EOpenWindowType::Default);
    Frames();
    log.push_back("(inventory shown)");
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(input->MultiTouchEnabled());
    EXPECT_FALSE(hud->element->isActive());
    inventory->holdShow = false;
    Frames();
    EXPECT_EQ(log, (CallLog{"Inventory.Initialize", "Hud.OnHide", "Hud.OnFocusLost", "Inventory.OnShow",
                            "(inventory shown)", "Popup.Initialize", "Inventory.OnFocusLost", "Popup.OnShow"}));
    EXPECT_TRUE(popup->element->isActive());

    log.clear();
    Opener().BackWindow();
    Frames();
    EXPECT_EQ(log, (CallLog{"Popup.OnHide", "Inventory.OnShow", "Inventory.OnBack(true,true)"}));
    EXPECT_FALSE(popup->element->isActive());
    EXPECT_TRUE(inventory->element->isActive());

    log.clear();
    Opener().RootWindow();
    Frames();
    EXPECT_EQ(log, (CallLog{"Inventory.OnHide", "Hud.OnShow"}));
    EXPECT_TRUE(hud->element->isActive());
    EXPECT_TRUE(input->MultiTouchEnabled());
    EXPECT_FALSE(Paused());
}

// Every change of the current window to one with a row in the window sound table plays its open
// sound on the audio device, going back to it too; the others are silent. The request runs through
// the scene's and the project's sound rows, as their runners order them.
TEST_F(GameplayWindows, AWindowWithAnOpenSoundIsHeardEachTimeItBecomesCurrent) {
    namespace Sound = Ecs::Sound;
    // Made before any request, as the runners make them: their collectors see every request.
    auto& createClip = static_cast<Platform::Ecs::IExecuteSystem&>(scene.Resolve<Sound::CreateClipSystem>());
    auto& play = static_cast<Platform::Ecs::IExecuteSystem&>(scene.Resolve<Sound::SoundPlaySystem>());
    auto& isPlaying = static_cast<Platform::Ecs::IExecuteSystem&>(project.Resolve<Sound::IsPlayingAudioSourceSystem>());
    std::vector<Platform::Ecs::ICleanupSystem*> cleanups{&scene.Resolve<Sound::MusicSoundProvider>(),
                                                         &scene.Resolve<Sound::GameplaySoundProvider>()};
    for (Platform::Ecs::ICleanupSystem* system : project.ResolveAll<Platform::Ecs::ICleanupSystem>()) {
        if (dynamic_cast<Sound::SoundCleanSystem*>(system) != nullptr) cleanups.push_back(system);
    }
    ASSERT_EQ(cleanups.size(), 3u) << "the project's clean-up of ended requests";
    SoundContext& sound = project.Resolve<Shared::SoundContextProvider>().Context();
    const auto heard = [this] {
        std::vector<std::string> clips;
        for (const auto& event : project.Resolve<Platform::Audio::AudioEngine>().Events()) {
            if (event.kind == Platform::Audio::EAudioEvent::Started && event.clip) clips.push_back(event.clip->name);
        }
        return clips;
    };
    const auto soundFrames = [&](int count = 3) {
        for (int i = 0; i < count; ++i) {
            isPlaying.Execute();
            createClip.Execute();
            play.Execute();
            for (Platform::Ecs::ICleanupSystem* system : cleanups) system->Cleanup();
            Frames(1);
        }
    };
    const std::vector<std::string> inventoryOpen{"Ui.Inventory.Open"};
    // The player's switches as a new game has them: this fixture loads no save.
    project.Resolve<Shared::SharedContextProvider>().Context().SetGameSettings(true, true, true, 0);

    // The opener, after the start-up queue's collection.
    scene.ResolveAll<Ecs::Games::IOnCreatePlayerListener>()[1]->OnCreatePlayer();
    soundFrames();
    EXPECT_TRUE(heard().empty()); // the Hud has no row

    Opener().OpenWindow<InventoryElementWindow>(EOpenWindowType::Default);
    soundFrames();
    EXPECT_EQ(heard(), inventoryOpen);
    EXPECT_TRUE(Support::Sound::Requests(sound).empty()) << "a request ends in the frame it was offered";

    Opener().OpenWindow<PopupElementWindow>(EOpenWindowType::Default);
    soundFrames();
    EXPECT_EQ(heard(), inventoryOpen);

    Opener().BackWindow();
    soundFrames();
    EXPECT_EQ(heard(), (std::vector<std::string>{"Ui.Inventory.Open", "Ui.Inventory.Open"}));

    Opener().RootWindow();
    soundFrames();
    EXPECT_EQ(heard().size(), 2u);
}

// The dialogue window binds at its row with its panel over the scene's interface asset; its panel
// is built at scene start over the shipped scripts (its pre-warm among them) without an error, and
// a script opens it over the main window like any other.
TEST_F(GameplayWindows, TheDialogueWindowIsOneOfTheStackAndOpensOverTheShippedScripts) {
    std::vector<std::string> names;
    for (IWindow* window : scene.ResolveAll<IWindow>()) names.push_back(window->Name());
    EXPECT_NE(std::find(names.begin(), names.end(), "Dialogue"), names.end());
    for (const auto& line : startLog.Lines()) EXPECT_LT(line.level, Platform::ELogLevel::Error) << line.text;

    // The opener, after the start-up queue's collection.
    scene.ResolveAll<Ecs::Games::IOnCreatePlayerListener>()[1]->OnCreatePlayer();
    Frames();
    Platform::LogCapture capture;
    Opener().OpenWindow<Dialogs::DialogueWindow>(std::pair<std::string, std::string>("Dider", "Start"),
                                                 EOpenWindowType::Default);
    Frames();
    EXPECT_FALSE(hud->element->isActive()) << "the dialogue covers the main window";
    EXPECT_TRUE(Paused());
    for (const auto& line : capture.Lines()) EXPECT_LT(line.level, Platform::ELogLevel::Error) << line.text;

    Opener().RootWindow();
    Frames();
    EXPECT_TRUE(hud->element->isActive());
}

TEST_F(GameplayWindows, TheRepairWindowBuildsItsShippedPanelAndShowsIt) {
    // The opener, after the start-up queue's collection.
    scene.ResolveAll<Ecs::Games::IOnCreatePlayerListener>()[1]->OnCreatePlayer();
    Frames();
    Platform::LogCapture capture;
    // Without a target nothing is drawn: this scene has no player whose kits could be counted.
    Opener().OpenWindow<Ui::Repair::RepairWindow, Ui::Repair::RepairWindowArgument>(
        {Zelk::Storekeeper::ItemId("RepairKit"), Zelk::Storekeeper::ItemInstanceId::None()}, EOpenWindowType::Default);
    Frames(60);
    DuderoContext& dudero = scene.Resolve<DuderoContext>();
    for (const char* name :
         {"Root.Repair.Panel.RepairButton", "Root.Repair.Panel.CloseButton", "Root.Repair.Panel.PocketItemsContainer",
          "Root.Repair.Panel.ItemHeader", "Root.Repair.Panel.ParamsContainer", "Root.Repair.Panel.RepairKitCount"})
        EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(dudero, name), nullptr) << name;
    auto& presenter = scene.Resolve<Ui::Repair::RepairPanelPresenter>();
    EXPECT_TRUE(presenter.IsActive.Value());
    EXPECT_FALSE(hud->element->isActive()) << "the popup covers the main window";
    for (const auto& line : capture.Lines()) EXPECT_LT(line.level, Platform::ELogLevel::Error) << line.text;

    DuderoEntity* close = Ecs::Duderos::DuderoContextExtensions::Find(dudero, "Root.Repair.Panel.CloseButton");
    ASSERT_NE(close, nullptr);
    for (const auto& subscriber : close->onClickedSubscribers().List) subscriber(*close);
    Frames(60);
    EXPECT_FALSE(presenter.IsActive.Value());
    EXPECT_TRUE(hud->element->isActive());
}

// The gift's popup builds its shipped panel under "Root.PurchaseGift", shows the reward form once a
// paid purchase is counted, and its get-reward button after the subscription's purchase returns to
// the root window.
TEST_F(GameplayWindows, ThePurchaseGiftWindowBuildsItsShippedPanelAndShowsTheRewardForm) {
    scene.ResolveAll<Ecs::Games::IOnCreatePlayerListener>()[1]->OnCreatePlayer();
    Frames();
    scene.Resolve<Ui::PurchaseGift::IPurchaseGift>().IncrementPurchaseDone();
    Platform::LogCapture capture;
    Opener().OpenWindow<Ui::PurchaseGift::PurchaseGiftWindow, Trade::ProductId>(
        Trade::ProductId("Product.Subscription.Default"), EOpenWindowType::Default);
    Frames(60);
    DuderoContext& dudero = scene.Resolve<DuderoContext>();
    EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(dudero, "Root.PurchaseGift.Panel"), nullptr);
    auto& panel = scene.Resolve<Ui::PurchaseGift::PurchaseGiftPanel>();
    EXPECT_EQ(panel.ElementName(), "Root.PurchaseGift.Panel");
    auto& presenter = scene.Resolve<Ui::PurchaseGift::PurchaseGiftPanelPresenter>();
    EXPECT_TRUE(presenter.IsActive());
    EXPECT_TRUE(presenter.IsPurchaseDone());
    auto* view = panel.GetView<Ui::PurchaseGift::PurchaseGiftPanelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetRewardButton.Get()->Owner().ActiveSelf());
    EXPECT_FALSE(view->InStoreButton.Get()->Owner().ActiveSelf());
    // The shipped gift's rows: coins and defibrillators, the rest of the widgets hidden.
    ASSERT_EQ(presenter.Items().size(), 2u);
    EXPECT_TRUE(view->Items[1].Get()->Owner().ActiveSelf());
    EXPECT_FALSE(view->Items[2].Get()->Owner().ActiveSelf());
    EXPECT_FALSE(hud->element->isActive()) << "the popup covers the main window";
    for (const auto& line : capture.Lines()) EXPECT_LT(line.level, Platform::ELogLevel::Error) << line.text;

    view->GetRewardButton.Get()->Click();
    Frames(60);
    EXPECT_FALSE(presenter.IsActive());
    EXPECT_TRUE(hud->element->isActive());
}

// The subscription's popup pages its shipped sheets: the close button, the policy and the rows
// follow the sheet; a failed purchase leaves it open; closing with a callback calls it and returns
// to the root window.
TEST_F(GameplayWindows, TheSubscriptionWindowPagesItsSheetsAndClosesThroughItsCallback) {
    scene.ResolveAll<Ecs::Games::IOnCreatePlayerListener>()[1]->OnCreatePlayer();
    // The version label as the scene's start builds it under the message panels' root.
    scene.Resolve<Tarvesk::Windows::MessagePanelParentInitializer>().Initialize();
    scene.Resolve<Ui::VersionPanel::VersionPanelInitializer>().Initialize();
    Frames();
    auto& version = scene.Resolve<Ui::VersionPanel::VersionPanelPresenter>();
    ASSERT_TRUE(version.IsActive->Value()) << "the version label shows on the play screen";
    Platform::LogCapture capture;
    int called = 0;
    Opener().OpenWindow<Ui::Subscriptions::SubscriptionWindow, Ui::Subscriptions::SubscriptionWindowArgument>(
        {"Subscription.Default", 0, [&called] { ++called; }}, EOpenWindowType::Default);
    Frames(60);
    DuderoContext& dudero = scene.Resolve<DuderoContext>();
    EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(dudero, "Root.Subscription.SubscriptionPanel"), nullptr);
    auto& panel = scene.Resolve<Ui::Subscriptions::SubscriptionPanel>();
    auto& presenter = scene.Resolve<Ui::Subscriptions::SubscriptionPresenter>();
    auto* view = panel.GetView<Ui::Subscriptions::SubscriptionPanelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(presenter.IsActive());
    EXPECT_FALSE(version.IsActive->Value()) << "the version label hides while the subscription shows";
    auto shownRows = [](const auto& rows) {
        std::vector<bool> shown;
        for (const auto& row : rows) shown.push_back(row.Get()->Owner().ActiveSelf());
        return shown;
    };
    // The first sheet: three description rows over five, no close button, no policy.
    EXPECT_EQ(panel.Sheet(), 0);
    EXPECT_FALSE(view->CloseButton.Get()->Owner().ActiveSelf());
    EXPECT_FALSE(view->AndroidPolicyContainer.Get()->ActiveSelf());
    EXPECT_EQ(shownRows(view->DescriptionElements), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(view->DescriptionElements[0].Get()->Text.Get()->Text(), "Ui.Subscription.Default.Benefits.Description.0");
    EXPECT_EQ(view->BonusElements[0].Get()->Text.Get()->Text(), "Ui.Subscription.Default.Benefits.Bonus.Description.0");

    // The marker "PolicyShortKey" stands for the Android short terms.
    EXPECT_EQ(view->ShortPolicy.Get()->Text(),
              scene.Resolve<Zelk::BbCode::IBbCodeFormatter>().Localize("Ui.Subscription.Policy.Android.Short"));

    // Each redraw plays the texts' clip from its start again.
    auto clip = std::make_shared<const Platform::Anim::AnimationClip>(
        Platform::Anim::AnimationClipData{"Subscription.Texts", 1.0f, false, {}, {}});
    auto& player = view->Owner().AddBehaviour<Platform::Anim::AnimationPlayer>(
        engine.animations, std::vector<Platform::Anim::AnimationClipPtr>{}, false);
    view->TextAnimationPlayer = Platform::Ui::TemplateParts::RefTo(player);
    view->TextAnimation = clip;
    player.Play(clip, 0.0f)->Time(0.6f);

    view->ContinueButton.Get()->Click();
    EXPECT_EQ(panel.Sheet(), 1);
    ASSERT_NE(player.CurrentState(), nullptr);
    EXPECT_TRUE(player.CurrentState()->IsPlaying());
    EXPECT_FLOAT_EQ(player.CurrentState()->Time(), 0.0f);
    EXPECT_TRUE(panel.IsLastSheet());
    EXPECT_TRUE(view->CloseButton.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(view->AndroidPolicyContainer.Get()->ActiveSelf());
    EXPECT_FALSE(view->IOSPolicyContainer.Get()->ActiveSelf());
    EXPECT_EQ(shownRows(view->DescriptionElements), (std::vector<bool>{true, false, false, false, false}));

    panel.OnPurchase(Trade::EPurchaseResult::Failure);
    Frames(10);
    EXPECT_TRUE(presenter.IsActive()) << "a failed purchase leaves the window open";
    EXPECT_EQ(called, 0);
    for (const auto& line : capture.Lines()) EXPECT_LT(line.level, Platform::ELogLevel::Error) << line.text;

    // Hiding puts a pulsing continue button back at scale 1 and stops its tweens.
    Platform::Engine::SceneObject& button = view->ContinueButton.Get()->Owner();
    Platform::Tween::LocalScale(engine.tweens, button, Platform::Vector3{1.3f, 1.3f, 1.3f}, 5.0f);
    Frames(2);
    ASSERT_TRUE(engine.tweens.IsTweening(&button));
    view->CloseButton.Get()->Click();
    Frames(60);
    EXPECT_FALSE(engine.tweens.IsTweening(&button));
    EXPECT_EQ(button.LocalScale(), (Platform::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(presenter.IsActive());
    EXPECT_TRUE(version.IsActive->Value()) << "the version label comes back";
    EXPECT_TRUE(hud->element->isActive());
}

// On the last sheet the continue button buys the subscription through the store's billing; the
// purchase puts it in the Shared list and the window goes back.
TEST_F(GameplayWindows, TheSubscriptionWindowBuysOnItsLastSheetThroughTheBilling) {
    scene.ResolveAll<Ecs::Games::IOnCreatePlayerListener>()[1]->OnCreatePlayer();
    Frames();
    // The project's start, for the real-money purchaser: the billing knows the catalogue's SKUs.
    for (Platform::Di::IInitializable* start : project.ResolveAll<Platform::Di::IInitializable>())
        if (auto* paid = dynamic_cast<TradeImplementation::PaidPurchaser*>(start)) paid->Initialize();
    Opener().OpenWindow<Ui::Subscriptions::SubscriptionWindow, Ui::Subscriptions::SubscriptionWindowArgument>(
        {"Subscription.Default", 1, nullptr}, EOpenWindowType::Default);
    Frames(60);
    auto& panel = scene.Resolve<Ui::Subscriptions::SubscriptionPanel>();
    auto& presenter = scene.Resolve<Ui::Subscriptions::SubscriptionPresenter>();
    ASSERT_TRUE(presenter.IsActive());
    EXPECT_TRUE(panel.IsLastSheet());
    auto* view = panel.GetView<Ui::Subscriptions::SubscriptionPanelView>();
    ASSERT_NE(view, nullptr);
    view->ContinueButton.Get()->Click();
    Frames(60);
    const auto& provider = scene.Resolve<Ui::Subscriptions::ISubscriptionProvider>();
    EXPECT_TRUE(provider.HasSubscription("Subscription.Default"));
    EXPECT_FALSE(presenter.IsActive());
    EXPECT_TRUE(hud->element->isActive());
}

// The convoy reaches the play screen's incident banner through the role the banner's model is bound
// as: a running convoy's success shows it, drawn by the convoy's drawer.
TEST_F(GameplayWindows, TheConvoysSuccessShowsTheIncidentBannerThroughItsRole) {
    IncidentContext& incidents = scene.Resolve<::Shared::IncidentContextProvider>().Context();
    IncidentEntity& convoy = *incidents.CreateEntity();
    convoy.AddIncidentId(Ecs::Incidents::IncidentId(std::string("Incident.Test.Convoy")));
    convoy.AddIncidentType(Ecs::Incidents::EIncidentType::Escort);
    convoy.AddIncidentState(Ecs::Incidents::EIncidentState::None, Ecs::Incidents::EIncidentState::InProgress);
    convoy.isActive(true);

    auto& presenter = scene.Resolve<Ui::IncidentHud::IncidentHudPanelPresenter>();
    ASSERT_FALSE(presenter.IsActive->Value());
    scene.Resolve<Ecs::Incidents::ConvoyProvider>().DisplayIncidentSuccessHud();
    EXPECT_TRUE(presenter.IsActive->Value());
    EXPECT_EQ(presenter.State.Value(), Ui::IncidentHud::EIncidentHudState::Complete);
    // The convoy's drawer wrote the quest giver's line in the style's success colour.
    const auto& style = scene.Resolve<Ui::Styles::StyleConfig>();
    EXPECT_EQ(presenter.NpcDescription.Value().Color, style.GetColor(Ui::Styles::ETextType::LightGreen));
    EXPECT_EQ(presenter.Header.Value().Color, style.GetColor(Ui::Styles::ETextType::Orange));
    // The failure's colours are in the shipped style too.
    scene.Resolve<Ui::IncidentHud::IncidentHudPanelModel>().OnIncidentFailed();
    EXPECT_EQ(presenter.Header.Value().Color, style.GetColor(Ui::Styles::ETextType::Red));
    EXPECT_EQ(presenter.NpcDescription.Value().Color, style.GetColor(Ui::Styles::ETextType::Lightblue));
}

} // namespace

} // namespace GameplayWindowsTest
