// The deferred queue in a scene's window stack: messages posted before the player exists show one
// at a time once it does, each ending when its window leaves the top; the rate-us prompt opens at
// most three times over restarts; a message without a handler is reported once and the next shows.

#include "economy/store/OnlyShopWindow.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/Exception.h"
#include "progression/quests/deferred/DeferredMessageDestroyedSystem.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "progression/quests/deferred/DeferredMessageInitializer.h"
#include "progression/quests/deferred/UpdateMessageDelaySystem.h"
#include "progression/quests/deferred/activation/ActivateDeferredMessageSystem.h"
#include "progression/quests/deferred/activation/DeferredActivateProcessors.h"
#include "progression/quests/deferred/activation/DeferredMessageHandlerProvider.h"
#include "progression/quests/deferred/handlers/EffectDeferredMessageHandlers.h"
#include "progression/quests/deferred/handlers/RateUsDeferredMessageHandler.h"
#include "progression/quests/deferred/handlers/WindowDeferredMessageHandlers.h"
#include "progression/quests/deferred/handlers/rateus/RateUsPanel.h"
#include "progression/quests/deferred/handlers/rateus/RateUsProviders.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "support/sound/SoundRequests.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/windows/WindowChangeControllerSystem.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DeferredSceneTest {

namespace {

using Ecs::DeferredMessage::EDeferredMessageType;
using Tarvesk::Windows::EOpenWindowType;
namespace Extensions = Ecs::DeferredMessage::DeferredMessageExtensions;

// A self-sufficient message's window: it opens with the message.
class PlainWindow final : public Tarvesk::Windows::AWindow,
                          public Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*>>;
    const std::string& Name() const override { return _name; }
    // Keeps the pointer so the test can check that the window was given the very message that was
    // posted. It is not owned and may be used only while that message exists.
    void Open(DeferredMessageEntity* const& message) override { opened = message; }
    DeferredMessageEntity* opened = nullptr;

protected:
    void AddControllers() override {}

private:
    std::string _name = "Plain";
};

// The rate-us counter as the statistics keep it over all runs.
class CounterStatistics final : public Support::Analytics::NullStatistics {
public:
    // Other keys are ignored, so values counted elsewhere in the scene cannot disturb the prompt's
    // counter. Each call adds the value to Total and one to Count.
    void IncrementValue(const std::string& key, double value) override {
        if (key != "RateUs.Counter") return;
        entry.Total += value;
        ++entry.Count;
    }
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        return key == "RateUs.Counter" ? entry : Zelk::Statistics::StatisticsEntry{};
    }
    // Lives in the statistics object, which the tests create outside the scene, so the counter
    // survives when a scene is destroyed and a new one is built.
    Zelk::Statistics::StatisticsEntry entry;
};

// Keeps the HUD's element active exactly while the HUD is on top, as the element windows do.
class HudElement final : public Tarvesk::Windows::IOnWindowChangeListener {
public:
    explicit HudElement(DuderoContext& dudero) : _dudero(dudero) {}
    void OnWindowChange(Tarvesk::Windows::IWindow* window) override {
        // The element is looked up by path at each change and created on the first one, so no
        // set-up step is needed before the first window opens.
        DuderoEntity* hud = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, "Root.Hud");
        if (hud == nullptr)
            hud = Ecs::Duderos::DuderoContextExtensions::Create(_dudero, "Root.Hud", Ecs::Duderos::EUiType::Window);
        // The cast also gives null for a null window, so the element goes inactive both when
        // another window is on top and when there is none.
        hud->isActive(dynamic_cast<CommonPanels::HudWindow*>(window) != nullptr);
    }

private:
    DuderoContext& _dudero;
};

