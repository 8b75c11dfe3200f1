// The item cheats on a small player: the wear of the equipped items and its rules, the durability
// and ammunition rows, free crafting in the preferences, short or missing containers, and the
// selected item's state and upgrade window.

#include "debug/cheats/items/ItemsCheats.h"

#include "debug/cheats/items/ItemCheatsWorld.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Preferences.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/engine/TempFolder.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/stations/UpgradeItemWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ItemsCheatsTest {

using CheatFixture::Must;
using CheatFixture::Panel;
using ItemCheatsWorld::EContainerType;
using Platform::Engine::SceneObject;
using Zelk::Storekeeper::EItemType;

// Presses the item cheats' buttons, or calls their handlers directly, and then reads what they
// left on the item entities, in the preferences, in the log and at the popup and window recorders.
// Two fixtures split the work: one for the cheats on containers, durability rows and free
// crafting, one for the cheats on the selected item. Both draw their panel in the constructor, and
// the tests add containers and items afterwards, so a press has to look the items up at that
// moment. Tests that need a player without containers, or no player, build a second world of their
// own.
constexpr std::string_view FreeCraftKey = Ui::Cheats::ItemsCheats::FreeCraftKey;

// Value and maximum come back as one pair, so a single comparison shows that a cheat moved the one
// and left the other. The component is read without asking hasDurability, so pass only items that
// were given durability.
std::pair<float, float> Durability(const ItemsEntity& item) { return {item.durability().Value, item.durability().Max}; }

class ItemsCheatsPanel : public ::testing::Test {
protected:
    // The panel is drawn while the world still has no items from the test. Drawing also writes the
    // free-craft preference, which matters to a test that reads it.
    ItemsCheatsPanel() { cheats.Create(panel.drawer); }

    // Going through the drawn button covers its label and wiring as well as the action. The line
    // break inside a label is part of the text to pass.
    void Press(const std::string& label) { Panel::Click(Must(Panel::Find(panel.root, label))); }

    // Order matters from here: preferences opens the folder's path, and cheats is built from world
    // and preferences. Destruction runs the other way, so the folder outlives the store that was
    // opened on it.
    Support::Engine::TempFolder folder;
    Platform::Engine::PreferenceStore preferences{folder.Path()};
    ItemCheatsWorld::PlayerWorld world;
    Panel panel;
    Ui::Cheats::ItemsCheats cheats{world.items(), world.storekeeper(), world.umpire, preferences};
};

// Two presses of "Damage items" take 9 each; "Break All" takes the equipped weapons and the first
// four cloth slots to 0, passes over what cannot wear and destroys what has no durability.
TEST_F(ItemsCheatsPanel, DamageAndBreakReachTheEquippedItemsOnlyAsWearAllows) {
    StorekeeperEntity& melee = world.Container(EContainerType::MeleeWeapon, 1);
    StorekeeperEntity& ranged = world.Container(EContainerType::RangedWeapon, 1);
    // Five cells, one more than the cheat covers, so that the last one shows where it stops.
    StorekeeperEntity& cloth = world.Container(EContainerType::Cloth, 5);
    StorekeeperEntity& pockets = world.Container(EContainerType::Pockets, 1);
    ItemsEntity& machete = world.Put(melee, 0, "Machete", 20, 50);
    ItemsEntity& pistol = world.Put(ranged, 0, "Pistol", 30, 30);
    ItemsEntity& jacket = world.Put(cloth, 0, "Jacket", 10, 10);
    ItemsEntity& boots = world.Put(cloth, 1, "Boots", 10, 10);
    // Full but unbreakable: the item must still read 10 of 10 after both cheats.
    boots.isUnbreakable(true);
    ItemsEntity& hat = world.Put(cloth, 2, "Hat", 5, 10);
    hat.isBroken(true);
    // Put without numbers gives an item that has no durability, the case that ends in destruction.
    ItemsEntity& rag = world.Put(cloth, 3, "Rag");
    ItemsEntity& gloves = world.Put(cloth, 4, "Gloves", 10, 10);
    ItemsEntity& spare = world.Put(pockets, 0, "Knife", 10, 10);

    // The machete goes 20, 11, 2 and the pistol 30, 21, 12. Neither reaches 0, so the two results
    // show the plain step of 9.
    Press("Damage\nitems");
    Press("Damage\nitems");
    EXPECT_EQ(Durability(machete), (std::pair{2.0f, 50.0f}));
    EXPECT_EQ(Durability(pistol), (std::pair{12.0f, 30.0f}));
    // Checked before "Break All" is pressed, so the destruction comes from the damage presses.
    EXPECT_TRUE(rag.isDestroyed());

    // The rag's cell is used again, which keeps the helmet within the first four cloth slots. It
    // arrives after the damage presses, so only "Break All" could have changed its 10 of 10.
    ItemsEntity& helmet = world.Put(cloth, 3, "Helmet", 10, 10);
    helmet.isInfiniteDurability(true);
    Press("Break\nAll");
    // The first three rows drop to 0 with their maximum kept. Each later row has one reason to
    // stay as it was, so a failure points at the rule that was lost.
    for (const auto& [item, expected] : std::vector<std::pair<ItemsEntity*, std::pair<float, float>>>{
             {&machete, {0.0f, 50.0f}},
             {&pistol, {0.0f, 30.0f}},
             {&jacket, {0.0f, 10.0f}},
             {&boots, {10.0f, 10.0f}},  // unbreakable
             {&hat, {5.0f, 10.0f}},     // broken already
             {&helmet, {10.0f, 10.0f}}, // infinitely durable
             {&gloves, {10.0f, 10.0f}}, // the fifth cloth slot
             {&spare, {10.0f, 10.0f}},  // not equipped
         })
        EXPECT_EQ(Durability(*item), expected) << item->itemId().Id.Value();
}

