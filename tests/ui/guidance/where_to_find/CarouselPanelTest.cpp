// The carousels: the entries each widget holds after a build, the names and range handed to the
// carousel element, and the entry a widget moves on to when it wraps.

#include "ui/guidance/where_to_find/CarouselPanels.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CarouselPanelTest {
namespace {

using Platform::Ui::RectTransform;
using Ui::Carousels::ACarouselPanel;
using Ui::Carousels::ACarouselPresenter;
using Ui::Carousels::CircularCarouselBuilder;
using Ui::Carousels::ECarouselType;
using Ui::Carousels::LinearCarouselBuilder;

using Entries = std::vector<std::string>;

// Builds carousels of plain strings and checks which entry each widget holds. The fixture makes a
// carousel element with named widgets and hands both to the panel; Fill sets the data, start index
// and type and builds, after which the presenter's map from widget to entry is the state that
// Shown reads. A draw action logs widget and entry, so tests can tell a redraw from a mere change
// of state. A build must be followed by Clear before the next one.
class Presenter final : public ACarouselPresenter<std::string> {};
class Panel final : public ACarouselPanel<std::string> {
public:
    using ACarouselPanel::ACarouselPanel;
};

Entries Numbers(int count) {
    Entries entries;
    for (int i = 0; i < count; ++i) entries.push_back(std::to_string(i));
    return entries;
}

class CarouselPanelTest : public ::testing::Test {
protected:
    // A carousel element and its widgets, named "W0", "W1"...
    void Widgets(int count) {
        // Makes a new carousel element on each call but appends to the widget list, so a test that
        // calls this twice empties the list first.
        carousel = scene.dudero.CreateEntity();
        for (int i = 0; i < count; ++i) {
            auto& object = scene.mainCanvas->CreateChild("W" + std::to_string(i));
            auto& rect = object.AddBehaviour<RectTransform>();
            DuderoEntity& widget = *scene.dudero.CreateEntity();
            // The transform ties the element to its scene object, whose name, such as W0, is what
            // the carousel knows the widget by.
            widget.AddRectTransform(object.GetBehaviourRefTo(rect));
            widgets.push_back(&widget);
        }
        panel.SetDuderos(*carousel, widgets);
        panel.SetAction([this](DuderoEntity& widget, const std::string& entry) {
            drawn.push_back(Ui::Carousels::CarouselWidgetName(widget) + "=" + entry);
        });
    }
    void Fill(std::shared_ptr<Entries> data, int index, bool repeatable, ECarouselType type) {
        panel.SetRepeatable(repeatable);
        panel.SetData(std::move(data), index);
        panel.SetType(type);
        panel.Build();
    }
    // What every widget shows, "-" for a hidden one.
    Entries Shown() {
        // A widget that is visible but holds no entry also reads as "-", so a lost entry cannot
        // pass for a drawn one.
        Entries shown;
        for (DuderoEntity* widget : widgets) {
            const std::string* held = presenter.InWork.Value()->Find(widget);
            shown.push_back(widget->isVisible() && held != nullptr ? *held : "-");
        }
        return shown;
    }
    // Plays the part of the carousel when a widget leaves one end and comes in at the other. The
    // direction, +1 or -1, goes on the carousel element first, because Change finds it there and
    // not in its arguments.
    void Wrap(int widget, int level) {
        carousel->ReplaceLevel(level);
        panel.Change(*widgets[static_cast<std::size_t>(widget)]);
    }

