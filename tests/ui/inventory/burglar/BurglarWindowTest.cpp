// The burglar window's model (the case cells and the selection) and its three widgets.

#include "BurglarFixture.h"

#include "support/engine/HeadlessEngine.h"
#include "ui/inventory/burglar/BurglarPresenter.h"
#include "ui/inventory/burglar/BurglarWidgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace BurglarTests {
namespace {

using Platform::Engine::SceneObject;
using Ui::Inventory::BurglarLootboxButtonBehaviour;
using Ui::Inventory::BurglarModel;
using Ui::Inventory::BurglarPanelBehaviour;
using Ui::Inventory::BurglarPresenter;

// Asks the owning object for the reference, because the widgets' fields hold references to
// behaviours and not plain pointers.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// Stands in for the real state machine and keeps each selected slot in order, repeats included, so
// a test can check both which crates were passed on and how often.
class RecordingFsm final : public Ui::Inventory::IBurglarFsm {
public:
    void Select(LootboxEntity* slot) override { selected.push_back(slot); }
    void Execute() override { ++executed; }
    std::vector<LootboxEntity*> selected;
    int executed = 0;
};

struct Window : BurglarFixture {
    // Runs after the base fixture's constructor, so the panel element and the four slots already
    // exist when the cells are hung under the panel and the slots are handed over.
    Window() {
        DuderoEntity& panel = Element("");
        // The number in "CaseCell.0" to "CaseCell.3" pairs a cell with the slot of the same index.
        for (int i = 0; i < 4; ++i)
            cells.push_back(Ecs::Duderos::DuderoContextExtensions::Create(
                dudero, panel, "CaseCell." + std::to_string(i), Ecs::Duderos::EUiType::LootboxButton));
        using Dudero::Delegate;
        // The two subscriptions form a chain: a new index leads to the crate at that position
        // becoming the selected lootbox, and that change marks the slot and the cell and reaches
        // the state machine. A test therefore only has to set the index.
        presenter.SelectedLootbox.Subscribe(
            Delegate<void(LootboxEntity* const&)>::Bind<&BurglarModel::OnSelectedLootboxChanged>(windowModel), false);
        presenter.SelectedIndex.Subscribe(
            Delegate<void(const std::int32_t&)>::Bind<&BurglarModel::OnSelectedIndexChanged>(windowModel), false);
        // The slots have to be in place before a test sets an index, since the index is looked up
        // among them.
        presenter.Lootboxes.Value(slots);
    }
    // One entry per cell in cell order, so a comparison also catches a second cell left selected.
    std::vector<bool> SelectedCells() const {
        std::vector<bool> selected;
        for (DuderoEntity* cell : cells) selected.push_back(cell->isSelected());
        return selected;
    }
    std::vector<bool> SelectedSlots() const {
        std::vector<bool> selected;
        for (LootboxEntity* slot : slots) selected.push_back(slot->isSelected());
        return selected;
    }

