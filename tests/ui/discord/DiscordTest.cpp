// The community invitation: queued once when the map comes up while the settings show it, offered
// by its handler at most five times after the base's tutorial, and never again once joined.

#include "ui/discord/Discord.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/LogSink.h"
#include "platform/engine/UrlOpener.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/settings/GameSettings.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/discord/DiscordDeferredMessageHandler.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/keys/EUiType.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/OptionsLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DiscordTest {
namespace {

using Ecs::DeferredMessage::EDeferredMessageType;
using Strings = std::vector<std::string>;
using Zelk::Statistics::StatisticsEntry;

// Opens nothing and writes each request as one string, so a test can compare the whole sequence of
// window calls, including that there were none.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    using IWindowOpener::OpenWindow;
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back(type.Name());
    }
    // The suffix keeps this overload apart from the plain one, so a test that expects only the
    // window's name also checks that no argument was passed.
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back(type.Name() + " with an argument");
    }
    void RootWindow() override { calls.push_back("Root"); }
    void BackWindow() override { calls.push_back("Back"); }
    Strings calls;
};

// Counts the messages of the Discord type. hasType is asked first so that type is read only on
// entities that carry one.
int DiscordMessages(DeferredMessageContext& context) {
    int count = 0;
    for (DeferredMessageEntity* message : context.GetEntities())
        count += message->hasType() && message->type().Value == EDeferredMessageType::Discord;
    return count;
}

// Settings with a single platform row, in which only the map flag is set by the test.
GameSettings::MiscellaneousSettings Settings(bool showOnMap) {
    GameSettings::MiscellaneousSettings::PlatformSpecific row;
    row.IsShowDiscordOnMap = showOnMap;
    return GameSettings::MiscellaneousSettings({row});
}

TEST(DiscordOpener, TheMapQueuesOneInvitationWhileTheSettingsShowIt) {
    for (const bool showOnMap : {true, false}) {
        SCOPED_TRACE(showOnMap ? "shown on the map" : "not shown on the map");
        ::Contexts contexts;
        const GameSettings::MiscellaneousSettings settings = Settings(showOnMap);
        // The contexts are new in each pass, so the message queued in the first cannot be counted
        // in the second.
        Ui::Discord::DiscordOpener opener(Ui::Discord::DiscordOpenerNeeds{contexts.deferredMessage(), settings});
        opener.OnMapInitialized();
        opener.OnMapInitialized();
        // Two calls with the flag on still give one message, because the second finds the first
        // waiting. With the flag off neither call queues anything.
        EXPECT_EQ(DiscordMessages(contexts.deferredMessage()), showOnMap ? 1 : 0);
        // Asked for in so many words, it comes whatever the settings say, still only one.
        opener.Open();
        // With the flag on, the message from the map is still there and Open adds none. With it
        // off, Open queues the first one. Both passes end at 1.
        EXPECT_EQ(DiscordMessages(contexts.deferredMessage()), 1);
    }
}

class DiscordHandler : public ::testing::Test {
protected:
    // Asks for a new Discord message on every call and expects to get it. The table test calls
    // this twice a row in one context, so a message already there must not prevent the next.
    DeferredMessageEntity& Message() {
        DeferredMessageEntity* message = nullptr;
        EXPECT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::Create(
            contexts.deferredMessage(), EDeferredMessageType::Discord, message, false));
        return *message;
    }

    ::Contexts contexts;
    RecordingOpener opener;
    Support::Analytics::EntryStatistics statistics;
    // The handler works on the fixture's own statistics and opener, so entries a test changes
    // later are the ones it reads.
    Ecs::DeferredMessage::DiscordDeferredMessageHandler handler{{statistics}, opener};
};

