/*
 * Plays typing, taps and drags through a test driver against an input field and a scroll view,
 * then checks what the controls show and which events they raise. Each test builds its control
 * under the fixture's canvas and connects the parts by pointer: labels to the field, content and
 * scrollbar to the scroll view. This wiring and the subscriptions come before the first input,
 * because the expected results cover everything from there on.
 */
#include "support/ui/UiFixture.h"

#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

#include <string>
#include <vector>

namespace ControlsTest {
namespace {

using Platform::Vector2;
using namespace Platform::Ui;

class ControlsTest : public Tests::UiFixture {};

TEST_F(ControlsTest, ATappedFieldTakesTypingUpToItsLimitAndEndsOnANewLine) {
    auto& object = Box(*canvasObject, "Field", 300, 300, 200, 40);
    auto& field = object.AddBehaviour<InputField>();
    auto& label = object.CreateChild("Text").AddBehaviour<Label>();
    auto& placeholder = object.CreateChild("Placeholder").AddBehaviour<Label>();
    field.TextComponent(&label);
    field.Placeholder(&placeholder);
    field.CharacterLimit(5);
    // One list for all four events, so the final comparison checks their order as well as their
    // text.
    std::vector<std::string> events;
    field.OnSelectEvent().Subscribe([&](const std::string&) { events.push_back("select"); });
    field.OnValueChanged().Subscribe([&](const std::string& text) { events.push_back("value " + text); });
    field.OnEndEdit().Subscribe([&](const std::string& text) { events.push_back("end " + text); });
    field.OnDeselectEvent().Subscribe([&](const std::string&) { events.push_back("deselect"); });

    driver.Type("ignored"); // nothing is selected yet
    driver.Tap(object);
    EXPECT_TRUE(field.IsFocused());
    driver.Type("Grüße!");
    EXPECT_EQ(field.Text(), "Grüße"); // five characters, not five bytes
    EXPECT_EQ(label.Text(), "Grüße");
    EXPECT_FALSE(placeholder.Enabled());
    // The backspace removes the "e" and raises a value event; the new line is not added to the
    // text but ends the edit.
    driver.Type("\b\n");
    EXPECT_FALSE(field.IsFocused());
    // Adds no entry to the events, yet the placeholder must still come back for the empty text.
    field.SetTextWithoutNotify("");
    EXPECT_TRUE(placeholder.Enabled());
    driver.Tap({1500, 900}); // elsewhere: deselected
    EXPECT_EQ(events, (std::vector<std::string>{"select", "value Grüße", "value Grüß", "end Grüß", "deselect"}));
}

TEST_F(ControlsTest, AScrollViewStartsAtTheTopAndDragsWithinItsContent) {
    auto& view = Box(*canvasObject, "View", 500, 500, 200, 100);
    auto& scroll = view.AddBehaviour<ScrollRect>();
    auto& contentObject = view.CreateChild("Content");
    auto& content = contentObject.AddBehaviour<RectTransform>();
    // Stretched across the view and hung from its top edge: the size delta of 0 means the view's
    // width, and 400 is the height.
    content.AnchorMin({0, 1});
    content.AnchorMax({1, 1});
    content.Pivot({0.5f, 1});
    content.SizeDelta({0, 400});
    scroll.Content(&content);
    scroll.Horizontal(false);
    auto& bar = view.CreateChild("Bar").AddBehaviour<Scrollbar>();
    scroll.VerticalScrollbar(&bar);
    std::vector<float> seen;
    scroll.OnValueChanged().Subscribe([&](const Vector2& p) { seen.push_back(p.y); });

    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    driver.Drag({{500, 500}, {500, 520}, {500, 670}}); // up by 150 once the drag began; 300 of room
    EXPECT_FALSE(scroll.IsDragging());
    // Scrolling up by 150 of the 300 (400 high less the view's 100) takes the position from 1 at
    // the top to 0.5.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 1e-4);
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-4);
    // Asks for 380 with only 150 left.
    driver.Drag({{500, 500}, {500, 520}, {500, 900}});
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 1e-4); // held at the bottom end
    // The link works both ways: the bar followed the drag above, and setting it here moves the
    // content back to the top.
    bar.Value(1.0f);
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 1e-4);
    EXPECT_FALSE(seen.empty());
}

} // namespace

} // namespace ControlsTest
