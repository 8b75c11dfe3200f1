// The progress bars: the eased move in real time and its turn mid-way, the one-off jump, the
// delimited bar's gain and loss over its two images, the delimiter row and the objects on it.

#include "ui/elements/widgets/ProgressWidgets.h"

#include "WidgetPanel.h"
#include "platform/core/Exception.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgressWidgetsTest {

using Platform::Engine::SceneObject;
using Platform::Ui::Image;

// A mark that remembers the look it was told.
class Mark final : public Dudero::ASliderDelimiterBehaviour {
public:
    // Keeps the last look it was given, even while the mark is hidden.
    void SetType(bool large) override { Large = large; }
    bool Large = false;
};

// A frame advances real time by 0.1 s and the bars take 0.25 s for a move, so the expected fills
// follow from the number of frames. The pointers below belong to the latest Delimited() call.
struct Bars : Tests::WidgetPanel {
    // A bar that counted scaled time would stand still here, and the checks on its movement would
    // fail.
    Bars() { engine.time.TimeScale(0.0f); } // paused: the bars run on real time

    SceneObject& Child(SceneObject& parent, const std::string& name) {
        SceneObject& object = parent.CreateChild(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        return object;
    }

    // 0.1 s a frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.loop.RunFrame();
    }

    // Builds the scene objects and sets the widget up; the caller still has to build the
    // hierarchy. A second call replaces slider, additional and row but goes on appending to marks,
    // so a test that calls it twice clears marks in between.
    Dudero::ProgressBarWithDelimitersWidget& Delimited(bool isLastLarge = true) {
        SceneObject& object = Child(*canvasObject, "Delimited");
        auto& widget = object.AddBehaviour<Dudero::ProgressBarWithDelimitersWidget>(engine.loop);
        slider = &Child(object, "Slider").AddBehaviour<Image>();
        additional = &Child(object, "Additional").AddBehaviour<Image>();
        widget.SetImages(*slider, *additional);
        row = &Child(object, "Row");
        // Called when the row needs another delimiter. The marks are stored in the order they are
        // made, which is why an index in marks is also the delimiter's index.
        widget.SetDelimiters(*row, [this](SceneObject& parent) -> Dudero::ASliderDelimiterBehaviour& {
            SceneObject& made = Child(parent, "Delimiter" + std::to_string(marks.size()));
            auto& mark = made.AddBehaviour<Mark>();
            // Attached objects are parented to this container, not to the mark itself.
            mark.SetContainer(Child(made, "Container"));
            marks.push_back(&mark);
            return mark;
        });
        widget.IsLastLarge = isLastLarge;
        return widget;
    }

    // Spare delimiters are switched off instead of being destroyed, so the size of marks says
    // nothing about how many are visible.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i]->Owner().ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }

    // Hidden marks are left out, because they may still hold the look from an earlier, longer row.
    std::vector<int> Large() const {
        std::vector<int> large;
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i]->Owner().ActiveSelf() && marks[i]->Large) large.push_back(static_cast<int>(i));
        return large;
    }

    static Ecs::Duderos::AnyObject List(std::shared_ptr<std::vector<Dudero::DelimiterObject>> list) {
        // The reader has to ask for the same vector type to get the list back; the last part of
        // the attachment test stores another type to see it refused.
        return Ecs::Duderos::AnyObject::Of(std::move(list));
    }

    Image* slider = nullptr;
    Image* additional = nullptr;
    SceneObject* row = nullptr;
    std::vector<Mark*> marks;
};

TEST_F(Bars, APlainBarEasesToItsTargetAndTurnsBackFromWhereItGot) {
    SceneObject& object = Child(*canvasObject, "Bar");
    Image& image = object.AddBehaviour<Image>();
    auto& widget = object.AddBehaviour<Dudero::ProgressBarWidget>(engine.loop);
    widget.SetSlider(image);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Slider);
    EXPECT_EQ(element->floatRange().Minimum, 0.0f);
    EXPECT_EQ(element->floatRange().Maximum, 1.0f);

    // A jump to 0.2, which the element reads back as done.
    element->ReplaceFloat(0.2f);
    // Asks for a jump in place of the eased move. It works once: the widget sets it back to false,
    // so the next value eases again.
    element->ReplaceBoolean(true);
    Systems();
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.2f);
    EXPECT_FALSE(element->boolean().Value);
    // 0.4 s, longer than a whole move, so a jump that had started an easing by mistake would show
    // it here.
    Frames(4);
    ASSERT_FLOAT_EQ(widget.CurrentValue(), 0.2f);

    element->ReplaceFloat(0.8f);
    Systems();
    Frames(1); // 0.1 of 0.25 s: 40 % of the way
    // From 0.2 towards 0.8, 40 % of the way gives 0.44.
    EXPECT_NEAR(image.FillAmount(), 0.2f + 0.6f * 0.4f, 1e-5f);
    // The turn starts at the 0.44 reached so far, not at 0.8, and takes a full 0.25 s again.
    // Frames of 0.1 s are 40 % and 80 % of it, and the third would be 120 % and stops at 1: the
    // fill goes 0.424, 0.408, 0.4.
    element->ReplaceFloat(0.4f);
    Systems();
    const float turned = 0.2f + 0.6f * 0.4f;
    for (const float part : {0.4f, 0.8f, 1.0f}) {
        Frames(1);
        EXPECT_NEAR(image.FillAmount(), turned + (0.4f - turned) * part, 1e-5f) << part;
    }
    // Past twice the reaction the bar lets its image be.
    Frames(3);
    image.FillAmount(0.9f);
    Frames(1);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.9f);
}

