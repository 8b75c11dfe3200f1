// The cover: when it shows and hides, its fades, progress and the location-loading override.

#include "startup/splash/LoadedSplashScreen.h"
#include "startup/splash/SplashScreenBehaviour.h"
#include "startup/splash/SplashScreenController.h"
#include "startup/splash/SplashScreenProvider.h"
#include "startup/splash/SplashScreenTemplate.h"
#include "startup/splash/VersionBehaviour.h"

#include "platform/di/Container.h"
#include "support/engine/HeadlessEngine.h"
#include "support/startup/FixedVersionProvider.h"

#include "support/startup/ImmediateConsent.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Platform::Engine::SceneObject;
using Ui::ESplashState;
using Zelk::Scenes::ESceneState;
namespace W = Zelk::Widgets;

// Holds the consent step until the test ends it.
class ManualConsent final : public Ui::Windows::IGdprPanel {
public:
    // Keeps the callback without calling it. The controller's Initialize has to pass through here
    // before Agree is used, because calling an empty std::function throws.
    void Initialize(Ui::Windows::GdprPanelView* view, std::function<void()> onGdpr) override {
        shown = view;
        _callback = std::move(onGdpr);
    }
    // Only counts the request, so a test can look at the cover between the moment consent is asked
    // for and the moment it is given.
    void TryShow() override { ++asked; }
    void Agree() { _callback(); }
    int asked = 0;
    Ui::Windows::GdprPanelView* shown = nullptr;

private:
    std::function<void()> _callback;
};

// Adds the behaviour to a new child and returns the behaviour, not the object. Callers that need
// the object, to nest more widgets or to switch it on and off, go through Owner().
template <typename T>
T& On(SceneObject& parent, const char* name) {
    return parent.CreateChild(name).AddBehaviour<T>();
}

// The first T on the behaviour's object; the widgets here are the only ones of their kind there.
template <typename T, typename TBehaviour>
Platform::Engine::Ref<T> RefOf(TBehaviour& behaviour) {
    return behaviour.Owner().template GetBehaviourRef<T>();
}

