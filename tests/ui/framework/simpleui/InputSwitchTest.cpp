// The interface's input switch over the scene's input module, and the replacement source of
// pointer state.

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/engine/HeadlessEngine.h"
#include "support/ui/PointerDriver.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/simpleui/FakeInput.h"
#include "ui/framework/simpleui/InputModule.h"
#include "ui/framework/simpleui/InputModuleBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Imra::SimpleUi::FakeInput;
using Imra::SimpleUi::InputModuleBehaviour;
using Imra::SimpleUi::Snapshot;
using Platform::Vector2;

// Writes the presses, releases and clicks it hears.
class Recorder final : public Platform::Engine::ABehaviour,
                       public Platform::Ui::IPointerDownHandler,
                       public Platform::Ui::IPointerUpHandler,
                       public Platform::Ui::IPointerClickHandler {
public:
    // Only a reference to the log is kept, so the entries land in the vector that the fixture
    // compares, in the order the handlers ran.
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void OnPointerDown(Platform::Ui::PointerEventData&) override { _log.push_back("down"); }
    void OnPointerUp(Platform::Ui::PointerEventData&) override { _log.push_back("up"); }
    void OnPointerClick(Platform::Ui::PointerEventData&) override { _log.push_back("click"); }

private:
    std::vector<std::string>& _log;
};

// A 1920 x 1080 canvas with one 100-pixel box at (500, 500), its input module a switchable one
// reading the fake source when the test gives one, and the switch over the canvas provider.
class InputSwitch : public ::testing::Test {
protected:
    // Builds the scene in dependency order: event system, optional fake source, input module,
    // canvas with the box, then the provider that refers to the module. The flag is read once
    // here, so a derived fixture has to pass it up; setting something later could not put a source
    // into the module's constructor arguments.
    explicit InputSwitch(bool withFakeSource = false) {
        engine.host.AddScene("Ui");
        ui.Attach(engine.loop);
        Platform::Engine::SceneObject& events = engine.host.CreateObject("EventSystem");
        events.AddBehaviour<Platform::Ui::EventSystem>(ui);
        // Stays an empty reference unless the fake is asked for; the module then reads the device
        // itself.
        Platform::Engine::Ref<Platform::Ui::BaseInput> source;
        if (withFakeSource) {
            Platform::Engine::SceneObject& sourceObject = engine.host.CreateObject("FakeInput");
            // The source has to exist before the module is added, because the module takes the
            // reference as a constructor argument.
            fake = &sourceObject.AddBehaviour<FakeInput>(input);
            source = sourceObject.GetBehaviourRefTo(*fake);
        }
        module = &events.AddBehaviour<InputModuleBehaviour>(input, source);
        Platform::Engine::SceneObject& canvasObject = engine.host.CreateObject("Canvas");
        canvasObject.AddBehaviour<Platform::Ui::Canvas>();
        canvasObject.AddBehaviour<Platform::Ui::GraphicRaycaster>();
        Platform::Engine::SceneObject& box = canvasObject.CreateChild("Box");
        auto& rect = box.AddBehaviour<Platform::Ui::RectTransform>();
        // With both anchors on the same corner the box has a fixed size: the size delta is the
        // full 100 x 100, and the position counts from the canvas corner instead of stretching
        // with the canvas.
        rect.AnchorMin({0.0f, 0.0f});
        rect.AnchorMax({0.0f, 0.0f});
        rect.SizeDelta({100.0f, 100.0f});
        rect.AnchoredPosition({500.0f, 500.0f});
        box.AddBehaviour<Platform::Ui::Image>();
        box.AddBehaviour<Recorder>(log);
        Platform::Engine::SceneObject& providerObject = engine.host.CreateObject("CanvasProvider");
        // Both canvas references are left empty; the switch needs the third one, the module, to
        // have something to turn off.
        provider = &providerObject.AddBehaviour<Ecs::CanvasProvider>(Platform::Engine::Ref<Platform::Ui::Canvas>{},
                                                                     Platform::Engine::Ref<Platform::Ui::Canvas>{},
                                                                     events.GetBehaviourRefTo(*module));
        ui.RefreshCanvases();
    }

