// The parameter rows of the craft, upgrade and where-to-find screens: which rows each item kind
// fills, their texts and arrows, what happens past the last row, and the row widget's arrow.

#include "ui/stations/BlueprintParameterDrawers.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "items/configuration/ConsumableItem.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/configuration/modificationkits/ModificationKitItem.h"
#include "items/configuration/tools/ToolItem.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/storekeeper/ItemExtensionDatabases.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/stations/BonusSetDrawer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace BlueprintParameterDrawersTest {

namespace {

using Stations::Ui::EDrawerType;
using Storekeeper::Clothes::ClothItem;
using Storekeeper::Clothes::EClothParameter;
using Ui::Styles::EParameterStyle;
using Zelk::Storekeeper::EItemType;
using Zelk::Storekeeper::ItemId;

// Items and records are joined by id: a table holds the records of one kind, and a record's
// ParentId repeats the Id of the item it describes.
template <class T>
using Table = Zelk::Storekeeper::AInventoryItemsDatabase<T, void>;
template <class T>
using Records = std::vector<Zelk::Storekeeper::RecordPtr<T>>;

class ItemTable final : public Zelk::Storekeeper::IItemsDatabase {
public:
    // Searches in order and throws for an unknown id, so an id that a test draws must be listed in
    // the fixture's items.
    const Zelk::Storekeeper::Item& Get(const ItemId& id) const override {
        for (const auto& item : items)
            if (item.Id == id) return item;
        throw std::out_of_range(id.Value());
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return items; }
    bool Has(const ItemId&) const override { return false; }
    std::vector<Zelk::Storekeeper::Item> items;
};

// Each parameter style its own colour: red is the style's number.
Ui::Styles::StyleConfig MakeStyle() {
    Ui::Styles::StyleConfig style;
    // The bound is inclusive: 0 to 11 give twelve styles. IsRow compares a row's red with the
    // style's number, so a style past 11 needs an entry here before a row can be tested with it.
    for (int i = 0; i <= 11; ++i)
        style.Parameters.push_back({static_cast<EParameterStyle>(i), {static_cast<float>(i), 0.0f, 0.0f, 1.0f}});
    return style;
}

std::shared_ptr<ClothItem> Cloth(const std::string& id, std::vector<Storekeeper::Clothes::ClothParameter> parameters,
                                 std::int32_t durability) {
    auto cloth = std::make_shared<ClothItem>();
    cloth->ParentId = ItemId(id);
    cloth->Parameters = std::move(parameters);
    cloth->Durability = durability;
    return cloth;
}

// The tests pass 0.8 for the cooldown and 0.2 for the duration, together one second, so damage per
// second comes out equal to the attack: 25 gives "25.0".
std::shared_ptr<Storekeeper::Weapons::WeaponItem> Weapon(const std::string& id, std::int32_t attack, float cooldown,
                                                         float duration, float range, std::int32_t durability) {
    auto weapon = std::make_shared<Storekeeper::Weapons::WeaponItem>();
    weapon->ParentId = ItemId(id);
    weapon->Attack = attack;
    weapon->AttackCooldown = cooldown;
    weapon->Duration = duration;
    weapon->DamageRange = range;
    weapon->Durability = durability;
    return weapon;
}

// T is taken from the argument unless it is named. Naming a base class gives a reference of that
// type, as when an Image is stored as an AGraphic.
template <class T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// The indices are set up in the constructor, so they exist before a fixture creates and names its
// first entity.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

// One row as the tests read it.
struct Row {
    std::string label;
    std::string value;
    // The number that the row widget turns into an arrow: 0 shows none, and the sign picks
    // direction and colour.
    float arrow;
    float color;
};

// A draw takes a current and a relative item; the provider picks a drawer by the item's type and
// the screen's, the drawer reads its table, and the result lands on the row entities, which Shown
// reads back. Draws on this panel reuse the same seven rows, so a test that draws twice also
// checks that leftovers of the first are hidden.
class ParameterDrawers : public ::testing::Test {
protected:
    ParameterDrawers() {
        // The rows must exist under these numbered names before FindParameterEntities looks for
        // them at the end of this constructor.
        for (int i = 0; i < 7; ++i) dudero.CreateEntity()->AddName("Root.Craft.Parameter." + std::to_string(i));
        // The types decide which drawer is chosen. Resource.Rope is the one item with no record
        // and no drawer.
        items.items = {Item("Cloth.Jacket", EItemType::Cloth),      Item("Cloth.Bag", EItemType::Cloth),
                       Item("Cloth.Cap", EItemType::Cloth),         Item("Cloth.Vest.1", EItemType::Cloth),
                       Item("Cloth.Vest.2", EItemType::Cloth),      Item("Weapon.Bat", EItemType::Weapon),
                       Item("Weapon.Bat.2", EItemType::Weapon),     Item("Resource.Rope", EItemType::Resource),
                       Item("Kit.Repair", EItemType::Modification), Item("Food.Stew", EItemType::Consumable),
                       Item("Tool.Axe", EItemType::Tool),           Item("Cloth.Odd", EItemType::Cloth)};
        provider.FindParameterEntities("Root.Craft");
    }
    static Zelk::Storekeeper::Item Item(const std::string& id, EItemType type) {
        Zelk::Storekeeper::Item item;
        item.Id = ItemId(id);
        item.Type = type;
        return item;
    }

