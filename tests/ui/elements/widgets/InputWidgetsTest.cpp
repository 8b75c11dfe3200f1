// The value controls on elements: the name entry's checks while typing, presenter writes and the
// label as placeholder and default; the free text entry; the real-time slider; the scroll view's
// position in Vector and back; the scroll bar.

#include "ui/elements/widgets/InputWidgets.h"

#include "WidgetPanel.h"
#include "platform/ecs/Systems.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/subscribers/SubscriberSystems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;

// Run() executes a list of systems owned by this fixture, in the order they were added. An edit
// made between two runs is thus heard by the subscribers first, with the values the edit left, and
// the listeners then bring the controls into line. Moving a listener system ahead of the
// subscribers would change what the callbacks see.
struct ValueWidgets : Tests::WidgetPanel {
    // The edit subscribers in the scene's order, change before boolean before text input, and the
    // listener systems after them.
    ValueWidgets() {
        _run.push_back(std::make_unique<Ecs::Duderos::OnChangeSubscribersDuderoSystem>(dudero));
        _run.push_back(std::make_unique<Ecs::Duderos::OnBooleanSubscribersDuderoSystem>(dudero));
        _run.push_back(std::make_unique<Ecs::Duderos::OnTextInputSubscribersDuderoSystem>(dudero));
        _run.push_back(std::make_unique<Ecs::Duderos::OnVectorSubscribersDuderoSystem>(dudero));
// The kind list passes four arguments to whatever macro it is given, and only Kind is needed to
// name the system. A kind added to the list gets its listener system here without further edits.
#define VARNHOLT_ADD_LISTENER_SYSTEM(Kind, Operation, Watched, Trigger)                                                \
    _run.push_back(std::make_unique<Ecs::Duderos::On##Kind##ChangedDuderoSystem>(dudero));
        VARNHOLT_DUDERO_LISTENER_KINDS(VARNHOLT_ADD_LISTENER_SYSTEM)
#undef VARNHOLT_ADD_LISTENER_SYSTEM
    }

    void Run() {
        for (const auto& each : _run) each->Execute();
    }

    // The pointers are borrowed from the scene and the element context. The counters are written
    // by the callbacks that NameEntry subscribes.
    struct Entry {
        Dudero::InputWidget* widget;
        Platform::Ui::InputField* field;
        Platform::Ui::Label* placeholder;
        DuderoEntity* element;
        int changes = 0;
        int booleans = 0;
        bool reported = false; // Boolean as the subscribers saw it
    };

    Entry& NameEntry(const char* name) {
        SceneObject& object = NextBox(name);
        auto& field = object.AddBehaviour<Platform::Ui::InputField>();
        auto& placeholder = object.CreateChild("Placeholder").AddBehaviour<Platform::Ui::Label>();
        auto& widget = object.AddBehaviour<Dudero::InputWidget>();
        widget.SetInput(field);
        widget.SetPlaceholder(placeholder);
        DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
        // Entries live behind unique_ptr because the callbacks below capture a reference to them.
        // Stored by value, they would move when a second entry makes the vector grow, and the
        // callbacks would write to freed memory.
        _entries.push_back(std::make_unique<Entry>(Entry{&widget, &field, &placeholder, element}));
        Entry& entry = *_entries.back();
        Extensions::SubscribeOnChange(*element, [&entry](DuderoEntity&) { ++entry.changes; });
        Extensions::SubscribeOnBoolean(*element, [&entry](DuderoEntity& e) {
            ++entry.booleans;
            entry.reported = e.boolean().Value;
        });
        // Delivers whatever building the widget wrote, before the test makes its first edit.
        Run();
        return entry;
    }

    std::vector<std::unique_ptr<Entry>> _entries;

private:
    std::vector<std::unique_ptr<Platform::Ecs::IExecuteSystem>> _run;
};

TEST_F(ValueWidgets, TypingChecksLengthInUtf16UnitsAndRefusesProhibitedCharacters) {
    struct Case {
        const char* name;
        std::vector<std::string> typed;
        bool correct;
        std::string kept;
    };
    // Twenty units are still accepted, as the umlaut case shows, so 21 is the shortest text that
    // is too long. It is kept in the field all the same: length decides the verdict, not what may
    // be typed.
    const std::string twentyOne(21, 'a');
    std::string twentyUmlauts;
    for (int i = 0; i < 20; ++i) twentyUmlauts += "\xC3\xBC"; // 40 bytes, 20 units
    // The pieces are typed one at a time, and the expected verdict is that of the last edit. With
    // "abc" and then ".", the first edit is correct and the second is refused, so the subscribers
    // last hear false while "abc" stays in the field.
    const Case cases[] = {
        {"two letters", {"a", "b"}, false, "ab"},
        {"three letters", {"a", "b", "c"}, true, "abc"},
        {"21 characters are kept, not correct", {twentyOne}, false, twentyOne},
        {"a full stop after three letters", {"abc", "."}, false, "abc"},
        {"a prohibited character first", {"@"}, false, ""},
        {"each prohibited character", {"abc", "x\\/'\",|{}[]<>&^%$#!?.+=-*@"}, false, "abc"},
        {"20 non-ASCII letters in 40 bytes", {twentyUmlauts}, true, twentyUmlauts},
        {"a letter and a surrogate pair make three units", {"a\xF0\x9F\x98\x80"}, true, "a\xF0\x9F\x98\x80"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entry& entry = NameEntry(("Name" + std::to_string(n++)).c_str());
        entry.field->OnSelect();
        for (const std::string& piece : c.typed) {
            entry.field->OnTextInput(piece);
            // Running after each piece lets the counts below be compared with the number of
            // pieces.
            Run();
        }
        // The subscribers hear the edit's verdict; the String listener then checks the kept text.
        EXPECT_EQ(entry.reported, c.correct);
        EXPECT_EQ(entry.element->string().Value, c.kept);
        EXPECT_EQ(entry.field->Text(), c.kept) << "a refused character disappears at once";
        // Every edit reaches both subscriber lists once, refused or not, and leaves Changed off.
        EXPECT_EQ(entry.changes, static_cast<int>(c.typed.size()));
        EXPECT_EQ(entry.booleans, static_cast<int>(c.typed.size()));
        EXPECT_FALSE(entry.element->isChanged());
    }
}

TEST_F(ValueWidgets, APresenterValueIsShownEvenWhenRefusedAndReportedAsNotCorrect) {
    Entry& entry = NameEntry("Name");
    // "x.y" is long enough and fails on its full stop alone; "no" has permitted letters but is one
    // short. Neither is filtered out, since a presenter's write skips the typing check and just
    // gets its verdict in Boolean.
    for (const auto& [value, correct] : {std::pair<std::string, bool>{"Zed", true}, {"x.y", false}, {"no", false}}) {
        entry.element->ReplaceString(value);
        Run();
        EXPECT_EQ(entry.field->Text(), value);
        EXPECT_EQ(entry.element->boolean().Value, correct);
    }
}

TEST_F(ValueWidgets, TheLabelIsThePlaceholderAndTheDefaultEntry) {
    Entry& entry = NameEntry("Name");
    entry.element->ReplaceLabel("Anna");
    // String equals the label, which makes the field's text count as the default entry and not as
    // something the player typed.
    entry.element->ReplaceString("Anna");
    Run();
    EXPECT_EQ(entry.placeholder->Text(), "Anna");
    ASSERT_EQ(entry.field->Text(), "Anna");
    // Selecting a field that holds the default empties it for typing, and the empty text goes
    // through the usual check.
    entry.field->OnSelect();
    Run();
    EXPECT_EQ(entry.field->Text(), "");
    EXPECT_EQ(entry.element->string().Value, "");
    EXPECT_FALSE(entry.element->boolean().Value) << "empty is below the minimum length";
    // Leaving the field empty puts the label back as the value, which is then stored and checked
    // like any entry.
    entry.field->OnDeselect();
    Run();
    EXPECT_EQ(entry.field->Text(), "Anna");
    EXPECT_EQ(entry.element->string().Value, "Anna");
    EXPECT_TRUE(entry.element->boolean().Value);

    // A label with a prohibited character is refused as an entry: the last accepted String stays.
    Entry& odd = NameEntry("Odd");
    // Four units are long enough, so the full stop is the only thing that rules this label out.
    odd.element->ReplaceLabel("A.nn");
    Run();
    odd.field->OnSelect();
    odd.field->OnTextInput("Bob");
    // Three backspaces take "Bob" out again. The field is then empty when it is left, which is the
    // moment the label would be filled in.
    odd.field->OnTextInput("\b\b\b");
    odd.field->OnDeselect();
    Run();
    EXPECT_EQ(odd.field->Text(), "");
    EXPECT_EQ(odd.element->string().Value, "");
    EXPECT_FALSE(odd.element->boolean().Value);
}

TEST_F(ValueWidgets, TheFreeTextEntryStoresAnyEditAndCallsEachSubscriberOnce) {
    SceneObject& object = NextBox("Free");
    auto& field = object.AddBehaviour<Platform::Ui::InputField>();
    auto& widget = object.AddBehaviour<Ecs::Duderos::InputTextWidget>();
    widget.SetInput(field);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Label);
    std::vector<std::string> seen;
    // Two subscribers on one element: a single edit must give exactly two entries in seen, one
    // from each.
    for (int i = 0; i < 2; ++i) {
        Extensions::SubscribeOnTextEdit(*element, [&seen](DuderoEntity& e) { seen.push_back(e.string().Value); });
    }
    Run();
    // This has 34 characters, among them a full stop and a slash. The name entry would refuse it
    // on both counts, so storing it whole shows that no such check applies here.
    const std::string text = "a.b/" + std::string(30, 'z');
    field.OnSelect();
    field.OnTextInput(text);
    field.OnDeselect();
    Run();
    EXPECT_EQ(element->string().Value, text);
    EXPECT_EQ(seen, (std::vector<std::string>{text, text}));
    EXPECT_FALSE(element->isChanged());

    // The write goes from the element to the field and must not come back as an edit, or
    // presenters would hear their own values.
    element->ReplaceString("shown");
    Run();
    EXPECT_EQ(field.Text(), "shown");
    EXPECT_EQ(seen.size(), 2u) << "a presenter's write is no edit";

    // The end-edit subscription ends with the panel's disposables.
    disposables->Dispose();
    field.OnSelect();
    field.OnDeselect();
    Run();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ValueWidgets, TheSliderEasesToTheTargetInRealTimeWhilePaused) {
    struct Case {
        const char* name;
        float minimum, maximum, value, target;
    };
    // The target is (value - minimum) / maximum, held between 0 and 1. For the range 0.5 to 2 and
    // the value 1.5 that is 1 / 2 = 0.5; dividing by the width would give 0.67. A maximum of 0
    // gives 0 and is never divided by.
    const Case cases[] = {
        {"inside the range", 0.0f, 1.0f, 0.5f, 0.5f}, {"above", 0.0f, 1.0f, 2.0f, 1.0f},
        {"below", 0.0f, 1.0f, -1.0f, 0.0f},           {"divided by the maximum, not the width", 0.5f, 2.0f, 1.5f, 0.5f},
        {"a maximum of 0", 0.0f, 0.0f, 3.0f, 0.0f},
    };
    engine.time.TimeScale(0.0f); // paused: real time still runs
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = NextBox(("Slider" + std::to_string(n++)).c_str());
        auto& slider = object.AddBehaviour<Platform::Ui::Slider>();
        auto& widget = object.AddBehaviour<Dudero::SliderWidget>(engine.loop);
        widget.SetSlider(slider);
        DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
        EXPECT_EQ(element->uiType().Value, EUiType::Slider);
        Run();
        element->ReplaceFloatRange(c.minimum, c.maximum);
        element->ReplaceFloat(c.value);
        Run();
        // The listener sets the target at once, while the slider itself moves during the engine's
        // frames.
        EXPECT_FLOAT_EQ(widget.TargetValue(), c.target);
        // 0.1 s a frame over a reaction of 0.25 s: 40 %, 80 %, there.
        for (const float part : {0.4f, 0.8f, 1.0f, 1.0f}) {
            engine.loop.RunFrame();
            EXPECT_NEAR(slider.Value(), c.target * part, 1e-5f);
        }
    }
}