    Support::Windows::PanelScene scene;
    CircularCarouselBuilder circular;
    LinearCarouselBuilder linear;
    Presenter presenter;
    // Declared after the presenter and both builders, which it is given in its constructor.
    Panel panel{presenter, {&circular, &linear}};
    DuderoEntity* carousel = nullptr;
    std::vector<DuderoEntity*> widgets;
    Entries drawn;
};

TEST_F(CarouselPanelTest, BuildsFillTheWidgetsAndHandTheCarouselItsRange) {
    struct Case {
        const char* name;
        Entries data;
        int widgets;
        int index;
        bool repeatable;
        ECarouselType type;
        Entries shown;
        int count;
    };
    // A ring puts the start index on the middle widget, count / 2, and goes round from there. In
    // the repeated ring, three entries become A B C A B C to cover five widgets; W2 gets index 0
    // (A), W3 and W4 get B and C, and W1 and W0 go back to indices 5 and 4 (C and B). A row takes
    // entries from the start index on, wraps, then sorts them by index: from 3 of 5 with three
    // widgets it takes 3, 4, 0 and shows 0, 3, 4. An empty list stays empty when repeated.
    const Case cases[] = {
        {"repeated ring", {"A", "B", "C"}, 5, 0, true, ECarouselType::Circular, {"B", "C", "A", "B", "C"}, 6},
        {"row of eight", Numbers(8), 6, 0, false, ECarouselType::Linear, {"0", "1", "2", "3", "4", "5"}, 8},
        {"two in six", {"A", "B"}, 6, 0, false, ECarouselType::Linear, {"A", "B", "-", "-", "-", "-"}, 2},
        {"row wrapped and sorted", Numbers(5), 3, 3, false, ECarouselType::Linear, {"0", "3", "4"}, 5},
        {"even ring", Numbers(4), 4, 0, false, ECarouselType::Circular, {"2", "3", "0", "1"}, 4},
        {"repeated empty", {}, 4, 0, true, ECarouselType::Circular, {"-", "-", "-", "-"}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        widgets.clear();
        drawn.clear();
        Widgets(test.widgets);
        Fill(std::make_shared<Entries>(test.data), test.index, test.repeatable, test.type);
        EXPECT_EQ(Shown(), test.shown);
        // The index component carries the number of entries after any repetition, not the start
        // index: six for the repeated ring of three.
        EXPECT_EQ(carousel->index().Value, test.count);
        EXPECT_EQ(carousel->boolean().Value, test.repeatable);
        Entries names;
        // Just the widgets that got an entry are named and drawn: with two entries in six widgets
        // these are W0 and W1.
        for (std::size_t i = 0; i < widgets.size() && i < static_cast<std::size_t>(test.count); ++i) {
            names.push_back("W" + std::to_string(i));
        }
        EXPECT_EQ(carousel->stringList().Value, names);
        EXPECT_EQ(drawn.size(), names.size());
        // The panel is shared by all cases, and a second Build without this would throw.
        panel.Clear();
        EXPECT_EQ(presenter.InWork.Value()->Count(), 0u);
    }
}

// The step is the number of widgets, taken round the list. With six widgets and eight entries, W0
// goes from 0 to 6; W3 goes from 3 to 9, which wraps to 1; stepping back from there gives -5,
// which wraps to 3 again.
TEST_F(CarouselPanelTest, AWrappedWidgetShowsTheEntryOneRowOnOrBack) {
    Widgets(6);
    Fill(std::make_shared<Entries>(Numbers(8)), 0, false, ECarouselType::Linear);
    drawn.clear();
    Wrap(0, +1);
    EXPECT_EQ(panel.GetData(*widgets[0]), "6");
    Wrap(3, +1);
    EXPECT_EQ(panel.GetData(*widgets[3]), "1");
    Wrap(3, -1);
    EXPECT_EQ(panel.GetData(*widgets[3]), "3");
    // The parentheses keep the commas inside the braces from splitting the macro's arguments. One
    // draw per Change is expected, in call order.
    EXPECT_EQ(drawn, (Entries{"W0=6", "W3=1", "W3=3"}));
}

// Without repetition the panel works on the caller's own list, so Clear empties it for the caller
// too. A repeated list is filled out elsewhere, and the caller's single entry survives.
TEST_F(CarouselPanelTest, ClearEmptiesTheCallersListUnlessItWasRepeated) {
    Widgets(3);
    auto own = std::make_shared<Entries>(Numbers(4));
    Fill(own, 0, false, ECarouselType::Linear);
    panel.Clear();
    EXPECT_TRUE(own->empty());

    auto repeated = std::make_shared<Entries>(Entries{"A"});
    Fill(repeated, 0, true, ECarouselType::Circular);
    panel.Clear();
    EXPECT_EQ(*repeated, Entries{"A"});
}

TEST_F(CarouselPanelTest, ChangeAfterClearDoesNothing) {
    Widgets(3);
    Fill(std::make_shared<Entries>(Numbers(5)), 0, false, ECarouselType::Linear);
    panel.Clear();
    // Drops the draws made by the build, so that anything left at the end must come from the
    // Change after Clear.
    drawn.clear();
    Wrap(0, +1);
    EXPECT_TRUE(drawn.empty());
    EXPECT_FALSE(presenter.IsActive->Value());
}

TEST_F(CarouselPanelTest, MisuseFailsWithAClearError) {
    Widgets(3);
    Fill(std::make_shared<Entries>(Numbers(3)), 0, false, ECarouselType::Linear);
    EXPECT_THROW(panel.Build(), Platform::Exception); // built twice without Clear
    panel.Clear();
    // Asking for an entry after Clear is an error, whereas Change after Clear is quietly ignored.
    EXPECT_THROW(panel.GetData(*widgets[0]), Platform::Exception);

    Fill(std::make_shared<Entries>(Numbers(2)), 0, false, ECarouselType::Linear);
    EXPECT_THROW(panel.Change(*widgets[2]), Platform::Exception); // the hidden widget holds nothing
    panel.SetData(std::make_shared<Entries>(), 0);                // new data without Clear
    // The list is empty now, so there is no entry to step to, whatever W0 held before.
    EXPECT_THROW(panel.Change(*widgets[0]), Platform::Exception);

    Presenter other;
    // Has a builder for rows alone, so a ring can be chosen without complaint but not built. Two
    // builders for the same type are refused earlier, in the constructor.
    Panel onlyLinear{other, {&linear}};
    onlyLinear.SetDuderos(*carousel, widgets);
    onlyLinear.SetType(ECarouselType::Circular);
    EXPECT_THROW(onlyLinear.Build(), Platform::Exception);
    EXPECT_THROW((Panel{other, {&linear, &linear}}), Platform::Exception);
}

} // namespace
} // namespace CarouselPanelTest
