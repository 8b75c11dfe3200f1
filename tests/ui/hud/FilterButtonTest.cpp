// The filter tab: its colours and sizes by selection, the caption or the icon by Flag, the new mark
// and the quest count.

#include "ui/hud/shared/FilterButtonBehaviour.h"

#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/widgets/WidgetPanel.h"

#include <gtest/gtest.h>

namespace {

// Puts a filter tab together by hand from scene objects and checks how its parts follow its
// element. Tests write values on the element, call Systems to carry them to the tab, and run
// frames where a size or colour has to reach its end. The parts and gradients are assigned before
// BuildHierarchy, which returns the element the tests write to.
class FilterButton : public Tests::WidgetPanel {
protected:
    FilterButton() {
        Platform::Engine::SceneObject& object = NextBox("Filter");
        tab = &object.AddBehaviour<Ui::Hud::FilterButtonBehaviour>(tweens);
        tab->SetButton(object.AddBehaviour<Platform::Ui::Button>());
        tab->Background = Part(object, "Background");
        tab->Icon = Part(object, "Icon");
        Platform::Engine::SceneObject& label = object.CreateChild("Label");
        label.AddBehaviour<Platform::Ui::RectTransform>();
        tab->Label = label.GetBehaviourRefTo(label.AddBehaviour<Platform::Ui::Label>());
        tab->NewMark = object.CreateChild("New").GetRef();
        // Position 0 holds the selected colour and position 1 the unselected one, in both
        // gradients. An unselected icon is therefore grey, from the far end, and a selected one
        // orange, from the start.
        tab->IconGradient =
            Platform::Tween::Gradient({{{1.0f, 0.5f, 0.0f, 1.0f}, 0.0f}, {{0.5f, 0.5f, 0.5f, 1.0f}, 1.0f}}, {});
        tab->BackgroundGradient =
            Platform::Tween::Gradient({{{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{0.2f, 0.2f, 0.2f, 1.0f}, 1.0f}}, {});
        // Built last, once the button, the parts and the gradients are in place.
        element = tab->BuildHierarchy(dudero, panel);
    }
    // Each part gets its own rect transform next to the image, since the tests read a part's size
    // through its owner's transform. What comes back is a reference to the image, the form in
    // which the tab holds its parts.
    static Platform::Engine::Ref<Platform::Ui::Image> Part(Platform::Engine::SceneObject& parent, const char* name) {
        Platform::Engine::SceneObject& child = parent.CreateChild(name);
        child.AddBehaviour<Platform::Ui::RectTransform>();
        return child.GetBehaviourRefTo(child.AddBehaviour<Platform::Ui::Image>());
    }
    // The argument is a number of frames, not of seconds.
    void Seconds(int frames) {
        for (int i = 0; i < frames; ++i) engine.loop.RunFrame();
    }

    Ui::Hud::FilterButtonBehaviour* tab = nullptr;
    DuderoEntity* element = nullptr;
};

TEST_F(FilterButton, StartsUnselectedAndGrowsIntoItsSelectedColoursWhenSelected) {
    EXPECT_EQ(element->index().Value, 0);
    // Even the unselected look is given its frames before it is read, so a change still running
    // from the build cannot disturb the numbers.
    Seconds(30);
    // Sizes and colours are compared exactly, so a change must land on its target and not just
    // close to it.
    EXPECT_EQ(tab->Background->Owner().GetBehaviour<Platform::Ui::RectTransform>()->GetRect().width, 454.0f);
    EXPECT_EQ(tab->Icon->Owner().GetBehaviour<Platform::Ui::RectTransform>()->GetRect().height, 86.0f);
    EXPECT_EQ(tab->Icon->GetColor(), (Platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    element->isSelected(true);
    // Setting the flag on the element does nothing to the tab by itself. The systems carry it
    // over, and the frames after them bring the size and colour there.
    Systems();
    Seconds(30);
    const auto* background = tab->Background->Owner().GetBehaviour<Platform::Ui::RectTransform>();
    EXPECT_EQ(background->GetRect().width, 471.0f);
    EXPECT_EQ(background->GetRect().height, 108.0f);
    EXPECT_EQ(tab->Icon->Owner().GetBehaviour<Platform::Ui::RectTransform>()->GetRect().width, 96.0f);
    EXPECT_EQ(tab->Icon->GetColor(), (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    // The caption takes its colour from the same gradient as the icon, although only one of the
    // two is active at a time.
    EXPECT_EQ(tab->Label->GetColor(), (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(tab->Background->GetColor(), (Platform::Color{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(FilterButton, TheElementsValuesReachTheirParts) {
    element->AddLocalizationValue("Weapons");
    element->ReplaceBoolean(true);
    // Flag chooses between caption and icon: true shows the caption and switches the icon's object
    // off. The boolean above it drives the new mark independently.
    element->AddFlag(true);
    Systems();
    EXPECT_EQ(tab->Label->Text(), "Weapons");
    EXPECT_TRUE(tab->NewMark->ActiveSelf());
    EXPECT_TRUE(tab->Label->Owner().ActiveSelf());
    EXPECT_FALSE(tab->Icon->Owner().ActiveSelf());
    // Both values are turned back to show that the parts also switch the other way.
    element->ReplaceFlag(false);
    element->ReplaceBoolean(false);
    Systems();
    EXPECT_FALSE(tab->Label->Owner().ActiveSelf());
    EXPECT_TRUE(tab->Icon->Owner().ActiveSelf());
    EXPECT_FALSE(tab->NewMark->ActiveSelf());
}

} // namespace