TEST_F(ValueWidgets, TheSliderLetsBeAValueSetElsewhereAfterItsAnimationAndTheReactionHasALeast) {
    SceneObject& object = NextBox("Slider");
    auto& slider = object.AddBehaviour<Platform::Ui::Slider>();
    auto& widget = object.AddBehaviour<Dudero::SliderWidget>(engine.loop);
    widget.SetSlider(slider);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    element->ReplaceFloat(1.0f);
    Run();
    // Six frames are 0.6 s, well past the reaction time, so the animation is over before the
    // slider is moved by hand.
    for (int i = 0; i < 6; ++i) engine.loop.RunFrame();
    ASSERT_FLOAT_EQ(slider.Value(), 1.0f);
    // Once the animation has ended the widget stops writing, so a value set from elsewhere
    // survives the next frame.
    slider.Value(0.3f);
    engine.loop.RunFrame();
    EXPECT_FLOAT_EQ(slider.Value(), 0.3f);

    widget.Reaction(0.0f);
    // OnValidate is what raises the 0 to the least reaction of 0.025 s. One frame of 0.1 s is
    // longer than that, so the slider arrives in a single step.
    widget.OnValidate();
    element->ReplaceFloat(0.0f);
    Run();
    engine.loop.RunFrame();
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f) << "0.025 s is over within one frame, never a division by 0";
}

