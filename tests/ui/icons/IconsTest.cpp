// The scene's icon table over its icon sets, and the icon service that resolves aliases first.
#include "platform/di/Container.h"
#include "services/aliases/AliasDatabases.h"
#include "ui/icons/IconDatabase.h"
#include "ui/icons/IconProxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Trade::TradeItemId;
using Ui::IconRecords;
using Ui::IconSprite;
using Zelk::Storekeeper::ItemId;

// Each call makes a separate sprite, and the tests compare pointers, so a match means the very
// same picture and not one with an equal name.
std::shared_ptr<const Platform::Ui::Sprite> Picture(const std::string& name) {
    return std::make_shared<const Platform::Ui::Sprite>(name, 128.0f, 128.0f);
}

// A scene container holding icon sets in binding order, the table over them and the service.
class Icons : public ::testing::Test {
protected:
    // The alias tables live in the project container. The scene container is its child, which is
    // how the service in the scene gets at them.
    Icons() {
        project.Bind<Aliases::ItemsAliasDatabase>();
        project.Bind<Aliases::TradeItemsAliasDatabase>();
    }

    // Each test fills `sets` before calling this. The sets are bound in vector order, and that
    // order decides which record wins when a name occurs twice.
    void Start() {
        for (IconRecords& set : sets) scene.BindInstance(set);
        scene.Bind<Ui::IconDatabase>();
        scene.Bind<Ui::IconProxy>();
        scene.Build();
    }

    // The table looks a name up as it stands, while the service replaces an alias first. Comparing
    // the two shows which of them gives a result.
    const Ui::IIconInnerDatabase& Table() { return scene.Resolve<Ui::IIconInnerDatabase>(); }
    const Ui::IIconDatabase& Service() { return scene.Resolve<Ui::IIconDatabase>(); }
    Aliases::ItemsAliasDatabase& ItemAliases() { return project.Resolve<Aliases::ItemsAliasDatabase>(); }
    Aliases::TradeItemsAliasDatabase& TradeAliases() { return project.Resolve<Aliases::TradeItemsAliasDatabase>(); }

    Platform::Di::Container project{"Project"};
    Platform::Di::Container& scene = project.CreateChild("Gameplay");
    std::vector<IconRecords> sets;
    // The fixture owns the pictures through these pointers, which matters for the test that lets
    // one go.
    std::shared_ptr<const Platform::Ui::Sprite> knife = Picture("icon_knife");
    std::shared_ptr<const Platform::Ui::Sprite> axe = Picture("icon_axe");
    std::shared_ptr<const Platform::Ui::Sprite> axeNew = Picture("icon_axe_new");
    std::shared_ptr<const Platform::Ui::Sprite> coins = Picture("icon_coins");
};

TEST_F(Icons, ALaterSetReplacesAnEarlierRecordOfTheSameName) {
    // Axe is in both sets and Knife only in the first: a later set replaces single records, not
    // the whole earlier set.
    sets = {{{"Axe", axe}, {"Knife", knife}}, {{"Axe", axeNew}}};
    Start();

    EXPECT_EQ(Table().Find("Axe"), axeNew);
    EXPECT_EQ(Table().Find("Knife"), knife);
    EXPECT_EQ(Service().Find(ItemId("Axe")), axeNew);
}

TEST_F(Icons, ALaterRecordOfOneSetReplacesAnEarlierOne) {
    sets = {{{"Axe", axe}, {"Axe", axeNew}}};
    Start();

    EXPECT_EQ(Table().Find("Axe"), axeNew);
}

TEST_F(Icons, TheEmptyNameAndUnknownNamesHaveNoIcon) {
    sets = {{{"Axe", axe}}};
    Start();

    EXPECT_FALSE(Table().Has(""));
    EXPECT_EQ(Table().Find(""), nullptr);
    EXPECT_FALSE(Table().Has("Spade"));
    EXPECT_EQ(Table().Find("Spade"), nullptr);
    // The service is asked with plain strings and with item ids, which are separate overloads, so
    // both are checked.
    EXPECT_FALSE(Service().Has(std::string()));
    EXPECT_EQ(Service().Find(std::string()), nullptr);
    EXPECT_EQ(Service().Find(ItemId("Spade")), nullptr);
}

