// The fixed slots' drawers: an equipment slot before and after its item, broken durability on the
// equipment and the clothing views, and a clothing slot's silhouette, fill and selection tint.

#include "ui/inventory/cells/SlotDrawers.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TemplateParts.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/cells/CellTemplates.h"
#include "ui/inventory/keys/ColorableCellDrawerView.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace SlotDrawersTest {

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;
using Ui::InventoryUi::ClothCellDrawer;
using Ui::InventoryUi::ClothCellDrawerView;
using Ui::InventoryUi::EquipmentCellDrawer;
using Ui::InventoryUi::IconLabeledCellDrawerView;
using Ui::Styles::ETextType;

using Icons = Support::Ui::SpriteOnAskIcons;

// A stub upgrade helper with fixed answers. The per-item question is answered by the public flag
// can, true unless a test changes it; Upgrade hands back no item and CellAccepts takes whatever it
// is offered.
class Upgrades final : public Ui::UpgradeItems::IUpgradeItemHelper {
public:
    ItemsEntity* Upgrade(const ::Blueprints::BlueprintEntry&, ItemsEntity&) override { return nullptr; }
    ::Blueprints::ECanProduce CanUpgrade(const ::Blueprints::BlueprintEntry&) override {
        return ::Blueprints::ECanProduce{};
    }
    bool CanUpgrade(const ItemsEntity&) override { return can; }
    void SetCanUpgrade() override {}
    bool CellAccepts(const ItemsEntity&, const Zelk::Storekeeper::ItemId&) const override { return true; }
    bool can = true;
};

// Builds the entity indices in its constructor, so the context is ready as soon as the member
// exists and the fixture can create its root element straight away.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

class SlotDrawersTest : public ::testing::Test {
protected:
    // Runs after the members below are constructed, so dudero already has its indices. The name
    // given here becomes the prefix of the elements made under the root, as in Root.Temporary.
    SlotDrawersTest() { root = DuderoContextExtensions::Create(dudero, "Root", EUiType::Window); }

    // Wires the view's references by hand, one named part for each, in place of a template. A new
    // reference that the view or its drawer reads has to be wired here too, before the view is
    // handed to a drawer.
    IconLabeledCellDrawerView& EquipmentView() {
        SceneObject& object = host.CreateObject("Slot");
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<IconLabeledCellDrawerView>();
        view.Icon = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
        view.QuantityText = RefTo(Part<Platform::Ui::Label>(object, "Quantity"));
        view.Background = RefTo(Part<Platform::Ui::Image>(object, "Background"));
        // The view refers to the style behaviour, not to the image, so the border is checked by
        // its ETextType and not by a colour. The behaviour is added to the object that owns the
        // image.
        auto& border = Part<Platform::Ui::Image>(object, "Border");
        view.BorderColor = RefTo(border.Owner().AddBehaviour<Ui::Styles::UiColoredBehaviour>());
        view.HintImage = RefTo(Part<Platform::Ui::Image>(object, "Hint"));
        auto& bar = Part<Platform::Ui::Slider>(object, "Bar");
        view.Bar = RefTo(bar);
        // This reference is to the scene object that owns the image, because the broken state is
        // read from the object being active and not from the image.
        view.BrokenBackground = Part<Platform::Ui::Image>(object, "Broken").Owner().GetRef();
        view.Label = RefTo(Part<Platform::Ui::Label>(object, "Label"));
        return view;
    }
    // Lets the template builder make the parts, unlike EquipmentView. The behaviour is
    // dereferenced unchecked, so the builder has to have added a ClothCellDrawerView to the object
    // itself.
    ClothCellDrawerView& ClothView() {
        SceneObject& object = host.CreateObject("Cloth");
        Ui::InventoryUi::BuildClothCellDrawerView(object);
        return *object.GetBehaviour<ClothCellDrawerView>();
    }
    // Takes the cell from the container's array at the moment of the call. The index must be below
    // the count given to the factory: for a container of 2 cells, 0 or 1.
    Zelk::Storekeeper::CellPtr CellOf(StorekeeperEntity& container, std::size_t index) {
        return (*container.cells().Array)[index];
    }

    Support::Items::EntityContainerWorld world;
    Platform::Engine::SceneHost host;
    Icons icons;
    Upgrades upgrades;
    IndexedDudero dudero;
    // Made by dudero in the constructor body and null before that; it is a plain pointer that the
    // fixture does not delete.
    DuderoEntity* root = nullptr;
};

