// Check box, two-image toggle and the radio group.

#include "ui/behaviours/SelectionBehaviours.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

namespace SelectionBehavioursTest {
namespace {

using namespace Ui::Behaviours;
using Platform::Color;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Ui::Styles::ETextType;

// Exercises the selection controls on objects of a headless scene, with clicks sent through their
// buttons. A radio element passes on its button's clicks and, when set active or inactive, takes a
// colour from the style and shows or hides its marker. The selector subscribes to its elements,
// turns the clicked one into a position counted from its start side, updates the elements and
// reports the position. Elements need their parts and style before they are switched, and
// subscriptions are dropped with the object that made them.
constexpr Color Orange{1.0f, 0.5f, 0.0f, 1.0f};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

struct Selection : ::testing::Test {
    Selection() {
        host.AddScene("Selection");
        // Orange is the role of an active element and grey that of an inactive one; both must be
        // in the style MakeElement hands out.
        style.WindowStyle.LabelStyles = {{ETextType::Orange, Orange}, {ETextType::GrayC3C3C3, Grey}};
    }

    template <typename T>
    static Ref<T> RefOf(T& behaviour) {
        return behaviour.Owner().GetBehaviourRefTo(behaviour);
    }

    // A radio element with a label graphic, a marker object and a button.
    struct Element {
        UiRadioElementBehaviour* behaviour;
        Platform::Ui::Image* label;
        SceneObject* marker;
        Platform::Ui::Button* button;
    };

    Element MakeElement(SceneObject& parent, const char* name) {
        auto& object = parent.CreateChild(name);
        auto& label = object.CreateChild("Label").AddBehaviour<Platform::Ui::Image>();
        auto& marker = object.CreateChild("Marker");
        auto& button = object.AddBehaviour<Platform::Ui::Button>();
        auto& element = object.AddBehaviour<UiRadioElementBehaviour>();
        // The button reference has to be in place before anyone subscribes, because the element
        // hangs its handlers on that button.
        element.SetParts({RefOf<Platform::Ui::AGraphic>(label)}, {marker.GetRef()}, RefOf(button));
        element.SetStyle(&style, ETextType::Orange, ETextType::GrayC3C3C3);
        return {&element, &label, &marker, &button};
    }

