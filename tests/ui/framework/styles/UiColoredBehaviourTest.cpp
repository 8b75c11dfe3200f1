// Button and label styles applied to graphics, and the behaviours that colour by text role.

#include "ui/framework/styles/UiColoredBehaviour.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/styles/IStyledButton.h"
#include "ui/framework/styles/StyleConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace UiColoredBehaviourTest {
namespace {

using namespace Ui::Styles;
using Platform::Color;
using Platform::Engine::SceneObject;

// Puts button styles and text roles on scene objects and reads the resulting colours, visibility
// and image settings back from the graphics. A test takes objects from the fixture, adds graphics
// and behaviours to them by hand, then calls a setter. A coloured behaviour gets its style either
// from Set(config) or through Initialize from a window further up. TwoRoles holds entries for
// Orange and White alone, so asking for another role shows up as an exception.
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
// The components are 0, 0.5 or 1, which a float holds exactly, so whole colours can be compared
// without a tolerance.
constexpr Color Orange{1.0f, 0.5f, 0.0f, 1.0f};
constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

// GoogleTest builds a new fixture for each test, so objects never carry over from one to the next.
// Two aliases below give this one class two suite names.
struct Scene : ::testing::Test {
    Scene() { host.AddScene("Styles"); }

    SceneObject& Object(const char* name, SceneObject* parent = nullptr) {
        return parent != nullptr ? parent->CreateChild(name) : host.CreateObject(name);
    }

    Platform::Engine::SceneHost host;
};

// A button made of three graphics; records the icon colour it was given.
struct Button : Interfaces::IStyledButton {
    // Each graphic sits on a child object of its own, so hiding the border's object leaves the
    // background and the label showing.
    explicit Button(SceneObject& root)
        : background(&root.CreateChild("Background").AddBehaviour<Platform::Ui::Image>()),
          border(&root.CreateChild("Border").AddBehaviour<Platform::Ui::Image>()),
          label(&root.CreateChild("Label").AddBehaviour<Platform::Ui::Label>()) {}

    Platform::Ui::Image* Background() override { return background; }
    Platform::Ui::Image* Border() override { return border; }
    Platform::Ui::AGraphic* Label() override { return label; }
    void SetIconColor(const Color& color) override { icon = color; }
    // The type is dropped: these tests look at colours and visibility alone.
    void Type(EUiButtonType) override {}

