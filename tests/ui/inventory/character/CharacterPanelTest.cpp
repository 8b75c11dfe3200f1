// The character panel: its figures, its cell drawers and the systems that build and redraw them,
// its bonus-set rows and its ammunition box.

#include "CharacterPanelFixture.h"

#include "character/CharacterDatabase.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "platform/core/Exception.h"
#include "platform/ui/Label.h"
#include "ui/hud/shared/ViewRecords.h"
#include "ui/inventory/cells/CellDrawers.h"
#include "ui/inventory/cells/SlotDrawers.h"
#include "ui/inventory/character/CharacterFigures.h"
#include "ui/inventory/character/CharacterPanelPresenter.h"
#include "ui/inventory/character/CharacterPanelSystems.h"
#include "ui/inventory/character/CharacterPanelTemplates.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using CharacterPanelTests::CharacterPanelWorld;
using Ecs::Storekeeper::EContainerType;
using Ui::Organizers::CellDrawerMap;
using Ui::Organizers::CharacterPanel;
using Ui::Organizers::CharacterPanelPresenter;
namespace Figures = Ui::Organizers::CharacterFigures;

// A reference to nothing counts as hidden. The check looks at the object's own switch and not at
// its parents'.
bool Shown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object) {
    return object.Get() != nullptr && object.Get()->ActiveSelf();
}

// Gives a marker text for a missing label, so a comparison fails with a readable message where a
// dereference would crash.
std::string TextOf(const Platform::Engine::Ref<Platform::Ui::Label>& label) {
    return label.Get() != nullptr ? label.Get()->Text() : std::string("<no label>");
}

// ---- Figures

struct SheetCase {
    const char* name;
    float attack, attackMultiplier, meleeMultiplier, rangeMultiplier, health, defense;
    float levelAttack;
    // No value means no weapon, which is not the same as a weapon with 0 attack. In the last case
    // a ranged weapon of 0 still gives (5 + 0) x -1.5 = -7.5, shown as -7, while no ranged weapon
    // at all shows 0.
    std::optional<std::int32_t> melee, ranged;
    std::int32_t expectedMelee, expectedRanged, expectedPower, expectedDefense;
};

// The attacks add the weapon to the level's attack, multiply by the sum of the general and the
// weapon multiplier, and cut toward zero. Without a melee weapon the first sheet gives 5 x 1.5 =
// 7.5, shown as 7. Power and defense round up instead, so 35.33 becomes 36.
TEST(CharacterFigures, SheetsGiveTheFourCombatFigures) {
    const SheetCase cases[] = {
        // (5 + 10) x (1 + 0.5) = 22.5; (5 + 20) x (1 + 0.25) = 31.25; (4 + 100 + 2) / 3 = 35.33.
        {"both weapons", 4, 1, 0.5f, 0.25f, 100, 2, 5, 10, 20, 22, 31, 36, 2},
        {"no melee weapon: the level attack alone", 4, 1, 0.5f, 0.25f, 100, 2, 5, std::nullopt, 20, 7, 31, 36, 2},
        {"no ranged weapon shows 0", 4, 1, 0.5f, 0.25f, 100, 2, 5, 10, std::nullopt, 22, 0, 36, 2},
        // (3 x 2 + 10 + 0.1) / 3 = 5.37 up to 6; 0.1 up to 1.
        {"power and defense round up", 3, 2, 0, 0, 10, 0.1f, 1, std::nullopt, std::nullopt, 2, 0, 6, 1},
        // -1.5 x 5 = -7.5 cuts to -7; (0 - 4.5 - 1.5) / 3 = -2 exactly; -1.5 up to -1.
        {"negative values cut toward zero", 0, -1, -0.5f, -0.5f, -4.5f, -1.5f, 5, std::nullopt, 0, -7, -7, -2, -1},
    };
    // The level's attack is passed apart from the sheet. The sheet's own Attack counts in Power
    // alone, so 4 there and 5 for the level can stand side by side in one case.
    for (const SheetCase& c : cases) {
        Ecs::Umpire::Character ch;
        ch.Attack = c.attack;
        ch.AttackMultiplier = c.attackMultiplier;
        ch.AttackMeleeMultiplier = c.meleeMultiplier;
        ch.AttackRangeMultiplier = c.rangeMultiplier;
        ch.HealthMaximum = c.health;
        ch.Defense = c.defense;
        EXPECT_EQ(Figures::MeleeAttack(ch, c.levelAttack, c.melee), c.expectedMelee) << c.name;
        EXPECT_EQ(Figures::RangedAttack(ch, c.levelAttack, c.ranged), c.expectedRanged) << c.name;
        EXPECT_EQ(Figures::Power(ch), c.expectedPower) << c.name;
        EXPECT_EQ(Figures::Defense(ch), c.expectedDefense) << c.name;
    }
}

