// What each deal button kind draws of its entry and product: the cells with their count rule and
// overflow label, the names, ribbons, prices and price faces, and what a view too small for its
// data still shows.

#include "DealFixture.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/shop/deals/ChestVipDealButton.h"
#include "economy/store/shop/deals/DealButtons.h"
#include "economy/store/shop/deals/DropboxDealButton.h"
#include "platform/core/Exception.h"
#include "ui/inventory/dropboxes/DropboxDatabase.h"

namespace DealButtonKindsTest {
namespace {

using namespace DealTests;
using namespace Ui::Store;
using Trade::EProductCategory;
using Trade::EShopOfferType;

// The grid is the parent the buttons are given at first. It is made from the fixture's scene host,
// which the base class has already built by then.
class DealButtonKindsTest : public DealFixture {
protected:
    SceneObject& grid = host.CreateObject("Grid");
};

// The checks build on each other: Hot is applied first so that None and Custom have an earlier
// style to leave alone. None only hides the ribbon, and Custom shows it again with the text, type
// and colour of Hot. A type that ought to have a style but has none throws and names itself.
TEST_F(DealButtonKindsTest, TheRibbonShowsForEveryTypeButNoneAndOnlyStyledTypesRestyleIt) {
    auto& view = MakeView<EmptyDealButtonBehaviour>(0);
    Platform::Ui::Image& line = *view._offerLineImage.Get();
    view.SetType(EShopOfferType::Hot);
    EXPECT_TRUE(line.Owner().ActiveSelf());
    EXPECT_EQ(TextOf(view._offerLineText), "HOT");
    EXPECT_EQ(view._type, EShopOfferType::Hot);
    // None comes first and hides the ribbon, so the Custom pass really has to switch it back on.
    for (EShopOfferType kept : {EShopOfferType::None, EShopOfferType::Custom}) {
        view.SetType(kept);
        EXPECT_EQ(line.Owner().ActiveSelf(), kept != EShopOfferType::None);
        EXPECT_EQ(TextOf(view._offerLineText), "HOT");
        EXPECT_EQ(view._type, EShopOfferType::Hot);
        EXPECT_EQ(line.GetColor(), (Platform::Color{1, 0, 0, 1}));
    }
    view.SetType(EShopOfferType::Sale);
    EXPECT_EQ(TextOf(view._offerLineText), "SALE");
    EXPECT_EQ(line.GetColor(), (Platform::Color{0, 1, 0, 1}));
    try {
        view.SetType(EShopOfferType::Pet);
        FAIL() << "a type without a style was applied";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("Style with 'Pet' was not found"), std::string::npos) << error.what();
    }
}

// The view writes the price to both labels without knowing how the product is paid; which price
// face shows is settled by the button. A fake price of "0" means there is none, and its label is
// hidden instead of showing a zero.
TEST_F(DealButtonKindsTest, PricesGoToBothPriceTextsAndTheFakePriceHidesForZero) {
    auto& view = MakeView<Pack3DealButtonBehaviour>(3);
    view.SetPrices("250", "400");
    EXPECT_EQ(TextOf(view._price), "250");
    EXPECT_EQ(TextOf(view._coinsPrice), "250");
    EXPECT_EQ(TextOf(view._fakePrice), "400");
    EXPECT_TRUE(view._fakePrice.Get()->Owner().ActiveSelf());
    view.SetPrices("250", "0");
    EXPECT_FALSE(view._fakePrice.Get()->Owner().ActiveSelf());
}

// One button is initialized three times over, so each product must also clear away what the last
// one left. The free coins' container, shown for the first product, has to be hidden again for the
// second.
TEST_F(DealButtonKindsTest, ACoinPackShowsItsCoinsAndFreeCoinsOnlyWhenItHasThem) {
    auto& view = MakeView<CoinsDealButtonBehaviour>(0);
    view.CoinsText = RefTo(grid.CreateChild("Coins").AddBehaviour<Platform::Ui::Label>());
    view.FreeCoinsText = RefTo(grid.CreateChild("FreeCoins").AddBehaviour<Platform::Ui::Label>());
    view.FreeCoinsContainer = grid.CreateChild("FreeCoinsContainer").GetRef();
    CoinsDealButton button({helper, icons}, view, &grid);
    EXPECT_EQ(view.Owner().Parent(), &grid);

    // The free coins stand before the coins, so the button must find its records by id; going by
    // position would swap the two numbers.
    const auto bonus = Coins("Pack.Coins.Big", {Record("Currency.FreeCoins", 50), Record("Currency.Coins", 500)}, 3);
    button.Initialize(Entry("Pack.Coins.Big", EProductCategory::Coins, EShopOfferType::Sale, 2), *bonus);
    EXPECT_EQ(TextOf(view._offerNameText), "Pack.Coins.Big *2");
    EXPECT_EQ(TextOf(view.CoinsText), "500");
    EXPECT_TRUE(view.FreeCoinsContainer.Get()->ActiveSelf());
    EXPECT_EQ(TextOf(view.FreeCoinsText), "50");
    EXPECT_EQ(view._offerImage.Get()->GetSprite()->Name(), "Pack.Coins.Big");
    EXPECT_EQ(TextOf(view._price), "3");
    EXPECT_EQ(TextOf(view._offerLineText), "SALE");

    const auto plain = Coins("Pack.Coins.Small", {Record("Currency.Coins", 100)});
    button.Initialize(Entry("Pack.Coins.Small", EProductCategory::Coins), *plain);
    EXPECT_EQ(TextOf(view.CoinsText), "100");
    EXPECT_FALSE(view.FreeCoinsContainer.Get()->ActiveSelf());
    const auto none = Coins("Pack.Nothing", {});
    // A product without a coin record gives a plain "0" and not the 100 of the product before it.
    button.Initialize(Entry("Pack.Nothing", EProductCategory::Coins), *none);
    EXPECT_EQ(TextOf(view.CoinsText), "0");
}

// The picture, caption and description go by the item's type and not by its own id. The count is
// left out for a single piece and written for four. A product priced in coins turns on the coin
// face and a paid one the other, so the second Initialize has to flip both.
TEST_F(DealButtonKindsTest, AnItemShowsItsTypesPictureCaptionAndDescriptionWithThePriceFaceOfItsPrice) {
    // Maps the item to its type, which is what puts Item.Knife and not Item.Knife.Rare into the
    // cell.
    items.Add("Item.Knife.Rare", "Item.Knife");
    auto& view = MakeView<ItemDealButtonBehaviour>(2);
    view.OfferDescription = RefTo(LocalizedLabel(view.Owner(), "Description"));
    ItemDealButton button({helper, icons, items}, view, &grid);
    helper.fakePrice = "9";

    const auto one = Coins("Pack.Knife", {Record("Item.Knife.Rare", 1)}, 40);
    button.Initialize(Entry("Pack.Knife", EProductCategory::Boosters, EShopOfferType::Hot), *one);
    EXPECT_EQ(CellsOf(view), "Item.Knife|-");
    // An item button draws its cell without the background.
    EXPECT_FALSE(cells.at(view._items[0].Get()).background->Owner().ActiveSelf());
    EXPECT_EQ(TextOf(view._offerNameText), "Item.Knife.Name *2");
    EXPECT_EQ(KeyOf(view.OfferDescription), "Item.Knife.Description");
    EXPECT_EQ(TextOf(view._coinsPrice), "40");
    EXPECT_EQ(TextOf(view._fakePrice), "9");
    EXPECT_TRUE(view.CoinButton.Get()->ActiveSelf());
    EXPECT_FALSE(view.PaidButton.Get()->ActiveSelf());
    // The category comes from the entry passed to Initialize.
    EXPECT_EQ(button.Category(), EProductCategory::Boosters);

    const auto paid = Paid("Pack.Knife.Paid", {Record("Item.Knife.Rare", 4)});
    button.Initialize(Entry("Pack.Knife.Paid", EProductCategory::Equipment), *paid);
    EXPECT_EQ(CellsOf(view), "Item.Knife x4|-");
    EXPECT_FALSE(view.CoinButton.Get()->ActiveSelf());
    EXPECT_TRUE(view.PaidButton.Get()->ActiveSelf());
    EXPECT_EQ(TextOf(view._price), "$2");
}

// A pack of three leaves out the count of a single piece, while a pack of six writes it. Eight
// records in six cells become five items and a label for the rest, 8 - 5 = 3.
TEST_F(DealButtonKindsTest, PacksFillTheirCellsAndSixCellsTakeEightRecordsAsFiveAndALabel) {
    auto& pack3View = MakeView<Pack3DealButtonBehaviour>(3);
    Pack3DealButton pack3({helper, icons}, pack3View, &grid);
    const auto two = Coins("Pack.Two", {Record("Item.A", 1), Record("Item.B", 5)});
    pack3.Initialize(Entry("Pack.Two", EProductCategory::Equipment), *two);
    EXPECT_EQ(CellsOf(pack3View), "Item.A|Item.B x5|-");
    EXPECT_EQ(TextOf(pack3View._offerNameText), "Pack.Two *2");

    auto& pack6View = MakeView<Pack6DealButtonBehaviour>(6);
    Pack6DealButton pack6({helper, icons}, pack6View, &grid);
    std::vector<Trade::ItemRecord> eight;
    // The id and the quantity carry the same number, so a record in the wrong cell or with
    // another's count shows at once in the string.
    for (int i = 1; i <= 8; ++i) eight.push_back(Record("Item." + std::to_string(i), i));
    const auto big = Coins("Pack.Eight", eight);
    pack6.Initialize(Entry("Pack.Eight", EProductCategory::Equipment), *big);
    // Every quantity shows in a pack of six, a single one too.
    EXPECT_EQ(CellsOf(pack6View), "Item.1 x1|Item.2 x2|Item.3 x3|Item.4 x4|Item.5 x5|+3");
    // Drawn on the view that just held the label, so the sixth cell must give up its "+3" and the
    // two spare cells must hide.
    const auto four = Coins("Pack.Four", {eight.begin(), eight.begin() + 4});
    pack6.Initialize(Entry("Pack.Four", EProductCategory::Equipment), *four);
    EXPECT_EQ(CellsOf(pack6View), "Item.1 x1|Item.2 x2|Item.3 x3|Item.4 x4|-|-");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(DealButtonKindsTest, AVipStageParameterReadsItsNumberOrYesAndNo) {
    // Value 0 reads by IsActive, any other value as its number.
    class OneChest final : public Stations::IStationsDatabase {
    public:
        // The members the button has no business calling throw, so an unexpected use of the
        // database ends the test instead of passing unnoticed.
        EntriesView All() const override { throw std::logic_error("unused"); }
        ValuesView Values() const override { throw std::logic_error("unused"); }
        void Add(const Stations::StationId&, Stations::StationRef) override {}
        void Remove(const Stations::StationId&) override {}
        Stations::StationRef Get(const Stations::StationId&) const override { throw std::logic_error("unused"); }
        [[nodiscard]] bool TryGet(const Stations::StationId&, Stations::StationRef&) const override { return false; }
        bool Has(const Stations::StationId&) const override { return false; }
        Stations::StationRef operator[](const Stations::StationId&) const override { throw std::logic_error("unused"); }
        // Answers for a single station id. The button has to arrive at exactly this id from the
        // product it is given, and any other throws.
        const Stations::StationEnhanceEntry& GetStationEnhance(const Stations::StationId& id) const override {
            if (id.Value() != "Station.Chest") throw std::out_of_range(id.Value());
            return entry;
        }
        bool HasEnhance(const Stations::StationId& id) const override { return id.Value() == "Station.Chest"; }
        Stations::StationEnhanceEntry entry;
    } stations;
    using P = Stations::EStructureStageParameter;
    // The default stage holds a capacity of its own, 10, so the 50 expected below proves that the
    // Vip stage was read.
    stations.entry.Enhances.push_back({Ecs::Structures::EStructureStage::Default, {{P::Capacity, 10, true}}});
    // Each parameter is its kind, its value and whether it is active. The value 50 is written as a
    // number; the two zeros differ only in the flag, which turns them into "Yes" and "No".
    stations.entry.Enhances.push_back({Ecs::Structures::EStructureStage::Vip,
                                       {{P::Capacity, 50, true}, {P::AdsFree, 0, true}, {P::PersonalName, 0, false}}});

    auto& view = MakeView<ChestVipDealButtonBehaviour>(0);
    // Four rows for three parameters, so that one row is left over.
    for (int i = 0; i < 4; ++i) {
        view.Parameters.push_back(RefTo(LocalizedLabel(view.Owner(), ("Parameter" + std::to_string(i)).c_str())));
        view.Values.push_back(
            RefTo(view.Owner().CreateChild("Value" + std::to_string(i)).AddBehaviour<Platform::Ui::Label>()));
    }
    ChestVipDealButton button({helper, icons, stations, texts}, view, &grid);
    const auto upgrade = Paid("Product.Chest.Upgrade.Vip", {Record("Chest.Vip", 1)});
    button.Initialize(Entry("Product.Chest.Upgrade.Vip", EProductCategory::ChestVip, EShopOfferType::None, 3),
                      *upgrade);

    EXPECT_EQ(TextOf(view._offerNameText), "Ui.ChestOffer.Caption *3");
    EXPECT_EQ(view._offerImage.Get()->GetSprite()->Name(), "Station.Chest.Vip");
    // The entry's offer type is None, yet the ribbon reads HOT: this kind of button sets its own.
    EXPECT_EQ(TextOf(view._offerLineText), "HOT");
    const std::pair<std::string, std::string> shown[] = {{"EStructureStageParameter.Capacity", "50"},
                                                         {"EStructureStageParameter.AdsFree", "Yes"},
                                                         {"EStructureStageParameter.PersonalName", "No"}};
    // The rows follow the order in which the Vip stage lists its parameters.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(view.Parameters[i].Get()->Owner().ActiveSelf()) << i;
        EXPECT_EQ(KeyOf(view.Parameters[i]), shown[i].first);
        EXPECT_EQ(TextOf(view.Values[i]), shown[i].second);
    }
    // The fourth row has no parameter: hidden, and the mismatch logged once with the product.
    EXPECT_FALSE(view.Parameters[3].Get()->Owner().ActiveSelf());
    EXPECT_FALSE(view.Values[3].Get()->Owner().ActiveSelf());
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Product.Chest.Upgrade.Vip"), std::string::npos) << errors[0];
}

// Draws one product, whose only record is the drop box, over contents that each test lays out with
// Box. Every loot box item gets the quantity 2, which is the "x2" in the expected cells.
class DropboxDealButtonTest : public DealButtonKindsTest {
protected:
    DropboxDealButtonTest() {
        items.Add("Dropbox.Weapons", "Dropbox.Weapons");
        texts.texts["Dropbox.Weapons.Name"] = "Weapons box";
    }