TEST_F(Bars, TheDelimitedBarShowsALossAtOnceAndAGainAhead) {
    auto& widget = Delimited();
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Slider);
    EXPECT_EQ(element->index().Value, 3);
    // The delimited bar counts in units of its range, so a value of 9 out of 12 fills 0.75.
    EXPECT_EQ(element->intRange().Maximum, 12);
    EXPECT_EQ(element->level().Value, 12);
    Systems();
    element->ReplaceFloat(9.0f);
    Systems();
    // 0.3 s, enough to finish the move of 0.25 s before the loss begins.
    Frames(3);
    ASSERT_FLOAT_EQ(widget.CurrentValue(), 0.75f);

    element->ReplaceFloat(6.0f); // a loss: the bar drops, the second image trails
    Systems();
    // 6 of 12 is 0.5. The main bar takes it without waiting for a frame, while the second image
    // starts at the old 0.75 and eases down: 0.65 after the first frame.
    EXPECT_FLOAT_EQ(slider->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(additional->FillAmount(), 0.75f);
    Frames(1);
    EXPECT_NEAR(additional->FillAmount(), 0.75f - 0.25f * 0.4f, 1e-5f);
    Frames(2);
    EXPECT_FLOAT_EQ(additional->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(slider->FillAmount(), 0.5f);

    Frames(3);
    element->ReplaceFloat(9.0f); // a gain: the second image shows it ahead, the bar grows
    Systems();
    // The roles are swapped for a gain: the second image jumps to 0.75 and the main bar eases up
    // from 0.5, reaching 0.6 after one frame.
    EXPECT_FLOAT_EQ(additional->FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(slider->FillAmount(), 0.5f);
    Frames(1);
    EXPECT_NEAR(slider->FillAmount(), 0.5f + 0.25f * 0.4f, 1e-5f);
    Frames(2);
    EXPECT_FLOAT_EQ(slider->FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(additional->FillAmount(), 0.75f);
}

TEST_F(Bars, TheRowShowsLevelDelimitersAndMarksEveryIndexthLarge) {
    for (const bool isLastLarge : {true, false}) {
        SCOPED_TRACE(isLastLarge);
        // The second pass creates a widget of its own, and the marks of the first would shift its
        // indices.
        marks.clear();
        auto& widget = Delimited(isLastLarge);
        // Gives the two widgets, whose objects are both called "Delimited", different names for
        // their elements under the same panel.
        widget.SetName(isLastLarge ? "Last" : "First");
        DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
        Systems();
        EXPECT_EQ(Shown().size(), 12u);
        // With an index of 3 the row falls into groups of three. The large mark is the last of a
        // group (2, 5, 8, 11) or the first (0, 3, 6, 9).
        EXPECT_EQ(Large(), isLastLarge ? (std::vector<int>{2, 5, 8, 11}) : (std::vector<int>{0, 3, 6, 9}));
        EXPECT_FLOAT_EQ(slider->FillAmount(), 0.0f); // an empty bar
        if (!isLastLarge) continue;

        // The first case asks for 150 and is cut to 100, a limit that is also written back to the
        // element's level. The later, shorter rows reuse those hundred marks, which is what the
        // count after the loop checks.
        const struct {
            std::int32_t level, index;
            std::size_t shown;
            std::int32_t readBack;
        } cases[] = {{150, 3, 100, 100}, {0, 3, 0, 0}, {5, 3, 5, 5}, {12, 3, 12, 12}, {12, 0, 12, 12}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.level);
            element->ReplaceLevel(c.level);
            element->ReplaceIndex(c.index);
            Systems();
            EXPECT_EQ(Shown().size(), c.shown);
            EXPECT_EQ(element->level().Value, c.readBack);
        }
        // Never destroyed: the row kept the hundred it made. Index 0 counts as 1: all large.
        EXPECT_EQ(marks.size(), 100u);
        EXPECT_EQ(Large().size(), 12u);
    }
}

TEST_F(Bars, AttachedObjectsSitOnTheirDelimitersAndABadTargetIsReportedAfterTheGoodOnes) {
    auto& widget = Delimited();
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // Attached before any delimiter exists: placed at the first refresh.
    const auto list = element->genericObject().Value.As<std::vector<Dudero::DelimiterObject>>();
    ASSERT_TRUE(list);
    SceneObject& chest = Child(*canvasObject, "Chest");
    chest.LocalPosition({5.0f, 6.0f, 7.0f});
    chest.LocalScale({2.0f, 2.0f, 2.0f});
    list->push_back({3, chest.GetRef()});
    element->ReplaceGenericObject(List(list));
    Systems();
    ASSERT_EQ(marks.size(), 12u);
    EXPECT_EQ(chest.Parent(), marks[3]->Container());
    // The position is reset so that the chest sits right on its container, but its scale of 2 is
    // kept.
    EXPECT_FLOAT_EQ(chest.LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(chest.LocalPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(chest.LocalScale().x, 2.0f);

    SceneObject& second = Child(*canvasObject, "Second");
    SceneObject& third = Child(*canvasObject, "Third");
    // Twelve delimiters allow the indices 0 to 11. The valid entry comes first in the list and is
    // placed before the error is raised; the chest meant for 12 stays under the canvas.
    auto bad = std::make_shared<std::vector<Dudero::DelimiterObject>>(
        std::vector<Dudero::DelimiterObject>{{7, second.GetRef()}, {12, third.GetRef()}});
    element->ReplaceGenericObject(List(bad));
    try {
        Systems();
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("delimiter index 12 is out of range"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(second.Parent(), marks[7]->Container());
    EXPECT_EQ(third.Parent(), canvasObject);

    element->ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<int>>(1, 3)));
    EXPECT_THROW(Systems(), Platform::Exception);
}

} // namespace ProgressWidgetsTest