// One gameplay scene: its window stack over the hud, the queue and its handlers bound as the
// scene binds them, the queue's systems run in every frame after the window transitions.
class DeferredScene {
public:
    explicit DeferredScene(CounterStatistics& statistics) {
        // All bindings are made before anything is resolved below, since the window and listener
        // lists are collected from the container at that point and a later binding would be
        // missing from them.
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Tarvesk::Windows::IOnChangeWindowController>(controller);
        container.Bind<Dudero::WindowOpenerFacade>();
        container.BindInstance<DeferredMessageContext>(contexts.deferredMessage());
        container.BindInstance<GameContext>(contexts.game());
        container.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        container.BindInstance(sound);
        container.Bind<CommonPanels::HudWindow>();
        container.Bind<PlainWindow>();
        container.Bind<Ui::Store::OnlyShopWindow>();
        container.Bind<Ui::RateUs::RateUsWindow>();
        // The prompt's own panels, so its window shows as the game's does.
        scene.engine.assets.RegisterTemplate(std::string(Ui::RateUs::RateUsPanelAddress),
                                             [this](Platform::Engine::SceneObject& object) {
                                                 // Captures the scene by this, as the other callbacks
                                                 // do, so the object must stay where it was built.
                                                 Ui::RateUs::BuildRateUsPanel(object, scene.tweens, scene.scheduler);
                                             });
        // The address has to match the one in BindPanel on the next line, or the panel would find
        // no template.
        scene.AddViewTemplate("Ui/BackgroundPanel", "Background");
        scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/BackgroundPanel");
        scene.BindPanel<Ui::RateUs::RateUsPanel>(std::string(Ui::RateUs::RateUsPanelAddress));
        container.Bind<Ui::RateUs::RateUsPanelPresenter>();
        container.BindInstance<Zelk::Analytics::IAnalytics>(analytics);
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.Bind<Ui::RateUs::RateUsIosProvider>();
        container.Bind<Ecs::DeferredMessage::ShopDeferredMessageHandler>();
        container.Bind<Ecs::DeferredMessage::SoundDeferredMessageHandler>();
        container.Bind<Ecs::DeferredMessage::LevelUpDeferredMessageHandler>();
        container.Bind<Ecs::DeferredMessage::RateUsDeferredMessageHandler>();
        container.Bind<Ecs::DeferredMessage::DeferredMessageHandlerProvider>();
        container.Bind<Ecs::DeferredMessage::GameplayDeferredActivateProcessor>();
        container.BindInstance<Tarvesk::Windows::IOnWindowChangeListener>(hudElement);
        // Collects every bound IWindow, so the windows above have to be bound by now; one missing
        // here could not be opened by its type later.
        Tarvesk::Windows::WindowsInitializer(
            {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
            .Initialize();
        fanOut = std::make_unique<Tarvesk::Windows::WindowChangeControllerSystem>(
            Tarvesk::Windows::WindowChangeControllerSystemNeeds{
                controller, container.ResolveAll<Tarvesk::Windows::IOnWindowChangeListener>()});
        // Hooked up before the HUD is opened, so that the HUD's own opening already reaches the
        // listeners and sets the HUD element active.
        fanOut->Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<CommonPanels::HudWindow>());
        Opener().OpenWindow<CommonPanels::HudWindow>(EOpenWindowType::Default);
        // The queue entity has to exist before the first frame runs and before a test posts
        // anything. The queue still starts inactive; CreatePlayer() switches it on.
        Ecs::DeferredMessage::DeferredMessageInitializer(contexts.deferredMessage()).Initialize();
        activate = std::make_unique<Ecs::DeferredMessage::ActivateDeferredMessageSystem>(
            Ecs::DeferredMessage::ActivateDeferredMessageSystemNeeds{
                contexts.deferredMessage(), container.Resolve<Ecs::DeferredMessage::DeferredMessageHandlerProvider>()});
        // Subscribed last, when the queue, the provider and the activation system are all in
        // place, so the queue's systems join the frame after what was set up before them.
        scene.engine.loop.OnUpdate().Subscribe([this] { QueueFrame(); });
        // Lets the HUD's opening finish, so each test starts from a settled stack with the HUD
        // alone on it.
        scene.Frames(20);
    }

    Tarvesk::Windows::IWindowOpener& Opener() { return scene.container.Resolve<Tarvesk::Windows::IWindowOpener>(); }
    // Posts as single and ignores the result, so the pointer is null when the type is already
    // present; callers that use it rely on posting each type once.
    DeferredMessageEntity* Post(EDeferredMessageType type) {
        DeferredMessageEntity* message = nullptr;
        (void)Extensions::CreateAndEnqueue(contexts.deferredMessage(), type, message, true);
        return message;
    }
    // The player entity is created before the queue is switched on, because the level-up message
    // puts its effect on that entity when it is shown.
    void CreatePlayer() {
        contexts.game().CreateEntity()->isPlayer(true);
        scene.container.Resolve<Ecs::DeferredMessage::GameplayDeferredActivateProcessor>().OnCreatePlayer();
    }
    // Runs from the bottom of the stack to the top, so {"Hud", "Plain"} means that Plain is on top
    // and back() is the window the player sees.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (Tarvesk::Windows::IWindow* window : controller.Stack()) names.push_back(window->Name());
        return names;
    }
    // The text is that of the type component, for instance "Type[Shop]" rather than "Shop";
    // callers have to compare with the full form.
    std::string CurrentType() {
        DeferredMessageEntity* current = contexts.deferredMessage().currentEntity();
        return current != nullptr ? current->type().ToString({}) : "none";
    }
    // Runs frames until the current message is of that type (or none); the frames it took.
    int UntilCurrent(const std::string& type, int limit = 200) {
        // The state is checked before each frame, so 0 means it already held. If the type never
        // comes, the loop stops and returns the limit, which keeps a stuck queue from hanging the
        // test.
        int frames = 0;
        while (CurrentType() != type && frames < limit) {
            scene.Frames(1);
            ++frames;
        }
        return frames;
    }
    Ecs::DeferredMessage::RateUsDeferredMessageHandler& RateUs() {
        return scene.container.Resolve<Ecs::DeferredMessage::RateUsDeferredMessageHandler>();
    }

