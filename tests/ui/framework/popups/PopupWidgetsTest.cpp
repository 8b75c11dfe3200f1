// The popup widgets: what each shows of the components its block writes, through the element
// systems of a frame.

#include "ui/framework/popups/widgets/PopupWidgets.h"
#include "core/time/Clock.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/WidgetPanel.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/popups/widgets/PopupButtonWidgets.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PopupWidgetsTest {
namespace {

using namespace Ui::Popup::View;
using Platform::Engine::SceneObject;
using Ui::Styles::EUiButtonType;

// Time stands still here, so no result depends on when the test runs. The two conversions undo
// each other: an offset of 5 gives 1,700,000,005, and that timestamp gives back 5.
class StillClock final : public Ecs::IClock {
public:
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return 1'700'000'000; }
    double RealtimeTimestamp() const override { return 1'700'000'000.0; }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        // The cast drops the fraction towards zero, so an offset of 2.9 adds 2 seconds.
        return Timestamp() + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t timestamp) const override {
        return static_cast<std::int32_t>(timestamp - Timestamp());
    }
};

Platform::Ui::Label& AddLabel(SceneObject& parent, const char* name) {
    return parent.CreateChild(name).AddBehaviour<Platform::Ui::Label>();
}

template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

struct PopupWidgets : Tests::WidgetPanel {
    PopupWidgets() {
        // Ties the scheduler to the engine's loop, so each RunFrame also moves delayed work on by
        // one update. Without it, Frames would never bring a waiting task to its end.
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    }

    // Builds the timer's box with its three labels and leaves their addresses in the fixture for
    // the test to read. The widget gets its parts before it is returned, and the test calls
    // BuildHierarchy itself. A second call would point the fixture's labels at the newer timer.
    TimerPopupWidget& Timer() {
        SceneObject& object = NextBox("Timer");
        auto& widget = object.AddBehaviour<TimerPopupWidget>(clock, scheduler);
        SceneObject& textObject = object.CreateChild("Text");
        description = &textObject.AddBehaviour<Platform::Ui::Label>();
        auto& text = textObject.AddBehaviour<Ecs::Duderos::LocalizedWidget>();
        text.SetLabel(*description);
        timer = &AddLabel(object, "Countdown");
        label = &AddLabel(object, "Caption");
        widget.SetParts(*timer, *label, text);
        return widget;
    }
    int& CountClicks(DuderoEntity& element) {
        // The handler and the fixture share the counter, so the returned reference stays valid
        // even if the element drops its handler.
        auto count = std::make_shared<int>(0);
        _counts.push_back(count);
        Extensions::SubscribeOnClick(element, [count](DuderoEntity&) { ++*count; });
        return *count;
    }
    // Runs only the engine's loop; the element systems go through Systems, which a test calls
    // separately. That lets a test tell what a component write does at once from what takes
    // frames.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.loop.RunFrame();
    }
    // A styled button whose caption the style colours.
    template <typename TWidget>
    TWidget& StyledButton(const char* name) {
        SceneObject& object = NextBox(name);
        object.AddBehaviour<Platform::Ui::Button>();
        auto& widget = object.AddBehaviour<TWidget>();
        widget.OnValidate();
        auto& styled = object.AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
        styled._buttonText = RefTo(AddLabel(object, "Caption"));
        // The behaviour holds a pointer to the fixture's one style, not a copy, so every button
        // made here reads the same table.
        styled._style = &style;
        widget._uiButton = RefTo(styled);
        return widget;
    }

    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    StillClock clock;
    Ui::Styles::StyleConfig style;
    // These three stay null until Timer runs.
    Platform::Ui::Label* description = nullptr;
    Platform::Ui::Label* timer = nullptr;
    Platform::Ui::Label* label = nullptr;

private:
    std::vector<std::shared_ptr<int>> _counts;
};