// Each row sets the tutorial index and the counter, applies one message, then checks the window
// call and the counter. The tutorial must stand at exactly 2147483647, as one less already blocks
// the offer, and the counter's total must be below 5.
TEST_F(DiscordHandler, OffersTheInvitationOnlyAfterTheBaseTutorialAndAtMostFiveTimes) {
    const struct {
        double tutorialLast;
        // The counter before the message is applied. A count of 0 means that no entry is stored at
        // all.
        StatisticsEntry counter;
        bool opens;
        // An offer adds 1 to the total, so 4 becomes 5 and the next row, starting at 5, is
        // refused. A refused offer leaves the total as it was.
        double totalAfter;
    } rows[] = {
        {2147483647.0, {4.0, 4, 1.0}, true, 5.0},
        {2147483647.0, {0.0, 0, 0.0}, true, 1.0},
        {2147483647.0, {5.0, 5, 1.0}, false, 5.0},
        {2147483646.0, {0.0, 0, 0.0}, false, 0.0},
        {10.0, {0.0, 0, 0.0}, false, 0.0},
        // Joined once: the total is out of reach of the offers for good.
        {2147483647.0, {100.0, 1, 100.0}, false, 100.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.tutorialLast) + " / " + std::to_string(row.counter.Total));
        opener.calls.clear();
        // The same statistics serve all rows, so the previous row's counter has to go first.
        statistics.entries.clear();
        statistics.entries["Tutorial.Base.Index"] = StatisticsEntry::Of(row.tutorialLast);
        // Leaving the entry out makes the handler meet a player who was never offered the
        // invitation, rather than a stored zero.
        if (row.counter.Count > 0) statistics.entries["Discord.Counter"] = row.counter;
        // Accept is true even in the rows that open nothing. It takes the message by its type, and
        // Apply decides whether to offer.
        EXPECT_TRUE(handler.Accept(Message()));
        handler.Apply(Message());
        EXPECT_EQ(opener.calls, row.opens ? Strings{"Ui::Discord::DiscordWindow"} : Strings{});
        // In the rows where nothing was stored and nothing opened, the missing entry reads as a
        // total and a count of 0.
        EXPECT_EQ(statistics.GetEntry("Discord.Counter").Total, row.totalAfter);
        EXPECT_EQ(statistics.GetEntry("Discord.Counter").Count, row.counter.Count + (row.opens ? 1 : 0));
    }
}

// The handler learns of the top window only through OnWindowChange. It is in progress from the
// call with the invitation until a call with something else, here null.
TEST_F(DiscordHandler, IsInProgressExactlyWhileTheInvitationIsOnTop) {
    Ui::Discord::DiscordWindow window;
    EXPECT_FALSE(handler.InProgress());
    handler.OnWindowChange(&window);
    EXPECT_TRUE(handler.InProgress());
    handler.OnWindowChange(nullptr);
    EXPECT_FALSE(handler.InProgress());
}

constexpr const char* Address = "Test/DiscordWindowPanel";

// The invitation's panel built under its window, and the handler reading the same statistics.
class DiscordPanel : public ::testing::Test {
protected:
    // Registers the panel's template, binds what the panel needs, loads it, builds it under a
    // window element and shows it. The bindings come before the first Resolve, since that is when
    // the panel is created with them.
    DiscordPanel() {
        links.Discord = "https://varnholt.example/community";
        Ui::Discord::RegisterDiscordWindowPanel(scene.engine.assets, scene.tweens, scene.scheduler);
        scene.container.BindInstance(links);
        scene.container.BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        scene.container.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        scene.container.BindInstance<Platform::Engine::IUrlOpener>(browser);
        scene.container.BindInstance(presenter);
        scene.BindPanel<Ui::Discord::DiscordWindowPanel>(std::string(Ui::Discord::DiscordWindowPanelAddress));
        panel = &scene.container.Resolve<Ui::Discord::DiscordWindowPanel>();
        // Loading has to finish before BuildHierarchy, which needs the loaded view.
        scene.Run(panel->LoadPanel());
        // This name under the root gives the path "Root.Discord" with which Press finds the
        // panel's elements.
        DuderoEntity* window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.dudero.uiRootEntity(),
                                                                             "Discord", Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        window->isActive(true);
        panel->BuildHierarchy(scene.dudero, window);
        scene.Run(panel->Show());
        // With the tutorial done, only the counter can hold back an offer. The join test relies on
        // this when it expects none.
        statistics.entries["Tutorial.Base.Index"] = StatisticsEntry::Of(2147483647.0);
    }

