// Inventory cell widgets: the ten reactions to their element's values, and the refresh and clear
// of a cell element after its container changed.

#include "ui/inventory/cells/CellWidgets.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/listeners/ResolverSystems.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/cells/CellTemplates.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CellWidgetsTest {

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using Ui::InventoryUi::CellDrawerWidget;
using Ui::InventoryUi::DuderoCellsDrawerExtensions;
using Ui::Styles::ETextType;

// Knows the ids it was given sprites for.
class Icons final : public Ui::IIconDatabase {
public:
    // The typed lookups forward to the one by name, so all three kinds of id share a single table.
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const Trade::TradeItemId& id) const override { return Find(id.Value()); }
    // An unknown name gives null and is not added to the table. The widget tests use this for the
    // empty id and for "Unknown".
    Ui::IconSprite Find(const std::string& name) const override {
        const auto found = sprites.find(name);
        return found != sprites.end() ? found->second : nullptr;
    }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override { return Has(id.Value()); }
    bool Has(const Trade::TradeItemId& id) const override { return Has(id.Value()); }
    bool Has(const std::string& name) const override { return sprites.contains(name); }

    std::map<std::string, Ui::IconSprite> sprites{
        {"Axe", std::make_shared<Platform::Ui::Sprite>("Axe", 10.0f, 10.0f)},
        {"ActionIcon.Lock", std::make_shared<Platform::Ui::Sprite>("Lock", 10.0f, 10.0f)}};
};

// Prepares the entity indices in the constructor, before the fixture's body creates listener
// systems and elements on this context.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

class CellWidgetsTest : public ::testing::Test {
protected:
    CellWidgetsTest() {
// Expands to one listener system for each kind in the project's list, so a kind added to that list
// is covered here without a change. The operation, watched and trigger arguments are not used.
#define VARNHOLT_ADD_LISTENER_SYSTEM(Kind, Operation, Watched, Trigger)                                                \
    systems.push_back(std::make_unique<Ecs::Duderos::On##Kind##ChangedDuderoSystem>(dudero));
        VARNHOLT_DUDERO_LISTENER_KINDS(VARNHOLT_ADD_LISTENER_SYSTEM)
#undef VARNHOLT_ADD_LISTENER_SYSTEM
        systems.push_back(std::make_unique<Ecs::Duderos::OnIconIdChangedDuderoSystem>(
            Ecs::Duderos::OnIconIdChangedDuderoSystemNeeds{icons}, dudero));
        // The root has to exist first, since the widget's element is built beneath it and takes
        // its name as a prefix, giving "Root.Cell".
        root = DuderoContextExtensions::Create(dudero, "Root", EUiType::Window);
        Platform::Engine::SceneObject& object = host.CreateObject("Cell");
        Ui::InventoryUi::BuildCellDrawerWidget(object);
        widget = object.GetBehaviour<CellDrawerWidget>();
        element = widget->BuildHierarchy(dudero, root);
        // Delivers the values set while building, so each test starts from a widget that already
        // agrees with its element.
        Run();
    }

    // Setting a value on the element does not touch the widget by itself. Tests must call this
    // after their changes and before looking at the widget.
    void Run() {
        // The icon resolver comes last, so a second pass delivers its Icon change.
        for (int pass = 0; pass < 2; ++pass)
            for (const auto& system : systems) system->Execute();
    }
    // Looks at the part's own active flag, not at that of its parents, so a part can count as
    // shown while the whole cell is hidden. The reference must be set, as it is dereferenced
    // unchecked.
    bool Shown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part) const {
        return part.Get()->ActiveSelf();
    }

    Platform::Engine::SceneHost host;
    Icons icons;
    IndexedDudero dudero;
    // Declared after the icons and the context because the systems are built from them. Members
    // are destroyed in reverse order, so the systems go first.
    std::vector<std::unique_ptr<Platform::Ecs::IExecuteSystem>> systems;
    DuderoEntity* root = nullptr;
    CellDrawerWidget* widget = nullptr;
    DuderoEntity* element = nullptr;
};

