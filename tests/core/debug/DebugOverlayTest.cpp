// The developer overlay: chosen panels kept across runs, opening and closing, the bar, the frame
// counter, the settings and the forwarding object outliving its controller.

#include "core/debug/DebugController.h"
#include "core/debug/DebugSettings.h"
#include "core/debug/DebugStyles.h"
#include "core/debug/DebuggingInstaller.h"
#include "core/debug/FpsCounter.h"
#include "core/debug/GuiDebug.h"

#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/Input.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneHost.h"
#include "support/core/ManualTime.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DebugOverlayTest {

using Platform::Engine::DebugGuiRecorder;
using Platform::Engine::EDebugGuiItem;
using Zelk::Debugging::DebugController;
using Zelk::Debugging::DebugSettings;
using Zelk::Debugging::EDebugType;
using Zelk::Debugging::FpsCounter;

// A panel that counts its hooks and draws one label made from its name, so a test can tell from
// the recorded entries whose page was drawn.
class CountingPanel final : public Zelk::Debugging::ADebugPanel {
public:
    explicit CountingPanel(std::string name) : _name(std::move(name)) {}
    std::string Name() const override { return _name; }
    void OnOpen() override { ++opened; }
    void OnClose() override { ++closed; }
    void OnGui(Platform::Engine::IDebugGui& gui) override { gui.Label(_name + " page"); }
    int opened = 0;
    int closed = 0;

private:
    std::string _name;
};

// The fraction .7 matters: 59.7 truncates to 59 but would round to 60, so the bar text tells the
// two apart.
class FixedFps final : public Zelk::Debugging::IFpsCounter {
public:
    float Fps() const override { return 59.7f; }
};

// The bar: the frame rate truncated, a degree sign, a space and the version.
const std::string Bar = "59\xC2\xB0 1.2.3";

// The controller is built over the other members, so it is declared last: members are destroyed in
// reverse order, and it goes before anything it was given.
class Overlay : public ::testing::Test {
protected:
    Support::Engine::TempFolder folder;
    CoreTests::ManualTime time;
    // The path comes from the folder member, which must therefore be declared earlier. The false
    // makes this a release build, which the installer test relies on.
    Platform::Engine::Application application{{"1.2.3", false, folder.Path(), 30}};
    Platform::Engine::SceneHost host;
    DebugGuiRecorder gui;
    Behaviours::HeadlessInput input;
    FixedFps fps;
    CountingPanel a{"A"}, b{"B"}, c{"C"};
    std::optional<Platform::Engine::PreferenceStore> preferences;
    std::unique_ptr<DebugController> controller;

    // Writes the list through a store of its own and saves it, so a following Start finds it in
    // the folder as if an earlier run had left it.
    void Store(const std::string& stored) {
        Platform::Engine::PreferenceStore store(folder.Path());
        store.SetString(DebugController::PanelsList, stored);
        ASSERT_TRUE(store.Save());
    }
    std::string Stored() {
        // A new store is opened for each read, so the answer is what was saved in the folder, not
        // what the controller's own store holds in memory. The fallback text keeps a missing entry
        // distinct from a stored empty list.
        return Platform::Engine::PreferenceStore(folder.Path()).GetString(DebugController::PanelsList, "<none>");
    }
    // A run: a fresh store read from the folder, panels bound B, C, A.
    DebugController& Start() {
        // The old controller must go first: emplace destroys the previous store, which that
        // controller was built over.
        controller.reset();
        preferences.emplace(folder.Path());
        // The binding order B, C, A differs from the alphabetical one, so a test can tell panels
        // listed in binding order from panels listed in stored order.
        controller = std::make_unique<DebugController>(Zelk::Debugging::DebugControllerNeeds{
            {&b, &c, &a}, {}, {}, fps, *preferences, application, time, host, gui, input});
        return *controller;
    }
    std::vector<std::string> Active() const {
        std::vector<std::string> names;
        for (auto* panel : controller->ActivePanels()) names.push_back(panel->Name());
        return names;
    }
    // Runs one gui pass through the forwarder, the way the scene would. Tests queue their clicks
    // before calling this, so Clear has to drop the recorded entries and still leave the pending
    // clicks.
    void Pass() {
        gui.Clear();
        controller->Forwarder()->OnGui();
    }
    // The kind of item is compared as well as the text, because a toolbar button and a configure
    // toggle can both carry a panel's name.
    bool Drew(EDebugGuiItem item, const std::string& text) const {
        for (const auto& entry : gui.Entries())
            if (entry.item == item && entry.text == text) return true;
        return false;
    }
};

