// The style behaviours: a button restyled on the frame its interactable state changes, and an
// element painted by a button style, its icon and border in the text's colour only when asked.

#include "ui/elements/StyleBehaviours.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/WidgetPanel.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonTemplate.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <gtest/gtest.h>

namespace StyleBehavioursTest {

using Platform::Color;
using Platform::Engine::SceneObject;
using Ui::Styles::EUiButtonType;

// The second test reads each entry as type, background colour, border colour and text colour.
// SolidGray's border has alpha 0, which is how that test gets an invisible border. Red has no
// entry, so asking for it must fail.
Ui::Styles::StyleConfig Styles() {
    Ui::Styles::StyleConfig style;
    style.ButtonStyles.push_back({EUiButtonType::Orange, Color{1.0f, 0.5f, 0.0f, 1.0f}, Color{0.2f, 0.2f, 0.2f, 1.0f},
                                  Color{1.0f, 1.0f, 1.0f, 1.0f}});
    style.ButtonStyles.push_back({EUiButtonType::SolidGray, Color{0.5f, 0.5f, 0.5f, 1.0f},
                                  Color{0.0f, 0.0f, 0.0f, 0.0f}, Color{0.3f, 0.3f, 0.3f, 1.0f}});
    return style;
}

struct Styled : Tests::WidgetPanel {
    // The button and the painted element both hold a pointer to this table, so it lives in the
    // fixture and not in a test body's inner scope.
    Ui::Styles::StyleConfig style = Styles();
};

TEST_F(Styled, AButtonIsRestyledOnTheFrameItsInteractableStateChangesOnly) {
    SceneObject& object = canvasObject->CreateChild("Craft");
    auto& styled = Ui::Styles::BuildStyledButton(object, &style);
    Platform::Ui::Button* found = styled.Button.Get();
    ASSERT_NE(found, nullptr);
    Platform::Ui::Button& button = *found;
    // The button starts interactable and Orange, which matches the first step, so that step has
    // nothing to restyle.
    button.Interactable(true);
    styled.Set(EUiButtonType::Orange);
    auto& change = object.AddBehaviour<Dudero::ChangeButtonStyleBehaviour>(engine.loop);
    // The first type belongs to the interactable state and the second to the other one, as the
    // steps below pair them.
    change.SetParts(styled.Button, object.GetBehaviourRefTo(styled), EUiButtonType::Orange, EUiButtonType::SolidGray);
    struct Step {
        bool interactable;
        EUiButtonType type;
    };
    // The first state is taken as seen; then each change restyles in its frame.
    for (const Step& step : {Step{true, EUiButtonType::Orange}, Step{false, EUiButtonType::SolidGray},
                             Step{false, EUiButtonType::SolidGray}, Step{true, EUiButtonType::Orange}}) {
        // The state is set before the frame and the type is read right after it, so a restyle one
        // frame late would fail at the second step, where Orange must already be SolidGray. The
        // third step repeats the state to show that the style holds.
        button.Interactable(step.interactable);
        engine.loop.RunFrame();
        EXPECT_EQ(styled._type, step.type) << step.interactable;
    }
    // An unchanged state never restyles, even when someone else painted the button meanwhile.
    styled.Set(EUiButtonType::SolidGray);
    // The button is still interactable here, so a behaviour that repainted in each frame would
    // turn it back to Orange.
    engine.loop.RunFrame();
    EXPECT_EQ(styled._type, EUiButtonType::SolidGray);
}

TEST_F(Styled, AStyledElementColoursItsIconAndBorderAsItsTextOnlyWhenAsked) {
    for (const bool colorize : {false, true}) {
        SCOPED_TRACE(colorize ? "colourized" : "plain");
        SceneObject& object = canvasObject->CreateChild(colorize ? "Colourized" : "Plain");
        auto& background = object.CreateChild("Background").AddBehaviour<Platform::Ui::Image>();
        auto& border = object.CreateChild("Border").AddBehaviour<Platform::Ui::Image>();
        auto& icon = object.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>();
        auto& text = object.CreateChild("Text").AddBehaviour<Platform::Ui::Label>();
        // This colour is in neither style, so an icon left alone can be told from a painted one.
        const Color untouched{0.1f, 0.9f, 0.1f, 1.0f};
        icon.SetColor(untouched);
        auto& element = object.AddBehaviour<Ecs::Duderos::StyledElement>();
        // The child indexes follow the creation order above: background 0, border 1, icon 2, text
        // 3. A child created between them shifts the later indexes.
        element._background = object.Child(0).GetBehaviourRefTo(background);
        element._border = object.Child(1).GetBehaviourRefTo(border);
        element._image = object.Child(2).GetBehaviourRefTo(icon);
        element._buttonText = object.Child(3).GetBehaviourRefTo(text);
        element._style = &style;
        element._colorizeIconAsText = colorize;

        // Setting the type is what paints, so the parts, the style and the colour flag are all in
        // place before it.
        element.Type(EUiButtonType::Orange);
        const Color label{1.0f, 1.0f, 1.0f, 1.0f};
        EXPECT_EQ(background.GetColor(), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
        EXPECT_EQ(text.GetColor(), label);
        EXPECT_EQ(icon.GetColor(), colorize ? label : untouched);
        EXPECT_EQ(border.GetColor(), colorize ? label : (Color{0.2f, 0.2f, 0.2f, 1.0f}));
        EXPECT_TRUE(border.Owner().ActiveSelf());
        // A border the style makes invisible is not drawn.
        element.Type(EUiButtonType::SolidGray);
        // This holds in the colourized round too, although the text colour is opaque there.
        // Whether the border is drawn therefore depends on the style's own border colour and not
        // on the colour it would be painted with.
        EXPECT_FALSE(border.Owner().ActiveSelf());
        EXPECT_THROW(element.Type(EUiButtonType::Red), Platform::Exception);
    }
}

} // namespace StyleBehavioursTest