TEST_F(ValueWidgets, EachScrollStepReplacesVectorOnceAndAWrittenVectorMovesTheView) {
    SceneObject& view = NextBox("Scroll");
    auto& content = view.CreateChild("Content").AddBehaviour<Platform::Ui::RectTransform>();
    content.AnchorMin({0.0f, 1.0f});
    content.AnchorMax({0.0f, 1.0f});
    content.Pivot({0.0f, 1.0f});
    // The content is made tall so that there is a distance to scroll; a normalised position has no
    // meaning when everything fits.
    content.SizeDelta({100.0f, 1000.0f});
    auto& scroll = view.AddBehaviour<Platform::Ui::ScrollRect>();
    scroll.Content(&content);
    scroll.Horizontal(false);
    auto& widget = view.AddBehaviour<Dudero::ScrollWidget>();
    widget.SetScroll(scroll);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Scroll);
    std::vector<float> heard;
    Extensions::SubscribeOnVectorChanged(*element, [&heard](DuderoEntity& e) { heard.push_back(e.vector().Value.y); });
    int replaced = 0;
    // Listens to the control itself, beside the element's subscribers. If the Vector listener
    // moved the view again after a scroll step, this count would rise above 3.
    const auto token = scroll.OnValueChanged().Subscribe([&replaced](const Platform::Vector2&) { ++replaced; });
    for (const float position : {0.75f, 0.5f, 0.25f}) {
        // The view reports the move, the widget stores it in Vector, the subscribers hear it, and
        // the listener then sets the view to where it already is.
        scroll.VerticalNormalizedPosition(position);
        Run();
    }
    EXPECT_EQ(replaced, 3) << "setting the view where it is raises no change";
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[2], 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(element->vector().Value.z, 0.0f);

    // The vertical position travels in y. The subscribers hear this write first, and the listener
    // moves the view later in the same run.
    element->ReplaceVector({0.0f, 0.8f, 0.0f});
    Run();
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.8f, 1e-5f);
    EXPECT_EQ(heard.size(), 4u) << "the write";
    // Moving the view made it report its new position into Vector, which is heard in this run. The
    // run after it shows that the exchange ends there and does not echo on.
    Run();
    Run();
    EXPECT_EQ(heard.size(), 5u) << "and the view's own report of it, once";
    // The callback refers to a local variable of this test, so it is removed before that variable
    // goes out of scope.
    scroll.OnValueChanged().Unsubscribe(token);

    std::vector<std::string> names;
    // The widget contributes its own path and nothing for the content object below it.
    widget.BuildNames(names, "Root.Panel");
    EXPECT_EQ(names, (std::vector<std::string>{"Root.Panel.Scroll"}));
}

TEST_F(ValueWidgets, TheScrollBarShowsFloat) {
    SceneObject& object = NextBox("Bar");
    auto& bar = object.AddBehaviour<Platform::Ui::Scrollbar>();
    auto& widget = object.AddBehaviour<Dudero::ScrollbarWidget>();
    widget.SetScroll(bar);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // Building adds no Float, so the element starts without one and the test uses AddFloat where
    // the other tests replace a value.
    EXPECT_FALSE(element->hasFloat());
    element->AddFloat(0.7f);
    Run();
    EXPECT_FLOAT_EQ(bar.Value(), 0.7f);
}

} // namespace