TEST_F(CellWidgetsTest, BuildsASelectableVisibleInventoryCell) {
    EXPECT_EQ(element->name().Value, "Root.Cell");
    EXPECT_EQ(element->uiType().Value, EUiType::InventoryCell);
    EXPECT_TRUE(element->isSelectable());
    EXPECT_TRUE(element->isVisible());
    EXPECT_EQ(widget->CellId(), Zelk::Storekeeper::CellId::None());
    // The widget reads the id from its element on request, so the new value is visible without a
    // run of the systems.
    element->ReplaceCellId(Zelk::Storekeeper::CellId(12));
    EXPECT_EQ(widget->CellId(), Zelk::Storekeeper::CellId(12));
}

TEST_F(CellWidgetsTest, TheIconItsTintThePlaceholderAndTheRayTarget) {
    // An id without a sprite behaves exactly like an empty one: the icon is off, the placeholder
    // is on and the cell lets rays through. The tint column is the position on the locked
    // gradient, 1 for a blocked cell and 0 otherwise.
    const struct {
        const char* id;
        bool blocked;
        bool shown;
        float tint;
    } rows[] = {{"Axe", false, true, 0.0f},
                {"ActionIcon.Lock", true, true, 1.0f},
                {"", false, false, 0.0f},
                {"Unknown", false, false, 0.0f}};
    for (const auto& row : rows) {
        element->isBlocked(row.blocked);
        element->ReplaceIconId(row.id);
        Run();
        Platform::Ui::Image& icon = *widget->Icon.Get();
        EXPECT_EQ(icon.Enabled(), row.shown) << row.id;
        // Checked apart from the enabled state, so a sprite left over from the previous row shows
        // up even when the image is switched off.
        EXPECT_EQ(icon.GetSprite() != nullptr, row.shown) << row.id;
        EXPECT_EQ(icon.GetColor(), widget->LockedGradient.Evaluate(row.tint)) << row.id;
        // The placeholder is the exact opposite of the icon, so one of the two is visible in every
        // row.
        EXPECT_EQ(Shown(widget->TypeIcon), !row.shown) << row.id;
        EXPECT_EQ(widget->Cell.Get()->RaycastTarget(), row.shown) << row.id;
    }
}

TEST_F(CellWidgetsTest, DurabilityShowsTheBarAndTheBrokenMarks) {
    // The value -1 means no durability and hides the bar. From 0 upwards the bar shows, and the
    // broken marks depend on a small limit instead of on exactly 0: 0.005 still counts as broken,
    // 0.01 no longer does.
    const struct {
        float value;
        bool bar;
        bool broken;
    } rows[] = {
        {-1.0f, false, false}, {0.0f, true, true}, {0.005f, true, true}, {0.01f, true, false}, {0.75f, true, false}};
    for (const auto& row : rows) {
        element->ReplaceFloat(row.value);
        Run();
        EXPECT_EQ(widget->Bar->Owner().ActiveSelf(), row.bar) << row.value;
        EXPECT_EQ(Shown(widget->BrokenBackground), row.broken) << row.value;
        EXPECT_EQ(Shown(widget->BrokenIcon), row.broken) << row.value;
        // A hidden bar has no meaningful value or colour, so these are compared only where the bar
        // is shown.
        if (row.bar) {
            EXPECT_FLOAT_EQ(widget->Bar->Value(), row.value);
            EXPECT_EQ(widget->BarFill.Get()->GetColor(), widget->Gradient.Evaluate(row.value));
        }
    }
}

