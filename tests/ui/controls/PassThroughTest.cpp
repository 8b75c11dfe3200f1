// The pass-through mediator and the held buttons.

#include "ui/controls/PassThrough.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/RectTransform.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Platform::Ui::PointerEventData;
using Ui::Controls::ITouchObject;
using Ui::Controls::PassThroughButton;
using Ui::Controls::PassThroughMediator;

// One log is shared by all the receivers of a test, so its lines show the order of calls between
// receivers as well as within one.
struct Log {
    std::vector<std::string> lines;
};

// A receiver that writes what it heard; a hook may run inside a call.
class Receiver final : public ITouchObject {
public:
    // The log is held by reference, so a test declares it before its receivers.
    Receiver(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }

    // Empty unless a test sets it. It runs on whichever of the three events arrives.
    std::function<void()> hook;

private:
    // The line is written before the hook runs, so whatever a hook relays in turn is logged after
    // the event that set it off.
    void Write(const char* what) {
        _log.lines.push_back(_name + "." + what);
        if (hook) hook();
    }
    Log& _log;
    std::string _name;
};

TEST(PassThroughMediatorTest, EveryReceiverButTheSenderHearsInRegistrationOrder) {
    Log log;
    Receiver a(log, "a"), b(log, "b"), c(log, "c");
    PassThroughMediator mediator;
    // The order c, a, b differs from the order of declaration, so the lists below can only match
    // if the mediator goes by registration.
    mediator.Register(c);
    mediator.Register(a);
    mediator.Register(b);
    // Registering a again must not add an entry, or a would hear each event twice.
    mediator.Register(a);
    EXPECT_EQ(mediator.Count(), 3u) << "no duplicates";

    PointerEventData data;
    mediator.OnPointerDown(a, data);
    mediator.OnDrag(b, data);
    mediator.OnPointerUp(a, data);
    // Down from a reaches c and b, drag from b reaches c and a, and up from a reaches c and b. The
    // sender is left out each time, although it is registered.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"c.down", "b.down", "c.drag", "a.drag", "c.up", "b.up"}));

    log.lines.clear();
    mediator.Unregister(c);
    mediator.OnPointerDown(b, data);
    // With c gone and b sending, a is the only receiver left to hear it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a.down"}));
    mediator.Dispose();
    mediator.OnPointerDown(b, data);
    // Before the disposal a would have heard this second press, so a size still at 1 shows that
    // the list was emptied.
    EXPECT_EQ(log.lines.size(), 1u) << "disposed: nobody left";
}

TEST(PassThroughMediatorTest, ChangesDuringARelayTakeEffectWithTheNextEvent) {
    Log log;
    Receiver sender(log, "s"), a(log, "a"), b(log, "b"), late(log, "late");
    PassThroughMediator mediator;
    mediator.Register(a);
    mediator.Register(b);
    PointerEventData data;
    bool once = true;
    a.hook = [&] {
        // The drag relayed below reaches a again and so runs this hook again. Without the flag the
        // hook would call itself without end.
        if (!std::exchange(once, false)) return;
        mediator.Unregister(b);
        mediator.Register(late);
        // A relay from inside a relay walks its own copy.
        mediator.OnDrag(sender, data);
    };
    // The sender was never registered. A relay takes any sender and uses it only to know whom to
    // skip.
    mediator.OnPointerDown(sender, data);
    // a hears the press and its hook swaps b for late, then relays a drag that already goes by the
    // new list: a and late. Only then does the outer walk go on to b, which was on its list when
    // it began.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a.down", "a.drag", "late.drag", "b.down"}))
        << "b was unregistered during the walk but still hears this event; late only from the next";

    log.lines.clear();
    mediator.OnPointerUp(sender, data);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a.up", "late.up"}));
}

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        Platform::Engine::SceneObject& object = engine.host.CreateObject("Button");
        object.AddBehaviour<Platform::Ui::RectTransform>();
        // The scene object owns the button and the fixture only borrows it, so this pointer is
        // dead once the object has been destroyed and freed.
        button = &object.AddBehaviour<PassThroughButton>(engine.loop);
        // Each call adds one entry, so the length of reports counts the frames that reported and
        // the values say whether the button was held.
        button->Subscribe([this](bool held) { reports.push_back(held); });
    }

    Support::Engine::HeadlessEngine engine;
    PassThroughButton* button = nullptr;
    std::vector<bool> reports;
};

TEST_F(ButtonTest, AHeldButtonReportsEveryFrameAndRelaysItsFinger) {
    Log log;
    Receiver joystick(log, "joystick");
    PassThroughMediator mediator;
    // Registering lets the button hear the others; Initialize below gives it the mediator through
    // which it relays its own events. The test needs both directions.
    mediator.Register(*button);
    mediator.Register(joystick);
    button->Initialize(mediator);

    PointerEventData data;
    engine.loop.RunFrame();
    button->OnPointerDown(data);
    engine.loop.RunFrame();
    button->OnDrag(data);
    button->OnPointerUp(data);
    engine.loop.RunFrame();
    // One report for each of the three frames: before the press, while held and after the release.
    // A button that is not held still reports, with false.
    EXPECT_EQ(reports, (std::vector<bool>{false, true, false}));
    // The button is registered too but does not hear itself, so each of its events gives one
    // joystick line.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"joystick.down", "joystick.drag", "joystick.up"}));

    // The joystick's finger, relayed to the button, holds it too.
    mediator.OnPointerDown(joystick, data);
    EXPECT_TRUE(button->IsHeld());
    button->Interactable(false);
    // The button is still held in this frame, so only the lost interactability can keep the report
    // away.
    engine.loop.RunFrame();
    EXPECT_EQ(reports.size(), 3u) << "not interactable: no report";
    button->OnPointerUp(data);
    EXPECT_TRUE(button->IsHeld()) << "a release while not interactable is not taken";

    button->Unsubscribe();
    // The release above was ignored, so it is Unsubscribe that clears the held state here.
    EXPECT_FALSE(button->IsHeld());
    // Made interactable again, so that the silence checked below can only come from the missing
    // subscription.
    button->Interactable(true);
    log.lines.clear();
    button->OnPointerDown(data);
    engine.loop.RunFrame();
    EXPECT_EQ(reports.size(), 3u) << "unsubscribed";
    EXPECT_TRUE(log.lines.empty()) << "the mediator went with the subscription";
}

TEST_F(ButtonTest, ADestroyedReceiverIsSkipped) {
    Log log;
    Receiver sender(log, "s");
    PassThroughMediator mediator;
    mediator.Register(*button);
    button->Owner().Destroy();
    // Destroy alone does not free the object; the frame does. The relay below must therefore come
    // after it to meet a receiver that is really gone.
    engine.loop.RunFrame(); // frees the object
    PointerEventData data;
    mediator.OnPointerDown(sender, data);
    EXPECT_EQ(mediator.Count(), 1u) << "still registered, but never called (the sanitizer would see it)";
}

} // namespace
