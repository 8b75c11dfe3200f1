// The pack drawers: a character set into its cells and its three parameter lines, a pet pack into
// its pet items; and what the pack views do themselves.

#include "economy/offers/packs/OfferPanelDrawers.h"

#include "OfferPacksWorld.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OfferPanelDrawersTest {
namespace {

using namespace OfferPacksTests;
using Ui::Offers::CharacterOfferPanelDrawer;
using Ui::Offers::EOfferTargetType;
using Ui::Offers::PetOfferPanelDrawer;

class OfferPanelDrawers : public ::testing::Test, protected OfferPacksWorld {
protected:
    // Makes a new drawer at each call over the fixture's tables, so nothing is carried from one
    // drawing to the next except through the tables, the views and the shared model.
    CharacterOfferPanelDrawer Character() {
        return CharacterOfferPanelDrawer{{items, *weaponDatabase, *clothDatabase, umpire, icons, Model()}};
    }
    // Takes neither weapons nor a player, since the lines of a pet cloth come from its own
    // parameters. It takes texts because it writes the parameter's name into the label itself.
    PetOfferPanelDrawer Pet() { return PetOfferPanelDrawer{{items, *clothDatabase, icons, texts, Model()}}; }

    // Counts the active cells, which is how the tests learn how many records were given a place.
    static int Shown(const Ui::Hud::OfferPackBehaviour& pack) {
        int shown = 0;
        for (const auto& cell : pack.Items) shown += cell->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }
    static std::string Value(const Ui::Hud::ParameterIconDrawerBehaviour& line) { return line.Value->Text(); }
    static std::string IconOf(const Ref<Platform::Ui::Image>& image) {
        return image->GetSprite() ? image->GetSprite()->Name() : std::string();
    }
};

TEST_F(OfferPanelDrawers, EachDrawerAcceptsItsOwnTargetType) {
    EXPECT_TRUE(Character().Accept(EOfferTargetType::Character));
    EXPECT_FALSE(Character().Accept(EOfferTargetType::Pet));
    EXPECT_TRUE(Pet().Accept(EOfferTargetType::Pet));
    EXPECT_FALSE(Pet().Accept(EOfferTargetType::Character));
}

// Six items besides the coins fit the narrow parameters panel; any other count gets the wide one.
TEST_F(OfferPanelDrawers, SixItemsGetTheNarrowParametersPanel) {
    for (const int count : {5, 6, 7}) {
        SCOPED_TRACE(count);
        // The knife stands second because the first line needs a weapon or a bag after the first
        // record. The coins take no cell, so the list is filled up to one more than the count: for
        // 6 there are seven records and six shown cells.
        std::vector<Trade::ItemRecord> records{Record("Cloth.Cap"), Record("Weapon.Knife"), Coins(100)};
        while (static_cast<int>(records.size()) < count + 1) records.push_back(Record("Cloth.Cap"));
        // Eight cells are more than the largest count of seven, so no cell is used twice.
        Ui::Hud::OfferPackBehaviour& pack = SetPack(8);
        Character().Draw(Product(records), settings, pack);
        EXPECT_EQ(Shown(pack), count);
        EXPECT_EQ(pack.ParametersPanel->SizeDelta().x, count == 6 ? 380.0f : 640.0f);
        // Only the width changes; the height is the 90 that SetPack gave.
        EXPECT_EQ(pack.ParametersPanel->SizeDelta().y, 90.0f);
        EXPECT_TRUE(pack.Owner().ActiveSelf());
    }
}

TEST_F(OfferPanelDrawers, ACellShowsTheItemInTheSetsFrame) {
    Ui::Hud::OfferPackBehaviour& pack = SetPack(3);
    // The backpack does double duty: it shows a count of 4, and as a bag after the first record it
    // gives the first line something to read, without which Draw would throw.
    Character().Draw(Product({Record("Weapon.Rifle", 1), Record("Cloth.Backpack", 4)}), settings, pack);
    const Ui::Hud::OfferItemBehaviour& rifle = *pack.Items[0].Get();
    EXPECT_EQ(IconOf(rifle.ItemImage), "Weapon.Rifle");
    EXPECT_EQ(IconOf(rifle.PackImage), "Frame.Hunter");
    EXPECT_EQ(rifle.PackImage->GetColor(), (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(rifle.GlowBorder->GetColor(), (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    // A single piece shows no count.
    EXPECT_FALSE(rifle.CountLabel->Owner().ActiveSelf());
    EXPECT_EQ(LitStars(rifle), 3);
    const Ui::Hud::OfferItemBehaviour& backpack = *pack.Items[1].Get();
    EXPECT_TRUE(backpack.CountLabel->Owner().ActiveSelf());
    EXPECT_EQ(backpack.CountLabel->Text(), "4");
    // The backpack is a cloth of level 2, against the rifle's 3.
    EXPECT_EQ(LitStars(backpack), 2);
    // Cells left over after the last record are hidden.
    EXPECT_FALSE(pack.Items[2]->Owner().ActiveSelf());
}

// Weapons of 10 and 20, cloths of 5 and 7 and a base health of 100: armour 12, power 142 / 3.
TEST_F(OfferPanelDrawers, TheLinesSumTheSetsAttackArmourAndPower) {
    Ui::Hud::OfferPackBehaviour& pack = SetPack(6);
    // The coins stand between the items to show that they enter neither the sums nor the cells,
    // and the cap adds an armour of nothing.
    Character().Draw(Product({Record("Cloth.Jacket"), Coins(250), Record("Weapon.Knife"), Record("Cloth.Boots"),
                              Record("Weapon.Rifle"), Record("Cloth.Cap")}),
                     settings, pack);
    const auto& lines = pack.Parameters;
    EXPECT_EQ(IconOf(lines[0]->Icon), "Offer.Attack");
    EXPECT_EQ(KeyOf(lines[0]->Parameter), "Ui.OfferWindow.Parameters.Attack");
    // The line shows the knife alone, the first weapon after the jacket. The rifle still counts in
    // the power below.
    EXPECT_EQ(Value(*lines[0].Get()), "+10");
    EXPECT_EQ(IconOf(lines[1]->Icon), "Offer.Armor");
    EXPECT_EQ(KeyOf(lines[1]->Parameter), "Ui.OfferWindow.Parameters.Armor");
    EXPECT_EQ(Value(*lines[1].Get()), "+12");
    EXPECT_EQ(IconOf(lines[2]->Icon), "Offer.Power");
    EXPECT_EQ(KeyOf(lines[2]->Parameter), "Ui.OfferWindow.Parameters.Power");
    // Both weapons, the armour and the health are added and divided by three: 30 + 12 + 100 = 142,
    // and 47.33 is written as 47.
    EXPECT_EQ(Value(*lines[2].Get()), "+47");
    // Five of the six cells: the coins take none.
    EXPECT_EQ(Shown(pack), 5);
}

// The first line comes from the first weapon or bag after the set's first record.
TEST_F(OfferPanelDrawers, TheFirstLineComesFromTheFirstWeaponOrBagAfterTheFirstRecord) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        const char* icon;
        const char* key;
        const char* value;
    };
    // In the first case the search passes over the jacket, and the rifle wins over the later
    // backpack. In the second the backpack comes first, and its 12.7 slots are cut to 12. In the
    // third the rifle would give +20 if the first record counted; the expected +10 is the knife's.
    const std::vector<Case> cases{
        {"a weapon",
         {"Cloth.Cap", "Cloth.Jacket", "Weapon.Rifle", "Cloth.Backpack"},
         "Offer.Attack",
         "Ui.OfferWindow.Parameters.Attack",
         "+20"},
        {"a bag, its slots cut",
         {"Cloth.Cap", "Cloth.Backpack", "Weapon.Rifle"},
         "Offer.Capacity",
         "Ui.OfferWindow.Parameters.Capacity",
         "+12"},
        {"the first record is passed over",
         {"Weapon.Rifle", "Cloth.Jacket", "Weapon.Knife"},
         "Offer.Attack",
         "Ui.OfferWindow.Parameters.Attack",
         "+10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Trade::ItemRecord> records;
        for (const std::string& id : c.ids) records.push_back(Record(id));
        // A pack for each case, so that no line can keep its text from the case before.
        Ui::Hud::OfferPackBehaviour& pack = SetPack(4);
        Character().Draw(Product(records), settings, pack);
        EXPECT_EQ(IconOf(pack.Parameters[0]->Icon), c.icon);
        EXPECT_EQ(KeyOf(pack.Parameters[0]->Parameter), c.key);
        EXPECT_EQ(Value(*pack.Parameters[0].Get()), c.value);
    }
}

TEST_F(OfferPanelDrawers, ASetThatTheLinesCannotReadThrows) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
    };
    // The cases fail at different points. In the first, the search for a weapon or bag meets the
    // wood before the rifle. In the second, the wood is passed over as the first record and the
    // rifle is found, but the sums still run into the wood. In the third, the only weapon is the
    // first record, which does not count. In the last, a bag is found but has no slots to show.
    const std::vector<Case> cases{
        {"an item of another type", {"Cloth.Cap", "Resource.Wood", "Weapon.Rifle"}},
        {"another type among the sums", {"Resource.Wood", "Weapon.Rifle"}},
        {"no weapon nor bag after the first", {"Weapon.Rifle", "Cloth.Jacket", "Cloth.Cap"}},
        {"a bag without its slots", {"Cloth.Cap", "Cloth.Sack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Trade::ItemRecord> records;
        for (const std::string& id : c.ids) records.push_back(Record(id));
        Ui::Hud::OfferPackBehaviour& pack = SetPack(4);
        // The exact type is asked for, so an unknown item, for which Items throws the plain
        // exception, would not pass as one of these cases.
        EXPECT_THROW(Character().Draw(Product(records), settings, pack), Platform::ArgumentOutOfRangeException);
    }
}

TEST_F(OfferPanelDrawers, AFullPackLogsAndReusesItsFirstCell) {
    Ui::Hud::OfferPackBehaviour& pack = SetPack(2);
    // Created before the drawing, so that it catches the message.
    Platform::LogCapture log;
    // Three records for two cells: the jacket and the knife fill them, then the rifle finds none
    // free and goes into the first, over the jacket.
    Character().Draw(Product({Record("Cloth.Jacket"), Record("Weapon.Knife"), Record("Weapon.Rifle", 3)}), settings,
                     pack);
    int errors = 0;
    for (const auto& line : log.Lines())
        errors += line.text.find("[OfferWindowBehaviour] No free item slot!") != std::string::npos;
    // One message, for the one record without a free cell.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(IconOf(pack.Items[0]->ItemImage), "Weapon.Rifle");
    EXPECT_EQ(pack.Items[0]->CountLabel->Text(), "3");
    // The second cell keeps its item, so the overflow touches the first cell alone.
    EXPECT_EQ(IconOf(pack.Items[1]->ItemImage), "Weapon.Knife");
}

TEST_F(OfferPanelDrawers, ADrawerRefusesAViewOfTheOtherKind) {
    // The record is a cloth that both item tables know, so the refusal comes from the kind of
    // view.
    EXPECT_THROW(Character().Draw(Product({Record("Cloth.PetVest")}), settings, PetPack(1, 1)), Platform::Exception);
    EXPECT_THROW(Pet().Draw(Product({Record("Cloth.PetVest")}), settings, SetPack(1)), Platform::Exception);
}

// Of a cloth's parameters the pet pack shows attack, defence, health and slots, each cut to a whole.
TEST_F(OfferPanelDrawers, APetClothDrawsALineForEachParameterItShows) {
    // The slots are looked up under a short form of their key, unlike the other three.
    texts.texts = {{"EClothParameter.Defense", "Defence"},
                   {"EClothParameter.Attack", "Attack"},
                   {"EClothParameter.HealthMaximum", "Health"},
                   {"EClothParameter.InventorySlots.Short", "Slots"}};
    Ui::Hud::PetOfferPackBehaviour& pack = PetPack(3, 3);
    // Two of the five records are items. The coins appear twice with different amounts, to show
    // what becomes of the count.
    Pet().Draw(Product({Record("Cloth.PetVest", 1), Coins(50), Record("Cloth.PetCollar", 2),
                        Record("Currency.PetFood", 9, Trade::ETradeItemType::Currency), Coins(100)}),
               settings, pack);
    const Ui::Hud::PetOfferItemBehaviour& vest = *pack.Items[0].Get();
    EXPECT_TRUE(vest.Owner().ActiveSelf());
    EXPECT_EQ(IconOf(vest.Icon->ItemImage), "Cloth.PetVest");
    EXPECT_EQ(IconOf(vest.Icon->PackImage), "Frame.Hunter");
    ASSERT_TRUE(vest.Parameters[0]->Owner().ActiveSelf());
    // The defence of 3.9 is cut, not rounded. The vest's critical chance gets no line, which
    // leaves the other two lines hidden.
    EXPECT_EQ(vest.Parameters[0]->Value->Text(), "Defence 3");
    EXPECT_EQ(IconOf(vest.Parameters[0]->Icon), "UiIcons.Defense");
    EXPECT_FALSE(vest.Parameters[1]->Owner().ActiveSelf());
    EXPECT_FALSE(vest.Parameters[2]->Owner().ActiveSelf());

    const Ui::Hud::PetOfferItemBehaviour& collar = *pack.Items[1].Get();
    // The lines follow the order of the cloth's own parameters: attack, health, slots.
    EXPECT_EQ(collar.Parameters[0]->Value->Text(), "Attack 2");
    EXPECT_EQ(collar.Parameters[1]->Value->Text(), "Health 25");
    EXPECT_EQ(collar.Parameters[2]->Value->Text(), "Slots 4");
    EXPECT_EQ(IconOf(collar.Parameters[2]->Icon), "UiIcons.InventorySlots");
    // The pet food is no item: it takes no pet item.
    EXPECT_FALSE(pack.Items[2]->Owner().ActiveSelf());
    // The later coins record replaces the earlier one; the amounts are not added up to 150.
    EXPECT_EQ(pack.CoinsCount->Text(), "+ 100");
    EXPECT_TRUE(pack.Owner().ActiveSelf());
}

TEST_F(OfferPanelDrawers, AFullPetPackReusesItsFirstItemAndLineWithoutAMessage) {
    Ui::Hud::PetOfferPackBehaviour& pack = PetPack(1, 2);
    Platform::LogCapture log;
    // The vest takes the only pet item, and the collar is then drawn over it. No texts are set
    // here, so the labels below begin with the key itself.
    Pet().Draw(Product({Record("Cloth.PetVest"), Record("Cloth.PetCollar")}), settings, pack);
    // Unlike the character pack, a full pet pack reuses its first place silently.
    EXPECT_TRUE(log.Lines().empty());
    const Ui::Hud::PetOfferItemBehaviour& only = *pack.Items[0].Get();
    EXPECT_EQ(IconOf(only.Icon->ItemImage), "Cloth.PetCollar");
    // The collar's three lines go into two: the third overwrites the first.
    EXPECT_EQ(only.Parameters[0]->Value->Text(), "EClothParameter.InventorySlots.Short 4");
    EXPECT_EQ(only.Parameters[1]->Value->Text(), "EClothParameter.HealthMaximum 25");
}

TEST_F(OfferPanelDrawers, APackShowsItsImagesAndCoins) {
    Ui::Hud::OfferPackBehaviour& pack = SetPack(1);
    // SetPack gives the pack no images, so the two used here are added by hand.
    Platform::Ui::Image& character = Image(pack.Owner(), "Character");
    Platform::Ui::Image& background = Image(pack.Owner(), "Background");
    pack.CharacterImage = RefTo(character);
    pack.BackgroundImage = RefTo(background);
    Ui::Hud::AOfferPackBehaviour::ActivateImage(pack.CharacterImage, icons.Find(std::string("Art.Hunter")));
    Ui::Hud::AOfferPackBehaviour::ActivateImage(pack.BackgroundImage, icons.Find(std::string("Art.Forest")));
    // The pack image is still unset: activating it, and disabling the images later, has to pass
    // without an error.
    Ui::Hud::AOfferPackBehaviour::ActivateImage(pack.PackImage, icons.Find(std::string("Art.Pack")));
    EXPECT_TRUE(character.Owner().ActiveSelf());
    EXPECT_EQ(IconOf(pack.BackgroundImage), "Art.Forest");
    pack.DisableImages();
    EXPECT_FALSE(character.Owner().ActiveSelf());
    EXPECT_FALSE(background.Owner().ActiveSelf());
    // Disabling drops the sprite as well as hiding the object, so an old picture cannot reappear
    // when the image is next switched on.
    EXPECT_EQ(character.GetSprite(), nullptr);
    pack.SetCoins(100);
    EXPECT_EQ(pack.CoinsCount->Text(), "+ 100");
}

// A frame after the pack is enabled, the layout holding the coins count is marked, once.
TEST_F(OfferPanelDrawers, APackMarksTheCoinsLayoutAFrameAfterItIsEnabled) {
    Ui::Hud::OfferPackBehaviour& pack = SetPack(1);
    SceneObject& holder = pack.Owner().CreateChild("CoinsHolder");
    // The layout group sits on the parent of the count label, because that is the layout which the
    // pack marks.
    holder.AddBehaviour<Platform::Ui::RectTransform>();
    holder.AddBehaviour<Platform::Ui::HorizontalLayoutGroup>();
    SceneObject& coins = holder.CreateChild("Count");
    coins.AddBehaviour<Platform::Ui::RectTransform>();
    // Takes the place of the label from SetPack, whose parent, the pack itself, has no layout
    // group.
    pack.CoinsCount = RefTo(coins.AddBehaviour<Platform::Ui::Label>());
    pack.Owner().SetActive(true);
    engine.loop.RunFrame();
    // The first enabling may itself have marked the layout. Running a frame and rebuilding clears
    // that, so the checks below see only what the second enabling does.
    Platform::Ui::LayoutRebuilder::Rebuild(pack.Owner());

    pack.Enabled(false);
    // Enabling only schedules the mark. Until the loop runs a frame the layout is untouched, as
    // the next check shows.
    pack.Enabled(true);
    EXPECT_FALSE(Platform::Ui::LayoutRebuilder::RebuildIfDirty(pack.Owner()));
    engine.loop.RunFrame();
    EXPECT_TRUE(Platform::Ui::LayoutRebuilder::RebuildIfDirty(pack.Owner()));
    // Another frame brings no second mark, so the work is done once for each enabling and not on
    // every frame.
    engine.loop.RunFrame();
    EXPECT_FALSE(Platform::Ui::LayoutRebuilder::RebuildIfDirty(pack.Owner()));
}

} // namespace

} // namespace OfferPanelDrawersTest