// Follows one drawer through two states of the same cell. It is filled first, then emptied, and
// the view has to move back without the drawer or its element being made again.
TEST_F(SlotDrawersTest, AnEquipmentSlotBeforeAndAfterItsItem) {
    StorekeeperEntity& slots = *world.factory.Create(2, Ecs::Storekeeper::EContainerType::Spine);
    ItemsEntity& vest = world.Put(slots, 0, "Cloth.Vest", 1);
    // The equipment drawer is given no icon database, so the sprite is attached to the item entity
    // itself before the drawer draws.
    vest.AddIconSprite(icons.Find("Cloth.Vest"));
    IconLabeledCellDrawerView& view = EquipmentView();
    EquipmentCellDrawer drawer{view, world.items, upgrades};
    // The element is made under the root before the drawer has a cell. It therefore carries a name
    // and a type at this point, and the cell's id is checked after Build and Refresh.
    DuderoEntity* element = drawer.BuildHierarchy(dudero, root);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->name().Value, "Root.Temporary");
    EXPECT_EQ(element->uiType().Value, EUiType::Cell);
    drawer.Build(CellOf(slots, 0));
    drawer.Refresh();

    EXPECT_FALSE(view.QuantityText.Get()->Enabled()) << "one piece, not stackable";
    // With an item in the cell the border is orange on a black background. The empty cell turns
    // this round, with a gray border on orange, so both halves are checked in both states.
    EXPECT_EQ(view.BorderColor.Get()->Type, ETextType::Orange);
    EXPECT_EQ(view.Background.Get()->GetColor(), view.Black);
    EXPECT_FALSE(view.Hint()->Enabled());
    EXPECT_TRUE(view.CanUpgrade());
    EXPECT_EQ(element->cellId().Id, CellOf(slots, 0)->Id());

    // Empties the cell without telling the drawer. The Refresh that follows is enough, with no
    // second Build, because the drawer stays on the cell it was built on.
    CellOf(slots, 0)->Reset();
    drawer.Refresh();
    EXPECT_TRUE(view.Hint()->Enabled());
    EXPECT_EQ(view.Background.Get()->GetColor(), view.Orange);
    EXPECT_EQ(view.BorderColor.Get()->Type, ETextType::Gray727272);
    // The element loses its cell id but goes on existing, which the next line confirms by
    // comparing the pointers.
    EXPECT_FALSE(element->hasCellId());
    EXPECT_EQ(drawer.Element(), element) << "one element for the drawer's life";
}