    // A drop box of guaranteed and possible loot boxes, each loot box giving the listed items.
    void Box(const std::vector<std::vector<std::string>>& guaranteed,
             const std::vector<std::vector<std::string>>& possible) {
        Ui::Dropboxes::DropboxEntry entry;
        entry.Id = Ui::Dropboxes::DropboxId("Dropbox.Weapons");
        int n = 0;
        // The counter runs on across the guaranteed and the possible boxes, so ids do not repeat
        // within one call. A second call in the same test starts at Loot.0 again and relies on the
        // later box of an id winning over the earlier one.
        auto lootBox = [&](const std::vector<std::string>& given) {
            Trade::LootBoxEntry box;
            box.Id = Ecs::Lootbox::LootBoxId("Loot." + std::to_string(n++));
            for (const std::string& item : given) box.Items.push_back({Trade::TradeItemId(item), 2, 1.0f});
            lootBoxes.Add(box);
            return box.Id;
        };
        // Guaranteed boxes are numbered and entered before the possible ones, the order in which
        // the tests expect the items to appear.
        for (const auto& given : guaranteed) entry.GuaranteedLootboxes.push_back(lootBox(given));
        for (const auto& given : possible) entry.PossibleLootboxes.push_back({lootBox(given), 0.5f});
        dropboxes.Remove(entry.Id); // a later box of the id replaces the earlier
        dropboxes.Add(entry.Id, entry);
    }