// LevelIndex is given the level and not the table, so the upper bound for level 9 has to come from
// the lookup. The cases also cover a negative level, which reads the first row just as 0 and 1 do.
TEST(CharacterFigures, LevelsZeroAndOneReadTheFirstRowAndPastTheTableTheLast) {
    const auto characters = Ecs::Umpire::CharacterDatabase::Parse(
        R"({"Characters": [{"Id": "Player", "Character": [
            {"Level": 1, "HealthMaximum": 100, "Attack": 3},
            {"Level": 2, "HealthMaximum": 120, "Attack": 7}]}]})",
        "characters.json");
    const struct {
        std::int32_t level;
        float attack;
    } cases[] = {{0, 3}, {1, 3}, {2, 7}, {9, 7}, {-4, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(characters->GetCharacterSafe(CharacterPanel::PlayerRow, Figures::LevelIndex(c.level))->Attack,
                  c.attack)
            << "level " << c.level;
    }
}

// The figure is 100 plus the modifier, rounded to the nearest whole number with halves going to
// the even one. So 102.5 shows 102 but 103.5 shows 104, and 99.5 goes up to 100 while 98.5 goes
// down to 98.
TEST(CharacterFigures, StealthRoundsHalvesToEven) {
    const struct {
        float modifier;
        std::int32_t shown;
    } cases[] = {{2.5f, 102}, {3.5f, 104}, {0.49f, 100}, {0.51f, 101}, {-0.5f, 100}, {-1.5f, 98}, {-100.5f, 0}};
    for (const auto& c : cases) {
        Ecs::Umpire::BuffedCharacter buffed;
        // Starts from an operation of 0 and sets the added part alone, so the case's modifier is
        // all that the figure depends on.
        buffed.EnemyDetectionTimeMultiplier = Ecs::Umpire::Operation(0);
        buffed.EnemyDetectionTimeMultiplier.Add = c.modifier;
        EXPECT_EQ(Figures::Stealth(buffed), c.shown) << c.modifier;
    }
}