TEST_F(Overlay, TheStoredListChoosesBoundPanelsInBindingOrder) {
    // The stored text selects panels but does not order them: "A,B" gives B then A, because B was
    // bound first. A name with no bound panel, such as Gone, is passed over without spoiling the
    // names after it.
    const struct {
        std::optional<std::string> stored;
        std::vector<std::string> active;
    } cases[] = {
        {"A,B", {"B", "A"}},
        {"A, B", {"A"}}, // the second name keeps its space and matches nothing
        {"", {}},
        {std::nullopt, {}},
        {"Gone,C", {"C"}},
    };
    for (const auto& item : cases) {
        // The whole file is removed so that the case with no stored value starts without one;
        // otherwise the list from the case before would still be found.
        std::filesystem::remove(folder.Path() / Platform::Engine::PreferenceStore::FileName);
        if (item.stored) Store(*item.stored);
        Start();
        EXPECT_EQ(Active(), item.active) << item.stored.value_or("<missing>");
    }
}

TEST_F(Overlay, ChosenPanelsSurviveARestartAndRemovingTheLastLeavesTheStore) {
    Start();
    gui.Click(Bar);
    Pass(); // opens the bar
    gui.Click("Configure");
    Pass();
    gui.Click("C");
    gui.Click("A");
    Pass();
    // Both toggles were clicked before a single pass, and nothing here asks for a save, so the
    // controller has written the list by itself during that pass.
    EXPECT_EQ(Stored(), "C,A");
    Start();
    EXPECT_EQ(Active(), (std::vector<std::string>{"C", "A"}));

    // The toolbar's buttons carry the same names as the toggles, so the section is drawn alone.
    Start();
    // The restart made a new controller, so its section has to be opened again before the toggles
    // can be reached.
    gui.Click("Configure");
    controller->DrawConfigurePanels();
    gui.Click("C");
    controller->DrawConfigurePanels();
    EXPECT_EQ(Stored(), "A");
    gui.Click("A");
    controller->DrawConfigurePanels();
    EXPECT_TRUE(controller->ActivePanels().empty());
    // Switching off the last panel empties the active list but writes nothing, so the store still
    // holds the list from the step before.
    EXPECT_EQ(Stored(), "A");
}

TEST_F(Overlay, OpeningReopeningAndClosingCallEachHookOnce) {
    Start();
    // Nothing was stored, so no panel is active; the handler opens the panel it is handed all the
    // same.
    controller->OnOpenPressed(a);
    EXPECT_EQ(controller->Current(), &a);
    controller->OnOpenPressed(a); // reopening closes and opens again
    controller->OnOpenPressed(b);
    // Traced: the first press opens a; the second closes and reopens it, giving two opens and one
    // close; opening b closes a again, giving two closes.
    EXPECT_EQ(a.opened, 2);
    EXPECT_EQ(a.closed, 2);
    EXPECT_EQ(b.opened, 1);
    controller->OnClosePressed();
    EXPECT_EQ(b.closed, 1);
    EXPECT_EQ(controller->Current(), nullptr);
    // The flag is compared with its earlier value, so the test does not depend on how the overlay
    // starts.
    const bool wasClosed = controller->Closed();
    controller->OnClosePressed(); // nothing open: flips the closed flag
    EXPECT_NE(controller->Closed(), wasClosed);
    EXPECT_EQ(b.closed, 1);
}

