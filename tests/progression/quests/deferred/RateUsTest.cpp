// The rate-us prompt: what an opening and a rating send, count and ask of the review provider, the
// stars' choice, and the store's review flow behind the Android provider (its errors, its wait for
// the flow's information and the single review a run).

#include "progression/quests/deferred/handlers/rateus/RateUsPanel.h"
#include "progression/quests/deferred/handlers/rateus/RateUsProviders.h"
#include "progression/quests/deferred/handlers/rateus/RateUsWindow.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RateUsTest {

using Ui::RateUs::RateUsPanel;
using Ui::RateUs::RateUsPanelPresenter;
using Ui::RateUs::RateUsPanelView;
using Ui::RateUs::RateUsWindow;

// Counts what the prompt asks of the platform, or hands it to another provider.
class CountingProvider final : public Ui::RateUs::IRateUsProvider {
public:
    void OnOpened() override {
        // Counts before passing the call on, so the number is right whether or not a target is
        // set.
        ++opened;
        if (target != nullptr) target->OnOpened();
    }
    void RequestReview() override {
        ++reviews;
        if (target != nullptr) target->RequestReview();
    }
    int opened = 0;
    int reviews = 0;
    // Borrowed, not owned. While it is null, calls are counted and go no further.
    IRateUsProvider* target = nullptr;
};

// A bare main window with no controllers. It gives the controller something to show before the
// prompt opens and to return to when it closes.
class PlayWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Hud";
};

