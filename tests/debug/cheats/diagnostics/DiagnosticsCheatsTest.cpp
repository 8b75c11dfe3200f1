// The exceptions thrown out of their buttons as far as the exception reporter, the logger's switch,
// the sign-in status line and the debug console's error.

#include "debug/cheats/diagnostics/DiagnosticsCheats.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/LogSink.h"
#include "platform/core/LogSwitch.h"
#include "platform/engine/Time.h"
#include "platform/services/EngineLogHook.h"
#include "services/analytics/ExceptionAnalytics.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "ui/login/GameAccountLogInFacade.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace DiagnosticsCheatsTest {

using Platform::ELogLevel;
using Platform::Engine::SceneObject;

// The drawn element of that label anywhere under the root.
SceneObject& Drawn(CheatFixture::Panel& panel, const std::string& label) {
    // The element list holds handles, so an element whose object is gone gives null and is passed
    // over, as is one that carries no button behaviour. The comparison is on the whole label and
    // the first match wins.
    for (const Ui::Cheats::CheatElementData& element : panel.layout.Elements().Values()) {
        SceneObject* object = element.SceneObject.Get();
        auto* view = object != nullptr ? object->GetBehaviour<Ui::Styles::UiButtonBehaviour>() : nullptr;
        if (view != nullptr && view->LabelText() == label) return *object;
    }
    // A reference has to be returned even when nothing matches, so the miss is recorded as a
    // non-fatal failure and the root stands in. The caller then clicks the root, and the message
    // above tells which label was wanted.
    ADD_FAILURE() << "nothing drawn as " << label;
    return panel.root;
}

struct Exceptions : ::testing::Test {
    Exceptions() {
        // Press must come back normally after a button has thrown, because the tests go on to
        // count logs and reports.
        engine.loop.IsStrict(false);
        reporter.Initialize();
        cheats.Create(panel.drawer);
    }
    // The destructor body runs before any member is destroyed, so the reporter lets go while the
    // hook, the clock and the provider it was built from still exist.
    ~Exceptions() override { reporter.Dispose(); }
    // A press as the game makes it: inside the frame loop's guard, which logs what escapes.
    void Press(const std::string& label) {
        engine.loop.RunGuarded("the cheat panel", "Tick", [&] { CheatFixture::Panel::Click(Drawn(panel, label)); });
    }

    Platform::LogCapture logs;
    Support::Engine::HeadlessEngine engine;
    // Members are built in the order they are declared: the hook needs the engine's loop, and the
    // reporter below needs the provider, the engine's clock and this hook. Moving one above what
    // it refers to would hand over an object not yet built.
    Platform::Services::EngineLogHook hook{engine.loop};
    Support::Analytics::RecordingAnalyticsProvider provider;
    Ecs::Analytics::ExceptionAnalytics reporter{provider, engine.time, hook};
    CheatFixture::Panel panel;
    Ui::Cheats::ExceptionsCheats cheats;
};

// The clicks here go straight to the panel instead of through Press, since the loop's guard would
// keep the exception from reaching the catch below.
TEST_F(Exceptions, EachButtonThrowsItsProjectExceptionWithItsMessage) {
    struct Case {
        const char* label;
        // The first two predicates return the pointer from dynamic_cast, which turns into true
        // when it is not null. The plain case compares typeid instead, because a cast to the base
        // would accept the two derived kinds as well.
        std::function<bool(const Platform::Exception&)> isKind;
        const char* message;
    };
    const Case cases[] = {
        {"ArgumentOutOfRange",
         [](const Platform::Exception& e) { return dynamic_cast<const Platform::ArgumentOutOfRangeException*>(&e); },
         "Test argument out of range exception"},
        {"NullReference",
         [](const Platform::Exception& e) { return dynamic_cast<const Ui::Cheats::NullReferenceException*>(&e); },
         "Test null reference exception"},
        {"Exception", [](const Platform::Exception& e) { return typeid(e) == typeid(Platform::Exception); },
         "Test exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            CheatFixture::Panel::Click(Drawn(panel, c.label));
            // Reached only when the click returns. The failure is non-fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "nothing thrown";
        } catch (const Platform::Exception& error) {
            EXPECT_TRUE(c.isKind(error));
            // Only the beginning is compared, so a kind that adds detail after its message still
            // passes.
            EXPECT_TRUE(error.Message().starts_with(c.message)) << error.Message();
        }
    }
}

// The clock reads 1.0, 9.0 and 11.5. The second press comes 8 seconds after the first and is not
// reported; the third comes 10.5 seconds after the first but only 2.5 after the second, and is
// reported. The ten seconds therefore run from the last press that was reported, and a suppressed
// one does not extend them.
TEST_F(Exceptions, NullReferenceTwiceWithinTenSecondsIsReportedOnceAndAgainAfterThem) {
    engine.time.SetRealtimeSinceStartup(1.0);
    Press("NullReference");
    engine.time.SetRealtimeSinceStartup(9.0);
    Press("NullReference");
    // Both presses are in the log: the limit holds back reports to the provider, not log lines.
    EXPECT_EQ(logs.Count(ELogLevel::Exception), 2u);
    // Fatal on a wrong count, because the next line indexes the first call.
    ASSERT_EQ(provider.calls.size(), 1u);
    EXPECT_NE(provider.calls[0].find("Test null reference exception"), std::string::npos) << provider.calls[0];
    engine.time.SetRealtimeSinceStartup(11.5);
    Press("NullReference");
    EXPECT_EQ(provider.calls.size(), 2u);
}