    RecordingFsm fsm;
    BurglarPresenter presenter;
    BurglarModel windowModel{Ui::Inventory::BurglarModelNeeds{dudero, style, presenter, fsm}};
    std::vector<DuderoEntity*> cells;
};

TEST_F(Window, TappingCellTwoSelectsTheThirdCrateOnlyAndTheStateMachineFollows) {
    presenter.SelectedIndex.Value(0);
    // Moving from 0 to 2 must also clear the first slot and cell; hence the whole rows are
    // compared and not just the third entry.
    presenter.SelectedIndex.Value(2);
    EXPECT_EQ(SelectedSlots(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(SelectedCells(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(fsm.selected, (std::vector<LootboxEntity*>{slots[0], slots[2]}));
    // Fire notifies again without a change of value. The crate must stay the same and not be
    // toggled off.
    presenter.SelectedIndex.Fire();
    EXPECT_EQ(fsm.selected.back(), slots[2]) << "firing the index again, as a reopening does, keeps the crate";
    // The slots take the positions 0 to 3, so 7 finds none, and the earlier crate stays selected.
    presenter.SelectedIndex.Value(7);
    EXPECT_EQ(presenter.SelectedLootbox.Value(), slots[2]) << "a position past the slots changes nothing";
}

TEST_F(Window, EachCellShowsItsCratesGradeStateAndId) {
    LootboxEntity& crate = Crate(1, ELootCrateState::InProgress, EGrade::Rare);
    crate.AddLootCrateId(Ecs::Lootbox::LootCrateId(std::string("Crate.Rare.Long")));
    crate.AddId(InstanceId(42));
    // Text left over in the cell of a slot without a crate id; the redraw has to remove the
    // component, not merely skip the cell.
    cells[0]->AddString("stale");
    // Selecting one index redraws the other cells as well, which is why cells 0 and 2 can be
    // checked below.
    presenter.SelectedIndex.Value(1);
    DuderoEntity& cell = *cells[1];
    EXPECT_EQ(cell.string().Value, "Crate.Rare.Long");
    EXPECT_EQ(cell.reference().Id, InstanceId(42));
    EXPECT_EQ(cell.iconId().Value, "Crate.Rare");
    EXPECT_EQ(cell.localizationKey().Value, "Ui.Burglar.State.InProgress");
    // InProgress is state 2, whose look has red 0.2, while the grades' colours have red 1, so the
    // two cannot be confused.
    EXPECT_EQ(cell.color().Value, style.GetLootCrateState(ELootCrateState::InProgress).Color)
        << "the state's colour, not the grade's";
    // The flag carries the look's clock icon, set for InProgress, and the boolean its complete
    // icon, set for ReadyToOpen.
    EXPECT_TRUE(cell.flag().Value);
    EXPECT_FALSE(cell.boolean().Value);
    EXPECT_FALSE(cells[0]->hasString()) << "a slot without a crate has no crate id";
    // Slot 2 was never filled: its grade is None, which has an image of its own in the style.
    EXPECT_TRUE(cells[2]->iconId().Value == "Crate.None");
}

TEST_F(Window, AStateWithoutALookStopsTheRedraw) {
    // Removes the last look, the one of Opened. The exception comes out through the index setter,
    // because the subscribers run inside that call.
    style.LootCrateStates.pop_back();
    Crate(3, ELootCrateState::Opened);
    EXPECT_THROW(presenter.SelectedIndex.Value(3), std::exception);
}

// Widgets ---------------------------------------------------------------------------------------

struct Widgets : ::testing::Test {
    Support::Engine::HeadlessEngine engine;
    DuderoContext dudero;
    DuderoEntity& element = *dudero.CreateEntity();
    Platform::Ui::SpriteRef sprite = std::make_shared<Platform::Ui::Sprite>("Crate", 10.0f, 10.0f);

    template <typename T>
    T& On(SceneObject& parent, const std::string& name) {
        // Gives each behaviour a child object of its own, so that switching one graphic on or off
        // leaves the others alone.
        return parent.CreateChild(name).AddBehaviour<T>();
    }
    void Icon(Platform::Ui::SpriteRef icon) {
        // Removing first lets a test set the icon repeatedly. A null sprite is still added as a
        // component, so the handler finds an icon whose sprite is empty.
        if (element.hasIcon()) element.RemoveIcon();
        element.AddIcon(icon);
    }
};

struct CaseCell : Widgets {
    CaseCell() {
        cell._cellStatus = RefTo(On<Platform::Ui::Label>(object, "Status"));
        cell._timerIcon = RefTo(On<Platform::Ui::Image>(object, "Timer"));
        Platform::Ui::Image& icon = On<Platform::Ui::Image>(object, "Icon");
        cell._icon = RefTo(icon);
        // The transform goes on the same object as the icon image, so resizing it resizes that
        // picture.
        cell._iconTransform = RefTo(icon.Owner().AddBehaviour<Platform::Ui::RectTransform>());
        cell._auraIcon = RefTo(On<Platform::Ui::RectTransform>(object, "Aura"));
        cell._selectedImage = RefTo(On<Platform::Ui::Image>(object, "Selection"));
        cell._emptyImage = RefTo(On<Platform::Ui::Image>(object, "Empty"));
        cell._selectedColor = {1.0f, 1.0f, 0.0f, 1.0f};
        cell._unselectedColor = {0.5f, 0.5f, 0.5f, 1.0f};
        cell._selectedSize = 150;
        cell._unselectedSize = 120;
        // The state colour must be on the element before the selection handler runs, as an
        // unselected cell takes its colours from there.
        element.AddColor(stateColor);
    }
    SceneObject& object = engine.host.CreateObject("CaseCell");
    BurglarLootboxButtonBehaviour& cell = object.AddBehaviour<BurglarLootboxButtonBehaviour>(engine.loop);
    Platform::Color stateColor{0.2f, 0.8f, 0.2f, 1.0f};
};

// Selecting overrides the state colour on the text with black and uses the cell's own colours and
// sizes for the frame and icon. Deselecting has to restore the state colour from the element, on
// the text, the empty graphic and the timer, and return the size from 150 to 120.
TEST_F(CaseCell, ASelectedCellTurnsToTheSelectedColourAndSizeWithBlackText) {
    element.isSelected(true);
    cell.OnSelectedChanged(element);
    EXPECT_EQ(cell._cellStatus.Get()->GetColor(), (Platform::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(cell._selectedImage.Get()->GetColor(), cell._selectedColor);
    EXPECT_EQ(cell._iconTransform.Get()->SizeDelta().x, 150.0f);
    EXPECT_EQ(cell._iconTransform.Get()->SizeDelta().y, 150.0f);
    element.isSelected(false);
    cell.OnSelectedChanged(element);
    EXPECT_EQ(cell._cellStatus.Get()->GetColor(), stateColor);
    EXPECT_EQ(cell._emptyImage.Get()->GetColor(), stateColor);
    EXPECT_EQ(cell._timerIcon.Get()->GetColor(), stateColor);
    EXPECT_EQ(cell._selectedImage.Get()->GetColor(), cell._unselectedColor);
    EXPECT_EQ(cell._iconTransform.Get()->SizeDelta().x, 120.0f);
}

TEST_F(CaseCell, ACellWithoutASpriteShowsTheEmptyGraphic) {
    // The two graphics exclude each other: with no sprite the empty one is active, and a sprite
    // swaps them.
    Icon(nullptr);
    cell.OnIconChanged(element);
    EXPECT_TRUE(cell._emptyImage.Get()->Owner().ActiveSelf());
    EXPECT_FALSE(cell._icon.Get()->Owner().ActiveSelf());
    Icon(sprite);
    cell.OnIconChanged(element);
    EXPECT_FALSE(cell._emptyImage.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(cell._icon.Get()->Owner().ActiveSelf());
    EXPECT_EQ(cell._icon.Get()->GetSprite(), sprite);
}

TEST_F(CaseCell, ARunningCrateShowsTheClockAndACompletedOneATurningGlow) {
    element.AddFlag(true);
    cell.OnFlagChanged(element);
    EXPECT_TRUE(cell._timerIcon.Get()->Owner().ActiveSelf());
    element.AddBoolean(false);
    cell.OnBooleanChanged(element);
    // Stepping while the glow is hidden must not turn it, otherwise it would appear at an angle
    // later.
    cell.Step();
    SceneObject& glow = cell._auraIcon.Get()->Owner();
    EXPECT_FALSE(glow.ActiveSelf());
    EXPECT_EQ(glow.LocalRotation(), Platform::Quaternion::Identity()) << "a hidden glow stands still";
    element.ReplaceBoolean(true);
    cell.OnBooleanChanged(element);
    // Two steps make two degrees about the z axis, so one step turns by one. The quaternion holds
    // the half angle: z is sin(1°), about 0.01745, and w is cos(1°), about 0.99985. The small
    // tolerance allows for the rounding of joining two turns.
    cell.Step();
    cell.Step();
    const Platform::Quaternion turned = glow.LocalRotation();
    const Platform::Quaternion twoDegrees = Platform::Quaternion::AngleAxis(2.0f, {0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(turned.z, twoDegrees.z, 1e-6f);
    EXPECT_NEAR(turned.w, twoDegrees.w, 1e-6f);
}

struct CrateArea : Widgets {
    CrateArea() {
        area._caseNameLabel = RefTo(On<Platform::Ui::Label>(object, "Name"));
        area._icon = RefTo(On<Platform::Ui::Image>(object, "Icon"));
        area._background = RefTo(On<Platform::Ui::Image>(object, "Background"));
        area._crate = object.CreateChild("Crate").GetRef();
        area._empty = object.CreateChild("Empty").GetRef();
        // Rare is listed twice, the second time without a sprite, so a search that took the last
        // match would lose the background.
        area._backgrounds = {{"Common", common}, {"Rare", rare}, {"Rare", nullptr}};
    }
    void Grade(const std::string& grade) {
        // The first call adds the component and later ones replace it; the handler then reads the
        // grade's name from the element.
        if (element.hasString())
            element.ReplaceString(grade);
        else
            element.AddString(grade);
        area.OnStringChanged(element);
    }
    SceneObject& object = engine.host.CreateObject("Container");
    BurglarPanelBehaviour& area = object.AddBehaviour<BurglarPanelBehaviour>();
    Platform::Ui::SpriteRef common = std::make_shared<Platform::Ui::Sprite>("Common", 1.0f, 1.0f);
    Platform::Ui::SpriteRef rare = std::make_shared<Platform::Ui::Sprite>("Rare", 1.0f, 1.0f);
};

TEST_F(CrateArea, AnEmptySlotShowsTheEmptyLookAndAGradeItsFirstBackground) {
    Grade("None");
    EXPECT_FALSE(area._crate.Get()->ActiveSelf());
    EXPECT_TRUE(area._empty.Get()->ActiveSelf());
    EXPECT_FALSE(area._background.Get()->Owner().ActiveSelf()) << "no background is of the empty grade";
    // Goes from the empty look to a crate, so it also proves that the objects hidden before are
    // switched on again.
    Grade("Rare");
    EXPECT_TRUE(area._crate.Get()->ActiveSelf());
    EXPECT_FALSE(area._empty.Get()->ActiveSelf());
    EXPECT_TRUE(area._background.Get()->Owner().ActiveSelf());
    EXPECT_EQ(area._background.Get()->GetSprite(), rare);
}

TEST_F(CrateArea, TheCaptionTakesTheColourAndTextAndTheIconItsSprite) {
    // One colour serves both the caption and the background behind it.
    element.AddColor({0.3f, 0.2f, 0.1f, 1.0f});
    area.OnColorChanged(element);
    EXPECT_EQ(area._caseNameLabel.Get()->GetColor(), (Platform::Color{0.3f, 0.2f, 0.1f, 1.0f}));
    EXPECT_EQ(area._background.Get()->GetColor(), (Platform::Color{0.3f, 0.2f, 0.1f, 1.0f}));
    element.AddLocalizationValue("Rare crate");
    area.OnLocalizationValueChanged(element);
    EXPECT_EQ(area._caseNameLabel.Get()->Text(), "Rare crate");
    // Without a sprite only the icon's object goes inactive; the switch between crate and empty
    // look follows the grade's name, not the icon.
    Icon(nullptr);
    area.OnIconChanged(element);
    EXPECT_FALSE(area._icon.Get()->Owner().ActiveSelf());
}

} // namespace
} // namespace BurglarTests