    std::vector<Row> Shown() {
        std::vector<Row> rows;
        for (int i = 0; i < 7; ++i) {
            DuderoEntity* row =
                Ecs::Duderos::DuderoContextExtensions::Find(dudero, "Root.Craft.Parameter." + std::to_string(i));
            // Hidden rows are skipped before their values are read, since a row not drawn yet may
            // have none and a used one may keep its old text. The list therefore has no gaps and
            // shows order, not row numbers.
            if (!row->isVisible()) continue;
            rows.push_back({row->label().Value, row->string().Value, row->float_().Value, row->color().Value.r});
        }
        return rows;
    }
    void Draw(const std::string& current, const std::string& relative, EDrawerType type = EDrawerType::Craft) {
        provider.Draw(ItemId(current), ItemId(relative), type);
    }

    // Order matters from here on: the tables and the style go into the drawers, and the drawers'
    // addresses into the provider, so each must be declared before what uses it.
    IndexedDudero dudero;
    ItemTable items;
    Ui::Styles::StyleConfig style = MakeStyle();
    // Each cloth stands for a case: Jacket has slots with a maximum, Bag a durability of 0 and a
    // parameter without a row, Cap its parameters in another order than the rows, the Vests differ
    // in Defense alone, and Odd needs four rows.
    Table<ClothItem> clothes{Records<ClothItem>{
        Cloth("Cloth.Jacket",
              {{EClothParameter::Defense, 4.25f, 0},
               {EClothParameter::InventorySlots, 2, 0},
               {EClothParameter::InventorySlotsMax, 6, 0}},
              40),
        Cloth("Cloth.Bag", {{EClothParameter::InventorySlots, 3, 0}, {EClothParameter::LoadCapacity, 9, 0}}, 0),
        Cloth("Cloth.Cap", {{EClothParameter::Attack, 1, 0}, {EClothParameter::Defense, 2, 0}}, 15),
        Cloth("Cloth.Vest.1", {{EClothParameter::Defense, 10, 0}}, 30),
        Cloth("Cloth.Vest.2", {{EClothParameter::Defense, 12, 0}}, 30),
        Cloth("Cloth.Odd",
              {{EClothParameter::Defense, 1, 0},
               {EClothParameter::Attack, 1, 0},
               {EClothParameter::InventorySlots, 1, 0}},
              5)}};
    Table<Storekeeper::Weapons::WeaponItem> weapons{Records<Storekeeper::Weapons::WeaponItem>{
        Weapon("Weapon.Bat", 25, 0.8f, 0.2f, 1.256f, 60), Weapon("Weapon.Bat.2", 30, 0.8f, 0.2f, 1.256f, 60)}};
    Table<Storekeeper::ModificationKits::ModificationKitItem> kits{[] {
        auto kit = std::make_shared<Storekeeper::ModificationKits::ModificationKitItem>();
        kit->ParentId = ItemId("Kit.Repair");
        // The kind is left at its zero value; the test checks just the start of the label, so
        // which kind it is makes no difference. The 35.5 sits on a half to pin the rounding.
        kit->Parameters->push_back({Storekeeper::ModificationKits::EModificationParameter{}, 35.5f});
        return Records<Storekeeper::ModificationKits::ModificationKitItem>{kit};
    }()};
    Table<Storekeeper::ConsumableItem> consumables{[] {
        auto stew = std::make_shared<Storekeeper::ConsumableItem>();
        stew->ParentId = ItemId("Food.Stew");
        stew->Parameters->push_back({Storekeeper::EConsumableParameter{}, 20});
        return Records<Storekeeper::ConsumableItem>{stew};
    }()};
    Table<Storekeeper::Tools::ToolItem> tools{[] {
        auto axe = std::make_shared<Storekeeper::Tools::ToolItem>();
        axe->ParentId = ItemId("Tool.Axe");
        axe->Durability = 80;
        return Records<Storekeeper::Tools::ToolItem>{axe};
    }()};
    Stations::Ui::ClothBlueprintDrawer cloth{{clothes, style}};
    Stations::Ui::ModBlueprintDrawer mod{{kits, style}};
    Stations::Ui::WeaponUpgradeBlueprintDrawer weaponUpgrade{{weapons, style}};
    Stations::Ui::WeaponBlueprintDrawer weapon{{weapons, style}};
    Stations::Ui::ConsumableBlueprintDrawer consumable{{consumables, style}};
    Stations::Ui::ToolBlueprintDrawer tool{{tools, style}};
    Stations::Ui::ClothUpgradeBlueprintDrawer clothUpgrade{{clothes, style}};
    // Weapons and clothes have two drawers each, so an item's type is not enough to choose:
    // weaponUpgrade stands before weapon in this list, and a craft draw must still pass over it.
    Stations::Ui::BlueprintParameterDrawerProvider provider{
        {dudero, {&cloth, &mod, &weaponUpgrade, &weapon, &consumable, &tool, &clothUpgrade}, items}};
};

MATCHER_P4(IsRow, label, value, arrow, color, "") {
    return arg.label == label && arg.value == value && arg.arrow == arrow && arg.color == static_cast<float>(color);
}

TEST_F(ParameterDrawers, AClothItemShowsItsDefenseAttackSlotsAndDurabilityWithTheirStyles) {
    Draw("Cloth.Jacket", "Cloth.Jacket");
    EXPECT_THAT(Shown(),
                ::testing::ElementsAre(IsRow("EClothParameter.Defense", "4.2", 0.0f, EParameterStyle::Defense),
                                       IsRow("EClothParameter.InventorySlotsMax", "6", 0.0f, EParameterStyle::Capacity),
                                       IsRow("EClothParameter.Durability", "40/40", 0.0f, EParameterStyle::Durability)))
        << "4.25 rounds to even; the slots row is the maximum's, not InventorySlots";

    // The record lists Attack before Defense, but the rows come out with Defense first: the drawer
    // sets the order, not the record.
    Draw("Cloth.Cap", "Cloth.Cap");
    EXPECT_THAT(Shown(), ::testing::ElementsAre(
                             IsRow("EClothParameter.Defense", "2", 0.0f, EParameterStyle::Defense),
                             IsRow("EClothParameter.Attack", "1", 0.0f, EParameterStyle::Damage),
                             IsRow("EClothParameter.Durability", "15/15", 0.0f, EParameterStyle::Durability)));

    // Durability 0 has no row; other parameters have none either.
    Draw("Cloth.Bag", "Cloth.Bag");
    // Bag has no InventorySlotsMax, so the plain slots value gets the row. LoadCapacity 9 shows
    // nowhere, and the two further rows that Cap used are hidden again.
    EXPECT_THAT(Shown(),
                ::testing::ElementsAre(IsRow("EClothParameter.InventorySlots", "3", 0.0f, EParameterStyle::Capacity)));
}

TEST_F(ParameterDrawers, AWeaponShowsAttackSpeedRangeDamagePerSecondAndDurability) {
    Draw("Weapon.Bat", "Weapon.Bat");
    // The range 1.256 is rounded to two decimals, 1.26, while speed and damage per second keep one
    // decimal even when it is 0.
    EXPECT_THAT(Shown(), ::testing::ElementsAre(
                             IsRow("EClothParameter.Attack", "25", 0.0f, EParameterStyle::Damage),
                             IsRow("EClothParameter.AttackSpeed", "1.0", 0.0f, EParameterStyle::Speed),
                             IsRow("Weapon.Range", "1.26", 0.0f, EParameterStyle::Speed),
                             IsRow("EClothParameter.DamagePerSecond", "25.0", 0.0f, EParameterStyle::Speed),
                             IsRow("EClothParameter.Durability", "60/60", 0.0f, EParameterStyle::Durability)));
}

TEST_F(ParameterDrawers, TheWeaponUpgradeShowsOnlyWhatChangesWithArrowsOnTheWeakerSide) {
    Draw("Weapon.Bat", "Weapon.Bat.2", EDrawerType::Upgrade);
    // Speed, range and durability are equal in both bats and leave no row. The drawn bat is the
    // lower one, 25 against 30, so it gets no arrow.
    EXPECT_THAT(Shown(),
                ::testing::ElementsAre(IsRow("EClothParameter.Attack", "25", 0.0f, EParameterStyle::Damage),
                                       IsRow("EClothParameter.DamagePerSecond", "25.0", 0.0f, EParameterStyle::Speed)));
    // Now the drawn bat is the higher one. Its attack arrow is the difference, 25 - 30 = -5, while
    // damage per second gives -1, so an arrow's value cannot be read as an amount in each row.
    Draw("Weapon.Bat.2", "Weapon.Bat", EDrawerType::Upgrade);
    EXPECT_THAT(Shown(), ::testing::ElementsAre(
                             IsRow("EClothParameter.Attack", "30", -5.0f, EParameterStyle::Damage),
                             IsRow("EClothParameter.DamagePerSecond", "30.0", -1.0f, EParameterStyle::Speed)));
}

TEST_F(ParameterDrawers, TheClothUpgradeArrowIsOnTheAfterRowsOnly) {
    // "After" rows: the level after, compared with the level before.
    Draw("Cloth.Vest.2", "Cloth.Vest.1", EDrawerType::Upgrade);
    // The arrow is before minus after, 10 - 12 = -2. Durability is 30 in both vests and has no
    // row. Drawn the other way round, the difference of +2 is not passed on and the arrow is 0.
    EXPECT_THAT(Shown(),
                ::testing::ElementsAre(IsRow("EClothParameter.Defense", "12", -2.0f, EParameterStyle::Defense)));
    Draw("Cloth.Vest.1", "Cloth.Vest.2", EDrawerType::Upgrade);
    EXPECT_THAT(Shown(),
                ::testing::ElementsAre(IsRow("EClothParameter.Defense", "10", 0.0f, EParameterStyle::Defense)));
}

TEST_F(ParameterDrawers, KitsConsumablesAndToolsHaveTheirRowsAndAResourceNone) {
    Draw("Kit.Repair", "Kit.Repair");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].value, "36") << "F0 rounds a half away from zero";
    // A search by rfind from position 0 can match at the start alone, so this checks that the
    // label begins with the prefix.
    EXPECT_EQ(Shown()[0].label.rfind("EModificationParameter.", 0), 0u);
    EXPECT_EQ(Shown()[0].color, static_cast<float>(EParameterStyle::None));

    Draw("Food.Stew", "Food.Stew");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].value, "20");
    EXPECT_EQ(Shown()[0].label.rfind("EConsumableParameter.", 0), 0u);
    EXPECT_EQ(Shown()[0].color, static_cast<float>(EParameterStyle::Durability));

    Draw("Tool.Axe", "Tool.Axe");
    EXPECT_THAT(Shown(), ::testing::ElementsAre(
                             IsRow("EClothParameter.Durability", "80/80", 0.0f, EParameterStyle::Durability)));

    Draw("Resource.Rope", "Resource.Rope");
    EXPECT_TRUE(Shown().empty()) << "no drawer takes a resource, and the earlier rows are hidden";
    // A crafted item in the upgrade screen has no cloth craft drawer, and the reverse.
    Draw("Tool.Axe", "Tool.Axe", EDrawerType::Upgrade);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ParameterDrawers, RowsPastTheLastAreLeftOutWithOneErrorNamingTheItem) {
    Stations::Ui::WhereToFindParameterDrawerProvider small{{dudero, {&cloth}, items}};
    // Only two of its five rows exist on this panel.
    for (int i = 0; i < 2; ++i) dudero.CreateEntity()->AddName("Root.Find.Parameter." + std::to_string(i));
    small.FindParameterEntities("Root.Find");
    Platform::LogCapture log;
    // Odd asks for four rows, three parameters and durability 5, and the panel has two. The two
    // left over must give one error together, not one each, and the first two rows must still be
    // shown.
    small.Draw(ItemId("Cloth.Odd"), ItemId("Cloth.Odd"), EDrawerType::Craft);
    int errors = 0;
    for (const auto& line : log.Lines())
        if (line.level == Platform::ELogLevel::Error) {
            ++errors;
            EXPECT_NE(line.text.find("Cloth.Odd"), std::string::npos) << line.text;
        }
    EXPECT_EQ(errors, 1);
    for (int i = 0; i < 2; ++i) {
        DuderoEntity* row =
            Ecs::Duderos::DuderoContextExtensions::Find(dudero, "Root.Find.Parameter." + std::to_string(i));
        EXPECT_TRUE(row->isVisible());
    }
    EXPECT_EQ(small.GetParameterDrawer(), nullptr);
}