TEST_F(CellWidgetsTest, SelectionQuantityStackingBrokenCellLevelAndMark) {
    // Six independent values change before a single run, so the test also shows that the reactions
    // do not get in each other's way.
    element->isSelected(true);
    element->ReplaceIndex(7);
    element->ReplaceBoolean(true);
    element->ReplaceFlag(true);
    element->ReplaceLevel(2);
    element->ReplaceMark(true);
    Run();
    EXPECT_EQ(widget->BorderColor->Type, ETextType::Orange);
    // The selection colour is applied even though the broken cell has this background switched
    // off, as checked below. Once the cell is repaired, the background comes back with the right
    // colour.
    EXPECT_EQ(widget->Background.Get()->GetColor(), widget->Orange);
    EXPECT_EQ(widget->QuantityText.Get()->Text(), "7");
    EXPECT_TRUE(widget->QuantityText.Get()->Enabled());
    EXPECT_TRUE(widget->BrokenCellBackground.Get()->Enabled());
    EXPECT_FALSE(widget->Background.Get()->Enabled());
    // Level 2 lights the stars at child indexes 0 and 1, so index 1 is the last active one and
    // index 2 the first that is off.
    auto& stars = widget->Stars->Owner();
    EXPECT_TRUE(stars.Child(1).ActiveSelf());
    EXPECT_FALSE(stars.Child(2).ActiveSelf());
    EXPECT_TRUE(Shown(widget->CanUpgradeIcon));

    element->isSelected(false);
    // The quantity stays at 7 and only the stacking flag goes, so it is this flag that hides the
    // text.
    element->ReplaceBoolean(false);
    element->ReplaceFlag(false);
    element->ReplaceMark(false);
    Run();
    EXPECT_EQ(widget->BorderColor->Type, ETextType::Gray727272);
    EXPECT_EQ(widget->Background.Get()->GetColor(), widget->Black);
    EXPECT_FALSE(widget->QuantityText.Get()->Enabled());
    EXPECT_FALSE(widget->BrokenCellBackground.Get()->Enabled());
    EXPECT_TRUE(widget->Background.Get()->Enabled());
    EXPECT_FALSE(Shown(widget->CanUpgradeIcon));
}

TEST_F(CellWidgetsTest, AnEmptyCellCatchesRaysOnlyWhileInteractable) {
    // Without an icon the cell is no ray target of its own, which leaves the interactable flag as
    // the only thing that can make it one.
    element->ReplaceIconId("");
    Run();
    element->isInteractable(true);
    Run();
    EXPECT_TRUE(widget->Cell.Get()->RaycastTarget());
    element->isInteractable(false);
    Run();
    EXPECT_FALSE(widget->Cell.Get()->RaycastTarget());
    // A cell showing an icon stays a target.
    element->ReplaceIconId("Axe");
    Run();
    element->isInteractable(true);
    Run();
    // Here the flag is taken back while an icon is shown. Resetting the ray target blindly would
    // leave a filled cell that can no longer be pressed.
    element->isInteractable(false);
    Run();
    EXPECT_TRUE(widget->Cell.Get()->RaycastTarget());
}

TEST_F(CellWidgetsTest, HidingTheElementHidesTheObjectAndItsIcon) {
    element->ReplaceIconId("Axe");
    Run();
    element->isVisible(false);
    Run();
    EXPECT_FALSE(widget->Owner().ActiveSelf());
    // The icon image is switched off as well, in addition to the object that contains it.
    EXPECT_FALSE(widget->Icon.Get()->Enabled());
    element->isVisible(true);
    Run();
    EXPECT_TRUE(widget->Owner().ActiveSelf());
}

TEST_F(CellWidgetsTest, ADestroyedWidgetIsNoLongerCalled) {
    widget->Owner().Destroy();
    // Completes the destruction, so the widget pointer must not be used from here on. The element
    // belongs to the context and lives on, and its changes still reach the listener systems.
    host.CollectDestroyed();
    element->ReplaceIndex(3);
    element->isSelected(true);
    Run();
    // There is nothing left to compare. Getting here without a call into the destroyed widget is
    // the result.
    SUCCEED();
}