// Fewer cells than the rule expects: what is there is damaged, the shortfall is logged and nothing
// is read past the cells; a missing container is refused with its kind and owner.
TEST_F(ItemsCheatsPanel, ShortContainersAreDamagedAsFarAsTheyGoAndAMissingOneIsRefused) {
    // The container exists but has no cell, which is a shortfall to log. That differs from a
    // container that does not exist, tried further down.
    world.Container(EContainerType::MeleeWeapon, 0);
    StorekeeperEntity& ranged = world.Container(EContainerType::RangedWeapon, 1);
    StorekeeperEntity& cloth = world.Container(EContainerType::Cloth, 2);
    ItemsEntity& pistol = world.Put(ranged, 0, "Pistol", 30, 30);
    // The first cloth cell stays empty and the jacket lies in the second, so an empty cell must
    // not end the walk. Its 10 less 9 leaves 1.
    ItemsEntity& jacket = world.Put(cloth, 1, "Jacket", 10, 10);
    Platform::LogCapture log;
    Press("Damage\nitems");
    EXPECT_EQ(Durability(pistol), (std::pair{21.0f, 30.0f}));
    EXPECT_EQ(Durability(jacket), (std::pair{1.0f, 10.0f}));
    // Two containers are short: melee with no cell, and cloth with 2 where four slots are covered.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 2u);

    ItemCheatsWorld::PlayerWorld bare;
    // These cheats have no panel of their own, so the handler is called directly. The fixture's
    // buttons belong to the cheats of the other world.
    Ui::Cheats::ItemsCheats noContainers{bare.items(), bare.storekeeper(), bare.umpire, preferences};
    // The message is what is tested, so the exception is caught and read. The failure after the
    // call marks the path on which nothing was thrown.
    try {
        noContainers.OnActive(Ui::Cheats::ItemsCheats::Damage);
        ADD_FAILURE() << "a missing container went unnoticed";
    } catch (const Platform::Exception& error) {
        // Melee is the kind named although all containers are missing, so it is the first one
        // asked for.
        EXPECT_STREQ(error.what(), "Container \"MeleeWeapon\" for owner \"#7\" was not found!");
    }
}

TEST_F(ItemsCheatsPanel, WithoutAPlayerDamageChangesNothing) {
    ItemCheatsWorld::PlayerWorld nobody;
    // Only the player flag is taken away. The container and the machete are still there, so the
    // untouched 20 of 50 comes from the missing player and not from a lack of items.
    nobody.umpire.playerEntity()->isPlayer(false);
    StorekeeperEntity& melee = nobody.Container(EContainerType::MeleeWeapon, 1);
    ItemsEntity& machete = nobody.Put(melee, 0, "Machete", 20, 50);
    Ui::Cheats::ItemsCheats cheat{nobody.items(), nobody.storekeeper(), nobody.umpire, preferences};
    Platform::LogCapture log;
    cheat.OnActive(Ui::Cheats::ItemsCheats::BreakDamage);
    EXPECT_EQ(Durability(machete), (std::pair{20.0f, 50.0f}));
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
}