TEST_F(Overlay, TheBarShowsFpsAndVersionAndTheOpenPanelDraws) {
    Store("A");
    input.SetScreenSize(1600, 900);
    Start();
    Pass();
    // An assertion that stops the test, since the next lines index the first entry.
    ASSERT_FALSE(gui.Entries().empty());
    // The scale has to be the first entry to apply to everything drawn after it; a screen of 1600
    // by 900 gives a factor of 2.
    EXPECT_EQ(gui.Entries()[0].item, EDebugGuiItem::Scale);
    EXPECT_FLOAT_EQ(gui.Entries()[0].scale, 2.0f);
    EXPECT_TRUE(Drew(EDebugGuiItem::Button, Bar));
    // Closed at first: no toolbar.
    EXPECT_FALSE(Drew(EDebugGuiItem::Button, "A"));
    // The bar and the toolbar button are clicked in separate passes, because the button is not
    // drawn until the bar has been opened.
    gui.Click(Bar);
    Pass();
    gui.Click("A");
    Pass();
    EXPECT_EQ(controller->Current(), &a);
    // One more pass, so that the entries checked below come from a pass that began with the panel
    // already open.
    Pass();
    EXPECT_TRUE(Drew(EDebugGuiItem::Toggle, "A"));
    EXPECT_TRUE(Drew(EDebugGuiItem::Label, "A page"));
    // Every group begun during the pass must also be ended, including those around the open
    // panel's page.
    EXPECT_EQ(gui.OpenGroups(), 0);
    // Switching the open panel's toggle off closes it.
    gui.Click("A");
    Pass();
    EXPECT_EQ(controller->Current(), nullptr);
    EXPECT_EQ(a.closed, 1);
}

TEST_F(Overlay, AForwarderOutlivingItsControllerCallsNothing) {
    Start();
    // The handle is taken while the controller exists, because afterwards there is nothing left to
    // ask for it.
    const auto forwarder = controller->Forwarder();
    EXPECT_EQ(forwarder->Owner().Name(), "BehaviourGizmoInstance");
    controller.reset(); // dropped without Dispose
    // The forwarder itself must still be alive; otherwise the calls below would not show that it
    // copes with a lost controller.
    ASSERT_TRUE(forwarder.IsAlive());
    gui.Clear();
    forwarder->OnGui();
    forwarder->OnDrawGizmos();
    EXPECT_TRUE(gui.Entries().empty());
}

// The installer in a scene container under a project that binds the engine's services.
TEST_F(Overlay, TheInstallerBindsTheOverlayOnlyWhenTheSettingsAllowIt) {
    // Stored before the preferences are opened, so the store made on the next line reads the list
    // in.
    Store("A");
    preferences.emplace(folder.Path());
    // The application reports a release build, so the first state lets the overlay in and the
    // second keeps it out.
    for (const auto state : {EDebugType::EnabledAlways, EDebugType::EnabledInDebugBuild}) {
        // Declared before the container it is bound in, so it outlives that container.
        DebugSettings settings(state);
        Platform::Di::Container project("Project");
        project.BindInstance(settings);
        project.BindInstance(application).As<Platform::Engine::IApplication>();
        project.BindInstance(*preferences).As<Platform::Engine::IPreferences>();
        project.BindInstance(time).As<Platform::Engine::ITime>();
        project.BindInstance(host);
        project.BindInstance(gui).As<Platform::Engine::IDebugGui>();
        project.BindInstance(input).As<Behaviours::IInput>();
        project.Build();
        // The scene is a child of the project container, which is how the installer reaches the
        // settings and engine services bound above.
        Platform::Di::Container& scene = project.CreateChild("Game");
        scene.BindInstance(a).As<Zelk::Debugging::IDebugPanel>();
        scene.Install<Zelk::Debugging::DebuggingInstaller>();
        scene.Build();
        // Resolving all gives an empty list when nothing is bound, so the same two calls serve
        // both outcomes.
        const auto controllers = scene.ResolveAll<DebugController>();
        const auto counters = scene.ResolveAll<Zelk::Debugging::IFpsCounter>();
        if (state == EDebugType::EnabledAlways) {
            ASSERT_EQ(controllers.size(), 1u);
            EXPECT_EQ(counters.size(), 1u);
            // Made with the container: the stored panel is already active.
            ASSERT_EQ(controllers[0]->ActivePanels().size(), 1u);
            EXPECT_EQ(controllers[0]->ActivePanels()[0], &a);
        } else {
            // A release build: nothing of the overlay.
            EXPECT_TRUE(controllers.empty());
            EXPECT_TRUE(counters.empty());
        }
    }
}

TEST(DebugStylesTest, RightAlignedStylesAreMadeOnceWithTheTextAtTheMiddleRight) {
    using Zelk::Debugging::DebugStyles;
    EXPECT_EQ(Zelk::Debugging::DebugGuiStyle{}.Alignment, Zelk::Debugging::ETextAnchor::MiddleLeft);
    EXPECT_EQ(DebugStyles::RightAlignedLabel().Alignment, Zelk::Debugging::ETextAnchor::MiddleRight);
    EXPECT_EQ(DebugStyles::RightAlignedButton().Alignment, Zelk::Debugging::ETextAnchor::MiddleRight);
    // Addresses are compared, not contents: each call must hand back the same object, while label
    // and button keep separate ones.
    EXPECT_EQ(&DebugStyles::RightAlignedLabel(), &DebugStyles::RightAlignedLabel());
    EXPECT_NE(&DebugStyles::RightAlignedLabel(), &DebugStyles::RightAlignedButton());
}