    ::Contexts contexts;
    Support::Analytics::RecordingAnalytics analytics;
    Support::Ui::SpriteOnAskIcons icons;
    Support::Windows::PanelScene scene{0.01};
    // Runs on the panel scene's scheduler and is therefore declared after it; window transitions
    // move on only as the scene's frames are run.
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    HudElement hudElement{scene.dudero};
    ::Shared::SoundContextProvider sound{contexts};
    std::unique_ptr<Tarvesk::Windows::WindowChangeControllerSystem> fanOut;
    std::unique_ptr<Ecs::DeferredMessage::ActivateDeferredMessageSystem> activate;
    // One entry for each frame whose activation threw, so the size shows whether an error was
    // repeated and not just whether it happened.
    std::vector<std::string> errors;

private:
    // The same order as in the real frame: delays, activation, clean-up. The clean-up stands
    // outside the try block, so a message that failed is removed in the very frame its error was
    // caught.
    void QueueFrame() {
        if (!activate) return;
        delays.Execute();
        try {
            activate->Execute();
        } catch (const Platform::Exception& error) {
            // The frame loop logs an escaped error and goes on with the next frame.
            errors.push_back(error.Message());
        }
        destroyed.Execute();
    }

    // Declared after the contexts and the scene, whose queue context and time it holds, so those
    // are built earlier and destroyed later.
    Ecs::DeferredMessage::UpdateMessageDelaySystem delays{{contexts.deferredMessage(), scene.engine.time}};
    Ecs::DeferredMessage::DeferredMessageDestroyedSystem destroyed{{contexts.deferredMessage()}};
};