// Sends the same 0.005 to both views. The equipment view answers by switching on its broken
// background, while the clothing view leaves its bar on and shows the tiny value as it is.
TEST_F(SlotDrawersTest, BrokenDurabilityShowsOnTheEquipmentViewOnly) {
    IconLabeledCellDrawerView& equipment = EquipmentView();
    ClothCellDrawerView& cloth = ClothView();
    equipment.SetDurability(0.005f);
    cloth.SetDurability(0.005f);
    EXPECT_TRUE(equipment.BrokenBackground->ActiveSelf());
    EXPECT_TRUE(cloth.Bar.Get()->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(cloth.Bar.Get()->Value(), 0.005f);
}

TEST_F(SlotDrawersTest, AClothingSlotShowsItsSilhouetteUntilFilledAndTintsTheSelectedItem) {
    EXPECT_EQ(ClothCellDrawer::PreviewIconId(2), "PreviewCloth.Legs");
    EXPECT_EQ(ClothCellDrawer::PreviewIconId(8), "");
    StorekeeperEntity& clothes = *world.factory.Create(5, Ecs::Storekeeper::EContainerType::Cloth);
    ClothCellDrawerView& view = ClothView();
    ClothCellDrawer drawer{view, world.items, icons};
    // Cell 4 is the last of the five, and its place in the container picks the silhouette: 4 gives
    // PreviewCloth.Bag, as 2 gives PreviewCloth.Legs above.
    drawer.Build(CellOf(clothes, 4));
    drawer.Refresh();
    Platform::Ui::Image& preview = *view.Preview.Get();
    EXPECT_EQ(preview.GetSprite(), icons.Find("PreviewCloth.Bag"));
    EXPECT_TRUE(preview.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(preview.GetColor().a, 1.0f) << "without tweens the silhouette shows at once";
    EXPECT_FALSE(view.Icon.Get()->Enabled());

    // Filling the cell changes nothing on the view by itself. The sprite and the durability are
    // added before the next Refresh so that one redraw picks up all three.
    ItemsEntity& bag = world.Put(clothes, 4, "Cloth.Bag", 1);
    bag.AddIconSprite(icons.Find("Cloth.Bag"));
    // The bar shows the share that is left: 2 of 4 gives the 0.5 expected below.
    bag.AddDurability(2.0f, 4.0f);
    drawer.Refresh();
    EXPECT_FALSE(preview.Owner().ActiveSelf());
    // The silhouette is switched off and also made transparent, so its alpha is back at 0 for the
    // next time it appears.
    EXPECT_FLOAT_EQ(preview.GetColor().a, 0.0f);
    EXPECT_TRUE(view.Icon.Get()->Enabled());
    // White leaves the sprite's own colours as they are; this is the untinted state that the
    // selection is compared with.
    EXPECT_EQ(view.Icon.Get()->GetColor(), (Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(view.Bar.Get()->Value(), 0.5f);

    // Selection is a flag on the cell, not a call on the drawer, so the yellow tint arrives with
    // the next Refresh.
    CellOf(clothes, 4)->IsSelected(true);
    drawer.Refresh();
    EXPECT_EQ(view.Icon.Get()->GetColor(), view.Yellow);
}

} // namespace

namespace {

// The location result screen's tinted cells: the caller's tint, border and background by selection.
TEST(ColorableCellDrawerViewTest, DrawsWhatItIsToldAndClearsBackToPlain) {
    // There is no drawer here: the view is told the sprite, the selection, the stackability and
    // the quantity directly.
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& object = host.CreateObject("Loot");
    auto& view = object.AddBehaviour<Ui::Inventory::ColorableCellDrawerView>();
    view.Icon = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
    view.QuantityText = RefTo(Part<Platform::Ui::Label>(object, "Quantity"));
    view.Background = RefTo(Part<Platform::Ui::Image>(object, "Background"));
    view.BorderColor =
        RefTo(Part<Platform::Ui::Image>(object, "Border").Owner().AddBehaviour<Ui::Styles::UiColoredBehaviour>());
    view.Bar = RefTo(Part<Platform::Ui::Slider>(object, "Bar"));
    const auto sprite = std::make_shared<Platform::Ui::Sprite>("Cloth", 10.0f, 10.0f);
    // The second row is drawn over the first on the same view. It proves that a plain redraw takes
    // back the orange border, the orange background and the quantity label.
    const struct {
        bool selected;
        bool stackable;
        ETextType border;
        bool orange;
    } rows[] = {{true, true, ETextType::Orange, true}, {false, false, ETextType::Gray727272, false}};
    for (const auto& row : rows) {
        view.Refresh(sprite, row.selected, row.stackable, 4);
        EXPECT_TRUE(view.IsActive());
        EXPECT_TRUE(view.Icon.Get()->Enabled());
        EXPECT_EQ(view.QuantityText.Get()->Enabled(), row.stackable);
        // The text is written in both rows, even where the label is disabled, so 4 is expected
        // whether or not it can be seen.
        EXPECT_EQ(view.QuantityText.Get()->Text(), "4");
        EXPECT_EQ(view.BorderColor.Get()->Type, row.border);
        EXPECT_EQ(view.Background.Get()->GetColor(), row.orange ? view.Orange : view.Black);
    }
    view.SetDurability(0.5f);
    EXPECT_TRUE(view.Bar.Get()->Owner().ActiveSelf());
    // A negative value takes the bar away, where 0.5 has just shown it.
    view.SetDurability(-1.0f);
    EXPECT_FALSE(view.Bar.Get()->Owner().ActiveSelf());
    view.SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    EXPECT_EQ(view.Icon.Get()->GetColor(), (Platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));

    // Draws the selected, stackable state once more so that Clear has something to undo: a sprite,
    // a visible quantity, an orange border and an orange background.
    view.Refresh(sprite, true, true, 2);
    view.Clear();
    EXPECT_FALSE(view.IsActive());
    EXPECT_FALSE(view.Icon.Get()->Enabled());
    EXPECT_EQ(view.Sprite(), nullptr);
    EXPECT_FALSE(view.QuantityText.Get()->Enabled());
    EXPECT_EQ(view.BorderColor.Get()->Type, ETextType::Gray727272);
    EXPECT_EQ(view.Background.Get()->GetColor(), view.Black);
}

} // namespace

} // namespace SlotDrawersTest
