// The colour and image widgets: a colour on a graphic, fill, sprite and colour on one image, the
// progress image seeded from its authored look, icon ids spread over child icons, and a row of
// images coloured up to a count.

#include "ui/elements/widgets/ImageWidgets.h"

#include "WidgetPanel.h"
#include "platform/core/Exception.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/widgets/IconWidgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ImageWidgetsTest {

using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Sprite;
using Platform::Ui::SpriteRef;

constexpr Platform::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Platform::Color Blue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Platform::Color Grey{0.5f, 0.5f, 0.5f, 0.5f};

// Child adds a RectTransform and no graphic, so each test decides which graphic a widget finds,
// and can leave it out to provoke a failure.
struct Images : Tests::WidgetPanel {
    SceneObject& Child(SceneObject& parent, const std::string& name) {
        SceneObject& object = parent.CreateChild(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        return object;
    }

    // The payload keeps the exact type T, and the receiving widget asks for one particular type. A
    // vector of int and a vector of string are therefore different payloads, whatever they
    // contain.
    template <typename T>
    static Ecs::Duderos::AnyObject Value(T value) {
        return Ecs::Duderos::AnyObject::Of(std::make_shared<T>(std::move(value)));
    }
};

TEST_F(Images, AColourFillAndSpriteReachTheirGraphics) {
    SceneObject& colored = Child(*canvasObject, "Colored");
    auto& text = colored.AddBehaviour<Platform::Ui::Label>();
    auto& color = colored.AddBehaviour<Dudero::ColorWidget>();
    color.OnValidate(); // takes the label on its object
    DuderoEntity* colorElement = color.BuildHierarchy(dudero, panel);
    EXPECT_EQ(colorElement->uiType().Value, EUiType::Widget);

    SceneObject& filled = Child(*canvasObject, "Filled");
    Image& image = filled.AddBehaviour<Image>();
    auto& fill = filled.AddBehaviour<Dudero::FilledImageWidget>();
    fill.OnValidate();
    DuderoEntity* fillElement = fill.BuildHierarchy(dudero, panel);
    EXPECT_EQ(fillElement->uiType().Value, EUiType::Label);

    const SpriteRef axe = std::make_shared<Sprite>("Axe", 64.0f, 64.0f);
    // Writes to both elements wait for the same run. The label must end up red and the image blue,
    // so neither widget may touch the other's graphic.
    colorElement->ReplaceColor(Red);
    fillElement->ReplaceFloat(0.25f);
    fillElement->ReplaceIcon(axe);
    fillElement->ReplaceColor(Blue);
    Systems();
    EXPECT_EQ(text.GetColor(), Red);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
    EXPECT_EQ(image.GetSprite(), axe);
    EXPECT_EQ(image.GetColor(), Blue);
    // An icon without a sprite clears the picture.
    fillElement->ReplaceIcon(SpriteRef{});
    Systems();
    EXPECT_EQ(image.GetSprite(), nullptr);
}

TEST_F(Images, AProgressImageStartsFromItsAuthoredLookAndNeedsItsImage) {
    SceneObject& object = Child(*canvasObject, "Progress");
    Image& image = object.AddBehaviour<Image>();
    // The look has to be set before BuildHierarchy, which copies the image's colour and fill
    // amount into the element.
    image.SetColor(Grey);
    image.FillAmount(0.4f);
    auto& widget = object.AddBehaviour<Dudero::ProgressImageWidget>();
    widget.OnValidate();
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Progress);
    EXPECT_EQ(element->color().Value, Grey);
    EXPECT_FLOAT_EQ(element->float_().Value, 0.4f);
    // The first run writes the element's values back to the image. Had they not been seeded from
    // it, the authored grey and 0.4 would be lost at this point.
    Systems();
    EXPECT_EQ(image.GetColor(), Grey);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.4f);
    element->ReplaceFloat(0.9f);
    Systems();
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.9f);

    SceneObject& bare = Child(*canvasObject, "Bare");
    auto& missing = bare.AddBehaviour<Dudero::ProgressImageWidget>();
    // There is no Image on this object, so building fails. The lookup below shows that the failure
    // leaves no element registered under the path.
    EXPECT_THROW(missing.BuildHierarchy(dudero, panel), Platform::Exception);
    EXPECT_EQ(Extensions::Find(dudero, "Root.Panel.Bare"), nullptr);
}