TEST(ParameterNumbers, RoundLikeTheScreensDo) {
    // 4.25 is exact in binary, so 42.5 is a true half and goes to the even 42. The next case,
    // 43.5, goes up to the even 44 and gives 4.4, so halves do not all go one way.
    EXPECT_EQ(Stations::Ui::RoundTo(4.25, 1), 4.2);
    EXPECT_EQ(Stations::Ui::RoundTo(4.35, 1), std::nearbyint(43.5) / 10);
    EXPECT_EQ(Stations::Ui::DefaultNumber(Stations::Ui::RoundTo(2.0, 1)), "2");
    // 0.3f widened to double is about 0.3000000119; rounding first is what keeps that tail out of
    // the text.
    EXPECT_EQ(Stations::Ui::DefaultNumber(Stations::Ui::RoundTo(0.3f, 1)), "0.3");
}

// The row widget turns and colours its arrows by the sign of Float.
class ParameterRowWidget : public ::testing::Test {
protected:
    // The parts the widget refers to are made and linked by hand, and the tests call its callbacks
    // directly. Its references to the arrows and the count must be set before the first callback
    // uses them.
    ParameterRowWidget() {
        style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::White, {1.0f, 1.0f, 1.0f, 1.0f}},
                                         {Ui::Styles::ETextType::Red, {1.0f, 0.0f, 0.0f, 1.0f}},
                                         {Ui::Styles::ETextType::Orange, {1.0f, 0.5f, 0.0f, 1.0f}}};
        Platform::Engine::SceneObject& object = engine.host.CreateObject("Row");
        widget = &object.AddBehaviour<Stations::Ui::BlueprintLocalizedLevelItemStatBehaviour>();
        Platform::Engine::SceneObject& arrows = object.CreateChild("Arrows");
        image = &arrows.AddBehaviour<Platform::Ui::Image>();
        colored = &arrows.AddBehaviour<Ui::Styles::UiColoredBehaviour>();
        colored->Target = RefTo<Platform::Ui::AGraphic>(*image);
        colored->Set(style);
        widget->_arrows = RefTo(*colored);
        count = &object.CreateChild("Count").AddBehaviour<Platform::Ui::Label>();
        widget->_statCount = RefTo(*count);
        element = dudero.CreateEntity();
    }
    void Arrow(float value) {
        element->ReplaceFloat(value);
        widget->OnFloatChanged(*element);
    }

    Support::Engine::HeadlessEngine engine{0.5};
    Ui::Styles::StyleConfig style;
    IndexedDudero dudero;
    // These point to behaviours that live on the engine's objects; the fixture owns none of them,
    // and the engine is declared first so that it is destroyed last.
    Stations::Ui::BlueprintLocalizedLevelItemStatBehaviour* widget = nullptr;
    Platform::Ui::Image* image = nullptr;
    Ui::Styles::UiColoredBehaviour* colored = nullptr;
    Platform::Ui::Label* count = nullptr;
    DuderoEntity* element = nullptr;
};