// Builds the cover by hand, widget by widget, so that the tests can read each one directly. The
// raw pointers do not own anything: the objects belong to the engine's host and live as long as it
// does.
class SplashScreenTest : public ::testing::Test {
protected:
    SplashScreenTest() {
        engine.host.AddScene("Main");
        cover = &engine.host.CreateObject("Splash");
        Zelk::SplashScreenParts parts;
        parts.GdprView = RefOf<Ui::Windows::GdprPanelView>(On<Ui::Windows::GdprPanelView>(*cover, "Gdpr"));
        overground = &On<Platform::Ui::CanvasGroup>(*cover, "Overground");
        loading = &On<Platform::Ui::CanvasGroup>(*cover, "Loading");
        progressBar = &On<Platform::Ui::Image>(loading->Owner(), "Bar");
        progressValue = &On<Platform::Ui::Label>(loading->Owner(), "Value");
        fade = &On<Platform::Ui::Image>(*cover, "Fade");
        fire = &On<Platform::Ui::Image>(*cover, "Fire");
        loadingContainer = &cover->CreateChild("LoadingContainer");
        gameName = &cover->CreateChild("GameName");
        screen = &cover->CreateChild("LocationLoading");
        location = &screen->AddBehaviour<Zelk::LocationLoadingScreenBehaviour>();
        screenCanvas = &screen->AddBehaviour<Platform::Ui::CanvasGroup>();
        screenBar = &On<Platform::Ui::Image>(*screen, "Bar");
        screenValue = &On<Platform::Ui::Label>(*screen, "Value");
        sceneName = &On<Zelk::Localization::LocalizationBehaviour>(*screen, "Name");
        description = &On<Zelk::Localization::LocalizationBehaviour>(*screen, "Description");
        background = &On<Platform::Ui::Image>(*screen, "Background");
        backgroundCanvas = &background->Owner().AddBehaviour<Platform::Ui::CanvasGroup>();
        danger = &On<W::LevelMeter>(*screen, "Danger");
        version = &On<Platform::Ui::Label>(*screen, "Version");
        panel = &On<Ui::Hud::GraphicStatusPanelView>(*screen, "Status");
        hunger = &On<Ui::Hud::Behaviours::StatusIconViewBehaviour>(panel->Owner(), "Hunger");
        // Only the hunger icon is connected. The panel's other icons stay empty references, so
        // applying player stats also has to cope with icons that are not there.
        panel->HungerViewBehaviour = RefOf<Ui::Hud::Behaviours::StatusIconViewBehaviour>(*hunger);
        // Red when the need is empty, green when it is full.
        panel->Amount =
            Platform::Tween::Gradient({{{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f}}, {});

        parts.Overground = RefOf<Platform::Ui::CanvasGroup>(*overground);
        parts.Loading = RefOf<Platform::Ui::CanvasGroup>(*loading);
        parts.ProgressBar = RefOf<Platform::Ui::Image>(*progressBar);
        parts.ProgressValue = RefOf<Platform::Ui::Label>(*progressValue);
        parts.RawFadeImage = RefOf<Platform::Ui::Image>(*fade);
        parts.RawFireImage = RefOf<Platform::Ui::Image>(*fire);
        parts.LoadingContainer = loadingContainer->GetRef();
        parts.GameNameContainer = gameName->GetRef();
        parts.LocationLoading = RefOf<Zelk::LocationLoadingScreenBehaviour>(*location);
        location->CanvasGroup = RefOf<Platform::Ui::CanvasGroup>(*screenCanvas);
        location->ProgressBar = RefOf<Platform::Ui::Image>(*screenBar);
        location->ProgressValue = RefOf<Platform::Ui::Label>(*screenValue);
        location->SceneName = RefOf<Zelk::Localization::LocalizationBehaviour>(*sceneName);
        location->SceneDescription = RefOf<Zelk::Localization::LocalizationBehaviour>(*description);
        location->LocationBackground = RefOf<Platform::Ui::Image>(*background);
        // The reference is looked up on the object, not on the image passed in, so this finds the
        // canvas group that was added beside the background image.
        location->LocationBackgroundCanvas = RefOf<Platform::Ui::CanvasGroup>(*background);
        location->DangerLevel = RefOf<W::LevelMeter>(*danger);
        location->Version = RefOf<Platform::Ui::Label>(*version);
        location->StatusPanelView = RefOf<Ui::Hud::GraphicStatusPanelView>(*panel);
        // The parts are moved into the behaviour, so they have to be complete by this line.
        view = &cover->AddBehaviour<Zelk::SplashScreenBehaviour>(engine.loop, std::move(parts));
        // The cover is searched for on construction, which throws when there is none, so this has
        // to follow the line that adds the behaviour.
        found = std::make_unique<Zelk::LoadedSplashScreen>(engine.host);

        controller = std::make_unique<Zelk::SplashScreenController>(
            Zelk::SplashScreenControllerNeeds{bus, provider, consent, versionProvider}, *found);
        // Subscribed before Initialize, so a signal sent while the controller starts would be
        // recorded too. The test of the starting state relies on this when it expects an empty
        // list.
        bus.Subscribe<Ui::OnSplashStateChangedSignal>(
            [this](const Ui::OnSplashStateChangedSignal& signal) { states.push_back(signal.State); });
        controller->Initialize();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.loop.RunFrame();
    }

    // The numbers come back in the override test: hunger 40 of 100 reads "40", the danger level is
    // 3, and -120 is the vertical position of the background.
    void Override() {
        Ecs::Umpire::PlayerStats playerStats;
        playerStats.Hunger = 40.0f;
        playerStats.MaxHunger = 100.0f;
        controller->OnOverrideScreen("Location.Forest.Preview", "Map.Location.Forest",
                                     "Map.Location.Forest.Description", false, true, 3, playerStats, -120.0f);
    }

    Support::Engine::HeadlessEngine engine; // frames of 0.1 s
    Platform::Di::SignalBus bus{"Project"};
    Zelk::SplashScreenProvider provider;
    ManualConsent consent;
    Support::Startup::FixedVersionProvider versionProvider;
    SceneObject* cover = nullptr;
    Platform::Ui::CanvasGroup* overground = nullptr;
    Platform::Ui::CanvasGroup* loading = nullptr;
    Platform::Ui::Image* progressBar = nullptr;
    Platform::Ui::Label* progressValue = nullptr;
    Platform::Ui::Image* fade = nullptr;
    Platform::Ui::Image* fire = nullptr;
    SceneObject* loadingContainer = nullptr;
    SceneObject* gameName = nullptr;
    SceneObject* screen = nullptr;
    Platform::Ui::CanvasGroup* screenCanvas = nullptr;
    Platform::Ui::Image* screenBar = nullptr;
    Platform::Ui::Label* screenValue = nullptr;
    Zelk::Localization::LocalizationBehaviour* sceneName = nullptr;
    Zelk::Localization::LocalizationBehaviour* description = nullptr;
    Platform::Ui::Image* background = nullptr;
    Platform::Ui::CanvasGroup* backgroundCanvas = nullptr;
    W::LevelMeter* danger = nullptr;
    Platform::Ui::Label* version = nullptr;
    Zelk::LocationLoadingScreenBehaviour* location = nullptr;
    Ui::Hud::GraphicStatusPanelView* panel = nullptr;
    Ui::Hud::Behaviours::StatusIconViewBehaviour* hunger = nullptr;
    Zelk::SplashScreenBehaviour* view = nullptr;
    // Made late, once the cover exists, hence the pointers. Members are destroyed in reverse
    // order, so the controller goes before the cover holder it refers to, and both go before the
    // engine, the bus and the providers above.
    std::unique_ptr<Zelk::LoadedSplashScreen> found;
    std::unique_ptr<Zelk::SplashScreenController> controller;
    std::vector<ESplashState> states;
};

TEST_F(SplashScreenTest, StartsShownAtOnceWithoutSignalsAndRegistersWithTheProvider) {
    EXPECT_TRUE(cover->ActiveSelf());
    // Alpha 0 is the fully shown state of this group: showing the cover fades it from 1 down to 0.
    EXPECT_EQ(overground->Alpha(), 0.0f);
    EXPECT_EQ(loading->Alpha(), 0.0f);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(&provider.GetSplash(), controller.get());
    EXPECT_EQ(&found->View(), view);
    EXPECT_EQ(consent.shown, view->GdprView());
}

TEST_F(SplashScreenTest, ShownProgressMovesAQuarterOfTheWayEachFrame) {
    view->OnProgress(1.0f);
    // Each frame adds a quarter of what is left to the target: 0.25, then 0.25 + 0.75 / 4 =
    // 0.4375, then 0.4375 + 0.5625 / 4 = 0.578125. The text is rounded to the nearest whole
    // percent, so 43.75 reads 44.
    const struct {
        float value;
        const char* text;
    } expected[] = {{0.25f, "25%"}, {0.4375f, "44%"}, {0.578125f, "58%"}};
    for (const auto& step : expected) {
        Frames(1);
        EXPECT_FLOAT_EQ(view->CurrentProgress(), step.value);
        EXPECT_FLOAT_EQ(progressBar->FillAmount(), step.value);
        EXPECT_EQ(progressValue->Text(), step.text);
    }
    cover->SetActive(false); // only while the cover is active
    Frames(1);
    // Had the frame counted, the value would have moved on to about 0.684.
    EXPECT_FLOAT_EQ(view->CurrentProgress(), 0.578125f);
}

TEST_F(SplashScreenTest, LeavingALocationShowsThenTheLoadedPlayerAndCameraHide) {
    controller->OnSceneStateChanged(ESceneState::PrepareToUnload, "City");
    EXPECT_EQ(states, (std::vector<ESplashState>{ESplashState::ShowBegin}));
    EXPECT_FLOAT_EQ(overground->Alpha(), 1.0f); // the fade starts from t = 1
    EXPECT_TRUE(fire->Enabled());
    EXPECT_FALSE(fade->Enabled());
    // The plain version is written when the cover is shown, without the leading "v" that
    // VersionBehaviour puts before it.
    EXPECT_EQ(version->Text(), "1.2.3");
    Frames(5);
    EXPECT_NEAR(overground->Alpha(), 0.5f, 1e-4f);
    // Ten frames of 0.1 s complete the one-second fade, and only then is the end signalled.
    Frames(5);
    EXPECT_EQ(states, (std::vector<ESplashState>{ESplashState::ShowBegin, ESplashState::ShowEnd}));
    // A finished fade lets go of its callback, so it cannot be called a second time by a later
    // fade.
    EXPECT_FALSE(view->HasCallback());

    controller->OnSceneStateChanged(ESceneState::Loaded, "City"); // a gameplay scene waits for its player
    EXPECT_EQ(consent.asked, 0);
    controller->OnLoaded();
    // Being loaded only asks for consent. The hiding, and its first signal, wait until Agree runs
    // the callback.
    ASSERT_EQ(consent.asked, 1);
    consent.Agree();
    EXPECT_EQ(states.back(), ESplashState::HideBegin);
    Frames(7); // the 0.75 s delay: untouched
    EXPECT_FLOAT_EQ(overground->Alpha(), 0.0f);
    EXPECT_TRUE(cover->ActiveSelf());
    // With the 7 frames above this makes 1.8 s, just past the 0.75 s of delay and the 1 s of fade.
    Frames(11);
    EXPECT_EQ(states.back(), ESplashState::HideEnd);
    EXPECT_EQ(states.size(), 4u);
    EXPECT_FALSE(cover->ActiveSelf());
}

// Only the map scene together with the Loaded state asks for consent; each of the other rows has
// just one of the two right, or neither state nor timing to match.
TEST_F(SplashScreenTest, TheMapSceneStartsTheConsentStepWhenLoaded) {
    const struct {
        ESceneState state;
        const char* scene;
        int asked;
    } cases[] = {
        {ESceneState::Loaded, "City", 0},
        {ESceneState::None, "MapWorld", 0},
        {ESceneState::PrepareToLoad, "MapWorld", 0},
        {ESceneState::Unloaded, "MapWorld", 0},
        {ESceneState::Loaded, "MapWorld", 1},
    };
    for (const auto& c : cases) {
        // All rows share one controller and one consent step, so the count starts again for each
        // row.
        consent.asked = 0;
        controller->OnSceneStateChanged(c.state, c.scene);
        EXPECT_EQ(consent.asked, c.asked) << static_cast<int>(c.state) << " " << c.scene;
    }
    // Consent was asked for but never given, so no hiding has begun.
    EXPECT_TRUE(states.empty());
    // A value that is not one of the states throws instead of being passed over, whichever scene
    // it comes with.
    EXPECT_THROW(controller->OnSceneStateChanged(static_cast<ESceneState>(5), "City"), Platform::Exception);
    EXPECT_THROW(controller->OnSceneStateChanged(static_cast<ESceneState>(-1), "City"), Platform::Exception);
}

// Follows one override through its whole life: applied at once, used by the next showing, dropped
// when that showing has been hidden, and gone from the showing after it.
TEST_F(SplashScreenTest, AnOverrideAppliesToTheNextShowingOnly) {
    Override();
    EXPECT_FALSE(view->IsSplashScreen());
    ASSERT_NE(background->GetSprite(), nullptr);
    EXPECT_EQ(background->GetSprite()->Name(), "Location.Forest.Preview");
    EXPECT_EQ(background->GetRectTransform().AnchoredPosition().y, -120.0f);
    // The objects are switched off here, not just the images on them, so enabling an image during
    // the fades does not bring it back on screen.
    EXPECT_FALSE(fade->Owner().ActiveSelf());
    EXPECT_FALSE(fire->Owner().ActiveSelf());
    EXPECT_EQ(sceneName->Key(), "Map.Location.Forest");
    EXPECT_EQ(description->Key(), "Map.Location.Forest.Description");
    EXPECT_EQ(danger->Level(), 3);
    EXPECT_EQ(hunger->Text(), "40");
    EXPECT_TRUE(loadingContainer->ActiveSelf());
    EXPECT_FALSE(gameName->ActiveSelf());
    // The location screen starts out clear, while its background is already opaque.
    EXPECT_EQ(screenCanvas->Alpha(), 0.0f);
    EXPECT_EQ(backgroundCanvas->Alpha(), 1.0f);

    controller->OnSceneStateChanged(ESceneState::PrepareToUnload, "Forest");
    EXPECT_TRUE(screen->ActiveSelf());
    // The two sets of loading widgets take turns: the location's screen is on, so the ordinary
    // loading group has to be off.
    EXPECT_FALSE(loading->Owner().ActiveSelf());
    view->OnProgress(1.0f);
    Frames(10);
    EXPECT_NE(screenValue->Text(), ""); // the location screen's elements are in use
    // No frame had run before the override, so this label was never written, and the progress
    // since then went to the location screen's label alone.
    EXPECT_EQ(progressValue->Text(), "");

    controller->OnLoaded();
    consent.Agree();
    // Eight frames are 0.8 s, which is 0.05 s past the 0.75 s delay. The background fade lasts 0.5
    // s, so it has started but is far from complete and its alpha lies strictly between the ends.
    Frames(8); // after the delay the background fades in over half the duration
    EXPECT_GT(backgroundCanvas->Alpha(), 0.0f);
    EXPECT_LT(backgroundCanvas->Alpha(), 1.0f);
    Frames(10);
    EXPECT_FALSE(cover->ActiveSelf());
    // The end of the hiding puts the ordinary cover back: the sprite is released and the objects
    // switched off by the override are on again.
    EXPECT_TRUE(view->IsSplashScreen());
    EXPECT_EQ(background->GetSprite(), nullptr);
    EXPECT_TRUE(fade->Owner().ActiveSelf());
    EXPECT_TRUE(gameName->ActiveSelf());

    controller->OnSceneStateChanged(ESceneState::PrepareToUnload, "City");
    EXPECT_TRUE(loading->Owner().ActiveSelf());
    EXPECT_FALSE(screen->ActiveSelf());
    view->OnProgress(0.5f);
    Frames(1);
    // The earlier progress had been running towards 1, so this also shows that the value started
    // again from 0: a quarter of 0.5 is 0.125, and 12.5 percent is rounded up to 13.
    EXPECT_EQ(progressValue->Text(), "13%");
}

TEST_F(SplashScreenTest, ANewFadeReplacesTheRunningOneAndAFadeWithoutCallbackEndsQuietly) {
    controller->OnSceneStateChanged(ESceneState::PrepareToUnload, "City");
    // Called on the view itself, past the controller, which is why no HideBegin appears. The
    // replaced callback would have sent ShowEnd, so that signal does not come either.
    view->Hide(nullptr); // before the show's fade ended: the show's callback is replaced
    Frames(20);
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_EQ(states, (std::vector<ESplashState>{ESplashState::ShowBegin}));
}

TEST(SplashScreenControllerTest, DeclaresItsSignalOnTheParentBusAndBindsInAContainer) {
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Main");
    SceneObject& cover = engine.host.CreateObject("Splash");
    // With empty parts no widget is connected, and the hiding below still has to run to its end
    // and switch the cover off.
    cover.AddBehaviour<Zelk::SplashScreenBehaviour>(engine.loop, Zelk::SplashScreenParts{});
    Support::Startup::FixedVersionProvider versionProvider;

    Platform::Di::Container project("Project");
    // The controller lives in a child container, so the bus it announces on, the parent's, is a
    // different one from its own container's.
    Platform::Di::Container& scene = project.CreateChild("Scene");
    scene.BindInstance(engine.host);
    scene.Bind<Zelk::LoadedSplashScreen>();
    scene.BindInstance<Ecs::Upgrade::IUpdateVersionProvider>(versionProvider);
    scene.Bind<Zelk::SplashScreenProvider>();
    scene.Bind<Support::Startup::ImmediateConsent>();
    scene.Bind<Zelk::SplashScreenController>();
    scene.Build();
    // Stands in for the direct Initialize call of the fixture above: the controller can be had
    // from the provider once the kernel has initialized the container.
    scene.Kernel().Initialize();

    auto& controller = scene.Resolve<Zelk::SplashScreenController>();
    EXPECT_EQ(&controller.ParentBus(), &project.Bus());
    EXPECT_EQ(&scene.Resolve<Zelk::Scenes::ISplashScreenProvider>().GetSplash(), &controller);
    std::vector<ESplashState> states;
    // Comes after the scene is built, because the controller is what declares this signal on the
    // project's bus.
    project.Bus().Subscribe<Ui::OnSplashStateChangedSignal>(
        [&](const Ui::OnSplashStateChangedSignal& signal) { states.push_back(signal.State); });
    // The headless consent step ends at once, and with it the hiding starts.
    controller.OnLoaded();
    EXPECT_EQ(states, (std::vector<ESplashState>{ESplashState::HideBegin}));
    engine.loop.RunFrames(20);
    EXPECT_EQ(states.back(), ESplashState::HideEnd);
    EXPECT_FALSE(cover.ActiveSelf());
}

// Asking too early is an error, not a null result. HasSplash is the way to find out first.
TEST(SplashScreenProviderTest, AskedBeforeAControllerRegisteredItThrows) {
    Zelk::SplashScreenProvider provider;
    EXPECT_FALSE(provider.HasSplash());
    EXPECT_THROW(provider.GetSplash(), Platform::Exception);
}

// The container takes the cover from the loaded scene objects: exactly one, wherever it sits.
TEST(LoadedSplashScreenTest, FindsTheOneCoverAmongTheLoadedSceneObjects) {
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Start");
    // A scene without a cover is refused on construction, so a LoadedSplashScreen that exists has
    // found its view.
    EXPECT_THROW(Zelk::LoadedSplashScreen{engine.host}, Platform::Exception);

    SceneObject& canvas = engine.host.CreateObject("Canvas");
    // The cover is a child of an object that is kept across scene changes, and another scene is
    // added after it, so the search cannot stop at the top-level objects of the newest scene.
    canvas.DontDestroyOnLoad();
    auto& view = Zelk::SplashScreenTemplate::Build(canvas.CreateChild("Cover"), engine.loop);
    engine.host.AddScene("Main");
    Zelk::LoadedSplashScreen found(engine.host);
    EXPECT_EQ(&found.View(), &view);
    // The scene-progress listener is the view.
    Zelk::Scenes::ISceneProgressListener& listener = found;
    listener.OnProgress(0.5f);
    EXPECT_FLOAT_EQ(view.TargetProgress(), 0.5f);

    // With two covers the choice would be ambiguous, so a new search throws. The holder made
    // earlier keeps the view it found.
    Zelk::SplashScreenTemplate::Build(engine.host.CreateObject("Second"), engine.loop);
    EXPECT_THROW(Zelk::LoadedSplashScreen{engine.host}, Platform::Exception);
}

// Handed out, the cover stays valid memory even once its scene has gone.
TEST(LoadedSplashScreenTest, KeepsTheCoverAliveWhileHandedOut) {
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& start = engine.host.AddScene("Start");
    Zelk::SplashScreenTemplate::Build(engine.host.CreateObject("Cover"), engine.loop);
    auto found = std::make_unique<Zelk::LoadedSplashScreen>(engine.host);
    engine.host.UnloadSceneImmediate(start);
    // Unloading alone may leave the destroyed objects waiting to be collected. Collecting them
    // here makes the calls below depend on the holder's own hold on the cover.
    engine.host.CollectDestroyed();
    found->OnProgress(1.0f);
    EXPECT_FLOAT_EQ(found->View().TargetProgress(), 1.0f);
    engine.loop.RunFrames(2); // gone from the frame loop: nothing runs on it
}

TEST(VersionBehaviourTest, ShowsTheApplicationVersion) {
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Main");
    SceneObject& object = engine.host.CreateObject("Version");
    auto& label = object.AddBehaviour<Platform::Ui::Label>();
    object.AddBehaviour<Ecs::VersionBehaviour>(engine.application, object.GetBehaviourRef<Platform::Ui::Label>());
    // The text is already there when the behaviour has been added; no frame is run first.
    EXPECT_EQ(label.Text(), "v1.2.3");
}

} // namespace