TEST(DeferredScene, MessagesPostedBeforeThePlayerShowOneAtATimeOnceItExists) {
    CounterStatistics statistics;
    DeferredScene game(statistics);
    DeferredMessageEntity* dialogue = game.Post(EDeferredMessageType::Dialogue);
    // With a window type and the self-sufficient flag the dialogue needs no handler, and none is
    // bound for it in this scene.
    dialogue->AddWindowType(Ui::WindowTypeKey::Of<PlainWindow>());
    dialogue->isSelfSufficient(true);
    game.Post(EDeferredMessageType::Shop)->AddProductCategory(Trade::EProductCategory::Coins);
    game.Post(EDeferredMessageType::Sound)->AddSound(Audio::SoundId("Coins"));
    game.Post(EDeferredMessageType::LevelUp);
    // The queue is not active yet, so these frames must leave all four messages waiting and the
    // HUD alone on the stack.
    game.scene.Frames(30);
    EXPECT_EQ(game.CurrentType(), "none");
    EXPECT_EQ(game.Stack(), (std::vector<std::string>{"Hud"}));

    game.CreatePlayer();
    game.scene.Frames(30);
    EXPECT_EQ(game.CurrentType(), "Type[Dialogue]");
    EXPECT_EQ(game.Stack(), (std::vector<std::string>{"Hud", "Plain"}));
    EXPECT_EQ(game.scene.container.Resolve<PlainWindow>().opened, dialogue);
    // The window closes; the dialogue's window marks it complete as it does.
    dialogue->isComplete(true);
    game.Opener().BackWindow();
    game.scene.Frames(30);
    EXPECT_EQ(game.CurrentType(), "Type[Shop]");
    EXPECT_EQ(game.Stack(), (std::vector<std::string>{"Hud", "OnlyShop"}));
    // The category travelled from the message through the shop handler to the window, so the
    // window opened for the right products.
    EXPECT_EQ(game.scene.container.Resolve<Ui::Store::OnlyShopWindow>().OpenedCategory, Trade::EProductCategory::Coins);
    game.scene.Frames(30);
    EXPECT_EQ(game.CurrentType(), "Type[Shop]") << "the shop stays current while it is on top";

    game.Opener().BackWindow();
    // A following message becomes current in the same frame the last one ends, so "none" is not
    // seen between the shop, the sound and the level-up; reaching it means the queue has run dry.
    game.UntilCurrent("none");
    ASSERT_EQ(Support::Sound::Requests(game.contexts.sound()).size(), 2u) << "the sound, then the level-up";
    EXPECT_EQ(Support::Sound::Requests(game.contexts.sound())[0].Clip.Value(), "Coins");
    EXPECT_EQ(Support::Sound::Requests(game.contexts.sound())[1].Clip.Value(), "NewLvl");
    // Shows that the level-up did more than play its sound: it also reached the player entity made
    // in CreatePlayer().
    EXPECT_EQ(game.contexts.game().playerEntity()->characterEffect().Value, "PlayerLevelUpEffect");
    EXPECT_TRUE(game.contexts.deferredMessage().queue().List.empty());
    EXPECT_EQ(game.contexts.deferredMessage().count(), 1) << "only the queue entity is left";
    EXPECT_TRUE(game.errors.empty());
}

TEST(DeferredScene, TheRateUsPromptOpensAtMostThreeTimesOverRestarts) {
    CounterStatistics statistics;
    int opened = 0;
    // Each round builds a new scene with new contexts, like a restart of the game, while the
    // statistics object is shared. The limit can therefore come only from the stored counter, not
    // from anything the scene remembers.
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        DeferredScene game(statistics);
        game.CreatePlayer();
        game.RateUs().OnLevelUp(8);
        game.scene.Frames(60);
        // The prompt is closed only if it is really on top; in rounds where it was held back,
        // BackWindow() would act on the HUD instead.
        if (game.Stack().back() == "RateUs") {
            ++opened;
            game.Opener().BackWindow();
        }
        game.scene.Frames(30);
        // Holds in all five rounds: a shown prompt ends once its window is closed, and a prompt
        // that was held back must not stay current and block the queue.
        EXPECT_EQ(game.CurrentType(), "none");
    }
    // Five restarts give three openings and two rounds without one, and the counter agrees: it
    // went up once per opening and not for the rounds held back.
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(statistics.entry.Count, 3);
}

TEST(DeferredScene, AMessageWithoutHandlerIsReportedOnceAndTheNextStillShows) {
    CounterStatistics statistics;
    DeferredScene game(statistics);
    // Discord is not self-sufficient here and has no handler among those bound, so activation
    // throws when it reaches this message.
    game.Post(EDeferredMessageType::Discord);
    game.Post(EDeferredMessageType::Sound)->AddSound(Audio::SoundId("Coins"));
    game.CreatePlayer();
    game.scene.Frames(30);
    // One error over thirty frames shows that the failing message left the queue the first time
    // and was not tried again.
    ASSERT_EQ(game.errors.size(), 1u);
    EXPECT_NE(game.errors[0].find("Discord"), std::string::npos) << game.errors[0];
    ASSERT_EQ(Support::Sound::Requests(game.contexts.sound()).size(), 1u);
    // The queue entity alone remains, so both the failed message and the sound that was played
    // after it have been removed.
    EXPECT_EQ(game.contexts.deferredMessage().count(), 1);
}

} // namespace

} // namespace DeferredSceneTest