TEST_F(Images, IconIdsSpreadOverTheChildrenAndAHiddenChildStaysHidden) {
    SceneObject& object = Child(*canvasObject, "Icons");
    auto& widget = object.AddBehaviour<Dudero::ImageArrayWidget>();
    std::vector<Ecs::Duderos::IconWidget*> icons;
    for (int i = 0; i < 4; ++i) {
        SceneObject& child = Child(object, "Icon" + std::to_string(i));
        auto& icon = child.AddBehaviour<Ecs::Duderos::IconWidget>();
        icon.SetIcon(child.AddBehaviour<Image>());
        widget.AddWidget(icon);
        icons.push_back(&icon);
    }
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // Building the array builds its icons as well, with their elements named below the array's own
    // path.
    ASSERT_EQ(Extensions::Find(dudero, "Root.Panel.Icons.Icon2"), icons[2]->Element());

    // Two ids for four icons: Icon0 and Icon1 take them and stay visible, while Icon2 and Icon3
    // are hidden.
    element->ReplaceGenericObject(Value(std::vector<std::string>{"Axe", "Saw"}));
    Systems();
    // Now there is an id for each icon. Icon2 and Icon3 receive theirs but stay hidden, because a
    // longer list does not show a child again. Whoever needs them back has to set their
    // visibility.
    element->ReplaceGenericObject(Value(std::vector<std::string>{"Rope", "Nail", "Stone", "Wood"}));
    Systems();
    const char* ids[] = {"Rope", "Nail", "Stone", "Wood"};
    for (int i = 0; i < 4; ++i) {
        const DuderoEntity& icon = *icons[i]->Element();
        EXPECT_EQ(icon.iconId().Value, ids[i]) << i;
        EXPECT_EQ(icon.isVisible(), i < 2) << i;
    }

    // Anything but a list of strings changes no child.
    element->ReplaceGenericObject(Value(std::vector<int>{1}));
    // The type is checked when the listener runs, so the exception comes out of the systems and
    // not out of the write above.
    EXPECT_THROW(Systems(), Platform::Exception);
    EXPECT_EQ(icons[0]->Element()->iconId().Value, "Rope");
    EXPECT_TRUE(icons[0]->Element()->isVisible());
}

TEST_F(Images, ACountColoursTheFirstImagesWithTheStartColour) {
    SceneObject& object = Child(*canvasObject, "Counter");
    auto& widget = object.AddBehaviour<Dudero::ImageCounterColorizeWidget>();
    // Images below the count take the gradient's start colour and the rest take its end colour.
    // The single alpha key keeps both opaque, so they compare equal to Red and Blue.
    widget.SetGradient(Platform::Tween::Gradient({{Red, 0.0f}, {Blue, 1.0f}}, {{1.0f, 0.0f}}));
    std::vector<Image*> images;
    for (int i = 0; i < 5; ++i) {
        images.push_back(&Child(object, "Image" + std::to_string(i)).AddBehaviour<Image>());
        widget.AddImage(*images.back());
    }
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // Level 3 colours images 0 to 2. Level -1 behaves like 0, and 9 stops at the five images there
    // are. All cases run on one element, so going from 3 to 0 also proves that coloured images
    // turn back.
    const struct {
        std::int32_t level;
        int red;
    } cases[] = {{3, 3}, {0, 0}, {-1, 0}, {9, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        element->ReplaceLevel(c.level);
        Systems();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(images[i]->GetColor(), i < c.red ? Red : Blue) << i;
    }
}

} // namespace ImageWidgetsTest