    // Follows the element to its scene object and clicks the real button there, so the panel's own
    // wiring is tested. A failed ASSERT leaves only this method; the test goes on and its later
    // checks run without the press.
    void Press(const char* name) {
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(
            scene.dudero, "Root.Discord.DiscordWindowPanel." + std::string(name));
        ASSERT_NE(element, nullptr) << name;
        ASSERT_TRUE(element->hasRectTransform());
        Platform::Ui::RectTransform* rect = element->rectTransform().Reference.Get();
        ASSERT_NE(rect, nullptr) << name;
        auto* button = rect->Owner().GetBehaviour<Platform::Ui::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Click();
    }

    // This and the members down to the presenter are bound into the scene's container as
    // instances. They stand before the scene so that they are destroyed after it.
    Ui::Windows::OptionsLinks links;
    RecordingOpener opener;
    Support::Analytics::EntryStatistics statistics;
    Platform::Engine::HeadlessUrlOpener browser;
    Ui::Discord::DiscordPanelPresenter presenter;
    Support::Windows::PanelScene scene;
    Ui::Discord::DiscordWindowPanel* panel = nullptr;
};

TEST_F(DiscordPanel, JoinOpensTheLinkCountsAHundredGoesBackAndEndsTheOffers) {
    // The fixture has already run Show, which sets this; Hide at the end of the test clears it
    // again.
    EXPECT_TRUE(presenter.IsActive.Value());
    Press("JoinButton");
    EXPECT_EQ(browser.Opened(), Strings{"https://varnholt.example/community"});
    EXPECT_EQ(opener.calls, Strings{"Back"});
    // An offer counts 1 and a join counts 100, so a single join passes the limit of 5 whatever was
    // counted before.
    EXPECT_EQ(statistics.GetEntry("Discord.Counter").Total, 100.0);

    // A new handler that shares nothing with the panel but the statistics and the opener, so what
    // keeps it quiet must be the stored total.
    Ecs::DeferredMessage::DiscordDeferredMessageHandler handler{{statistics}, opener};
    ::Contexts contexts;
    DeferredMessageEntity* message = nullptr;
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::Create(contexts.deferredMessage(),
                                                                        EDeferredMessageType::Discord, message, true));
    handler.Apply(*message);
    // The tutorial entry would allow an offer, so the list still holding only "Back" shows that
    // the total of 100 refused it.
    EXPECT_EQ(opener.calls, Strings{"Back"}) << "joined: never offered again";

    scene.Run(panel->Hide());
    EXPECT_FALSE(presenter.IsActive.Value());
}

TEST_F(DiscordPanel, CloseOnlyGoesBack) {
    Press("CloseButton");
    EXPECT_EQ(opener.calls, Strings{"Back"});
    EXPECT_TRUE(browser.Opened().empty());
    // Closing must not even create the counter. The player has not joined, so later offers stay
    // possible.
    EXPECT_FALSE(statistics.HasEntry("Discord.Counter"));
}

TEST_F(DiscordPanel, ALinkTheDeviceWillNotOpenIsLoggedAndTheJoinStillCountsAndGoesBack) {
    // Changed after the panel was built. The bound instance is this very object, so the press
    // reads the new link; with the old one the browser would have recorded an opened page.
    links.Discord = "javascript:alert(1)";
    // Made before the press, as the error is logged during the click.
    Platform::LogCapture capture;
    Press("JoinButton");
    EXPECT_TRUE(browser.Opened().empty());
    EXPECT_EQ(opener.calls, Strings{"Back"});
    // The join is counted by the press and not by the success of the browser, so the offers end
    // here as well.
    EXPECT_EQ(statistics.GetEntry("Discord.Counter").Total, 100.0);
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Error);
}

} // namespace
} // namespace DiscordTest