// Casting a float that is out of range or not a number to an integer is undefined in C++, so these
// inputs need results of their own. Too large gives the int32 maximum, too small the minimum, and
// not a number gives 0. Ceiling keeps to the same upper limit for infinity.
TEST(CharacterFigures, TruncationSaturatesAndReadsNotANumberAsZero) {
    EXPECT_EQ(Figures::Truncate(-2.9f), -2);
    EXPECT_EQ(Figures::Truncate(1e20f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Figures::Truncate(-1e20f), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Figures::Truncate(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Figures::Ceiling(std::numeric_limits<float>::infinity()), std::numeric_limits<std::int32_t>::max());
}

TEST(CharacterFigures, ACharacteristicRowCutsItsValueTowardZero) {
    CharacterPanelWorld w;
    // The row comes from the panel that the world's constructor has built, so this also relies on
    // the template having wired the characteristic references.
    Ui::Organizers::PlayerCharacteristicBehaviour& row = *w.view->CharacteristicPanel.Get()->BaseArmor.Get();
    // Tells cutting apart from rounding down: -3.8 shows -3, where a floor would give -4. Likewise
    // 12.99 stays at 12. SetText puts its text on the label unchanged.
    row.SetValue(-3.8f);
    EXPECT_EQ(TextOf(row._value), "-3");
    row.SetValue(12.99f);
    EXPECT_EQ(TextOf(row._value), "12");
    row.SetText("85%");
    EXPECT_EQ(TextOf(row._value), "85%");
}

// ---- Cells

class NoUpgrades final : public Ui::UpgradeItems::IUpgradeItemHelper {
public:
    ItemsEntity* Upgrade(const ::Blueprints::BlueprintEntry&, ItemsEntity&) override { return nullptr; }
    ::Blueprints::ECanProduce CanUpgrade(const ::Blueprints::BlueprintEntry&) override { return {}; }
    bool CanUpgrade(const ItemsEntity&) override { return false; }
    void SetCanUpgrade() override {}
    bool CellAccepts(const ItemsEntity&, const Zelk::Storekeeper::ItemId&) const override { return true; }
};

// Walks the factory's whole map, so the order of the lists, the order inside each list and the
// names are checked together, and an extra or missing cell fails too.
TEST(CharacterPanelCells, TheFactoryLaysOutEightCellsOnceAndNamesThem) {
    CharacterPanelWorld w;
    NoUpgrades upgrades;
    Ui::Organizers::CharacterPanelCellDrawerFactory factory{{w.world.items, upgrades}};
    // A reference to the factory's own map, not a copy, which is why it can be seen to empty after
    // Dispose.
    const CellDrawerMap& cells = factory.Create(*w.view);
    std::vector<std::string> names;
    std::vector<const Ui::InventoryUi::ACellDrawerView*> views;
    for (const auto& list : cells)
        for (std::size_t i = 0; i < list.Drawers.size(); ++i) {
            // The index starts again at 0 for each list, so the four clothing cells are numbered
            // 00 to 03 and the single cells are 00.
            names.push_back(CharacterPanel::CellElementName("Root.Inventory.CharacterPanel", list.Type, i));
            views.push_back(list.Drawers[i]->View());
        }
    const std::string p = "Root.Inventory.CharacterPanel.";
    EXPECT_EQ(names,
              (std::vector<std::string>{p + "MeleeWeapon_00", p + "RangedWeapon_00", p + "Spine_00", p + "Belt_00",
                                        p + "Cloth_00", p + "Cloth_01", p + "Cloth_02", p + "Cloth_03"}));
    // Views are compared by address. Each drawer has to sit on the very view the template made for
    // that slot and not on a look-alike.
    const std::vector<const Ui::InventoryUi::ACellDrawerView*> expected{
        w.view->Melee.Get(), w.view->Ranged.Get(), w.view->Backpack.Get(), w.view->Belt.Get(),
        w.view->Head.Get(),  w.view->Body.Get(),   w.view->Legs.Get(),     w.view->Boots.Get()};
    EXPECT_EQ(views, expected) << "cloth cells in the order head, body, legs, boots";

    // Keeps the address of the first clothing drawer to prove that a second Create returns the
    // same one. Dispose further down empties the map, so the pointer is not used after it.
    const auto* first = cells.Find(EContainerType::Cloth)->Drawers.front().get();
    EXPECT_EQ(factory.Create(*w.view).Find(EContainerType::Cloth)->Drawers.front().get(), first)
        << "a second show takes the same drawers";
    factory.Dispose();
    EXPECT_TRUE(cells.empty());
    EXPECT_NE(factory.Create(*w.view).Find(EContainerType::Cloth), nullptr) << "after disposal it builds anew";
}

// A drawer that logs its redraws and the cells it is built on.
class LoggingDrawer final : public Ui::InventoryUi::ACellDrawer {
public:
    // Keeps a reference to the log, so the log has to be there whenever the drawer is built on a
    // cell or refreshed.
    LoggingDrawer(Ui::InventoryUi::ACellDrawerView& view, std::vector<std::string>& log, std::string name)
        : ACellDrawer(view), _log(log), _name(std::move(name)) {}
    // Logs the bare name and draws nothing, so a redraw can be told from a build, which logs the
    // name with a prefix.
    void Refresh() override { _log.push_back(_name); }
    void Build(Zelk::Storekeeper::CellPtr cell) override {
        _log.push_back("build " + _name);
        // The base still receives the cell, so Cell can be asked afterwards which one the drawer
        // stands on.
        ACellDrawer::Build(std::move(cell));
    }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// A panel layout made of logging drawers, with the same container types and counts as the real one
// but without the factory. Tests read the order of builds and redraws from the log.
struct CellsWorld {
    CellsWorld() {
        // Makes one object, view and drawer for each name and adds them to the layout as one list.
        // The name serves as both the object's name and the entry in the log.
        auto drawers = [this](EContainerType type, std::initializer_list<const char*> names) {
            std::vector<std::shared_ptr<Ui::InventoryUi::ACellDrawer>> made;
            for (const char* name : names) {
                auto& object = w.engine.host.CreateObject(name);
                auto& view = object.AddBehaviour<Ui::InventoryUi::CellDrawerView>();
                made.push_back(std::make_shared<LoggingDrawer>(view, log, name));
            }
            layout.Add(type, std::move(made));
        };
        drawers(EContainerType::MeleeWeapon, {"Melee"});
        drawers(EContainerType::RangedWeapon, {"Ranged"});
        drawers(EContainerType::Spine, {"Backpack"});
        drawers(EContainerType::Belt, {"Belt"});
        // The place in this list is the index of the cell that the drawer is built on, so Boots
        // belongs to cell 3.
        drawers(EContainerType::Cloth, {"Head", "Body", "Legs", "Boots"});
    }
    // Marks the container as the player's. A container taken from the factory directly lacks the
    // mark and stands for somebody else's.
    StorekeeperEntity& Owned(EContainerType type, std::int32_t cells) {
        StorekeeperEntity& container = *w.world.factory.Create(cells, type);
        container.isPlayerProperty(true);
        return container;
    }
    // Stands for one frame: raise the flag, let the system run, lower the flag again. Lowering it
    // lets a later call on the same container raise it as a new change.
    void Change(StorekeeperEntity& container) {
        container.isChanged(true);
        redraw.Execute();
        container.isChanged(false);
    }

    CharacterPanelWorld w;
    CharacterPanelPresenter presenter;
    CellDrawerMap layout;
    std::vector<std::string> log;
    // Declared last because it takes the presenter and the storekeeper context above. It exists
    // before a test creates containers, so their changes come after it.
    Ui::Organizers::CharacterCellDrawerPanelSystem redraw{{presenter}, w.world.storekeeper};
};

TEST(CharacterPanelCells, AClothChangeRedrawsTheBackpackCellFirstAndABeltChangeOnlyTheBelt) {
    CellsWorld c;
    c.presenter.Cells.Value(c.layout);
    // Both conditions are met here, with drawers assigned and the panel active; the next test
    // leaves the second one out to see nothing redrawn.
    c.presenter.IsActive->Value(true);
    StorekeeperEntity& cloth = c.Owned(EContainerType::Cloth, 4);
    StorekeeperEntity& belt = c.Owned(EContainerType::Belt, 1);
    c.Change(cloth);
    // The backpack is drawn before the clothes although no backpack container exists in this test,
    // so the redraw goes by the layout's drawers and not by containers.
    EXPECT_EQ(c.log, (std::vector<std::string>{"Backpack", "Head", "Body", "Legs", "Boots"}));
    c.log.clear();
    c.Change(belt);
    EXPECT_EQ(c.log, (std::vector<std::string>{"Belt"}));
}

TEST(CharacterPanelCells, AClosedPanelRedrawsNothingAndOtherContainersAreLeftAlone) {
    CellsWorld c;
    c.presenter.Cells.Value(c.layout);
    StorekeeperEntity& cloth = c.Owned(EContainerType::Cloth, 4);
    c.Change(cloth);
    EXPECT_TRUE(c.log.empty()) << "the panel is hidden";
    // The clothing change made while the panel was hidden is not caught up on: the log stays empty
    // through the runs that follow.
    c.presenter.IsActive->Value(true);
    StorekeeperEntity& pockets = c.Owned(EContainerType::Pockets, 3);
    c.Change(pockets);
    // A belt by type, made without the player's mark, so it checks the ownership test and not the
    // type.
    StorekeeperEntity& chest = *c.w.world.factory.Create(1, EContainerType::Belt);
    c.Change(chest);
    EXPECT_TRUE(c.log.empty()) << "no drawers for pockets; a belt that is not the player's";
}

TEST(CharacterPanelCells, TheDrawersAreBuiltOnceOnThePlayersContainers) {
    CellsWorld c;
    StorekeeperEntity& cloth = c.Owned(EContainerType::Cloth, 4);
    // Four clothing cells and one melee cell make the five builds expected below. The ranged
    // container is not the player's and adds none.
    c.Owned(EContainerType::MeleeWeapon, 1);
    c.w.world.factory.Create(1, EContainerType::RangedWeapon); // not the player's
    Ui::Organizers::CharacterPanelDrawerBuildSystem build{{c.w.world.storekeeper, c.presenter}, c.w.game};
    // The build needs both a player entity and the drawers. This run has the player but no
    // drawers, so the system is left waiting for the presenter's Cells.
    c.w.game.CreateEntity()->isPlayer(true);
    build.Execute();
    EXPECT_TRUE(c.log.empty()) << "no drawers yet: it waits for them";
    // Assigning the drawers completes the build at once, inside this call and without another
    // Execute.
    c.presenter.Cells.Value(c.layout);
    EXPECT_EQ(c.log.size(), 5u);
    EXPECT_EQ(std::count(c.log.begin(), c.log.end(), "build Melee"), 1);
    EXPECT_EQ(std::count(c.log.begin(), c.log.end(), "build Ranged"), 0);
    // Drawer and cell are matched by index: the fourth drawer holds the container's fourth cell,
    // compared by address.
    EXPECT_EQ(c.layout.Find(EContainerType::Cloth)->Drawers[3]->Cell(), (*cloth.cells().Array)[3].get());
    c.log.clear();
    // Tries both triggers again, the drawers assigned once more and a second player entity.
    // Neither may build the cells a second time.
    c.presenter.Cells.Value(c.layout);
    GameEntity* again = c.w.game.CreateEntity();
    again->AddId(InstanceId());
    again->isPlayer(true);
    build.Execute();
    EXPECT_TRUE(c.log.empty()) << "once per system";
    EXPECT_TRUE(build.IsBuilt());
}

TEST(CharacterPanelCells, ADisposedBuildSystemNoLongerHearsTheDrawers) {
    CellsWorld c;
    c.Owned(EContainerType::Belt, 1);
    {
        // The system lives in this inner block while the presenter outlives it. A listener left
        // behind would point to a destroyed object.
        Ui::Organizers::CharacterPanelDrawerBuildSystem build{{c.w.world.storekeeper, c.presenter}, c.w.game};
        c.w.game.CreateEntity()->isPlayer(true);
        build.Execute();
        // Execute has left the system waiting for drawers, so there is a subscription for Dispose
        // to take away; the count of 0 below shows that it has.
        build.Dispose();
    }
    EXPECT_EQ(c.presenter.Cells.ListenerCount(), 0u);
    c.presenter.Cells.Value(c.layout);
    EXPECT_TRUE(c.log.empty());
}

TEST(CharacterPanelCells, MoreCellsThanDrawersIsAnError) {
    CellsWorld c;
    // Two cells, while the layout has a single belt drawer, so the second cell has nowhere to go.
    c.Owned(EContainerType::Belt, 2);
    // With the drawers assigned before the run there is nothing to wait for, so the build and its
    // exception happen inside Execute.
    c.presenter.Cells.Value(c.layout);
    Ui::Organizers::CharacterPanelDrawerBuildSystem build{{c.w.world.storekeeper, c.presenter}, c.w.game};
    c.w.game.CreateEntity()->isPlayer(true);
    EXPECT_THROW(build.Execute(), Platform::Exception);
}

TEST(CharacterPanelCells, TheStatusSystemRedrawsOncePerRunWhileShown) {
    CharacterPanelWorld w;
    CharacterPanelPresenter presenter;
    int redraws = 0;
    // Counts the presenter's refresh signal. The system does not draw by itself, so the signal is
    // what there is to observe.
    presenter.OnRefresh.Subscribe(Dudero::Delegate<void()>::Of(w, [&redraws] { ++redraws; }));
    Ui::Organizers::CharacterStatusPanelSystem status{{presenter}, w.umpire};
    UmpireEntity& player = w.Player();
    player.AddHealth(10.0f);
    player.AddHunger(5.0f);
    status.Execute();
    EXPECT_EQ(redraws, 0) << "hidden";
    presenter.IsActive->Value(true);
    // Two changes on the player and one on another entity fall into the same run, and one redraw
    // is expected for all of them.
    player.ReplaceHealth(8.0f);
    player.ReplaceHunger(4.0f);
    player.AddName("Ada");
    // Has a sheet and health but no player mark, so its later change alone must not redraw the
    // panel.
    UmpireEntity& other = *w.umpire.CreateEntity();
    other.AddCharacter(std::make_shared<Ecs::Umpire::Character>());
    other.AddHealth(3.0f);
    status.Execute();
    EXPECT_EQ(redraws, 1);
    other.ReplaceHealth(2.0f);
    status.Execute();
    EXPECT_EQ(redraws, 1) << "not the player";
}

// ---- Bonus sets

std::vector<std::string> Rows(const Ui::Hud::CharacterBonusSetPanelView& panel) {
    // Collects the texts of the active rows in their order on the panel. Inactive rows are
    // skipped, so text left on a hidden row does not count.
    std::vector<std::string> rows;
    for (const auto& ref : panel.Buffs) {
        const Ui::Hud::CharacterBonusSetBuffView* row = ref.Get();
        if (row->Owner().ActiveSelf()) rows.push_back(TextOf(row->CountItems));
    }
    return rows;
}

// The tiers are added in the wrong order on purpose. With 2 pieces worn the tier that needs 2 is
// reached and the one that needs 4 is not, so the sort has to move the second in front.
TEST(CharacterBonusSets, TheReachedTierOfASetComesFirstInGreen) {
    CharacterPanelWorld w;
    w.AddTier("BonusSet.Scout", 4, 2);
    w.AddTier("BonusSet.Scout", 2, 2);
    w.bonus->Refresh(*w.view, w.Player());
    const Ui::Hud::CharacterBonusSetPanelView& panel = *w.view->BonusSetPanelView.Get();
    EXPECT_FALSE(panel.EquipArmorGroup.Get()->ActiveSelf());
    EXPECT_TRUE(panel.BuffsGroup.Get()->ActiveSelf());
    EXPECT_EQ(Rows(panel), (std::vector<std::string>{"2:", "4:"}));
    // This is the player's own list and not a copy, so the refresh leaves its new order behind for
    // whoever reads the list next.
    const auto& list = *w.Player().bonusSets().List;
    EXPECT_EQ(list.front()->CountRequired, 2) << "the list is sorted in place";
    EXPECT_EQ(panel.Buffs[0].Get()->Label.Get()->GetColor(), w.style.GetColor(Ui::Styles::ETextType::LightGreen));
    EXPECT_EQ(panel.Buffs[1].Get()->Label.Get()->GetColor(), w.style.GetColor(Ui::Styles::ETextType::GrayB7B7B7));
    // The icon takes the set's colour, not the tier's state. Both tiers share one style because
    // AddTier adds it once per set, so front is the right one.
    EXPECT_EQ(panel.Buffs[0].Get()->Icon.Get()->GetColor(), w.setStyles.styles.front().Color);
    EXPECT_EQ(w.bonus->LastView(), &panel);
}

TEST(CharacterBonusSets, TiersBeyondTheRowsAreNotShownAndTheOrderHasFourKeys) {
    CharacterPanelWorld w;
    // Unreached, worn 1; reached; unreached worn 3 of set B and of set A; reached with fewer worn.
    w.AddTier("BonusSet.A", 5, 1);
    w.AddTier("BonusSet.B", 2, 2);
    w.AddTier("BonusSet.B", 6, 3);
    w.AddTier("BonusSet.A", 6, 3);
    w.AddTier("BonusSet.A", 5, 3);
    w.AddTier("BonusSet.C", 1, 1);
    // The keys, in turn: reached before unreached, more pieces worn first, set id ascending, then
    // required count ascending. With 3 worn and none reached, A:5 and A:6 come before B:6 by id
    // and are ordered by the count between themselves; A:5 with 1 worn falls to the end.
    w.bonus->Refresh(*w.view, w.Player());
    std::vector<std::string> order;
    for (const auto& element : *w.Player().bonusSets().List)
        order.push_back(element->Id.Value() + ":" + std::to_string(element->CountRequired));
    EXPECT_EQ(order, (std::vector<std::string>{"BonusSet.B:2", "BonusSet.C:1", "BonusSet.A:5", "BonusSet.A:6",
                                               "BonusSet.B:6", "BonusSet.A:5"}));
    // The list keeps all six tiers, while the panel stops at CharacterBonusSetRows.
    EXPECT_EQ(Rows(*w.view->BonusSetPanelView.Get()).size(), Ui::Organizers::CharacterBonusSetRows);
}

TEST(CharacterBonusSets, AnEmptyListShowsTheEquipHintAndASetWithoutStyleThrows) {
    CharacterPanelWorld w;
    // Player creates the entity with an empty list, not without one, and that is the state that
    // brings up the hint.
    w.bonus->Refresh(*w.view, w.Player());
    const Ui::Hud::CharacterBonusSetPanelView& panel = *w.view->BonusSetPanelView.Get();
    EXPECT_TRUE(panel.EquipArmorGroup.Get()->ActiveSelf());
    EXPECT_FALSE(panel.BuffsGroup.Get()->ActiveSelf());
    EXPECT_TRUE(Rows(panel).empty());

    w.AddTier("BonusSet.Lost", 2, 1);
    // Has to follow AddTier, which gives every new set a style; clearing first would leave the set
    // with one and nothing would throw.
    w.setStyles.styles.clear();
    EXPECT_ANY_THROW(w.bonus->Refresh(*w.view, w.Player()));
}

// ---- Ammunition

TEST(CharacterAmmunition, ABuffedMagazineShowsTheClipAndTheExtraClip) {
    CharacterPanelWorld w;
    ItemsEntity& gun = w.Gun("Ammo.Pistol", 5);
    // The extra magazine counts when the item is marked as buffed. Until then the clip shows 5;
    // afterwards it shows 5 + 3 = 8.
    gun.AddAdditionalWeaponMagazine(3, 6);
    // The key is the ammunition's id, the same one the gun was made with, and not the weapon's.
    // The total of 40 stays apart from what is in the clip.
    w.inventory.counts["Ammo.Pistol"] = 40;
    const Ui::Organizers::AmmoContainerBehaviour& box = *w.view->RangedAmmo.Get();
    w.ammo->Refresh(*w.view, &gun);
    EXPECT_EQ(TextOf(box._inClipLabel), "5") << "not buffed: the extra clip does not count";
    gun.isActiveItemBuff(true);
    w.ammo->Refresh(*w.view, &gun);
    EXPECT_TRUE(Shown(box._ammoContainer));
    EXPECT_EQ(TextOf(box._inClipLabel), "8");
    EXPECT_EQ(TextOf(box._totalLabel), "40");
    EXPECT_FALSE(box._placeholderIcon->Owner().ActiveSelf());
}

TEST(CharacterAmmunition, AnEmptyInventoryShowsATotalOfZeroAndAMissingIconThePlaceholder) {
    CharacterPanelWorld w;
    // Has to be in place before the refresh, which is when the icon is looked up.
    w.icons.missing.insert("Ammo.Unknown");
    ItemsEntity& gun = w.Gun("Ammo.Unknown", 2);
    w.ammo->Refresh(*w.view, &gun);
    const Ui::Organizers::AmmoContainerBehaviour& box = *w.view->RangedAmmo.Get();
    EXPECT_TRUE(Shown(box._ammoContainer));
    // No count was set for this ammunition, so the inventory answers 0. The box still appears,
    // with the total in red and the clip of 2 in plain gray.
    EXPECT_EQ(TextOf(box._totalLabel), "0");
    EXPECT_EQ(box._totalColor->Type, Ui::Styles::ETextType::Red);
    EXPECT_EQ(box._inClipColor->Type, Ui::Styles::ETextType::GrayB7B7B7);
    EXPECT_TRUE(box._placeholderIcon->Owner().ActiveSelf());
}

TEST(CharacterAmmunition, AMeleeWeaponInHandShowsAnEmptyBox) {
    CharacterPanelWorld w;
    ItemsEntity& machete = w.world.itemFactory.Make(Zelk::Storekeeper::ItemId("Weapon.Machete"));
    ItemsEntity& gun = w.Gun("Ammo.Pistol", 4);
    GameEntity& player = *w.game.CreateEntity();
    player.isPlayer(true);
    const auto& held = machete.itemInstanceId().Value;
    // Marks the machete as the weapon in hand by its item instance id, so the panel can find the
    // item when no weapon is passed to it.
    player.AddWeaponActive(held.Id, held.Target, Ecs::Shared::EWeaponType{});
    const Ui::Organizers::AmmoContainerBehaviour& box = *w.view->RangedAmmo.Get();
    w.ammo->Refresh(*w.view, &gun);
    // Makes sure the box is visible first. Otherwise the hidden state expected next could simply
    // be the one it started in.
    ASSERT_TRUE(Shown(box._ammoContainer));
    // Without a weapon argument the panel goes by the player's active weapon, here the machete,
    // which was given no ammunition.
    w.ammo->Refresh(*w.view);
    EXPECT_FALSE(Shown(box._ammoContainer)) << "the machete takes no ammunition";
    // A weapon passed in takes precedence over the one in hand, so the gun's 4 rounds show
    // although the machete is still active.
    w.ammo->Refresh(*w.view, &gun);
    EXPECT_EQ(TextOf(box._inClipLabel), "4") << "a change of the ranged cell shows the gun's";
    // A null weapon hides the box again, right after it has shown the gun's clip.
    w.ammo->Refresh(*w.view, nullptr);
    EXPECT_FALSE(Shown(box._ammoContainer));
}

} // namespace