TEST(FpsCounterTest, ReportsFromTheFirstFrameAndAboutOncePerSecond) {
    CoreTests::ManualTime time;
    FpsCounter counter{time};
    time.SetUnscaledDelta(1.0f / 50.0f);
    // A single frame of 0.02 s is already enough for a report of 50, so the counter does not show
    // zero for its first second.
    counter.Tick();
    EXPECT_NEAR(counter.Fps(), 50.0f, 1e-3f);
    for (int i = 0; i < 49; ++i) counter.Tick();
    EXPECT_NEAR(counter.Fps(), 50.0f, 1e-3f);
    time.SetUnscaledDelta(1.0f / 20.0f);
    // Twenty-one frames of 0.05 s add up to 1.05 s, just over a second, so a new report falls due
    // among them. The looser tolerance allows for where the measured interval begins.
    for (int i = 0; i < 21; ++i) counter.Tick();
    EXPECT_NEAR(counter.Fps(), 20.0f, 1.0f);
}

TEST(FpsCounterTest, NoAccumulatedTimeReportsMinusOne) {
    CoreTests::ManualTime time;
    FpsCounter counter{time};
    // No delta was set, so a frame is counted with no time behind it; the counter reports -1 where
    // a division would have had zero below the line. Reset then gives 0, a different value.
    counter.Tick();
    EXPECT_EQ(counter.Fps(), -1.0f);
    counter.Reset();
    EXPECT_EQ(counter.Fps(), 0.0f);
}

TEST(DebugSettingsTest, EnabledByStateAndBuild) {
    const struct {
        EDebugType state;
        bool debugBuild;
        bool enabled;
    } cases[] = {
        {EDebugType::Disabled, true, false},           {EDebugType::Disabled, false, false},
        {EDebugType::EnabledInDebugBuild, true, true}, {EDebugType::EnabledInDebugBuild, false, false},
        {EDebugType::EnabledAlways, true, true},       {EDebugType::EnabledAlways, false, true},
    };
    for (const auto& item : cases) {
        // The build kind can be passed with the question or fixed at construction, and both ways
        // must give the same answer.
        EXPECT_EQ(DebugSettings(item.state).IsEnabled(item.debugBuild), item.enabled);
        EXPECT_EQ(DebugSettings(item.state, item.debugBuild).IsEnabled(), item.enabled);
    }
    EXPECT_EQ(DebugSettings().DebugMenuState(), EDebugType::EnabledInDebugBuild);
}

TEST(DebugSettingsTest, ReadFromContentAndRefusedWhenDamaged) {
    EXPECT_EQ(DebugSettings::Parse(R"({"_debugMenuState": "EnabledAlways"})", "d.json").DebugMenuState(),
              EDebugType::EnabledAlways);
    // A missing key is not damage: the default state stands.
    EXPECT_EQ(DebugSettings::Parse("{}", "d.json").DebugMenuState(), EDebugType::EnabledInDebugBuild);
    // In order: an unknown state name, a number in place of a name, an unknown key, text cut
    // short, and an array where an object belongs.
    for (const char* bad :
         {R"({"_debugMenuState": "Sometimes"})", R"({"_debugMenuState": 2})", R"({"other": 1})", "[1", "[]"})
        EXPECT_THROW(DebugSettings::Parse(bad, "d.json"), Platform::DataException) << bad;
}

TEST(GuiDebugTest, ANumberShowsTwoDecimals) {
    DebugGuiRecorder gui;
    Zelk::Debugging::GuiDebug::DrawValue(gui, "Speed", 3.14159f);
    // The name and the value are the second and third of the four entries, so the count is settled
    // before they are indexed.
    ASSERT_EQ(gui.Entries().size(), 4u);
    EXPECT_EQ(gui.Entries()[1].text, "Speed");
    EXPECT_EQ(gui.Entries()[2].text, "3.14");
}

} // namespace DebugOverlayTest