TEST_F(ParameterRowWidget, AboveAHundredthPointsRedBelowOrangeAndBetweenHides) {
    const Platform::Engine::SceneObject& arrows = colored->Owner();
    Arrow(2);
    EXPECT_TRUE(arrows.ActiveSelf());
    EXPECT_EQ(image->GetColor(), (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // The z of a turn about this axis is the sine of half the angle: sin(-45 degrees) is -0.7071,
    // or -sqrt(0.5). The -2 that follows turns the other way and gives +0.7071.
    EXPECT_NEAR(arrows.LocalRotation().z, -std::sqrt(0.5f), 1e-6f) << "-90 degrees about the view axis";

    Arrow(-2);
    EXPECT_TRUE(arrows.ActiveSelf());
    EXPECT_EQ(image->GetColor(), (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_NEAR(arrows.LocalRotation().z, std::sqrt(0.5f), 1e-6f);

    // The limits themselves hide the arrow, so the comparison is strict on both sides. The arrow
    // is still up from -2 when the loop starts, so the first pass shows that it is switched off.
    for (float none : {0.0f, 0.01f, -0.01f}) {
        Arrow(none);
        EXPECT_FALSE(arrows.ActiveSelf()) << none;
    }
}

TEST_F(ParameterRowWidget, TheValueTextTakesTheStringAndTheColor) {
    element->ReplaceString("25/25");
    widget->OnStringChanged(*element);
    element->ReplaceColor({0.0f, 1.0f, 0.0f, 1.0f});
    widget->OnColorChanged(*element);
    EXPECT_EQ(count->Text(), "25/25");
    EXPECT_EQ(count->GetColor(), (Platform::Color{0.0f, 1.0f, 0.0f, 1.0f}));
}

TEST_F(ParameterRowWidget, ABonusTierShowsItsCountWithAColonAndItsColourOnIconAndText) {
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Tier");
    auto& tier = object.AddBehaviour<Stations::Ui::BonusSetBuffWidget>();
    Platform::Ui::Image& icon = object.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>();
    Platform::Ui::Label& level = object.CreateChild("Level").AddBehaviour<Platform::Ui::Label>();
    Platform::Ui::Label& label = object.CreateChild("Label").AddBehaviour<Platform::Ui::Label>();
    tier._icon = RefTo(icon);
    tier._level = RefTo(level);
    tier._label = RefTo(label);
    element->ReplaceLevel(3);
    tier.OnLevelChanged(*element);
    element->ReplaceString("Health +10%");
    tier.OnStringChanged(*element);
    element->ReplaceColor({0.2f, 0.4f, 0.6f, 1.0f});
    // One colour goes to two graphics, the icon and the label, and a change to this callback has
    // to keep both in step.
    tier.OnColorChanged(*element);
    EXPECT_EQ(level.Text(), "3:");
    EXPECT_EQ(label.Text(), "Health +10%");
    EXPECT_EQ(icon.GetColor(), (Platform::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(label.GetColor(), (Platform::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

} // namespace

} // namespace BlueprintParameterDrawersTest