class RatePrompt : public ::testing::Test {
protected:
    // Wires the real panel, presenter and windows into the scene's container. Templates come
    // first, then the services, panels and windows, and then the initializer, which gathers the
    // windows bound so far.
    RatePrompt() {
        scene.engine.assets.RegisterTemplate(std::string(Ui::RateUs::RateUsPanelAddress),
                                             [this](Platform::Engine::SceneObject& object) {
                                                 Ui::RateUs::BuildRateUsPanel(object, scene.tweens, scene.scheduler);
                                             });
        scene.AddViewTemplate("Ui/BackgroundPanel", "Background");
        auto& container = scene.container;
        // One controller object answers for both interfaces, so those who open windows and those
        // who listen for changes deal with the same state.
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Tarvesk::Windows::IOnChangeWindowController>(controller);
        container.Bind<Dudero::WindowOpenerFacade>();
        container.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        container.BindInstance<Zelk::Analytics::IAnalytics>(analytics);
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.BindInstance<Ui::RateUs::IRateUsProvider>(provider);
        container.Bind<RateUsPanelPresenter>();
        scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/BackgroundPanel");
        scene.BindPanel<RateUsPanel>(std::string(Ui::RateUs::RateUsPanelAddress));
        // Both windows have to be bound before ResolveAll below, or the controller would not learn
        // of them.
        container.Bind<PlayWindow>();
        container.Bind<RateUsWindow>();
        Tarvesk::Windows::WindowsInitializer(
            {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
            .Initialize();
        // The main window is set and opened here so that each test starts with the prompt closed
        // and a window behind it.
        controller.SetMainWindow(Ui::WindowTypeKey::Of<PlayWindow>());
        Opener().OpenWindow<PlayWindow>(Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(5);
    }
    // A destructor's body runs before the members are destroyed, so the scene ends while the
    // controller, provider and statistics still exist.
    ~RatePrompt() override { scene.EndScene(); }

    Tarvesk::Windows::IWindowOpener& Opener() { return scene.container.Resolve<Tarvesk::Windows::IWindowOpener>(); }
    RateUsPanel& Panel() { return scene.container.Resolve<RateUsPanel>(); }
    RateUsPanelView& View() {
        // The view is there only once the panel has been loaded, so asking before the first
        // opening throws a readable error instead of dereferencing null.
        RateUsPanelView* view = Panel().GetView<RateUsPanelView>();
        if (view == nullptr) throw std::runtime_error("the prompt's view is not loaded");
        return *view;
    }
    bool Shown() { return scene.container.Resolve<RateUsPanelPresenter>().IsActive->Value(); }
    // Opens the prompt as its deferred handler does: the counter first, then the window.
    void Open() {
        // The first call brings Count to 1, which the opening event then reports as "Show1".
        statistics.IncrementValue("RateUs.Counter", 1.0);
        Opener().OpenWindow<RateUsWindow>(Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(30);
    }
    void Click(const Platform::Engine::Ref<Platform::Ui::Button>& button) {
        // A Ref can come back null, so it is checked before the click. The frames afterwards give
        // the window time to react and close.
        Platform::Ui::Button* live = button.Get();
        if (live == nullptr) throw std::runtime_error("no button");
        live->Click();
        scene.Frames(30);
    }
    // Stars are numbered from zero here, while ratings start at one: Star(2) gives a rating of 3.
    void Star(std::size_t index) {
        Ui::RateUs::StarButtonBehaviour* star = View().StarButtonBehaviours.at(index).Get();
        if (star == nullptr) throw std::runtime_error("no star");
        Click(star->Button);
    }
    void Rate() {
        Ui::Styles::UiButtonBehaviour* rate = View().RateButton.Get();
        if (rate == nullptr) throw std::runtime_error("no rate button");
        Click(rate->Button);
    }
    // Which stars show chosen: their shadows are off.
    std::vector<bool> Chosen() {
        std::vector<bool> chosen;
        for (const auto& star : View().StarButtonBehaviours) {
            const Ui::RateUs::StarButtonBehaviour* live = star.Get();
            // A missing star and a missing shadow both end up as null and share the error below.
            const Platform::Engine::SceneObject* shadow = live != nullptr ? live->Shadow.Get() : nullptr;
            if (shadow == nullptr) throw std::runtime_error("a star without its shadow");
            // An active shadow means not chosen, hence the negation.
            chosen.push_back(!shadow->ActiveSelf());
        }
        return chosen;
    }

    Support::Analytics::EntryStatistics statistics;
    Support::Analytics::RecordingAnalytics analytics;
    Support::Ui::SpriteOnAskIcons icons;
    CountingProvider provider;
    Support::Windows::PanelScene scene;
    // Uses the scene's scheduler, so it is declared after the scene and destroyed before it.
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
};

TEST_F(RatePrompt, TheFirstOpeningShowsAllStarsAndARatingCountsClosesAndAsksForTheReview) {
    EXPECT_EQ(Panel().Selected(), -1) << "nothing chosen before the panel is built";
    Open();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"RateUs/Show1 Open=1"}));
    EXPECT_EQ(provider.opened, 1);
    // The first opening turns -1 into 5, so a player who presses Rate at once gives five stars.
    EXPECT_EQ(Panel().Selected(), 5);
    EXPECT_EQ(Chosen(), (std::vector<bool>{true, true, true, true, true}));
    DuderoEntity* close =
        Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.RateUs.RateUsPanel.CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->pointerType().Value, Ecs::Duderos::EPointerType::Arrow);
    const Ui::Styles::UiButtonBehaviour* confirmButton = View().ConfirmButton.Get();
    ASSERT_NE(confirmButton, nullptr);
    // The confirm button sits inside its layout, so it is the parent's active state that tells
    // whether the layout shows.
    const Platform::Engine::SceneObject* confirm = confirmButton->Owner().Parent();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->ActiveSelf()) << "the confirm layout stays hidden";

    // The third star selects itself and those before it, which the rating reports as 3.
    Star(2);
    EXPECT_EQ(Chosen(), (std::vector<bool>{true, true, true, false, false}));
    Rate();
    // The counter is read before the rating's own +100.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"RateUs/Show1 Open=1", "RateUs/Show1 Rate=3"}));
    const Zelk::Statistics::StatisticsEntry counter = statistics.GetEntry("RateUs.Counter");
    // One opening and one rating make two increments, with a total of 1 + 100 = 101.
    EXPECT_EQ(counter.Count, 2);
    EXPECT_DOUBLE_EQ(counter.Total, 101.0);
    EXPECT_EQ(provider.reviews, 1);
    EXPECT_FALSE(Shown()) << "rating closes the prompt";
}