// The clock is not moved between the presses, so all three fall inside one ten-second span. Three
// reports show that one kind of exception does not hold back another.
TEST_F(Exceptions, TheThreeButtonsAreThreeReports) {
    for (const char* label : {"ArgumentOutOfRange", "NullReference", "Exception"}) Press(label);
    EXPECT_EQ(provider.calls.size(), 3u);
    EXPECT_EQ(engine.loop.UnhandledErrorCount(), 3);
}

// Puts the switch back on whatever a test did, so the rest of the program keeps its log.
struct LogSwitchBack {
    // As a destructor this also runs when a fatal assertion leaves the test early.
    ~LogSwitchBack() { Platform::SetLogEnabled(true); }
};

TEST(Logging, TheToggleStartsAtTheSwitchAndDropsEveryLineWhileOff) {
    // Declared first and so destroyed last, after the panels and cheats of this test are gone.
    const LogSwitchBack back;
    Platform::LogCapture logs;
    std::vector<std::string> tapped;
    // The tap writes into a local vector by reference, so it has to be removed by its number
    // before that vector goes out of scope.
    const std::uint64_t tap = Platform::LogSink::Instance().AddTap(
        [&tapped](ELogLevel, std::string_view text) { tapped.emplace_back(text); });
    // Each round builds a new panel and cheat, because the toggle's starting state is what Create
    // reads from the switch at that moment.
    for (const bool start : {true, false}) {
        SCOPED_TRACE(start);
        Platform::SetLogEnabled(start);
        CheatFixture::Panel panel;
        Ui::Cheats::LoggingCheats cheat;
        cheat.Create(panel.drawer);
        EXPECT_EQ(panel.toggle.Value(), start);
    }
    CheatFixture::Panel panel;
    Ui::Cheats::LoggingCheats cheat;
    // The loop above ended with the switch off. It goes back on before Create so that the first
    // click turns logging off and the second turns it on.
    Platform::SetLogEnabled(true);
    cheat.Create(panel.drawer);
    SceneObject& toggle = Drawn(panel, "Logging enabled");
    CheatFixture::Panel::Click(toggle);
    EXPECT_FALSE(Platform::IsLogEnabled());
    // Written directly to the sink at error level, which shows that the switch also holds for
    // writers that skip any logging helper, and that severity does not get a line past it.
    Platform::LogSink::Instance().Write(ELogLevel::Error, "lost");
    CheatFixture::Panel::Click(toggle);
    EXPECT_TRUE(Platform::IsLogEnabled());
    Platform::LogSink::Instance().Write(ELogLevel::Error, "kept");
    Platform::LogSink::Instance().RemoveTap(tap);
    // The capture and the tap are two separate listeners, and both must have missed the first line
    // and received the second.
    EXPECT_EQ(logs.Count(ELogLevel::Error), 1u);
    EXPECT_EQ(tapped, (std::vector<std::string>{"kept"}));
}

// A log-in facade whose state the test sets directly. The log-in and log-out calls do nothing, so
// a press cannot change what is about to be logged.
class Account final : public Ui::LogIn::IGameAccountLogInFacade {
public:
    bool IsLoggedIn() const override { return loggedIn; }
    std::string GetId() const override { return id; }
    void LogIn() override {}
    void LogInSilently() override {}
    void LogOut() override {}
    void ChangeLogStatus(bool) override {}

    bool loggedIn = false;
    std::string id;
};

TEST(LogAuthenticationStatus, TheButtonLogsTheSignInStateAndId) {
    struct Case {
        bool loggedIn;
        const char* id;
        const char* line;
    };
    // The signed-out case keeps the label with nothing after it, and the flag is spelled with a
    // capital letter.
    const Case cases[] = {
        {false, "", "[LogAuthenticationStatusCheat] IsLoggedIn: False Id: "},
        {true, "g-42", "[LogAuthenticationStatusCheat] IsLoggedIn: True Id: g-42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Made anew for each case, so the count of one below is that case's own line.
        Platform::LogCapture logs;
        Account account;
        account.loggedIn = c.loggedIn;
        account.id = c.id;
        CheatFixture::Panel panel;
        Ui::Cheats::LogAuthenticationStatusCheat cheat{account};
        cheat.Create(panel.drawer);
        CheatFixture::Panel::Click(Drawn(panel, "Log Auth Status"));
        ASSERT_EQ(logs.Count(ELogLevel::Log), 1u);
        EXPECT_NE(logs.Lines().back().text.find(c.line), std::string::npos) << logs.Lines().back().text;
    }
}

TEST(OpenDebugConsole, TheButtonLogsOneErrorUnderTheTag) {
    Platform::LogCapture logs;
    CheatFixture::Panel panel;
    Ui::Cheats::OpenDebugConsoleCheat cheat;
    cheat.Create(panel.drawer);
    const std::vector<SceneObject*> drawn = CheatFixture::Panel::Children(panel.root);
    // The button is taken by position, not by label, so this must be the only thing the cheat
    // draws before index 0 is used.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FALSE(CheatFixture::Panel::IconShown(*drawn[0]));
    CheatFixture::Panel::Click(*drawn[0]);
    ASSERT_EQ(logs.Count(ELogLevel::Error), 1u);
    // Only the tag is looked for, which leaves the rest of the message free to change.
    EXPECT_NE(logs.Lines().back().text.find("[DialogueCheat]"), std::string::npos);
}

} // namespace DiagnosticsCheatsTest
