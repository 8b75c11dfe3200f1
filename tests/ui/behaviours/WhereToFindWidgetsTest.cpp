// The where-to-find entries on the element panel: values written on the element reach the widgets
// through a run of the element systems.

#include "ui/behaviours/WhereToFindWidgets.h"

#include "platform/ui/Controls.h"
#include "ui/elements/widgets/WidgetPanel.h"

#include <gtest/gtest.h>

#include <memory>

namespace WhereToFindWidgetsTest {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Sprite;
using Platform::Ui::SpriteRef;
using Ui::Behaviours::WhereToFindItemWidget;
using Ui::Behaviours::WhereToFindLocationWidget;

// Checks that values written on an entry's element reach its widgets. A test wires the parts and a
// button to the widget, calls BuildHierarchy to get the element, changes its components with the
// Replace calls and then runs Systems; only after that run do the images, labels and objects show
// the new values. References to the behaviours are taken through their owners.
template <typename T>
Platform::Engine::Ref<T> RefOf(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

struct WhereToFind : Tests::WidgetPanel {
    // The button is handed over before BuildHierarchy, which makes the item's element one of type
    // Button.
    template <typename TWidget>
    TWidget& Widget(SceneObject& object) {
        auto& button = object.AddBehaviour<Platform::Ui::Button>();
        auto& widget = object.AddBehaviour<TWidget>();
        widget.SetButton(button);
        return widget;
    }

    // Shared, so the tests can compare by identity: an image must hold this very sprite.
    SpriteRef axe = std::make_shared<Sprite>("Axe", 64.0f, 64.0f);
};

TEST_F(WhereToFind, TheItemIconShowsOnlyWithAPictureAndGoesWithTheEntry) {
    auto& object = NextBox("Item");
    auto& icon = object.CreateChild("Icon").AddBehaviour<Image>();
    auto& widget = Widget<WhereToFindItemWidget>(object);
    // No gradient is given; this test writes no colour.
    widget.SetParts({}, RefOf(icon));
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Button);
    EXPECT_TRUE(element->isVisible());

    element->ReplaceIcon(axe);
    Systems();
    EXPECT_TRUE(icon.Owner().ActiveSelf());
    EXPECT_EQ(icon.GetSprite(), axe);
    // An empty sprite both clears the picture and hides the icon's object, so no blank image stays
    // on screen.
    element->ReplaceIcon(SpriteRef{});
    Systems();
    EXPECT_FALSE(icon.Owner().ActiveSelf());
    EXPECT_EQ(icon.GetSprite(), nullptr);

    element->ReplaceIcon(axe);
    // This run brings the icon back first; without it the icon would still be hidden from the step
    // above and the last check would prove nothing.
    Systems();
    element->isVisible(false);
    Systems();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(icon.Owner().ActiveSelf());
}

TEST_F(WhereToFind, TheItemColourIsTheGradientsBottomAndRebuildsIt) {
    auto& object = NextBox("Item");
    auto& fill = object.CreateChild("Fill");
    auto& image = fill.AddBehaviour<Image>();
    auto& gradient = fill.AddBehaviour<Ui::Styles::UiSpriteGradient>();
    auto& widget = Widget<WhereToFindItemWidget>(object);
    widget.SetParts(RefOf(gradient), {});
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // Building the mesh clears the dirty mark, so that the mark seen later comes from the colour
    // change.
    image.Mesh();
    ASSERT_FALSE(image.IsDirty());

    const Platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    element->ReplaceColor(red);
    Systems();
    EXPECT_EQ(gradient.m_color2, red);
    // Writing m_color2 alone would leave the old mesh in use; the image has to be marked for a
    // rebuild.
    EXPECT_TRUE(image.IsDirty());
    EXPECT_TRUE(fill.ActiveSelf());
    // Bottom-left corner: m_color2 at angle 0.
    EXPECT_EQ(image.Mesh().GetVertex(0).color, (Platform::Color32{255, 0, 0, 255}));
}

TEST_F(WhereToFind, ALocationShowsItsNameLevelAndArrow) {
    auto& object = NextBox("Location");
    WhereToFindLocationWidget::Parts parts;
    auto label = [&](const char* name) { return RefOf(object.CreateChild(name).AddBehaviour<Platform::Ui::Label>()); };
    parts.entryName = label("Name");
    parts.entryDescription = label("Description");
    auto& meter = object.CreateChild("Level").AddBehaviour<Ui::Hud::Behaviours::LevelMeterBehaviour>();
    parts.level = RefOf(meter);
    parts.itemContainer = object.CreateChild("Items").GetRef();
    parts.locationContainer = object.CreateChild("Locations").GetRef();
    auto& first = object.CreateChild("Picture").AddBehaviour<Image>();
    auto& second = object.CreateChild("Picture").AddBehaviour<Image>();
    // Two images, so that one icon is seen to reach the whole list.
    parts.images = {RefOf(first), RefOf(second)};
    parts.arrow = object.CreateChild("Arrow").GetRef();
    auto& widget = Widget<WhereToFindLocationWidget>(object);
    widget.SetParts(parts);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);

    element->ReplaceLabel("Old Mill");
    element->ReplaceLocalizationValue("Wolves roam here");
    element->ReplaceColor(Platform::Color{0.0f, 1.0f, 0.0f, 1.0f});
    element->ReplaceLevel(3);
    element->ReplaceIcon(axe);
    // Boolean chooses between the location view (container and level meter) and the item view;
    // Flag switches the arrow alone.
    element->ReplaceBoolean(true);
    element->ReplaceFlag(true);
    Systems();
    EXPECT_EQ(parts.entryName->Text(), "Old Mill");
    EXPECT_EQ(parts.entryName->GetColor(), (Platform::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(parts.entryDescription->Text(), "Wolves roam here");
    EXPECT_EQ(meter.Level(), 3);
    EXPECT_EQ(first.GetSprite(), axe);
    EXPECT_EQ(second.GetSprite(), axe);
    EXPECT_TRUE(parts.locationContainer->ActiveSelf());
    EXPECT_TRUE(meter.Owner().ActiveSelf());
    EXPECT_FALSE(parts.itemContainer->ActiveSelf());
    EXPECT_TRUE(parts.arrow->ActiveSelf());

    // The two switches act on their own, without the texts, level or icon being written again.
    element->ReplaceBoolean(false);
    element->ReplaceFlag(false);
    Systems();
    EXPECT_FALSE(parts.locationContainer->ActiveSelf());
    EXPECT_FALSE(meter.Owner().ActiveSelf());
    EXPECT_TRUE(parts.itemContainer->ActiveSelf());
    EXPECT_FALSE(parts.arrow->ActiveSelf());
}

} // namespace

} // namespace WhereToFindWidgetsTest