TEST_F(RatePrompt, OneStarAndFiveStarsBothAskForTheReview) {
    for (const std::size_t star : {std::size_t{0}, std::size_t{4}}) {
        SCOPED_TRACE(star + 1);
        // The provider keeps counting across both rounds, so each round compares with its own
        // starting number.
        const int reviews = provider.reviews;
        Open();
        Star(star);
        Rate();
        // Each round adds two to Count, one for opening and one for rating, and the event was sent
        // before the second. Round one ends at 2 and expects "Show1 Rate=1"; round two ends at 4
        // and expects "Show3 Rate=5".
        EXPECT_EQ(analytics.events.back(), "RateUs/Show" +
                                               std::to_string(statistics.GetEntry("RateUs.Counter").Count - 1) +
                                               " Rate=" + std::to_string(star + 1));
        EXPECT_EQ(provider.reviews, reviews + 1);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(RatePrompt, TheChoiceStaysForTheNextOpeningAndCloseOnlyGoesBack) {
    Open();
    // Index 1 is the second star, so 2 must still be selected after closing and opening again.
    Star(1);
    Click(View().CloseButton);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(provider.reviews, 0);
    EXPECT_EQ(statistics.GetEntry("RateUs.Counter").Total, 1.0) << "closing counts nothing";
    Open();
    EXPECT_EQ(Panel().Selected(), 2);
    EXPECT_EQ(Chosen(), (std::vector<bool>{true, true, false, false, false}));
    // Closing added nothing to the counter, so the second opening is number 2.
    EXPECT_EQ(analytics.events.back(), "RateUs/Show2 Open=1");
}

TEST_F(RatePrompt, OnAPlatformWithoutAReviewRatingStillCountsAndCloses) {
    Ui::RateUs::RateUsIosProvider ios;
    // Calls now pass through to the iOS provider while the counters keep working.
    provider.target = &ios;
    Open();
    // No star is pressed, so the rating is the initial 5.
    Rate();
    EXPECT_EQ(analytics.events.back(), "RateUs/Show1 Rate=5");
    EXPECT_EQ(statistics.GetEntry("RateUs.Counter").Total, 101.0);
    EXPECT_FALSE(Shown());
}

// A review flow the test finishes by hand.
class ManualReviews final : public Platform::Services::IReviewManager {
public:
    std::shared_ptr<const Platform::Services::ReviewOperation<Platform::Services::ReviewInfo>>
    RequestReviewFlow() override {
        ++requests;
        // The test keeps this modifiable pointer while the provider gets a const view of the same
        // operation. That is how finishing it by hand becomes visible to the provider.
        request = std::make_shared<Platform::Services::ReviewOperation<Platform::Services::ReviewInfo>>();
        return request;
    }
    std::shared_ptr<const Platform::Services::ReviewOperation<Platform::Services::ReviewLaunched>>
    LaunchReviewFlow(const Platform::Services::ReviewInfo& info) override {
        ++launches;
        // Kept to show that the launch uses the information from the earlier request.
        launchedFlow = info.flow;
        launch = std::make_shared<Platform::Services::ReviewOperation<Platform::Services::ReviewLaunched>>();
        return launch;
    }
    void FinishRequest(Platform::Services::EReviewErrorCode error, int flow = 7) {
        // Result and error are filled in before done is set, so whoever sees done finds them
        // complete. The pointer is null until a flow has been requested, so the request must come
        // first.
        request->result.flow = flow;
        request->error = error;
        request->done = true;
    }
    void FinishLaunch(Platform::Services::EReviewErrorCode error) {
        // Works on the launch operation, which exists only after the provider has started a
        // launch.
        launch->error = error;
        launch->done = true;
    }

    std::shared_ptr<Platform::Services::ReviewOperation<Platform::Services::ReviewInfo>> request;
    std::shared_ptr<Platform::Services::ReviewOperation<Platform::Services::ReviewLaunched>> launch;
    int requests = 0;
    int launches = 0;
    int launchedFlow = 0;
};

class AndroidReview : public ::testing::Test {
protected:
    // Gathers lines of level Error and above from the scene's log. They add up over a whole test,
    // so a loop has to compare with the number it started from.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : scene.capture.Lines())
            if (line.level >= Platform::ELogLevel::Error) errors.push_back(line.text);
        return errors;
    }
    static std::string Error(std::string_view text) {
        // Builds the full line as logged: the tag, a space, the text and the line feed.
        std::string line(Ui::RateUs::RateUsAndroidProvider::ErrorTag);
        line += ' ';
        line += text;
        // The logger ends every line with a line feed.
        line += '\n';
        return line;
    }

    Support::Windows::PanelScene scene;
    ManualReviews reviews;
    // Holds on to the manager, scheduler and clock declared above, so it must come after them.
    Ui::RateUs::RateUsAndroidProvider provider{{reviews, scene.scheduler, scene.engine.time}};
};

TEST_F(AndroidReview, ARatingLaunchesTheFlowOfTheOpeningThenLetsTheManagerGo) {
    provider.OnOpened();
    scene.Frames(3);
    EXPECT_FALSE(provider.HasInfo()) << "the request is not done";
    // 42 differs from the default of 7, so finding it in launchedFlow proves that the number came
    // from this request.
    reviews.FinishRequest(Platform::Services::EReviewErrorCode::NoError, 42);
    scene.Frames(2);
    ASSERT_TRUE(provider.HasInfo());
    provider.RequestReview();
    // The launch does not have to happen inside RequestReview(), so frames pass before it is
    // checked.
    scene.Frames(2);
    EXPECT_EQ(reviews.launches, 1);
    EXPECT_EQ(reviews.launchedFlow, 42);
    reviews.FinishLaunch(Platform::Services::EReviewErrorCode::NoError);
    scene.Frames(2);
    // Once the launch has finished, both the information and the manager are dropped, which limits
    // the provider to one review.
    EXPECT_FALSE(provider.HasInfo());
    EXPECT_FALSE(provider.HasManager());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AndroidReview, TheStoresErrorsAreLoggedAndEndTheTask) {
    const struct {
        const char* name;
        bool launchFails;
    } cases[] = {{"the information", false}, {"the launch", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own manager and provider, because a provider may let its manager go.
        // The scene and its log are shared.
        ManualReviews store;
        Ui::RateUs::RateUsAndroidProvider android{{store, scene.scheduler, scene.engine.time}};
        // Taken before the opening, so that the error of the first case is not counted in the
        // second.
        const std::size_t before = Errors().size();
        android.OnOpened();
        store.FinishRequest(c.launchFails ? Platform::Services::EReviewErrorCode::NoError
                                          : Platform::Services::EReviewErrorCode::ErrorRequestingFlow);
        scene.Frames(2);
        // Information is held just when the request succeeded, which is the case where the launch
        // is the step that fails.
        EXPECT_EQ(android.HasInfo(), c.launchFails);
        if (c.launchFails) {
            android.RequestReview();
            // This frame lets the provider start the launch; FinishLaunch() would otherwise write
            // through a null pointer.
            scene.Frames(1);
            store.FinishLaunch(Platform::Services::EReviewErrorCode::ErrorLaunchingFlow);
            scene.Frames(2);
        }
        const std::vector<std::string> errors = Errors();
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_EQ(errors.back(), Error(c.launchFails ? "ErrorLaunchingFlow" : "ErrorRequestingFlow"));
    }
}

TEST_F(AndroidReview, ARatingWaitsTenSecondsOfRealTimeForTheInformationThenGivesUp) {
    provider.OnOpened();
    // The rating comes while the request is still open, so it has to wait.
    provider.RequestReview();
    // The scene's frames are a hundredth of a second each.
    scene.Frames(990);
    EXPECT_TRUE(Errors().empty());
    // The first 990 frames make 9.9 seconds, just short of the limit; these 20 bring the wait to
    // 10.1 seconds and past it.
    scene.Frames(20);
    EXPECT_EQ(Errors(), (std::vector<std::string>{Error(Ui::RateUs::RateUsAndroidProvider::TimeoutText)}));
    EXPECT_EQ(reviews.launches, 0);
    // Information arriving after the timeout is kept for a later rating.
    reviews.FinishRequest(Platform::Services::EReviewErrorCode::NoError);
    scene.Frames(2);
    EXPECT_TRUE(provider.HasInfo());
    // The rating that gave up does not come back to life when the information arrives.
    EXPECT_EQ(reviews.launches, 0);
}

// After its one review the provider has no manager: a later opening or rating in the same run
// logs so once each and never reaches the manager it let go.
TEST_F(AndroidReview, AfterItsReviewALaterPromptLogsAndLeavesTheManagerAlone) {
    provider.OnOpened();
    reviews.FinishRequest(Platform::Services::EReviewErrorCode::NoError);
    scene.Frames(2);
    provider.RequestReview();
    scene.Frames(1);
    reviews.FinishLaunch(Platform::Services::EReviewErrorCode::NoError);
    scene.Frames(2);
    // Asserted, since the rest of the test is about a provider without a manager.
    ASSERT_FALSE(provider.HasManager());

    provider.OnOpened();
    provider.RequestReview();
    // Twelve seconds pass, longer than the ten-second wait, so a rating that was still waiting
    // would add a timeout error to the two expected lines.
    scene.Frames(1200);
    // Both counts remain at one, from the first prompt.
    EXPECT_EQ(reviews.requests, 1);
    EXPECT_EQ(reviews.launches, 1);
    const std::string noManager = Error(Ui::RateUs::RateUsAndroidProvider::NoManagerText);
    // One line comes from the opening and one from the rating.
    EXPECT_EQ(Errors(), (std::vector<std::string>{noManager, noManager}));
}

} // namespace RateUsTest
