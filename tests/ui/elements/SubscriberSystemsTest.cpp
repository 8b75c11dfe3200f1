// The subscriber systems: clicks, edits, toggles, text edits, vectors and touches reach the
// callbacks subscribed on their element once, in order, and the input is cleared.

#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/math/Vector3.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/properties/IEventProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SubscriberSystemsTest {
namespace {

using namespace Ecs::Duderos;

// Plays the global click listener, which hears a click on an element whether or not that element
// has subscribers. The prefix and the element's name set its entries apart from those of the
// callbacks. It keeps a reference, so the log must outlive it.
class Recorder final : public IOnDuderoClickListener {
public:
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void OnClick(DuderoEntity& element) override { _log.push_back("sound " + element.name().Value); }

private:
    std::vector<std::string>& _log;
};

// A bound event that records only its firing. The subscription methods do nothing, as these tests
// look just at whether and when the event is fired.
class Event final : public Dudero::IEventProperty<> {
public:
    explicit Event(std::vector<std::string>& log) : _log(log) {}
    void Fire() override { _log.push_back("event"); }
    void Subscribe(Listener) override {}
    void Unsubscribe(const Listener&) override {}
    void Dispose() override {}

private:
    std::vector<std::string>& _log;
};

// The gameplay scene's order of the eight systems.
struct Frame : ::testing::Test {
    // Members are built in the order they are declared, not in the order written here, so the log,
    // the listener and the context exist before the systems that are given them. Moving a system
    // above the context would hand it an object not yet built.
    Frame()
        : click({{&sound}}, dudero), clicked(dudero), eventProperty(dudero), change(dudero), boolean(dudero),
          vector(dudero), touch(dudero), textInput(dudero) {}

    // The order decides the expected logs. The change system comes first, so a click made by its
    // callbacks is still handled in this run. The global listener comes before the element's own
    // subscribers, and those before the bound event.
    void Run() {
        change.Execute();
        click.Execute();
        clicked.Execute();
        eventProperty.Execute();
        boolean.Execute();
        vector.Execute();
        touch.Execute();
        textInput.Execute();
    }

    // The context creates the entity, and the reference is good until the entity is destroyed. The
    // name matters: it shows up in the listener's entries and in the failure text.
    DuderoEntity& Element(const std::string& name) {
        DuderoEntity* element = dudero.CreateEntity();
        element->AddName(name);
        return *element;
    }

    // The text is copied into the callback, while the log is reached through the fixture. Each
    // call makes a callback of its own, so two with the same text are two subscribers.
    ElementCallback Log(std::string text) {
        return [this, text](DuderoEntity&) { log.push_back(text); };
    }