    // The same point as the box's anchored position, so a tap here lands on the Recorder.
    static constexpr Vector2 OnBox{500.0f, 500.0f};

    // The declaration order matters. Members are built from top to bottom, and the initialiser of
    // ui takes engine and input, while driver takes input, engine and ui. Moving one of them above
    // what it uses would hand it an unbuilt object.
    Support::Engine::HeadlessEngine engine;
    Behaviours::HeadlessInput input;
    Platform::Ui::UiSystem ui{engine.host, input, engine.time};
    Tests::PointerDriver driver{input, engine.loop, ui};
    std::vector<std::string> log;
    // The scene objects own the behaviours; these three are plain pointers set in the constructor
    // body. This one stays null in the base fixture, so only tests built on FakeSource may follow
    // it.
    FakeInput* fake = nullptr;
    InputModuleBehaviour* module = nullptr;
    Ecs::CanvasProvider* provider = nullptr;
};

// Turning the switch off disables the module behaviour itself, so the tap made meanwhile is
// neither delivered nor saved up: the last tap logs three entries, not six.
TEST_F(InputSwitch, WhileOffATapReachesNothingAndTheNextTapAfterwardsWorks) {
    Imra::SimpleUi::InputModule switchOf({*provider});
    ASSERT_TRUE(switchOf.IsEnabled());
    driver.Tap(OnBox);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));

    // Emptied so that the next comparisons see only what the following tap adds.
    log.clear();
    switchOf.IsEnabled(false);
    EXPECT_FALSE(module->IsEnabled());
    driver.Tap(OnBox);
    EXPECT_TRUE(log.empty());

    switchOf.IsEnabled(true);
    driver.Tap(OnBox);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

// The press arrives while the switch is on and the release while it is off. The press must be
// forgotten: neither an "up" nor a "click" may follow once input is back on.
TEST_F(InputSwitch, AFingerLiftedWhileOffReleasesNothing) {
    Imra::SimpleUi::InputModule switchOf({*provider});
    driver.Press(OnBox);
    ASSERT_EQ(log, (std::vector<std::string>{"down"}));
    switchOf.IsEnabled(false);
    driver.Release(OnBox);
    driver.Step({});
    switchOf.IsEnabled(true);
    // One more frame after switching on, since a late release could only show when the module runs
    // again.
    driver.Step({});
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
}