TEST_F(Icons, AnEmptyNamedRecordNeverCountsAsAnIcon) {
    // The record has a picture, so it is the empty name alone that rules it out.
    sets = {{{"", axe}}};
    Start();

    EXPECT_FALSE(Table().Has(""));
    EXPECT_FALSE(Service().Has(ItemId("")));
}

TEST_F(Icons, APictureWhoseAssetIsGoneIsNoIcon) {
    sets = {{{"Axe", axe}}};
    Start();
    // Drops the last owner after the table has been built. Neither the set nor the table keeps a
    // picture alive, so the lookup gives null.
    axe.reset();

    EXPECT_EQ(Table().Find("Axe"), nullptr);
}

TEST_F(Icons, AnItemVariantShowsItsTypeItemsIcon) {
    sets = {{{"Knife", knife}}};
    // Only the type item has a record; the variant gets its picture through the alias, whether
    // asked by id or by plain string.
    ItemAliases().Add(ItemId("Knife.Rusty"), ItemId("Knife"));
    Start();

    EXPECT_EQ(Service().Find(ItemId("Knife.Rusty")), knife);
    EXPECT_EQ(Service().Find(std::string("Knife.Rusty")), knife);
    EXPECT_TRUE(Service().Has(ItemId("Knife.Rusty")));
    EXPECT_EQ(Service().Find(ItemId("Knife")), knife);
}

TEST_F(Icons, AnAliasedNameCountsEvenWhenItsTypeItemHasNoIcon) {
    sets = {{{"Knife", knife}}};
    ItemAliases().Add(ItemId("Axe.Golden"), ItemId("Axe"));
    Start();

    // The overloads differ: for a plain string a known alias is enough, while for an item id the
    // type item must have a picture. True here therefore does not promise that `Find` returns one.
    EXPECT_TRUE(Service().Has(std::string("Axe.Golden")));
    EXPECT_FALSE(Service().Has(ItemId("Axe.Golden")));
    EXPECT_EQ(Service().Find(ItemId("Axe.Golden")), nullptr);
    // A name that is no alias needs an icon of its own.
    EXPECT_TRUE(Service().Has(std::string("Knife")));
    EXPECT_FALSE(Service().Has(std::string("Spade")));
}

TEST_F(Icons, TradeItemsResolveThroughTheirOwnAliasTable) {
    sets = {{{"Coins", coins}, {"Knife", knife}}};
    // One alias goes into each table, so that a lookup through the wrong one comes back empty.
    TradeAliases().Add(TradeItemId("Coins.Pack"), TradeItemId("Coins"));
    ItemAliases().Add(ItemId("Knife.Rusty"), ItemId("Knife"));
    Start();

    EXPECT_EQ(Service().Find(TradeItemId("Coins.Pack")), coins);
    EXPECT_TRUE(Service().Has(TradeItemId("Coins.Pack")));
    // A plain name goes through the item aliases only.
    EXPECT_EQ(Service().Find(std::string("Coins.Pack")), nullptr);
    EXPECT_FALSE(Service().Has(std::string("Coins.Pack")));
    // Knife.Rusty is an alias for items only. As a trade item it stays unresolved, and no record
    // has that name.
    EXPECT_EQ(Service().Find(TradeItemId("Knife.Rusty")), nullptr);
}

TEST_F(Icons, AnAliasOfAnAliasIsNotFollowed) {
    // Gold points to Iron and Iron to Axe. Gold takes one step and shows Iron's own record, `axe`.
    // Iron, asked directly, goes to Axe and shows `axeNew`, so an alias comes before a record of
    // the same name.
    sets = {{{"Axe.Iron", axe}, {"Axe", axeNew}}};
    ItemAliases().Add(ItemId("Axe.Gold"), ItemId("Axe.Iron"));
    ItemAliases().Add(ItemId("Axe.Iron"), ItemId("Axe"));
    Start();

    EXPECT_EQ(Service().Find(ItemId("Axe.Gold")), axe);
    EXPECT_EQ(Service().Find(ItemId("Axe.Iron")), axeNew);
}

} // namespace
