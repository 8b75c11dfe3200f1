// The localized text widgets: the texts they compose from an element's finished text and its
// numbers, the countdown's colours, the hidden text that still follows, and a key the texts lack.

#include "ui/elements/widgets/LocalizedWidgets.h"

#include "WidgetPanel.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/elements/ElementFrame.h"
#include "ui/elements/listeners/ResolverSystems.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Label;

// The channels are 0 or 1, so they turn into hex without rounding: Red is #FF0000, White #FFFFFF
// and Green #00FF00 in the expected tags.
constexpr Platform::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Platform::Color Green{0.0f, 1.0f, 0.0f, 1.0f};

// A test builds a widget, writes values to the element it returns and calls Frame(); only then do
// the values reach the Label. Reading the label earlier gives the text from before.
struct Localized : Tests::WidgetPanel {
    // The table's cases reach them through the fixture.
    using WidgetPanel::dudero;
    using WidgetPanel::panel;

    // A widget on an object of its own with a text.
    template <typename TWidget>
    TWidget& Widget(const char* name) {
        SceneObject& object = canvasObject->CreateChild(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        // A text no widget would compose, so a test can tell that nothing has been drawn yet.
        object.AddBehaviour<Label>().Text("authored");
        auto& widget = object.AddBehaviour<TWidget>();
        // The label has to be on the object by now, because Text() looks it up there and
        // dereferences the result.
        widget.SetLabel(Text(widget));
        return widget;
    }

    // Works for widgets made by Widget(), which puts the label on the widget's own object; there
    // is no check for a missing one.
    static Label& Text(const Dudero::AWidget& widget) { return *widget.Owner().GetBehaviour<Label>(); }

    // Configures the timer but does not build it. The build copies the key, the sprite index and
    // the timer colour into the element, so a case that wants other settings changes them between
    // this call and BuildHierarchy.
    Dudero::LocalizedWithLabelAndTimerWidget& Timer(const char* name, bool colorableSprite) {
        auto& widget = Widget<Dudero::LocalizedWithLabelAndTimerWidget>(name);
        widget.Key("Ui.Repairing");
        widget.SpriteIndex(3);
        widget.SpriteColor(colorableSprite, Red);
        widget.TimerColor(true, White);
        return widget;
    }

    // The key resolver of the frame's None group, then the element systems.
    void Frame() {
        // Runs before the systems so that a value resolved from a key is drawn in the same frame.
        // It also overwrites the element's localization value, so a test that writes its own text
        // next to a pending key has to run one Frame() first.
        keys.Execute();
        Systems();
    }

    // Has no text for the keys used here, and a key without a text becomes the value itself.
    // Declared before the resolver below, which is initialized with it.
    Support::Elements::NoTexts texts;
    Ecs::Duderos::OnLocalizationKeyChangedDuderoSystem keys{{texts}, dudero};
};

TEST_F(Localized, TheWidgetsComposeTheirTexts) {
    // Each case builds its widget, writes the values and returns the label; the loop then runs the
    // frame that draws it. The lambdas capture nothing and reach the fixture through their
    // parameter. Widgets of earlier cases stay in the scene while later ones run.
    const struct {
        const char* name;
        std::function<Label&(Localized&)> show;
        const char* text;
    } cases[] = {
        {"bracketed range",
         [](Localized& t) -> Label& {
             auto& widget = t.Widget<Ecs::Duderos::LocalizedBracketMeterWidget>("Damage");
             // The arguments are the opening and closing bracket, the separator between the two
             // numbers, and the sign after the text. The space behind that sign comes from the
             // widget.
             widget.SetBrackets("(", ")", "/", "=");
             DuderoEntity* element = widget.BuildHierarchy(t.dudero, t.panel);
             element->ReplaceLocalizationValue("Damage");
             element->ReplaceIntRange(5, 10);
             return Text(widget);
         },
         "(Damage= 5/10)"},
        {"range without brackets or separator",
         [](Localized& t) -> Label& {
             auto& widget = t.Widget<Ecs::Duderos::LocalizedBracketMeterWidget>("Bare");
             // With no separator the two numbers run together, so 5 and 10 read as 510.
             widget.SetBrackets("", "", "", "=");
             DuderoEntity* element = widget.BuildHierarchy(t.dudero, t.panel);
             element->ReplaceLocalizationValue("Damage");
             element->ReplaceIntRange(5, 10);
             return Text(widget);
         },
         "Damage= 510"},
        {"range before any value",
         [](Localized& t) -> Label& {
             auto& widget = t.Widget<Ecs::Duderos::LocalizedBracketMeterWidget>("Fresh");
             widget.SetBrackets("[", "]", "/", ":");
             // Nothing is written after the build, so the text is empty and the range shows as
             // 0/0, still inside its brackets.
             widget.BuildHierarchy(t.dudero, t.panel);
             return Text(widget);
         },
         "[: 0/0]"},
        {"meter with a unit",
         [](Localized& t) -> Label& {
             auto& widget = t.Widget<Ecs::Duderos::LocalizedMeterWidget>("Weight");
             DuderoEntity* element = widget.BuildHierarchy(t.dudero, t.panel);
             // The meter puts the text straight behind the number, so the space before the unit
             // has to be part of the text.
             element->ReplaceLocalizationValue(" kg");
             element->ReplaceFloat(1.5f);
             return Text(widget);
         },
         "1.5 kg"},
        {"meter without a text",
         [](Localized& t) -> Label& {
             auto& widget = t.Widget<Ecs::Duderos::LocalizedMeterWidget>("Count");
             // The float is the only value given; the number then stands alone with nothing behind
             // it.
             widget.BuildHierarchy(t.dudero, t.panel)->ReplaceFloat(1.5f);
             return Text(widget);
         },
         "1.5"},
        {"timer with a coloured sprite",
         [](Localized& t) -> Label& {
             auto& widget = t.Timer("Repair", true);
             DuderoEntity* element = widget.BuildHierarchy(t.dudero, t.panel);
             t.Frame(); // the unknown key becomes the value first
             element->ReplaceLocalizationValue("Repairing");
             // 3725 seconds are 3600 + 120 + 5, shown as 01:02:05. The sprite tag carries Red
             // because the first argument of Timer() switched its colour on.
             element->ReplaceTime(3725);
             return Text(widget);
         },
         "Repairing<sprite=3 color=#FF0000><color=#FFFFFF>01:02:05</color>"},
        {"timer with a plain sprite",
         [](Localized& t) -> Label& {
             // Without the sprite colour the tag has no color attribute at all; the Red that was
             // passed in goes unused. The time keeps its own White.
             auto& widget = t.Timer("Upgrade", false);
             DuderoEntity* element = widget.BuildHierarchy(t.dudero, t.panel);
             t.Frame();
             element->ReplaceLocalizationValue("Repairing");
             element->ReplaceTime(3725);
             return Text(widget);
         },
         "Repairing<sprite=3><color=#FFFFFF>01:02:05</color>"},
        {"timer in the text's own colour",
         [](Localized& t) -> Label& {
             auto& widget = t.Timer("Own", false);
             // Off, so the White given here is ignored and the time takes the label's colour, set
             // to Green on the next line.
             widget.TimerColor(false, White);
             Text(widget).SetColor(Green);
             DuderoEntity* element = widget.BuildHierarchy(t.dudero, t.panel);
             t.Frame();
             element->ReplaceLocalizationValue("");
             element->ReplaceTime(5);
             return Text(widget);
         },
         "<sprite=3><color=#00FF00>00:00:05</color>"},
        {"unknown key in the plain text",
         [](Localized& t) -> Label& {
             auto& widget = t.Widget<Ecs::Duderos::LocalizedWidget>("Title");
             // A key but no value: the loop's Frame() resolves it and draws it in one go, thanks
             // to the order of its two calls.
             widget.BuildHierarchy(t.dudero, t.panel)->ReplaceLocalizationKey("Ui.Missing");
             return Text(widget);
         },
         "Ui.Missing"},
        {"unknown key in the coloured text",
         [](Localized& t) -> Label& {
             auto& widget = t.Widget<Ecs::Duderos::ColorizableTextWidget>("Hint");
             widget.BuildHierarchy(t.dudero, t.panel)->ReplaceLocalizationKey("Ui.Hint");
             return Text(widget);
         },
         "Ui.Hint"},
        {"unknown key in the timer",
         [](Localized& t) -> Label& {
             auto& widget = t.Timer("Cooldown", false);
             // The key comes from Timer() and the time starts at 0, so the countdown is complete
             // without any value from the test.
             widget.BuildHierarchy(t.dudero, t.panel);
             return Text(widget);
         },
         "Ui.Repairing<sprite=3><color=#FFFFFF>00:00:00</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Label& label = c.show(*this);
        Frame();
        EXPECT_EQ(label.Text(), c.text);
    }
}

TEST_F(Localized, ANewTimerColourShowsAtTheNextRedrawOnly) {
    auto& widget = Timer("Craft", false);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // Without this frame the key set by the build would still be pending, and the next one would
    // replace "Crafting" with "Ui.Repairing".
    Frame(); // the key resolves first
    element->ReplaceLocalizationValue("Crafting");
    element->ReplaceTime(65);
    Frame();
    EXPECT_EQ(Text(widget).Text(), "Crafting<sprite=3><color=#FFFFFF>00:01:05</color>");
    // The new colour is stored on the element but does not trigger a redraw, so the text below is
    // still White.
    element->ReplaceColor(Red);
    Frame();
    EXPECT_EQ(Text(widget).Text(), "Crafting<sprite=3><color=#FFFFFF>00:01:05</color>");
    // A change of the index does redraw, and that redraw also picks up the Red stored earlier.
    element->ReplaceIndex(4);
    Frame();
    EXPECT_EQ(Text(widget).Text(), "Crafting<sprite=4><color=#FF0000>00:01:05</color>");
    element->RemoveTime(); // a countdown taken away leaves its last text
    Frame();
    EXPECT_EQ(Text(widget).Text(), "Crafting<sprite=4><color=#FF0000>00:01:05</color>");
}

TEST_F(Localized, TheTimerBuildsItsValuesInOrder) {
    auto& widget = Timer("Order", true);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Timer);
    EXPECT_EQ(element->time().Value, 0);
    EXPECT_EQ(element->localizationKey().Value, "Ui.Repairing");
    // The key is set by the build, but the value follows it only when the resolver in Frame() has
    // run.
    EXPECT_EQ(element->localizationValue().Value, "");
    EXPECT_EQ(element->index().Value, 3);
    EXPECT_EQ(element->color().Value, White);
    EXPECT_EQ(Text(widget).Text(), "authored"); // nothing is drawn before the listeners run
}

TEST_F(Localized, AHiddenTextStillTakesNewTextAndShowsItAgain) {
    auto& widget = Widget<Ecs::Duderos::LocalizedWidget>("Notice");
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_FALSE(element->hasLocalizationValue()); // it adds no values of its own
    element->ReplaceLocalizationValue("Old");
    // Boolean switches the label's Enabled, while Flag, used further down, switches its word wrap.
    // Neither touches the object.
    element->ReplaceBoolean(false);
    Frame();
    EXPECT_FALSE(Text(widget).Enabled());
    EXPECT_TRUE(widget.Owner().ActiveSelf()); // only the text goes
    // Written while the label is off. If a hidden label skipped updates, switching it on again
    // would bring back "Old".
    element->ReplaceLocalizationValue("New");
    Frame();
    EXPECT_EQ(Text(widget).Text(), "New");
    element->ReplaceBoolean(true);
    element->ReplaceFlag(false);
    Frame();
    EXPECT_TRUE(Text(widget).Enabled());
    EXPECT_FALSE(Text(widget).WordWrap());
    EXPECT_EQ(Text(widget).Text(), "New");
}

TEST_F(Localized, ColourAndSizeReachTheText) {
    auto& plain = Widget<Ecs::Duderos::LocalizedWithColorWidget>("Tinted");
    auto& sized = Widget<Ecs::Duderos::ColorizableTextWidget>("Sized");
    plain.BuildHierarchy(dudero, panel)->ReplaceColor(Red);
    DuderoEntity* element = sized.BuildHierarchy(dudero, panel);
    element->ReplaceColor(Green);
    // For this widget the float is the font size; for the meters above, the same component is the
    // number shown.
    element->ReplaceFloat(24.0f);
    Frame();
    EXPECT_EQ(Text(plain).GetColor(), Red);
    EXPECT_EQ(Text(sized).GetColor(), Green);
    EXPECT_EQ(Text(sized).FontSize(), 24);
    // Turning NaN into an integer is undefined in C++, so the widget has to catch it before the
    // conversion; the size then becomes 0.
    element->ReplaceFloat(std::numeric_limits<float>::quiet_NaN()); // no undefined conversion
    Frame();
    EXPECT_EQ(Text(sized).FontSize(), 0);
}

} // namespace