// The durability rows reach every item with durability, equipped or not; the ammunition row only
// weapons with a magazine. Nothing gains a component it did not have.
TEST_F(ItemsCheatsPanel, DurabilityAndAmmoRowsReachEveryItemTheyNameAndNoOther) {
    StorekeeperEntity& melee = world.Container(EContainerType::MeleeWeapon, 1);
    ItemsEntity& equipped = world.Put(melee, 0, "Machete", 37, 80);
    ItemsEntity& loose = world.Loose("Axe", EItemType::Tool);
    // A loose item lies in no container, so the rows must find it by its component and not through
    // the equipment.
    loose.AddDurability(5, 60);
    ItemsEntity& plain = world.Loose("Planks", EItemType::Resource);
    ItemsEntity& rifle = world.Loose("Rifle", EItemType::Weapon);
    rifle.AddWeaponMagazine(3, 30);
    ItemsEntity& bow = world.Loose("Bow", EItemType::Weapon);
    // A tool with a magazine separates the two conditions of the ammunition row: having a magazine
    // is not enough, the item must also be a weapon.
    ItemsEntity& magazineTool = world.Loose("Nailgun", EItemType::Tool);
    magazineTool.AddWeaponMagazine(2, 20);

    // This row writes the value only, so the maxima 80 and 60 stay. The infinite row below writes
    // 999 to both.
    Press("Durability 1");
    EXPECT_EQ(Durability(equipped), (std::pair{1.0f, 80.0f}));
    EXPECT_EQ(Durability(loose), (std::pair{1.0f, 60.0f}));
    Press("Infinite\nDurability");
    EXPECT_EQ(Durability(equipped), (std::pair{999.0f, 999.0f}));
    EXPECT_EQ(Durability(loose), (std::pair{999.0f, 999.0f}));
    EXPECT_FALSE(plain.hasDurability());

    Press("Infinite\nAmmo");
    EXPECT_EQ(rifle.weaponMagazine().Value, 999);
    EXPECT_EQ(rifle.weaponMagazine().Max, 999);
    // The bow is a weapon without a magazine, and the row must not give it one.
    EXPECT_FALSE(bow.hasWeaponMagazine());
    EXPECT_EQ(magazineTool.weaponMagazine().Value, 2);
}

// Drawing the panel turns free crafting off; each press of the toggle flips the stored value.
TEST_F(ItemsCheatsPanel, FreeCraftStartsOffAtEachDrawingAndEachPressFlipsIt) {
    // The constructor's drawing has already stored 0, so 1 is written first. The 0 read later can
    // then only come from the second drawing.
    preferences.SetInt(FreeCraftKey, 1);
    Panel again;
    cheats.Create(again.drawer);
    // The default of -1 tells a stored 0 from a key that is not there.
    EXPECT_EQ(preferences.GetInt(FreeCraftKey, -1), 0);
    SceneObject& toggle = Must(Panel::Find(again.root, "Regular craft"));
    Panel::Click(toggle);
    EXPECT_EQ(preferences.GetInt(FreeCraftKey, -1), 1);
    // A second store opened on the same folder reads the 1, so the press reached the folder and
    // not just the memory of the first store.
    EXPECT_EQ(Platform::Engine::PreferenceStore(folder.Path()).GetInt(FreeCraftKey, -1), 1);
    Panel::Click(toggle);
    EXPECT_EQ(preferences.GetInt(FreeCraftKey, -1), 0);
}

// The order of the names is the order of the folder's children. The toggle is a direct child,
// while the two buttons looked up at the end lie deeper, inside the groups.
TEST_F(ItemsCheatsPanel, TheFolderHoldsTheTwoGroupsAndTheToggleBetweenThem) {
    SceneObject& items = panel.drawer.GetFolder("Items");
    std::vector<std::string> names;
    for (SceneObject* child : Panel::Children(items)) names.push_back(child->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"WeaponsCheat.Group", "Regular craft", "Durability.Group"}));
    EXPECT_NE(Panel::Find(items, "Infinite\nAmmo"), nullptr);
    EXPECT_NE(Panel::Find(items, "Break\nAll"), nullptr);
}

// Popup builder and window opener are recorders, so the tests read what was asked for and no real
// window is needed.
class SelectedItems : public ::testing::Test {
protected:
    SelectedItems() { cheats.Create(panel.drawer); }

    void Press(const std::string& label) { Panel::Click(Must(Panel::Find(panel.root, label))); }