TEST_F(PopupWidgets, ATimerWithAutoCloseClicksItselfOnceAtZero) {
    TimerPopupWidget& widget = Timer();
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Timer);
    EXPECT_FALSE(element->boolean().Value);
    EXPECT_EQ(element->timer().Duration, 180.0);
    EXPECT_EQ(element->localizationValue().Value, "");
    int& clicks = CountClicks(*element);

    element->ReplaceTime(5);
    Systems();
    EXPECT_EQ(timer->Text(), "00:00:05");
    element->ReplaceTime(0);
    Systems();
    EXPECT_EQ(clicks, 0) << "no auto-close";

    element->ReplaceBoolean(true);
    // The time is written afresh although it is already 0, so that the zero is handled with the
    // flag on. The same zero with the flag off gave no click above.
    element->ReplaceTime(0);
    Systems();
    // After two passes the count must be exactly 1: a timer resting at zero may not click once per
    // pass.
    Systems();
    EXPECT_EQ(timer->Text(), "00:00:00");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupWidgets, ATimerWithoutDescriptionSwitchesItOff) {
    TimerPopupWidget& widget = Timer();
    widget.BuildHierarchy(dudero, panel);
    // The description is an entity of its own beneath the timer's, and its name carries the whole
    // path from the root.
    DuderoEntity* text = widget.TextEntity();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->name().Value, "Root.Panel.Timer.Text");

    // The flag tells how the string is to be read: false makes it a localization key, true a
    // finished text that goes straight into the value.
    widget.SetText({"Ui.Radio.Description", false});
    EXPECT_TRUE(text->boolean().Value);
    EXPECT_EQ(text->localizationKey().Value, "Ui.Radio.Description");
    widget.SetText({"Ready", true});
    EXPECT_EQ(text->localizationValue().Value, "Ready");
    // An empty string switches the description off and also clears the value, so the earlier
    // "Ready" can't linger.
    widget.SetText({"", false});
    EXPECT_FALSE(text->boolean().Value);
    EXPECT_EQ(text->localizationValue().Value, "");
}

TEST_F(PopupWidgets, ATimersTextsTakeTheDescriptionsSizeTwoFramesOnUnlessTheWidgetWent) {
    TimerPopupWidget& widget = Timer();
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // Only the description gets the new size; the other two labels have to pick it up from there.
    description->FontSize(31);
    element->ReplaceLocalizationValue("Left");
    Systems();
    EXPECT_EQ(label->Text(), "Left");
    // One frame is too early for the copy, and the two after it, three in all, are enough. The
    // caption's text, by contrast, is there straight after the systems ran.
    Frames(1);
    EXPECT_NE(timer->FontSize(), 31);
    Frames(2);
    EXPECT_EQ(timer->FontSize(), 31);
    EXPECT_EQ(label->FontSize(), 31);

    // This write starts another wait, and the widget is destroyed before any frame can finish it.
    element->ReplaceLocalizationValue("Again");
    Systems();
    widget.Owner().Destroy();
    Frames(3); // the wait ended with the widget: nothing of it is touched
}

TEST_F(PopupWidgets, AnIconWithAutoHideHidesItsCountForOneAndShowsItForMore) {
    // The two counts lie on either side of the limit: 1 must be hidden, 2 shown.
    for (const int count : {1, 2}) {
        SCOPED_TRACE(count);
        SceneObject& object = NextBox(count == 1 ? "One" : "Two");
        auto& widget = object.AddBehaviour<IconPopupWidget>();
        // Labels and counts are parallel lists, one pair per size, and the index component picks
        // the pair. Index 1 is therefore "Medium".
        for (const char* size : {"Big", "Medium", "Small"}) {
            widget._labels.push_back(RefTo(AddLabel(object, size)));
            widget._counts.push_back(RefTo(AddLabel(object, size)));
        }
        DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
        element->ReplaceIndex(1);
        element->ReplaceLevel(count);
        element->ReplaceBoolean(true);
        Systems();
        Systems();
        const bool shown = count > 1;
        EXPECT_EQ(widget._labels[1]->Owner().ActiveSelf(), shown);
        EXPECT_EQ(widget._counts[1]->Owner().ActiveSelf(), shown);
        // The first label belongs to a size that was not picked, so it is off for both counts.
        EXPECT_FALSE(widget._labels[0]->Owner().ActiveSelf());
        // The text is written even while the count is hidden.
        EXPECT_EQ(widget._counts[1]->Text(), std::to_string(count));
    }
}