// Off, off, on ends in on. A nesting counter would still stand at one and keep the input off, so
// callers can't rely on pairing their calls.
TEST_F(InputSwitch, TheLastWriterWinsWithoutNesting) {
    Imra::SimpleUi::InputModule switchOf({*provider});
    switchOf.IsEnabled(false);
    switchOf.IsEnabled(false);
    switchOf.IsEnabled(true);
    EXPECT_TRUE(switchOf.IsEnabled());
    driver.Tap(OnBox);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

// This provider holds no module reference, so there is nothing to disable; the switch still has to
// remember the value written and give it back.
TEST_F(InputSwitch, WithoutTheModuleBehaviourTheSwitchIsKeptByItself) {
    Ecs::CanvasProvider& none = engine.host.CreateObject("Empty").AddBehaviour<Ecs::CanvasProvider>();
    Imra::SimpleUi::InputModule switchOf({none});
    switchOf.IsEnabled(false);
    EXPECT_FALSE(switchOf.IsEnabled());
    // The scene's module is not the provider's, so it goes on.
    EXPECT_TRUE(module->IsEnabled());
}

// Compares addresses: without a source, the module's input must lead to the very device object
// that the fixture drives.
TEST_F(InputSwitch, ASceneWithoutASourceReadsTheDevice) { EXPECT_EQ(&module->Input().Device(), &input); }

class FakeSource : public InputSwitch {
protected:
    // Passes true so that the base constructor creates the fake and gives it to the module.
    FakeSource() : InputSwitch(true) {}
};

TEST_F(FakeSource, StartUpMakesItTheModulesSource) { EXPECT_EQ(&module->Input(), fake); }

// Device and snapshot disagree on purpose. The device has button 0 pressed at (10, 20), the
// snapshot has it released at (300, 400), so each answer shows which of the two it came from.
TEST_F(FakeSource, WhileRecordingEverythingComesFromTheDeviceAndTouchesAlways) {
    input.SetMousePresent(true);
    input.SetMousePosition({10.0f, 20.0f});
    input.SetMouseButton(0, true);
    input.SetMouseButton(1, true);
    input.SetTouches({{{7.0f, 8.0f}, Behaviours::ETouchPhase::Began, 3}});
    fake->CurrentSnapshot({false, true, false, {300.0f, 400.0f}});

    // Asks for down, up and held in that order, so one vector comparison covers a button's whole
    // state in a frame.
    const auto buttons = [this](int button) {
        return std::vector<bool>{fake->GetMouseButtonDown(button), fake->GetMouseButtonUp(button),
                                 fake->GetMouseButton(button)};
    };
    // Recording: the device's marks of button 0 (down and held this frame).
    fake->IsRecording(true);
    EXPECT_EQ(buttons(0), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(fake->MousePosition(), (Vector2{10.0f, 20.0f}));
    // Not recording: button 0 and the pointer from the snapshot, button 1 still the device's.
    fake->IsRecording(false);
    EXPECT_EQ(buttons(0), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(buttons(1), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(fake->MousePosition(), (Vector2{300.0f, 400.0f}));
    // Mouse presence and touches must not depend on the mode, so the same checks run in both; the
    // streamed flag names the failing pass.
    for (bool recording : {true, false}) {
        fake->IsRecording(recording);
        EXPECT_TRUE(fake->MousePresent()) << recording;
        ASSERT_EQ(fake->TouchCount(), 1) << recording;
        EXPECT_EQ(fake->GetTouch(0).FingerId, 3) << recording;
        EXPECT_EQ(fake->GetTouch(0).Position, (Vector2{7.0f, 8.0f})) << recording;
    }
}

// Axes read zero and the navigation buttons read false in both modes, so the module gets no
// movement, submit or cancel from this source.
TEST_F(FakeSource, ItReportsNoNavigation) {
    for (bool recording : {true, false}) {
        fake->IsRecording(recording);
        for (const char* axis : {"Horizontal", "Vertical"}) EXPECT_EQ(fake->GetAxisRaw(axis), 0.0f) << axis;
        for (const char* button : {"Submit", "Cancel"}) EXPECT_FALSE(fake->GetButtonDown(button)) << button;
    }
}

// The device pointer stays far from the box, so a click can only come from the snapshots. It takes
// two frames: the first presses on the box, the second releases at the same point, which completes
// the click.
TEST_F(FakeSource, TheModuleClicksWhereTheSnapshotSays) {
    input.SetMousePresent(true);
    input.SetMousePosition({1500.0f, 900.0f}); // far from the box
    fake->IsRecording(false);
    fake->CurrentSnapshot({true, false, true, OnBox});
    driver.Step({});
    fake->CurrentSnapshot({false, true, false, OnBox});
    driver.Step({});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(FakeSource, ARecordingStartsEmptyWithRoomForItsFrames) {
    EXPECT_TRUE(fake->IsRecording());
    EXPECT_TRUE(fake->Records().empty());
    // At least, not exactly: a vector may reserve more than it was asked for.
    EXPECT_GE(fake->Records().capacity(), FakeInput::RecordsCapacity);
    FakeInput::ListOfSnapshots stored;
    stored.List.push_back({true, false, true, {1.0f, 2.0f}});
    EXPECT_EQ(stored.List.front(), (Snapshot{true, false, true, {1.0f, 2.0f}}));
}

TEST_F(FakeSource, ASourceDestroyedWithItsObjectHandsBackToTheDevice) {
    // Destroying the object takes the behaviour with it, so the fixture's pointer is cleared at
    // once. The module holds a reference that can notice the loss, and the tap that follows must
    // work through the device.
    fake->Owner().Destroy();
    fake = nullptr;
    driver.Tap(OnBox);
    EXPECT_EQ(&module->Input().Device(), &input);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

} // namespace
