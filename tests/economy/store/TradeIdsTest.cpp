// The store's ids and the fixed key tables that code names rows by.

#include "economy/store/EntryExtensions.h"
#include "economy/store/PlaceKeys.h"
#include "economy/store/TradeExtensions.h"
#include "economy/store/keys/FeatureId.h"
#include "economy/store/keys/SkuId.h"
#include "economy/store/keys/TradeKeys.h"
#include "platform/core/Hash.h"

#include <gtest/gtest.h>

#include <concepts>
#include <string>

namespace TradeIdsTest {
namespace {

using namespace Trade;

// Runs one set of checks on whichever id type is named, so an id type passed here needs a string
// constructor, a default constructor, Hash and ToString.
template <class TId>
void ExpectValueSemantics() {
    // a and b are built from separate string objects, so their equality has to come from the text
    // and not from shared storage.
    const TId a(std::string("Currency.Coins"));
    const TId b(std::string("Currency.Coins"));
    const TId c(std::string("Currency.Energy"));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.Hash(), b.Hash());
    // Ties the id's hash to the standard hash of its text, so a hash that mixed in the kind of id
    // would fail here.
    EXPECT_EQ(a.Hash(), std::hash<std::string>{}("Currency.Coins"));
    EXPECT_EQ(a.ToString(), "Currency.Coins");
    // A default-built id prints as the empty string, not as some placeholder word.
    EXPECT_EQ(TId().ToString(), "");
}

TEST(TradeIdsTest, EqualStringsMakeEqualIdsThatHashAlikeAndPrintTheirString) {
    ExpectValueSemantics<TradeItemId>();
    ExpectValueSemantics<ProductId>();
    ExpectValueSemantics<SkuId>();
    ExpectValueSemantics<ProductAliasId>();
    ExpectValueSemantics<FeatureId>();
}

TEST(TradeIdsTest, IdsOfDifferentKindsNeverCompare) {
    // These checks run while compiling: an id type that gained a comparison or conversion making
    // two kinds comparable would stop the build. A new kind of id is covered once a line for it is
    // added here.
    static_assert(!std::equality_comparable_with<TradeItemId, ProductId>);
    static_assert(!std::equality_comparable_with<ProductId, SkuId>);
    static_assert(!std::equality_comparable_with<ProductAliasId, ProductId>);
    static_assert(!std::equality_comparable_with<FeatureId, TradeItemId>);
}

TEST(TradeIdsTest, NoProductIsTheEmptyStringAndNotNone) {
    // The absent product is the empty text, so the literal word "None" is an ordinary, different
    // id. The item keys further down differ: there Empty is "" and None is the text "None".
    EXPECT_EQ(ProductId::None(), ProductId(std::string()));
    EXPECT_NE(ProductId::None(), ProductId("None"));
    EXPECT_EQ(ProductId::None().ToString(), "");
}

TEST(TradeIdsTest, ConversionsKeepTheString) {
    const TradeItemId id("Dropbox.Military");
    // The whole text passes through, "Dropbox." prefix included, so both results can be compared
    // with ids built from the same literal.
    EXPECT_EQ(TradeExtensions::ToItemId(id), Zelk::Storekeeper::ItemId("Dropbox.Military"));
    EXPECT_EQ(TradeExtensions::ToDropboxId(id), Ui::Dropboxes::DropboxId("Dropbox.Military"));
}

TEST(TradeIdsTest, WallsAndPlatformsAreToldApart) {
    struct Case {
        const char* id;
        bool platform;
        bool wall;
    };
    // Station.Chest is the row where both answers are false: a building need not be one or the
    // other.
    for (const Case& c : {Case{"Wall.Wood", false, true}, Case{"Wall.Metal", false, true},
                          Case{"Platform.Stone", true, false}, Case{"Station.Chest", false, false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(BuildingIdKeys::IsPlatform(Ecs::Building::BuildingId(c.id)), c.platform);
        EXPECT_EQ(BuildingIdKeys::IsWall(Ecs::Building::BuildingId(c.id)), c.wall);
    }
    // The arrays count from 0 while the level names count from 1, so index 0 is PlatformLvl1 and
    // index 2 is WallLvl3.
    EXPECT_EQ(BuildingIdKeys::Platforms[0], BuildingIdKeys::PlatformLvl1);
    EXPECT_EQ(BuildingIdKeys::Walls[2], BuildingIdKeys::WallLvl3);
}

TEST(TradeIdsTest, OnlyTheBaseChestIsThePlayersChest) {
    EXPECT_TRUE(StationIdKeys::IsPlayerChest(Stations::StationId("Station.Chest")));
    // The raid chests are chests too, so a test for the kind of station alone would wrongly accept
    // them.
    EXPECT_FALSE(StationIdKeys::IsPlayerChest(StationIdKeys::RaidChest));
    EXPECT_FALSE(StationIdKeys::IsPlayerChest(StationIdKeys::RaidVipChest));
}

TEST(TradeIdsTest, DamagePerSecondIsInSinglePrecision) {
    Storekeeper::Weapons::WeaponItem weapon;
    weapon.Attack = 10;
    weapon.CriticalChance = 0.5f;
    weapon.CriticalDamage = 2;
    weapon.Duration = 0.5f;
    weapon.AttackCooldown = 0.5f;
    // Half the hits do 10 and half do 10 * 2 = 20, which averages 15, over a cycle of 0.5 + 0.5 =
    // 1 second. These values are exact in binary, so plain equality is enough.
    EXPECT_EQ(EntryExtensions::GetDps(weapon), 15.0f);
    weapon.CriticalChance = 0;
    weapon.Duration = 0.3f;
    weapon.AttackCooldown = 0.1f;
    // With a critical chance of 0 the critical damage of 2 drops out. 0.3 and 0.1 have no exact
    // float form, so the expected value repeats the float sum and division instead of stating a
    // decimal result.
    EXPECT_EQ(EntryExtensions::GetDps(weapon), 10.0f / (0.3f + 0.1f));
}

TEST(TradeIdsTest, KeyValues) {
    struct Case {
        // The keys come in two forms, string constants and id objects read through Value(), and
        // both are turned into std::string so that one table can hold them.
        std::string name;
        std::string value;
        std::string expected;
    };
    // The expected texts are written out because a name does not predict its value: DogKennel is
    // "Station.DogHouse" and Boat is "Station.Boat.Start". The trade item and the item named
    // ReviveKit share "Booster.Defibrillator", so changing one of them alone breaks the match.
    const Case cases[] = {
        {"TradeItemIdKeys.CoinsId", std::string(TradeItemIdKeys::CoinsId), "Currency.Coins"},
        {"TradeItemIdKeys.Ads", std::string(TradeItemIdKeys::Ads), "UiIcons.AdsColorized"},
        {"TradeItemIdKeys.FreeCoinsId", std::string(TradeItemIdKeys::FreeCoinsId), "Currency.FreeCoins"},
        {"TradeItemIdKeys.Coins", TradeItemIdKeys::Coins.Value(), "Currency.Coins"},
        {"TradeItemIdKeys.PetFood", TradeItemIdKeys::PetFood.Value(), "Currency.PetFood"},
        {"TradeItemIdKeys.ReviveKit", TradeItemIdKeys::ReviveKit.Value(), "Booster.Defibrillator"},
        {"TradeItemIdKeys.Vip", TradeItemIdKeys::Vip.Value(), "Vip.Default"},
        {"TradeItemIdKeys.ArenaTokens", TradeItemIdKeys::ArenaTokens.Value(), "Arena.Token"},
        {"TradeItemIdKeys.ChestVip", TradeItemIdKeys::ChestVip.Value(), "Chest.Upgrade"},
        {"TradeItemIdKeys.MutantAttackSkip", TradeItemIdKeys::MutantAttackSkip.Value(), "MutantAttack.SkipToken"},
        {"ProductIdKeys.Vip", ProductIdKeys::Vip.Value(), "Product.Vip.Default"},
        {"ProductIdKeys.RadioUnlockFree", ProductIdKeys::RadioUnlockFree.Value(), "Product.Radio.Unlock.Ads"},
        {"ProductIdKeys.AdsLootFree", ProductIdKeys::AdsLootFree.Value(), "Crate.AdsLoot.Free"},
        {"ProductIdKeys.CraftBoost", ProductIdKeys::CraftBoost.Value(), "Product.Station.Boost.1min"},
        {"ProductIdKeys.ReviveKit", ProductIdKeys::ReviveKit.Value(), "Product.Booster.Defibrillator"},
        {"ProductIdKeys.EmptyDeal", ProductIdKeys::EmptyDeal.Value(), "EmptyDeal"},
        {"ProductAliasIdKeys.EnergyAliasId", ProductAliasIdKeys::EnergyAliasId.Value(), "Map.Energy.Refill"},
        {"ProductAliasIdKeys.MapMovement", ProductAliasIdKeys::MapMovement.Value(), "Map.Movement"},
        {"ItemIdKeys.Empty", ItemIdKeys::Empty.Value(), ""},
        {"ItemIdKeys.None", ItemIdKeys::None.Value(), "None"},
        {"ItemIdKeys.Ammo45acp", ItemIdKeys::Ammo45acp.Value(), "Ammo.45 ACP"},
        {"ItemIdKeys.Ammo556mm", ItemIdKeys::Ammo556mm.Value(), "Ammo.5.56mm"},
        {"ItemIdKeys.ReviveKit", ItemIdKeys::ReviveKit.Value(), "Booster.Defibrillator"},
        {"BuildingIdKeys.DogKennel", BuildingIdKeys::DogKennel.Value(), "Station.DogHouse"},
        {"StationIdKeys.Boat", StationIdKeys::Boat.Value(), "Station.Boat.Start"},
        {"StationIdKeys.Truck", StationIdKeys::Truck.Value(), "Station.PickupTruck"},
        {"StructureKeys.MainGate", std::string(StructureKeys::MainGate), "Outdoor.MainGate"},
        {"SoundIdKeys.SimpleBtn", std::string(SoundIdKeys::SimpleBtn), "SimpleBtn"},
        {"SaveKeys.Corpse", std::string(SaveKeys::Corpse), "PlayerCorpse"},
        {"StatisticsKeys.MutantAttackSkipCoinsSpend", std::string(StatisticsKeys::MutantAttackSkipCoinsSpend),
         "Incident.MutantAttack.Skip.CoinsSpend"},
        {"SharedConstants.ReviveOnBaseNotice", std::string(SharedConstants::ReviveOnBaseNotice), "ReviveOnBaseNotice"},
    };
    // EXPECT lets the loop go on after a mismatch, and the name tells which key differs.
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
    // An id made from the empty text still counts as having a value, so HasValue cannot stand in
    // for a check that the text is not empty.
    EXPECT_TRUE(ItemIdKeys::Empty.HasValue());
}

} // namespace

} // namespace TradeIdsTest