    // Builds a new view and button on each call, so a test can draw twice without the first
    // drawing showing through. The caption is the drop box's translated name, without the count
    // that other kinds append. The cells are read while the button is still alive.
    std::string Draw(std::size_t cellCount) {
        auto& view = MakeView<DropboxDealButtonBehaviour>(cellCount);
        DropboxDealButton button({helper, icons, items, dropboxes, lootBoxes, texts}, view, &grid);
        const auto product = Coins("Pack.Dropbox.Weapons", {Record("Dropbox.Weapons", 1)});
        button.Initialize(Entry("Pack.Dropbox.Weapons", EProductCategory::Dropbox, EShopOfferType::Limited), *product);
        EXPECT_EQ(TextOf(view._offerNameText), "Weapons box");
        EXPECT_EQ(view._offerImage.Get()->GetSprite()->Name(), "Dropbox.Weapons");
        return CellsOf(view);
    }

    Ui::Dropboxes::DropboxDatabase dropboxes;
    Trade::LootBoxDatabase lootBoxes;
};

TEST_F(DropboxDealButtonTest, SevenBoxesShowFiveDistinctItemsAndTwoMore) {
    Box({{"A", "B"}, {"B", "C"}}, {{"D"}, {"A", "E", "F"}, {"G"}, {"H"}, {"I"}});
    EXPECT_EQ(Draw(6), "A x2|B x2|C x2|D x2|E x2|+2");
    EXPECT_TRUE(TakeErrors().empty());
}

// Five boxes leave no remainder, 5 - 5 = 0, so the sixth cell is free for an item. The first
// contents have eight distinct items and stop after F; the second have five and leave the cell
// hidden.
TEST_F(DropboxDealButtonTest, FiveBoxesShowUpToSixItemsWithoutALabel) {
    Box({{"A", "B"}}, {{"C", "D"}, {"E"}, {"F", "G"}, {"H"}});
    EXPECT_EQ(Draw(6), "A x2|B x2|C x2|D x2|E x2|F x2");
    Box({{"A"}}, {{"B"}, {"C"}, {"D"}, {"E"}});
    EXPECT_EQ(Draw(6), "A x2|B x2|C x2|D x2|E x2|-");
}

// Three boxes give A, B, C, D and E, with the second A skipped. The number of boxes below five
// must not turn into a label such as "+-2".
TEST_F(DropboxDealButtonTest, FewerThanFiveBoxesWithFiveItemsGetNoLabel) {
    Box({{"A", "B"}, {"C"}}, {{"D", "E", "A"}});
    EXPECT_EQ(Draw(6), "A x2|B x2|C x2|D x2|E x2|-");
    EXPECT_TRUE(TakeErrors().empty());
}

// The same seven boxes as above would need five items and a label. Four cells take the first four
// items, and the fifth item and the label are dropped with one error between them, not one for
// each.
TEST_F(DropboxDealButtonTest, AViewWithFewerCellsDrawsWhatFitsAndNamesTheProductOnce) {
    Box({{"A", "B"}, {"B", "C"}}, {{"D"}, {"A", "E", "F"}, {"G"}, {"H"}, {"I"}});
    EXPECT_EQ(Draw(4), "A x2|B x2|C x2|D x2");
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Pack.Dropbox.Weapons"), std::string::npos) << errors[0];
}

// Four views with too few cells, one after another. Each button draws what fits, logs one error
// and carries on, and the errors are taken only at the end, so their order is the order of the
// views.
TEST_F(DealButtonKindsTest, OutgrownViewsDrawAsFarAsTheyGoWithOneErrorNamingTheProduct) {
    std::vector<Trade::ItemRecord> four;
    for (int i = 1; i <= 4; ++i) four.push_back(Record("Item." + std::to_string(i), 1));
    const auto gift = Coins("Gift.Four", four);

    auto& giftView = MakeView<PurchaseGiftButtonBehaviour>(3);
    // The button is a temporary and is gone after this statement; the cells it drew stay in the
    // view and are read from there.
    PurchaseGiftButton({icons}, giftView, &grid).Initialize(Entry("Gift.Four", EProductCategory::PurchaseGift), *gift);
    EXPECT_EQ(CellsOf(giftView), "Item.1|Item.2|Item.3");

    auto& pack3View = MakeView<Pack3DealButtonBehaviour>(2);
    const auto three = Coins("Pack.Three", {four.begin(), four.begin() + 3});
    Pack3DealButton({helper, icons}, pack3View, &grid).Initialize(Entry("Pack.Three", EProductCategory::Hot), *three);
    EXPECT_EQ(CellsOf(pack3View), "Item.1|Item.2");

    // The item button needs the item's type to draw its caption, so the item has to be registered
    // first.
    items.Add("Item.1", "Item.1");
    auto& bare = MakeView<ItemDealButtonBehaviour>(0);
    const auto one = Coins("Pack.One", {four.front()});
    ItemDealButton({helper, icons, items}, bare, &grid).Initialize(Entry("Pack.One", EProductCategory::Hot), *one);
    // Even without a single cell the caption is drawn, so the missing cells do not cut the rest of
    // the drawing short.
    EXPECT_EQ(TextOf(bare._offerNameText), "Item.1.Name *2");

    auto& bare6 = MakeView<Pack6DealButtonBehaviour>(0);
    Pack6DealButton({helper, icons}, bare6, &grid).Initialize(Entry("Gift.Four", EProductCategory::Hot), *gift);

    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 4u);
    const char* named[] = {"Gift.Four", "Pack.Three", "Pack.One", "Gift.Four"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(errors[i].find(named[i]), std::string::npos) << errors[i];
}

// The replacement moves to the parent and index of the button it is given, and that button stays
// in the list, pushed one place back. The list then reads fresh, first, second.
TEST_F(DealButtonKindsTest, SwappingTakesTheOtherButtonsParentAndPlace) {
    SceneObject& list = host.CreateObject("List");
    auto& first = MakeView<EmptyDealButtonBehaviour>(0, "First");
    auto& second = MakeView<EmptyDealButtonBehaviour>(0, "Second");
    // A button joins the parent it is constructed with, so building these two in this order puts
    // them at 0 and 1.
    EmptyDealButton kept(first, &list);
    EmptyDealButton old(second, &list);
    auto& fresh = MakeView<MotorcycleDealButtonBehaviour>(0, "Fresh");
    MotorcycleDealButton replacement(fresh, &grid);
    replacement.SwapParentTo(kept);
    EXPECT_EQ(fresh.Owner().Parent(), &list);
    EXPECT_EQ(replacement.GetSiblingIndex(), 0);
    // It moved from 1 to 2, which shows that the replacement was inserted and took nothing out.
    EXPECT_EQ(old.GetSiblingIndex(), 2);
}

} // namespace

} // namespace DealButtonKindsTest