TEST_F(PopupWidgets, AnIconWithFewerCountsThanLabelsIsRefused) {
    SceneObject& object = NextBox("Icon");
    auto& widget = object.AddBehaviour<IconPopupWidget>();
    widget._labels.push_back(RefTo(AddLabel(object, "Big")));
    // One label against no counts. The refusal must also leave no entity under the widget's path.
    EXPECT_THROW(widget.BuildHierarchy(dudero, panel), Platform::Exception);
    EXPECT_EQ(Extensions::Find(dudero, "Root.Panel.Icon"), nullptr);
}

TEST_F(PopupWidgets, ButtonsTakeTheCaptionColourOfTheirStyle) {
    const Platform::Color captionColor{0.9f, 0.5f, 0.1f, 1.0f};
    // The caption colour differs from the other two colours of the entry, so taking the wrong one
    // would fail the comparison.
    style.ButtonStyles = {
        {EUiButtonType::BlackOrange, {0.1f, 0.1f, 0.1f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, captionColor}};

    auto& price = StyledButton<PriceButtonPopupWidget>("Price");
    price._countLabel = RefTo(AddLabel(price.Owner(), "Count"));
    DuderoEntity* priceElement = price.BuildHierarchy(dudero, panel);
    priceElement->ReplaceButtonStyle(EUiButtonType::BlackOrange);
    priceElement->ReplaceLevel(25);
    priceElement->ReplaceLocalizationValue("Buy");

    auto& icon = StyledButton<IconButtonPopupWidget>("IconButton");
    icon._icon = RefTo(icon.Owner().CreateChild("Icon").AddBehaviour<Platform::Ui::Image>());
    icon._countLabel = RefTo(AddLabel(icon.Owner(), "Count"));
    DuderoEntity* iconElement = icon.BuildHierarchy(dudero, panel);
    // The icon's own colouring flag is off, yet the icon is expected to take the caption colour
    // below.
    ASSERT_FALSE(icon._colorizeIcon);
    iconElement->ReplaceButtonStyle(EUiButtonType::BlackOrange);
    // A negative level hides the count label, whereas the price button's 25 is shown as text.
    iconElement->ReplaceLevel(-1);
    Systems();

    EXPECT_EQ(price._countLabel->GetColor(), captionColor);
    EXPECT_EQ(price._countLabel->Text(), "25");
    EXPECT_EQ(price._uiButton->ButtonText()->Text(), "Buy");
    EXPECT_EQ(icon._icon->GetColor(), captionColor);
    EXPECT_FALSE(icon._countLabel->Owner().ActiveSelf());
}

TEST_F(PopupWidgets, RangesAndLimitedCounts) {
    auto& separated = NextBox("Range").AddBehaviour<SeparatedIntWidget>();
    separated._text = RefTo(AddLabel(separated.Owner(), "Text"));
    DuderoEntity* range = separated.BuildHierarchy(dudero, panel);
    // A range of zeros is still a range to show, not an empty one.
    range->ReplaceIntRange(0, 0);
    Systems();
    EXPECT_EQ(separated._text->Text(), "0/0");

    auto& limited = NextBox("Limited").AddBehaviour<LimitedItemPopupWidget>();
    limited._count = RefTo(AddLabel(limited.Owner(), "Count"));
    DuderoEntity* element = limited.BuildHierarchy(dudero, panel);
    // The colour component starts out as the widget's default, so a limited count has a colour
    // before anyone writes one.
    EXPECT_EQ(element->color().Value, limited._defaultColor);
    element->ReplaceColor(Platform::Color{1.0f, 0.0f, 0.0f, 1.0f});
    element->ReplaceIntRange(3, 5);
    Systems();
    // Only the first number is coloured, and the tag leaves alpha out.
    EXPECT_EQ(limited._count->Text(), "<color=#FF0000>3</color>/5");
    // Channels are rounded, not cut: 0.5 * 255 = 127.5 becomes 128, which is 80 in hex.
    EXPECT_EQ(LimitedItemText(Platform::Color{0.0f, 0.5f, 1.0f, 1.0f}, 0, 0), "<color=#0080FF>0</color>/0");
}

} // namespace

} // namespace PopupWidgetsTest
