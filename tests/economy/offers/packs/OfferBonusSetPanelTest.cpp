// The bonus-set strip of an offer pack.

#include "economy/offers/packs/OfferBonusSetPanel.h"

#include "OfferPacksWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OfferBonusSetPanelTest {
namespace {

using namespace OfferPacksTests;

// The protected base is built afresh for each test, so tiers, settings and views that one test
// changes do not reach the next.
class OfferBonusSetStrip : public ::testing::Test, protected OfferPacksWorld {
protected:
    // An image without a sprite gives an empty name, so a missing icon shows up as a plain text
    // mismatch.
    static std::string IconOf(const Ref<Platform::Ui::Image>& image) {
        return image->GetSprite() ? image->GetSprite()->Name() : std::string();
    }
};

// The tiers of the first set the items belong to, fewest items first; the spare buff views hidden.
TEST_F(OfferBonusSetStrip, TheStripShowsTheFirstSetsTiersSorted) {
    // The tiers go in out of order, with the Scout set between the Hunter ones, so that both the
    // choice of set and the sorting by count are put to work. Their places in tiers matter below:
    // index 0 needs four items, index 2 needs two.
    Tier("BonusSet.Hunter", 4, {"Cloth.Jacket"}, 30.0f, "Bonus.Hunter.4");
    Tier("BonusSet.Scout", 1, {"Cloth.Boots"}, 5.0f, "Bonus.Scout.1");
    Tier("BonusSet.Hunter", 2, {"Cloth.Jacket", "Cloth.Boots"}, 10.0f, "Bonus.Hunter.2");
    Tier("BonusSet.Hunter", 3, {"Cloth.Cap"}, 20.0f, "Bonus.Hunter.3");
    Ui::Hud::OfferPackBehaviour& pack = SetPack(1);
    Ui::Hud::OfferBonusSetPanelView& strip = Strip(pack, 4);
    // Switched off first, so that the active strip below can only come from SetBonusSet.
    strip.Owner().SetActive(false);
    Ui::Offers::OfferBonusSetPanel panel{{Model()}};
    // The boots come first and the Scout tier lists them too, yet the Hunter set is expected: its
    // tier for the jacket was added before the Scout one.
    const std::vector<Trade::ItemRecord> offered{Record("Cloth.Boots"), Record("Cloth.Jacket")};

    panel.SetBonusSet(pack, offered, settings);

    EXPECT_TRUE(strip.Owner().ActiveSelf());
    EXPECT_EQ(IconOf(strip.OfferIcon), "Frame.Hunter");
    EXPECT_EQ(strip.OfferIcon->GetColor(), (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(strip.Label->GetColor(), (Platform::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    // The Cap's tier lists none of the items, and the Scout set is not the first found.
    const std::vector<std::string> counts{"2:", "4:"};
    const std::vector<std::string> bonusIcons{"Bonus.Hunter.2", "Bonus.Hunter.4"};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        SCOPED_TRACE(i);
        const Ui::Hud::OfferBonusSetBuffView& buff = *strip.Buffs[i].Get();
        EXPECT_TRUE(buff.Owner().ActiveSelf());
        EXPECT_EQ(buff.CountRequired->Text(), counts[i]);
        EXPECT_EQ(IconOf(buff.Icon), bonusIcons[i]);
    }
    // The first view holds the tier that needs two items, which was added third, hence tiers[2];
    // the second view holds the tier added first.
    EXPECT_EQ(strip.Buffs[0]->BuffLabel->Text(), Model().GetEffectLabel(tiers[2]->Effects.front(), false));
    EXPECT_EQ(strip.Buffs[1]->BuffLabel->Text(), Model().GetEffectLabel(tiers[0]->Effects.front(), false));
    // Without this check the two label expectations would also pass with the views swapped, should
    // both effects read the same.
    EXPECT_NE(strip.Buffs[0]->BuffLabel->Text(), strip.Buffs[1]->BuffLabel->Text());
    EXPECT_FALSE(strip.Buffs[2]->Owner().ActiveSelf());
    EXPECT_FALSE(strip.Buffs[3]->Owner().ActiveSelf());
}

TEST_F(OfferBonusSetStrip, ItemsOfNoSetHideTheStripAndAPackWithoutOneDrawsNothing) {
    Tier("BonusSet.Hunter", 2, {"Cloth.Jacket"}, 10.0f, "Bonus.Hunter.2");
    Ui::Offers::OfferBonusSetPanel panel{{Model()}};
    // Neither the knife nor the coins is listed by a tier, so no set is found.
    const std::vector<Trade::ItemRecord> none{Record("Weapon.Knife"), Coins(10)};

    Ui::Hud::OfferPackBehaviour& pack = SetPack(1);
    Ui::Hud::OfferBonusSetPanelView& strip = Strip(pack, 2);
    panel.SetBonusSet(pack, none, settings);
    EXPECT_FALSE(strip.Owner().ActiveSelf());
    EXPECT_EQ(strip.OfferIcon->GetSprite(), nullptr);
    // The empty count shows that the strip was hidden without a tier being written into it.
    EXPECT_TRUE(strip.Buffs[0]->CountRequired->Text().empty());

    // Without a style the set would throw: a pack without a strip never asks for it.
    settings.SetId = Storekeeper::BonusSetId(std::string("BonusSet.Unstyled"));
    // SetPack leaves BonusSetPanelView unset; only Strip links one.
    Ui::Hud::OfferPackBehaviour& bare = SetPack(1);
    EXPECT_NO_THROW(panel.SetBonusSet(bare, std::vector<Trade::ItemRecord>{Record("Cloth.Jacket")}, settings));
    // The same item and settings do throw on the pack with a strip, which proves that the quiet
    // call above owes its silence to the missing strip.
    EXPECT_THROW(panel.SetBonusSet(pack, std::vector<Trade::ItemRecord>{Record("Cloth.Jacket")}, settings),
                 Platform::Exception);
}

} // namespace

} // namespace OfferBonusSetPanelTest