TEST_F(CellWidgetsTest, AnOfferCellShowsItsQuantityAboveOneInEveryText) {
    Platform::Engine::SceneObject& object = host.CreateObject("Offer");
    // This offer cell is assembled by hand, so the test itself adds the transform and fills in the
    // references that the cell builder supplies for the other tests.
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& offer = object.AddBehaviour<Ui::InventoryUi::OfferCellDrawerWidget>();
    // Two labels show the same number, so the checks go through the whole list and not just its
    // first entry.
    for (const char* name : {"Count", "Shadow"})
        offer.QuantityList.push_back(object.CreateChild(name)
                                         .AddBehaviour<Platform::Ui::Label>()
                                         .Owner()
                                         .GetBehaviourRef<Platform::Ui::Label>());
    Platform::Engine::SceneObject& item = object.CreateChild("Item");
    Platform::Engine::SceneObject& count = object.CreateChild("CountBox");
    offer.ItemContainer = item.GetRef();
    offer.CountContainer = count.GetRef();
    // Called after the labels and containers are assigned, so the widget has its parts before the
    // first values are delivered.
    DuderoEntity* built = offer.BuildHierarchy(dudero, root);
    EXPECT_EQ(built->uiType().Value, EUiType::Hint);
    EXPECT_DOUBLE_EQ(built->timestamp().Value, 0.0);
    EXPECT_TRUE(built->hasTouchEvents());

    // A quantity of 1 stays hidden although the stacking flag is set. Only the step to 2 turns the
    // labels on.
    built->ReplaceIndex(1);
    built->ReplaceBoolean(true);
    Run();
    for (const auto& text : offer.QuantityList) EXPECT_FALSE(text.Get()->Enabled());
    EXPECT_TRUE(item.ActiveSelf());
    EXPECT_FALSE(count.ActiveSelf());
    built->ReplaceIndex(2);
    Run();
    for (const auto& text : offer.QuantityList) {
        EXPECT_TRUE(text.Get()->Enabled());
        EXPECT_EQ(text.Get()->Text(), "2");
    }
}

// ---- Refresh and clear

TEST_F(CellWidgetsTest, RefreshKeepsSelectionBrokenMarkAndClickTimeClearZeroesTheTime) {
    ItemsContext items;
    ItemsEntity& axe = *items.CreateEntity();
    axe.AddIconId("Axe");
    axe.AddQuantity(3);
    axe.isStackable(true);
    axe.AddLevel(2);
    // Durability is drawn as a share of the maximum: 1 of 4 gives the 0.25 expected below.
    axe.AddDurability(1.0f, 4.0f);
    element->isSelected(true);
    element->ReplaceFlag(true);
    // A time other than 0 is needed to tell the two operations apart: the refresh must leave 12.5
    // alone and the clear must reset it.
    element->ReplaceTimestamp(12.5);

    DuderoCellsDrawerExtensions::Refresh(*element, axe);
    EXPECT_EQ(element->iconId().Value, "Axe");
    EXPECT_EQ(element->index().Value, 3);
    EXPECT_TRUE(element->boolean().Value);
    EXPECT_FLOAT_EQ(element->float_().Value, 0.25f);
    EXPECT_EQ(element->level().Value, 2);
    EXPECT_TRUE(element->isSelected());
    // The broken mark belongs to the cell and not to the item, so drawing an item leaves it as it
    // was.
    EXPECT_TRUE(element->flag().Value);
    EXPECT_DOUBLE_EQ(element->timestamp().Value, 12.5) << "a refresh keeps the last click";

    const struct {
        bool blocked;
        const char* icon;
    } rows[] = {{true, "ActionIcon.Lock"}, {false, ""}};
    for (const auto& row : rows) {
        element->isBlocked(row.blocked);
        // The previous row has already reset the time, so it is set again to give this row
        // something to clear.
        element->ReplaceTimestamp(12.5);
        // Null stands for an element without a cell. The lock icon still appears in the blocked
        // row because it depends on the element's own flag.
        DuderoCellsDrawerExtensions::Clear(*element, nullptr);
        EXPECT_EQ(element->iconId().Value, row.icon);
        EXPECT_EQ(element->index().Value, 0);
        EXPECT_FALSE(element->boolean().Value);
        EXPECT_FLOAT_EQ(element->float_().Value, -1.0f);
        EXPECT_EQ(element->level().Value, 0);
        EXPECT_FALSE(element->flag().Value) << "no cell, not broken";
        EXPECT_DOUBLE_EQ(element->timestamp().Value, 0.0);
    }
    axe.Destroy();
}

} // namespace

} // namespace CellWidgetsTest