    std::vector<std::string> log;
    Recorder sound{log};
    DuderoContext dudero;
    OnClickListenerDuderoSystem click;
    OnClickedSubscribersDuderoSystem clicked;
    OnEventPropertyDuderoSystem eventProperty;
    OnChangeSubscribersDuderoSystem change;
    OnBooleanSubscribersDuderoSystem boolean;
    OnVectorSubscribersDuderoSystem vector;
    OnTouchSubscribersDuderoSystem touch;
    OnTextInputSubscribersDuderoSystem textInput;
};

TEST_F(Frame, EachInputReachesItsSubscribersOnceInOrder) {
    struct Case {
        const char* name;
        // Plain function pointers take only lambdas without captures, which is why the fixture is
        // passed in as an argument.
        void (*prepare)(Frame&, DuderoEntity&);
        void (*act)(DuderoEntity&);
        std::vector<std::string> expected;
        bool clickKept = false; // a click only the global listeners heard stays set
    };
    const Case cases[] = {
        {"two taps in a frame",
         [](Frame& f, DuderoEntity& e) {
             e.AddOnClickedSubscribers({f.Log("a"), f.Log("b")});
         },
         [](DuderoEntity& e) {
             // The click is a flag and not a counter: set, cleared and set again before the run,
             // it still gives one call to each subscriber.
             e.isClicked(true);
             e.isClicked(false);
             e.isClicked(true);
         },
         {"sound E", "a", "b"}},
        {"a callback subscribed twice",
         [](Frame& f, DuderoEntity& e) {
             // The list starts empty and both callbacks are appended to it. The expected log has
             // "a" twice, so equal subscribers must not be merged.
             e.AddOnClickedSubscribers({});
             DuderoContextExtensions::SubscribeOnClick(e, f.Log("a"));
             DuderoContextExtensions::SubscribeOnClick(e, f.Log("a"));
         },
         [](DuderoEntity& e) { e.isClicked(true); },
         {"sound E", "a", "a"}},
        {"subscribers before the bound event",
         [](Frame& f, DuderoEntity& e) {
             e.AddOnClickedSubscribers({f.Log("a")});
             e.AddEventProperty(std::make_shared<Event>(f.log));
         },
         [](DuderoEntity& e) { e.isClicked(true); },
         {"sound E", "a", "event"}},
        {"a bound event alone",
         [](Frame& f, DuderoEntity& e) { e.AddEventProperty(std::make_shared<Event>(f.log)); },
         [](DuderoEntity& e) { e.isClicked(true); },
         {"sound E", "event"}},
        {"no subscribers reaches only the click listener",
         [](Frame&, DuderoEntity&) {},
         [](DuderoEntity& e) { e.isClicked(true); },
         {"sound E"},
         true},
        {"change then boolean callbacks on one edit",
         [](Frame& f, DuderoEntity& e) {
             // The boolean subscribers are added first but are expected last: the order comes from
             // the systems in the run, not from the order of subscribing. It also means that the
             // change system must leave the edit visible to the boolean system.
             e.AddOnBooleanSubscribers({f.Log("bool")});
             e.AddOnChangeSubscribers({f.Log("change")});
         },
         [](DuderoEntity& e) { e.isChanged(true); },
         {"change", "bool"}},
        {"a text edit",
         [](Frame& f, DuderoEntity& e) { e.AddOnTextInputSubscribers({f.Log("text")}); },
         [](DuderoEntity& e) { e.isChanged(true); },
         {"text"}},
        {"two vector replacements",
         [](Frame& f, DuderoEntity& e) { e.AddOnVectorSubscribers({f.Log("vector")}); },
         [](DuderoEntity& e) {
             // Both replacements fall before the run, so they count as one change and the callback
             // is called once.
             e.ReplaceVector(Platform::Vector3(1, 0, 0));
             e.ReplaceVector(Platform::Vector3(2, 0, 0));
         },
         {"vector"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        DuderoEntity& element = Element("E");
        c.prepare(*this, element);
        c.act(element);
        Run();
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(element.isChanged());
        EXPECT_EQ(element.isClicked(), c.clickKept);
        log.clear();
        // In the case that keeps its click the flag is still set here, yet the listener stays
        // silent: it answers a click being made, not a flag that stays set.
        Run();
        EXPECT_TRUE(log.empty()); // nothing new, nothing called
        // Every case names its element "E", so the old one goes before the next is made and cannot
        // add calls to a later case.
        element.Destroy();
    }
}

TEST_F(Frame, TouchSubscribersGetEveryQueuedEventInOrderAndTheQueueEmpties) {
    DuderoEntity& element = Element("Drag");
    std::vector<std::string> calls;
    auto subscriber = [&calls](const char* name) {
        return [&calls, name](DuderoEntity&, const Ui::Hud::TouchEvent& event) {
            calls.push_back(std::string(name) + std::to_string(event.Finger));
        };
    };
    element.AddOnTouchSubscribers({subscriber("a"), subscriber("b")});
    // The queue is added empty and filled in place below, as events gathered during a frame would
    // be.
    element.AddTouchEvents({});
    for (int finger = 1; finger <= 3; ++finger) {
        Ui::Hud::TouchEvent event;
        event.Finger = finger;
        element.touchEvents().List.push_back(event);
    }
    // Pushing into the list by reference passes by the entity, so this replacement is what reports
    // the change to it.
    element.ReplaceTouchEvents(element.touchEvents().List);
    // The address is taken after the replacement, so the check further down covers only what the
    // run itself does to the component.
    const auto* queue = &element.touchEvents();
    Run();
    // Subscriber "a" gets all three events before "b" gets its first, so the walk goes by
    // subscriber and then by event: two subscribers and three events make six calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "a3", "b1", "b2", "b3"}));
    EXPECT_EQ(&element.touchEvents(), queue); // the same list, emptied
    EXPECT_TRUE(element.touchEvents().List.empty());
}

TEST_F(Frame, AFailingCallbackEndsTheRunAndLeavesItsInputSet) {
    DuderoEntity& first = Element("First");
    DuderoEntity& second = Element("Second");
    first.AddOnClickedSubscribers({[](DuderoEntity&) { throw Platform::Exception("broken"); }});
    second.AddOnClickedSubscribers({Log("second")});
    first.isClicked(true);
    second.isClicked(true);
    // The exception leaves the system at the first element, so the second is neither called nor
    // cleared and both clicks stay set. Only this system runs, so the click listener adds nothing
    // to the log.
    EXPECT_THROW(clicked.Execute(), Platform::Exception);
    EXPECT_TRUE(first.isClicked());
    EXPECT_TRUE(second.isClicked());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(first.onClickedSubscribers().List.size(), 1u); // the list is back in place
}

TEST_F(Frame, ACallbackThatChangesItsListEndsTheRunWithAFailure) {
    DuderoEntity& element = Element("Greedy");
    element.AddOnClickedSubscribers({});
    // This callback grows the very list that is being walked, which the system must report rather
    // than carry on with.
    DuderoContextExtensions::SubscribeOnClick(element, [this](DuderoEntity& e) {
        log.push_back("add");
        DuderoContextExtensions::SubscribeOnClick(e, Log("late"));
    });
    DuderoContextExtensions::SubscribeOnClick(element, Log("second"));
    element.isClicked(true);
    // A try block is used because the message is checked as well: it must name the element, in
    // quotes.
    try {
        clicked.Execute();
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("'Greedy'"), std::string::npos) << error.what();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"add"}));
    // The two original callbacks remain and the one added during the walk is gone. "second" was
    // not reached, which is why the log holds a single entry.
    EXPECT_EQ(element.onClickedSubscribers().List.size(), 2u); // as before the walk
    EXPECT_TRUE(element.isClicked());
}