    ItemCheatsWorld::PlayerWorld world;
    Support::Windows::RecordingWindowOpener opener;
    Panel panel;
    PopupTests::RecordingPopupBuilder popup;
    Ui::Cheats::SelectedItemsCheats cheats{
        Ui::Cheats::SelectedItemsCheatsNeeds{world.items(), popup, panel.icons, opener}};
};

TEST_F(SelectedItems, BreakRepairAndUpgradeActOnTheSelectedItem) {
    ItemsEntity& other = world.Loose("Axe", EItemType::Tool);
    other.AddDurability(30, 60);
    ItemsEntity& selected = world.Loose("Machete", EItemType::Weapon);
    selected.AddDurability(30, 60);
    EXPECT_FALSE(cheats.IsAnyItemSelected());
    selected.isSelected(true);
    EXPECT_TRUE(cheats.IsAnyItemSelected());
    // The address is compared, so it must be the very entity and not an equal one.
    EXPECT_EQ(cheats.GetSelected(), &selected);

    Press("Broke\nItem");
    EXPECT_EQ(Durability(selected), (std::pair{0.0f, 60.0f}));
    // The value is 0 here and the answer is still no: IsItemBroken goes by the item's broken flag,
    // which the button leaves alone.
    EXPECT_FALSE(cheats.IsItemBroken());
    selected.isBroken(true);
    EXPECT_TRUE(cheats.IsItemBroken());
    Press("Repair\nItem");
    // Repair fills the value up to the item's own maximum, 60, even with the broken flag set
    // beforehand.
    EXPECT_EQ(Durability(selected), (std::pair{60.0f, 60.0f}));
    EXPECT_EQ(Durability(other), (std::pair{30.0f, 60.0f}));

    Press("Show\nUpgrade");
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Stations::Ui::UpgradeItemWindow>());
    // Only the type of the argument is compared, a pointer to an item entity; which item was
    // handed over is not checked here.
    EXPECT_EQ(opener.requests[0].argumentType,
              Tarvesk::Windows::WindowArgument::Of<ItemsEntity*>(&selected).TypeName());
}

// The selection may go between the panel's refresh and the press: the press then changes nothing.
TEST_F(SelectedItems, APressWithTheSelectionGoneOrNoDurabilityChangesNothing) {
    // Three presses give three warnings: two with nothing selected, and one with an item selected
    // that has no durability to repair. That last press must not add the component either.
    ItemsEntity& plain = world.Loose("Planks", EItemType::Resource);
    Platform::LogCapture log;
    Press("Broke\nItem");
    Press("Show\nUpgrade");
    plain.isSelected(true);
    Press("Repair\nItem");
    EXPECT_FALSE(plain.hasDurability());
    EXPECT_TRUE(opener.requests.empty());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 3u);
}

// The upgrade popup shows the item's icon on both sides with its level and the next, at once.
TEST_F(SelectedItems, ThePopupShowsTheSelectedItemsUpgradeFromItsLevel) {
    Platform::LogCapture log;
    cheats.ShowPopup();
    // With nothing selected no popup is built, not even an empty one.
    EXPECT_TRUE(popup.flushed.empty());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);

    ItemsEntity& selected = world.Loose("Machete", EItemType::Weapon);
    selected.AddIconId("Icon.Gun");
    selected.AddLevel(3);
    selected.isSelected(true);
    cheats.ShowPopup();
    ASSERT_EQ(popup.flushed.size(), 1u);
    EXPECT_TRUE(popup.flushed[0].showImmediate);
    EXPECT_FALSE(popup.flushed[0].isSingle);
    const Ui::Popup::PopupData& data = *popup.flushed[0].data;
    // The icon block comes first in this text, which is what the cast of the front block below
    // relies on.
    EXPECT_EQ(data.ToString(), "[IconUpgrade][CloseButton][Background][Text][Text][Button]");
    const auto* upgrade = dynamic_cast<const Ui::Popup::IconUpgradePopupBlock*>(data.Blocks.front().get());
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->Level1, 3);
    // The right-hand side is the item's level plus one: 3 gives 4.
    EXPECT_EQ(upgrade->Level2, 4);
    ASSERT_NE(upgrade->Icon1, nullptr);
    EXPECT_EQ(upgrade->Icon1->Name(), "Icon.Gun");
    // Both sides hold the same icon object, so the null check on the first covers the second.
    EXPECT_EQ(upgrade->Icon2, upgrade->Icon1);
}

} // namespace ItemsCheatsTest