namespace {

using Ui::Hud::Behaviours::StatusIconViewBehaviour;

// Red when a need is empty, green when it is full.
Platform::Tween::Gradient RedToGreen() {
    // A share s gives the colour (1 - s, s, 0), so the tests can read the share straight from the
    // green channel: 0.4 gives red 0.6 and green 0.4.
    return Platform::Tween::Gradient({{{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f}}, {});
}

TEST(LocationLoadingScreen, AnIconShowsItsValueRoundedUpInTheColourOfItsShare) {
    struct Case {
        const char* name;
        float value;
        float maximum;
        const char* text;
        float red; // the green channel is the share
    };
    // The text is the value itself, rounded up, and only the colour depends on the maximum. 12.2
    // of 50 reads "13" but colours by the exact share 0.244. 80 of 40 is held at a share of 1, and
    // a maximum of 0 counts as a share of 0 instead of being divided by.
    const std::vector<Case> cases = {
        {"part full", 40.0f, 100.0f, "40", 0.6f},
        {"rounded up", 12.2f, 50.0f, "13", 1.0f - 12.2f / 50.0f},
        {"over the maximum", 80.0f, 40.0f, "80", 0.0f},
        {"no maximum reads as empty", 5.0f, 0.0f, "5", 1.0f},
    };
    Support::Engine::HeadlessEngine engine;
    auto& icon = engine.host.CreateObject("Icon").AddBehaviour<StatusIconViewBehaviour>();
    // The same icon serves all rows, so each call has to replace both the text and the colour of
    // the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zelk::LocationLoadingScreenBehaviour::SetImmediate(&icon, RedToGreen(), c.value, c.maximum);
        EXPECT_EQ(icon.Text(), c.text);
        EXPECT_NEAR(icon.Colour().r, c.red, 1e-5f);
        EXPECT_NEAR(icon.Colour().g, 1.0f - c.red, 1e-5f);
    }
    Zelk::LocationLoadingScreenBehaviour::SetImmediate(nullptr, RedToGreen(), 1.0f, 1.0f); // no icon: nothing
}

TEST(LocationLoadingScreen, ThePlayersNeedsFillTheirIconsAndImmunityStaysAsItWas) {
    Support::Engine::HeadlessEngine engine;
    SceneObject& status = engine.host.CreateObject("Status");
    auto& panel = status.AddBehaviour<Ui::Hud::GraphicStatusPanelView>();
    panel.Amount = RedToGreen();
    // Returns a reference, not the behaviour, because that is what the panel's fields hold.
    auto icon = [&status](const char* name) {
        return status.CreateChild(name)
            .AddBehaviour<StatusIconViewBehaviour>()
            .Owner()
            .GetBehaviourRef<StatusIconViewBehaviour>();
    };
    panel.HungerViewBehaviour = icon("Hunger");
    panel.ThirstViewBehaviour = icon("Thirst");
    panel.ImmunityViewBehaviour = icon("Immunity");
    panel.PsycheViewBehaviour = icon("Psyche");
    // Blue never comes out of the red-to-green gradient, so if the icon is still blue and reads
    // "7" at the end, nothing has written to it.
    panel.ImmunityViewBehaviour->Set(7.0f, {0.0f, 0.0f, 1.0f, 1.0f});
    auto& screen = engine.host.CreateObject("LocationLoading").AddBehaviour<Zelk::LocationLoadingScreenBehaviour>();
    screen.StatusPanelView = status.GetBehaviourRef<Ui::Hud::GraphicStatusPanelView>();

    // The values go in pairs of current and maximum, for hunger, thirst and psyche; there is none
    // for immunity. Hunger's share is 25 / 100 = 0.25, and psyche's 99.5 is rounded up to "100".
    screen.SetPlayerStats({25.0f, 100.0f, 50.0f, 100.0f, 99.5f, 100.0f});
    EXPECT_EQ(panel.HungerViewBehaviour->Text(), "25");
    EXPECT_NEAR(panel.HungerViewBehaviour->Colour().g, 0.25f, 1e-5f);
    EXPECT_EQ(panel.ThirstViewBehaviour->Text(), "50");
    EXPECT_EQ(panel.PsycheViewBehaviour->Text(), "100");
    EXPECT_EQ(panel.ImmunityViewBehaviour->Text(), "7");
    EXPECT_EQ(panel.ImmunityViewBehaviour->Colour().b, 1.0f);

    screen.StatusPanelView = {};
    screen.SetPlayerStats({}); // a screen without a panel skips it
}

} // namespace