TEST_F(Frame, ACallbackThatDestroysItsElementLeavesTheWalkSound) {
    DuderoEntity& element = Element("Closing");
    // The first callback destroys the element that owns the list, and the second must still be
    // called. The walk therefore cannot read its callbacks from the element's component.
    // Afterwards only the log is checked, since the element is gone.
    element.AddOnClickedSubscribers({[](DuderoEntity& e) { e.Destroy(); }, Log("after")});
    element.isClicked(true);
    clicked.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

// An input made by a callback is seen by a later system in the same frame, or else in the next.
TEST_F(Frame, BothSceneOrdersDecideWhenAnInputMadeByACallbackIsSeen) {
    DuderoEntity& toggle = Element("Toggle");
    DuderoEntity& button = Element("Button");
    // The callback holds a reference to the button, which stays alive for the whole test.
    toggle.AddOnChangeSubscribers({[&button](DuderoEntity&) { button.isClicked(true); }});
    button.AddOnClickedSubscribers({Log("clicked")});
    toggle.isChanged(true);
    Run(); // gameplay: the change runs before the click systems
    EXPECT_EQ(log, (std::vector<std::string>{"sound Button", "clicked"}));

    log.clear();
    // The change callback from above is still subscribed, so this edit sets the button's click
    // twice, once from each system. Both happen before the click systems run, so they add up to
    // one click and one pair of entries.
    toggle.AddOnBooleanSubscribers({[&button](DuderoEntity&) { button.isClicked(true); }});
    toggle.isChanged(true);
    // The map scene: change, boolean, then the click systems; the boolean callback's click is
    // handled in the same frame there too, and the change callback's click only once.
    change.Execute();
    boolean.Execute();
    click.Execute();
    clicked.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"sound Button", "clicked"}));
}

} // namespace

} // namespace SubscriberSystemsTest