    Platform::Engine::SceneHost host;
    Ui::Styles::StyleConfig style;
};

TEST_F(Selection, TheCheckboxValueIsTheMarksEnabledState) {
    auto& object = host.CreateObject("Box");
    auto& mark = object.AddBehaviour<Platform::Ui::Image>();
    auto& box = object.AddBehaviour<UiCheckboxBehaviour>();
    // Without a mark the box reads as unchecked rather than failing.
    EXPECT_FALSE(box.Value());
    box.SetMark(RefOf(mark));
    box.Value(false);
    EXPECT_FALSE(mark.Enabled());
    EXPECT_FALSE(box.Value());
    // Changed without going through the box: Value keeps no copy and reads the mark.
    mark.Enabled(true);
    EXPECT_TRUE(box.Value());
}

TEST_F(Selection, TheToggleShowsOneImage) {
    auto& object = host.CreateObject("Toggle");
    auto& on = object.CreateChild("On").AddBehaviour<Platform::Ui::Image>();
    auto& off = object.CreateChild("Off").AddBehaviour<Platform::Ui::Image>();
    auto& toggle = object.AddBehaviour<ToggleImageBehaviour>();
    toggle.SetImages(RefOf(on), RefOf(off));
    for (bool value : {true, false}) {
        toggle.Set(value);
        EXPECT_EQ(on.Owner().ActiveSelf(), value);
        EXPECT_EQ(off.Owner().ActiveSelf(), !value);
    }
}

TEST_F(Selection, ARadioElementTakesItsRoleColourAndShowsItsObjects) {
    auto& root = host.CreateObject("Group");
    auto element = MakeElement(root, "A");
    element.behaviour->SetActive(true);
    EXPECT_EQ(element.label->GetColor(), Orange);
    EXPECT_TRUE(element.marker->ActiveSelf());
    element.behaviour->SetActive(false);
    EXPECT_EQ(element.label->GetColor(), Grey);
    EXPECT_FALSE(element.marker->ActiveSelf());

    element.behaviour->SetStyle(nullptr, ETextType::Orange, ETextType::Orange);
    // The role's colour cannot be looked up without a style, so activation throws instead of
    // silently keeping the old colour.
    EXPECT_THROW(element.behaviour->SetActive(true), Platform::Exception);
}

TEST_F(Selection, ARadioElementTakesTheWindowStyleAndDropsItsClicksWhenDestroyed) {
    auto& window = host.CreateObject("Window");
    window.AddBehaviour<Ui::Styles::UiWindowBehaviour>().Style = &style;
    auto& object = window.CreateChild("A");
    auto& element = object.AddBehaviour<UiRadioElementBehaviour>();
    // Reset takes the style from the window above; SetStyle is not called on this element.
    element.Reset();
    EXPECT_EQ(element.Style(), &style);

    // The button lives elsewhere and outlasts the element.
    auto& button = host.CreateObject("Button").AddBehaviour<Platform::Ui::Button>();
    element.SetParts({}, {}, RefOf(button));
    int clicks = 0;
    element.Subscribe([&clicks] { ++clicks; });
    element.Subscribe([&clicks] { ++clicks; });
    button.Click();
    EXPECT_EQ(clicks, 2);
    object.Destroy();
    // Both handlers are gone at once, before any CollectDestroyed; left behind, they would run for
    // a destroyed element.
    EXPECT_EQ(button.OnClick().Count(), 0u);
}

struct RadioCase {
    EInitializeSide side;
    // Index in creation order, whatever the side.
    std::int32_t clickedElement;
    // Position the selector should report, counted from the side.
    std::int32_t reported;
    // Position set from code after the click, counted the same way.
    std::int32_t selectedValue;
    // Creation index of the one element left active by that.
    std::size_t activeElement;
};

TEST_F(Selection, TheRadioSelectorCountsPositionsFromItsSide) {
    // From the last side a position is count - 1 - index: element 0 of three reports 2, and
    // element 2 reports 0.
    const RadioCase cases[] = {
        {EInitializeSide::FromFirst, 0, 0, 0, 0},
        {EInitializeSide::FromLast, 0, 2, 0, 2},
        {EInitializeSide::FromLast, 2, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        auto& root = host.CreateObject("Radio");
        std::vector<Element> elements{MakeElement(root, "0"), MakeElement(root, "1"), MakeElement(root, "2")};
        auto& selector = root.AddBehaviour<UiRadioSelectorBehaviour>();
        std::vector<Ref<UiRadioElementBehaviour>> refs;
        for (const auto& element : elements) refs.push_back(RefOf(*element.behaviour));
        selector.SetElements(refs);
        // Of three elements, 1 is the middle from either side, so the same check fits each case.
        selector.SetStart(1, c.side);
        selector.Initialize();
        EXPECT_EQ(selector.Selected(), 1);
        EXPECT_TRUE(elements[1].marker->ActiveSelf());

        std::vector<std::int32_t> reports;
        selector.Subscribe([&reports](std::int32_t index) { reports.push_back(index); });
        elements[static_cast<std::size_t>(c.clickedElement)].button->Click();
        ASSERT_EQ(reports, std::vector<std::int32_t>{c.reported});
        EXPECT_EQ(selector.Selected(), c.reported);
        EXPECT_TRUE(elements[static_cast<std::size_t>(c.clickedElement)].marker->ActiveSelf());

        selector.Selected(c.selectedValue);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            EXPECT_EQ(elements[i].marker->ActiveSelf(), i == c.activeElement) << i;
            // Both colours are checked, so the element that lost the selection must have been
            // switched off too.
            EXPECT_EQ(elements[i].label->GetColor(), i == c.activeElement ? Orange : Grey) << i;
        }
    }
}

TEST_F(Selection, EverySubscribeAddsClickSubscriptions) {
    auto& root = host.CreateObject("Radio");
    std::vector<Element> elements{MakeElement(root, "0"), MakeElement(root, "1")};
    auto& selector = root.AddBehaviour<UiRadioSelectorBehaviour>();
    selector.SetElements({RefOf(*elements[0].behaviour), RefOf(*elements[1].behaviour)});
    int first = 0;
    int second = 0;
    // Only element 1 is clicked below, so a count of 2 comes from the repeated Subscribe and not
    // from two elements.
    selector.Subscribe([&first](std::int32_t) { ++first; });
    selector.Subscribe([&second](std::int32_t) { ++second; });
    elements[1].button->Click();
    // Both subscriptions call OnChange, and the action is the last one given.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

TEST_F(Selection, ClicksAfterTheSelectorIsGoneReachNothing) {
    auto& root = host.CreateObject("Radio");
    std::vector<Element> elements{MakeElement(root, "0")};
    // On an object of its own, so that it can be destroyed while the elements and their buttons
    // live on.
    auto& selectorObject = host.CreateObject("Selector");
    auto& selector = selectorObject.AddBehaviour<UiRadioSelectorBehaviour>();
    selector.SetElements({RefOf(*elements[0].behaviour)});
    int reports = 0;
    selector.Subscribe([&reports](std::int32_t) { ++reports; });
    selectorObject.Destroy();
    host.CollectDestroyed();
    elements[0].button->Click();
    EXPECT_EQ(reports, 0);
}

} // namespace

} // namespace SelectionBehavioursTest