    // Public raw pointers that the scene objects own. A test may set one to null, and the matching
    // getter then reports that graphic as absent.
    Platform::Ui::Image* background;
    Platform::Ui::Image* border;
    Platform::Ui::Label* label;
    // Empty until SetIconColor is called, so a comparison with a colour also fails when the call
    // never came.
    std::optional<Color> icon;
};

using ButtonStyleApply = Scene;

TEST_F(ButtonStyleApply, ColoursEachGraphicAndShowsTheBorderFromAlphaOneHundredth) {
    struct Case {
        float borderAlpha;
        bool shown;
    };
    // The expected values put the limit at 0.01, inclusive, and on the size of the alpha: 0.005
    // and 0 hide the border, while 0.01 and -0.01 both show it.
    for (const Case& c :
         {Case{0.005f, false}, Case{0.01f, true}, Case{-0.01f, true}, Case{0.0f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.borderAlpha);
        // A new button for each case, so a border hidden by one case does not start hidden in the
        // next.
        Button button(Object("Button"));
        const ButtonStyle style{EUiButtonType::Red, Red, {0.0f, 0.0f, 1.0f, c.borderAlpha}, Orange};
        style.Apply(button);
        EXPECT_EQ(button.background->GetColor(), Red);
        // Checked for the hidden cases too: the border takes its colour whether or not it is
        // shown.
        EXPECT_EQ(button.border->GetColor(), style.Border);
        // Hiding works on the border's object, not on the enabled flag of the image.
        EXPECT_EQ(button.border->Owner().ActiveSelf(), c.shown);
        EXPECT_EQ(button.label->GetColor(), Orange);
        EXPECT_EQ(button.icon, Orange);
    }
}

TEST_F(ButtonStyleApply, LeavesOutTheGraphicsAButtonDoesNotHave) {
    Button button(Object("Button"));
    // The child objects stay in the scene; just the pointers go. Apply has to test both for null
    // and still colour the background and the icon.
    button.border = nullptr;
    button.label = nullptr;
    ButtonStyle{EUiButtonType::Red, Red, Grey, Orange}.Apply(button);
    EXPECT_EQ(button.background->GetColor(), Red);
    EXPECT_EQ(button.icon, Orange);
}

// The window test finds the first colour, Grey, on the background and the second, Red, on the
// border. Adding None or Black to the role list would defeat the tests that count on their
// absence.
StyleConfig TwoRoles() {
    StyleConfig config;
    config.WindowStyle = {Grey, Red, Orange, {{ETextType::Orange, Orange}, {ETextType::White, White}}};
    return config;
}

using ColoredBehaviours = Scene;

TEST_F(ColoredBehaviours, ARoleShowsTheGraphicInItsColourAndNoneHidesItWithoutALookUp) {
    const StyleConfig config = TwoRoles();
    SceneObject& object = Object("Label");
    auto& label = object.AddBehaviour<Platform::Ui::Label>();
    auto& colored = object.AddBehaviour<UiColoredBehaviour>();
    // Initialize takes the graphic from the same object, so the label is added before this call.
    colored.Initialize();
    colored.Set(config);
    EXPECT_EQ(label.GetColor(), White); // the role it starts with
    colored.Set(ETextType::Orange);
    EXPECT_TRUE(label.Enabled());
    EXPECT_EQ(label.GetColor(), Orange);

    // The configuration has no None entry: None must not ask for one.
    EXPECT_NO_THROW(colored.Set(ETextType::None));
    EXPECT_FALSE(label.Enabled());
    // None only disables the label; the colour of the previous role stays on it.
    EXPECT_EQ(label.GetColor(), Orange);
    colored.Set(ETextType::White);
    // A role set after None has to enable the graphic again, not just colour it.
    EXPECT_TRUE(label.Enabled());
    EXPECT_EQ(label.GetColor(), White);

    // A plain colour goes straight to the graphic and leaves the role alone, so Type is still the
    // White set before.
    colored.Set(Red);
    EXPECT_EQ(label.GetColor(), Red);
    EXPECT_EQ(colored.Type, ETextType::White);

    // Caught by hand rather than with EXPECT_THROW because the message, which names the role, is
    // checked as well.
    try {
        colored.Set(ETextType::Black);
        ADD_FAILURE() << "no exception";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Style with 'Black' was not found");
    }
}

TEST_F(ColoredBehaviours, ARoleWithoutAStyleIsRefusedAndNoneNeedsNone) {
    SceneObject& object = Object("Label");
    object.AddBehaviour<Platform::Ui::Image>();
    auto& colored = object.AddBehaviour<UiColoredBehaviour>();
    colored.Initialize();
    // No Set(config) was made and no window stands above, so there is no style to look the role up
    // in.
    EXPECT_THROW(colored.Set(ETextType::Orange), Platform::Exception);
    EXPECT_NO_THROW(colored.Set(ETextType::None));
}

TEST_F(ColoredBehaviours, InitializeTakesTheGraphicHereAndTheStyleOfTheWindowAbove) {
    const StyleConfig config = TwoRoles();
    SceneObject& window = Object("Window");
    window.AddBehaviour<UiWindowBehaviour>().Style = &config;
    // The text is two levels below the window, so the search has to go on past Panel, which has no
    // window behaviour.
    SceneObject& text = Object("Text", &window.CreateChild("Panel"));
    auto& image = text.AddBehaviour<Platform::Ui::Image>();
    auto& colored = text.AddBehaviour<UiColoredBehaviour>();
    colored.Initialize();
    EXPECT_EQ(colored.Target.Get(), &image);
    // Compared by address: the behaviour refers to the window's configuration and does not copy
    // it, so the configuration must outlive its use.
    EXPECT_EQ(colored.Style(), &config);
}

TEST_F(ColoredBehaviours, AGroupSetsTheRoleOnEachMember) {
    const StyleConfig config = TwoRoles();
    SceneObject& root = Object("Group");
    auto& group = root.AddBehaviour<UiColoredGroupBehaviour>();
    std::vector<Platform::Ui::Image*> images;
    for (const char* name : {"A", "B"}) {
        SceneObject& child = root.CreateChild(name);
        images.push_back(&child.AddBehaviour<Platform::Ui::Image>());
        auto& colored = child.AddBehaviour<UiColoredBehaviour>();
        colored.Initialize();
        colored.Set(config);
        group._behaviours.push_back(child.GetBehaviourRef<UiColoredBehaviour>());
    }
    // The group's list still has two entries here. The image in images[0] went with its object, so
    // only images[1] is read afterwards.
    group._behaviours.front()->Owner().Destroy(); // a member gone is passed over
    group.Set(ETextType::Orange);
    EXPECT_EQ(images[1]->GetColor(), Orange);
}

TEST_F(ColoredBehaviours, AWindowColoursItsImagesAndTheLabelsOfItsActiveChildren) {
    const StyleConfig config = TwoRoles();
    SceneObject& root = Object("Window");
    auto& window = root.AddBehaviour<UiWindowBehaviour>();
    window.Style = &config;
    // With this flag Set goes on to the labels after the two images.
    window._alsoSetLabels = true;
    auto& background = root.CreateChild("Background").AddBehaviour<Platform::Ui::Image>();
    auto& border = root.CreateChild("Border").AddBehaviour<Platform::Ui::Image>();
    window.Background = background.Owner().GetBehaviourRef<Platform::Ui::Image>();
    window.Border = border.Owner().GetBehaviourRef<Platform::Ui::Image>();

    // Target and Type are filled in directly, with neither Initialize nor a configuration, so the
    // Orange seen later can only come from the window's style.
    const auto label = [&](const char* name, bool active) -> Platform::Ui::Label& {
        SceneObject& child = root.CreateChild(name);
        auto& text = child.AddBehaviour<Platform::Ui::Label>();
        auto& colored = child.AddBehaviour<UiColoredBehaviour>();
        colored.Target = child.GetBehaviourRef<Platform::Ui::AGraphic>();
        colored.Type = ETextType::Orange;
        child.SetActive(active);
        return text;
    };
    Platform::Ui::Label& shown = label("Shown", true);
    Platform::Ui::Label& hidden = label("Hidden", false);

    window.Set();
    EXPECT_EQ(background.GetColor(), Grey);
    EXPECT_EQ(border.GetColor(), Red);
    // The test sets none of these three values itself: Set turns the border into a tiled frame
    // without a centre, besides colouring it.
    EXPECT_EQ(border.Type(), Platform::Ui::EImageType::Tiled);
    EXPECT_FALSE(border.FillCenter());
    EXPECT_FLOAT_EQ(border.PixelsPerUnitMultiplier(), 0.75f);
    EXPECT_EQ(shown.GetColor(), Orange);
    EXPECT_EQ(hidden.GetColor(), White); // inactive: left alone
}

TEST_F(ColoredBehaviours, AWindowWithoutAStyleIsRefused) {
    auto& window = Object("Window").AddBehaviour<UiWindowBehaviour>();
    // Style was never assigned. Both entry points have to refuse, since SetLabels can also be
    // called without Set.
    EXPECT_THROW(window.Set(), Platform::Exception);
    EXPECT_THROW(window.SetLabels(), Platform::Exception);
}

} // namespace

} // namespace UiColoredBehaviourTest
