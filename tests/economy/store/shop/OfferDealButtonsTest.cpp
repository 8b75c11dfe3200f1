// The deal buttons of the running offers: which records take cells and which go elsewhere, the
// overflow label, the prices and badge, and the timer that counts down, stops at its last text and
// pulses once the offer has run out.

#include "economy/store/shop/deals/OfferDealButtons.h"
#include "TimedDealFixture.h"
#include "economy/offers/IBackpackOfferOpener.h"
#include "economy/offers/backpack/BackpackOfferInfoFiller.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/store/shop/deals/BackpackDealButton.h"
#include "items/configuration/ItemsDatabase.h"

#include <map>

namespace OfferDealButtonsTest {
namespace {

using namespace DealTests;
using namespace Ui::Store;
using Ecs::Offers::EOfferRefuseCondition;
using Ecs::Offers::EOfferType;
using Trade::EProductCategory;

// The builders below make a view with its fields wired by hand, and the factories bind a button to
// it together with the fixture's shared offers and clock. Tests change those shared objects after
// the button exists and expect the next Initialize or Update to see the change.
class OfferDealButtonsTest : public TimedDealFixture {
protected:
    // A cell count of zero is a valid request and gives the view that has nowhere to draw records.
    // The timer text and gradient are set here because the run-out test reads the text's colour
    // while it pulses.
    SpecialDealButtonBehaviour& SpecialView(std::size_t cellCount) {
        auto& view =
            MakeTimedView<SpecialDealButtonBehaviour>(cellCount, SpecialDealButtonBehaviourNeeds{engine.loop}, tweens);
        view._fakePrice = RefTo(Text(view.Owner(), "FakePrice"));
        view.DiscountImage = RefTo(view.Owner().CreateChild("Discount").AddBehaviour<Platform::Ui::Image>());
        view.Timer = RefTo(Text(view.Owner(), "Timer"));
        // Runs from opaque black at 0 to opaque white at 1, so the red channel alone tells how far
        // along the gradient the timer's colour is: strictly between 0 and 1 means mid-pulse.
        view._timerGradient =
            Platform::Tween::Gradient({{{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{1.0f, 1.0f, 1.0f, 1.0f}, 1.0f}}, {});
        return view;
    }

    // Each element group gets exactly one child, which is why tests look at index 0. No gradient
    // is set, so the pet tests check the animation flag and not the colour.
    PetSpecialDealButtonBehaviour& PetView(std::size_t cellCount) {
        auto& view = MakeTimedView<PetSpecialDealButtonBehaviour>(cellCount, tweens);
        view._fakePrice = RefTo(Text(view.Owner(), "FakePrice"));
        view.DiscountImage = RefTo(view.Owner().CreateChild("Discount").AddBehaviour<Platform::Ui::Image>());
        view.Timer = RefTo(Text(view.Owner(), "Timer"));
        view.DiscountElements.push_back(view.Owner().CreateChild("WithTimer").GetRef());
        view.NonDiscountElements.push_back(view.Owner().CreateChild("WithoutTimer").GetRef());
        view.NonDiscountPrice = RefTo(Text(view.Owner(), "NonDiscountPrice"));
        view.CoinsLabel = RefTo(Text(view.Owner(), "Coins"));
        return view;
    }

    // The view is passed by reference and stays in the test's hands, so the test can read its
    // fields after the button has drawn into them, or destroy it under the button.
    SpecialDealButton Special(SpecialDealButtonBehaviour& view) {
        return SpecialDealButton({offers, helper, products, paid, icons, clock}, view, &grid);
    }
    PetSpecialDealButton Pet(PetSpecialDealButtonBehaviour& view) {
        return PetSpecialDealButton({offers, paid, icons, texts, clock}, view, &grid);
    }

    // Handed to each Initialize as the shelf's product. Expected names and pictures are ids such
    // as "Pack.Set", which belong to the running offer, so a button that drew this product instead
    // would fail.
    const std::shared_ptr<Trade::Product> shelfProduct = Coins("Shelf", {});
};

// The last cell turns into a label only when the records do not fit. The label counts what the
// other cells leave out: 4 records in 3 cells show 2 items, and 4 - 2 gives "+2". With 3 records
// in 3 cells the last one is drawn as an item.
TEST_F(OfferDealButtonsTest, ASpecialOfferFillsItsCellsAndOverflowsIntoTheLastOne) {
    struct Case {
        const char* name;
        std::size_t cellCount;
        std::vector<Trade::ItemRecord> records;
        std::string shown;
    };
    // In the expected text "-" is an empty cell, and a count is written only above one, so
    // Record("B", 1) reads "B" while Record("A", 2) reads "A x2".
    const std::vector<Case> cases{
        {"4 records in 3 cells", 3, {Record("A", 2), Record("B", 1), Record("C", 3), Record("D", 4)}, "A x2|B|+2"},
        {"3 records in 3 cells", 3, {Record("A", 2), Record("B", 1), Record("C", 3)}, "A x2|B|C x3"},
        {"1 record in 3 cells", 3, {Record("A", 5)}, "A x5|-|-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offer of the previous case would otherwise stay in the context as a second Set offer
        // beside the new one.
        offersContext.DestroyAllEntities();
        Offer(EOfferType::Set, std::string("Pack.Set.") + std::to_string(c.records.size()), c.records);
        auto& view = SpecialView(c.cellCount);
        SpecialDealButton button = Special(view);
        button.Initialize(Entry("Shelf", EProductCategory::Offers), *shelfProduct);
        EXPECT_EQ(CellsOf(view), c.shown);
        // Overflow and spare cells are both ordinary outcomes and must not be logged as errors.
        EXPECT_TRUE(TakeErrors().empty());
    }
}

TEST_F(OfferDealButtonsTest, ASpecialOfferShowsItsNamePicturePricesAndBadge) {
    Offer(EOfferType::Set, "Pack.Set", {Record("A", 2)});
    auto& view = SpecialView(3);
    SpecialDealButton button = Special(view);
    // The entry is marked Sale while the ribbon is expected to read "HOT", so a ribbon taken from
    // the entry's type would show up here.
    button.Initialize(Entry("Shelf", EProductCategory::Offers, Trade::EShopOfferType::Sale), *shelfProduct);

    EXPECT_EQ(button.Entry().Id.Value(), "Shelf");
    EXPECT_EQ(TextOf(view._offerNameText), "Pack.Set *2");
    EXPECT_EQ(view._offerImage.Get()->GetSprite()->Name(), "Pack.Set");
    // Always the hot ribbon, whatever the entry says.
    EXPECT_EQ(TextOf(view._offerLineText), "HOT");
    EXPECT_EQ(TextOf(view._price), "$2");
    EXPECT_EQ(TextOf(view._fakePrice), "$2");
    EXPECT_TRUE(Shown(view._fakePrice));
    EXPECT_EQ(view.DiscountImage.Get()->GetSprite()->Name(), "Discount.P50");
}

// The second Initialize finds a Pet offer but no Set offer. It must not fall back to the pet's
// record, which would put "B x2" in the first cell.
TEST_F(OfferDealButtonsTest, WithoutARunningSetOfferTheButtonOnlyClearsItsCells) {
    auto& view = SpecialView(3);
    SpecialDealButton button = Special(view);
    Offer(EOfferType::Set, "Pack.Set", {Record("A", 2)});
    // The cells have to be filled once first, or finding them empty after the second call would
    // prove nothing about clearing.
    button.Initialize(Entry("Shelf", EProductCategory::Offers), *shelfProduct);
    offersContext.DestroyAllEntities();
    Offer(EOfferType::Pet, "Pack.Pet", {Record("B", 2)});

    button.Initialize(Entry("Shelf", EProductCategory::Offers), *shelfProduct);
    EXPECT_EQ(CellsOf(view), "-|-|-");
    // The last picture and name stay.
    EXPECT_EQ(TextOf(view._offerNameText), "Pack.Set *2");
    // A marker text: with no Set offer to count down, Update must leave the timer as it is, so a
    // rewritten or blanked text would be noticed.
    view.Timer.Get()->Text("kept");
    button.Update();
    EXPECT_EQ(TextOf(view.Timer), "kept");
}

// The offer ends 2 seconds from the fixture's clock. At 2 and 1 seconds left the text is written;
// at 0 it is left alone and the pulse starts, so "00:00:01" is the last text shown.
TEST_F(OfferDealButtonsTest, ARunOutOfferKeepsItsLastTimerTextAndPulses) {
    Offer(EOfferType::Set, "Pack.Set", {Record("A", 2)}, 2);
    auto& view = SpecialView(3);
    SpecialDealButton button = Special(view);
    button.Initialize(Entry("Shelf", EProductCategory::Offers), *shelfProduct);

    // This first count is a direct call; the later ones go through the frame loop, so both ways
    // into the timer are covered.
    button.Update();
    EXPECT_EQ(TextOf(view.Timer), "00:00:02");
    EXPECT_FALSE(view.IsActiveAnimation());
    // The view's own per-frame hook counts down while it shows.
    clock.now += 1;
    engine.loop.RunFrame();
    EXPECT_EQ(TextOf(view.Timer), "00:00:01");
    EXPECT_FALSE(view.IsActiveAnimation());

    // Exactly zero seconds left already counts as run out: the text is not rewritten to "00:00:00"
    // and the animation begins in this same frame.
    clock.now += 1;
    engine.loop.RunFrame();
    EXPECT_EQ(TextOf(view.Timer), "00:00:01");
    EXPECT_TRUE(view.IsActiveAnimation());
    EXPECT_TRUE(view.IsAnimationRunning());
    // A minute past the end and several frames later, the repeated updates must neither write a
    // negative time nor stop the running pulse.
    clock.now += 60;
    engine.loop.RunFrames(3);
    EXPECT_EQ(TextOf(view.Timer), "00:00:01");
    EXPECT_TRUE(view.IsAnimationRunning());
    // Half a second into a pulse the colour is between the gradient's ends.
    EXPECT_GT(view.Timer.Get()->GetColor().r, 0.0f);
    EXPECT_LT(view.Timer.Get()->GetColor().r, 1.0f);
}

// An inactive view's frame hook does not run, so the text stands still while the clock moves on.
// Reactivated, it shows 10 - 5 = 5 seconds, because the time left is worked out from the offer's
// end and not counted down frame by frame.
TEST_F(OfferDealButtonsTest, AReturnedViewStopsCountingAndAGoneViewIsNotCalled) {
    Offer(EOfferType::Set, "Pack.Set", {Record("A", 2)}, 10);
    auto& view = SpecialView(3);
    SpecialDealButton button = Special(view);
    button.Initialize(Entry("Shelf", EProductCategory::Offers), *shelfProduct);
    engine.loop.RunFrame();
    EXPECT_EQ(TextOf(view.Timer), "00:00:10");
    button.SetActive(false);
    clock.now += 5;
    engine.loop.RunFrame();
    EXPECT_EQ(TextOf(view.Timer), "00:00:10");
    button.SetActive(true);
    engine.loop.RunFrame();
    EXPECT_EQ(TextOf(view.Timer), "00:00:05");

    // With the view's owner gone, both the frame loop and a direct Update must pass over it, and
    // View() must answer null instead of handing out a dangling pointer.
    view.Owner().Destroy();
    host.CollectDestroyed();
    engine.loop.RunFrame();
    button.Update();
    EXPECT_EQ(button.View(), nullptr);
}

// Missing cells cost the button only its records: the price is still written. Two records still
// give a single error, so the report is made once for the drawing and not once for each record.
TEST_F(OfferDealButtonsTest, AViewWithoutCellsDrawsTheRestAndNamesTheProductOnce) {
    Offer(EOfferType::Set, "Pack.Set", {Record("A", 2), Record("B", 2)});
    auto& view = SpecialView(0);
    SpecialDealButton button = Special(view);
    button.Initialize(Entry("Shelf", EProductCategory::Offers), *shelfProduct);
    EXPECT_EQ(TextOf(view._price), "$2");
    const std::vector<std::string> errors = TakeErrors();
    // Stops the test when the count is wrong, since indexing an empty vector below would be
    // undefined behaviour.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Pack.Set.Discount"), std::string::npos) << errors[0];
}

// The coin record is taken out of the list before the cells are filled, so "Bone" lands in the
// first cell although it is the second record, and the third cell stays empty.
TEST_F(OfferDealButtonsTest, APetOfferPutsItsCoinsOnTheirLabelAndItsItemsInTheCells) {
    Offer(EOfferType::Pet, "Pack.Pet", {CoinRecord(100), Record("Bone", 1), Record("Collar", 2)});
    auto& view = PetView(3);
    PetSpecialDealButton button = Pet(view);
    button.Initialize(Entry("Shelf", EProductCategory::OfferPet), *shelfProduct);

    EXPECT_EQ(TextOf(view.CoinsLabel), "+100");
    EXPECT_EQ(CellsOf(view), "Bone|Collar x2|-");
    EXPECT_EQ(KeyOf(view._offerName), "Pack.Pet");
    EXPECT_EQ(view._offerImage.Get()->GetSprite()->Name(), "Pack.Pet");
    EXPECT_EQ(TextOf(view._price), "$2");
    // The price is written to two labels, one for each layout, so whichever element group is shown
    // has its text.
    EXPECT_EQ(TextOf(view.NonDiscountPrice), "$2");
    EXPECT_TRUE(Shown(view._fakePrice));
    EXPECT_TRUE(Shown(view.DiscountImage));
    EXPECT_EQ(view.DiscountImage.Get()->GetSprite()->Name(), "Discount.P50");
    EXPECT_TRUE(TakeErrors().empty());
}

// The label is the record total less the cells that hold items: 5 - (3 - 1) = 3. The coin record
// is part of that total even though it sits on its own label and takes no cell.
TEST_F(OfferDealButtonsTest, APetOfferCountsEveryRecordForItsOverflowLabel) {
    // Coins and four items in three cells: two items, then "+3" (five records, three cells).
    Offer(EOfferType::Pet, "Pack.Pet",
          {CoinRecord(50), Record("A", 1), Record("B", 1), Record("C", 1), Record("D", 1)});
    auto& view = PetView(3);
    PetSpecialDealButton button = Pet(view);
    button.Initialize(Entry("Shelf", EProductCategory::OfferPet), *shelfProduct);
    EXPECT_EQ(CellsOf(view), "A|B|+3");
    EXPECT_EQ(TextOf(view.CoinsLabel), "+50");
}

// EDiscount::None hides the badge, while the fake price object stays shown. The badge and the fake
// price are therefore not switched together.
TEST_F(OfferDealButtonsTest, APetOfferWithoutDiscountHidesItsBadgeAndAnEmptyFakePrice) {
    // The duration and the refuse condition are spelled out because the discount comes after them
    // in the argument list.
    Offer(EOfferType::Pet, "Pack.Pet", {Record("A", 1)}, 3600, EOfferRefuseCondition::Time,
          Ecs::Offers::EDiscount::None);
    auto& view = PetView(3);
    PetSpecialDealButton button = Pet(view);
    button.Initialize(Entry("Shelf", EProductCategory::OfferPet), *shelfProduct);
    EXPECT_FALSE(Shown(view.DiscountImage));
    EXPECT_TRUE(Shown(view._fakePrice));
}

// An offer that can end by time, alone or together with shows, gets the timer layout. One that
// ends by shows alone gets the other layout, and its timer text is not written at all.
TEST_F(OfferDealButtonsTest, APetOfferEndedOnlyByShowsHidesTheTimersElements) {
    struct Case {
        const char* name;
        EOfferRefuseCondition refuse;
        bool timed;
    };
    for (const Case& c : {Case{"by time", EOfferRefuseCondition::Time, true},
                          Case{"by shows and time", EOfferRefuseCondition::ShowWithTime, true},
                          Case{"by shows only", EOfferRefuseCondition::Show, false}}) {
        SCOPED_TRACE(c.name);
        offersContext.DestroyAllEntities();
        // With 90 seconds left a timed case must read "00:01:30". The condition's name is added to
        // the offer's name to keep the three cases apart.
        Offer(EOfferType::Pet, std::string("Pack.Pet.") + ToString(c.refuse), {Record("A", 1)}, 90, c.refuse);
        auto& view = PetView(3);
        // Tells a timer that was skipped from one that was written with an empty text.
        view.Timer.Get()->Text("untouched");
        PetSpecialDealButton button = Pet(view);
        button.Initialize(Entry("Shelf", EProductCategory::OfferPet), *shelfProduct);
        button.Update();
        EXPECT_EQ(Shown(view.DiscountElements[0]), c.timed);
        EXPECT_EQ(Shown(view.NonDiscountElements[0]), !c.timed);
        EXPECT_EQ(TextOf(view.Timer), c.timed ? "00:01:30" : "untouched");
    }
}

// Unlike the special button, the pet button writes its text once more after the end. Here the
// clock is 4 seconds past it, and the text stops at "00:00:00" instead of going negative.
TEST_F(OfferDealButtonsTest, ARunOutPetOfferShowsZeroAndPulses) {
    Offer(EOfferType::Pet, "Pack.Pet", {Record("A", 1)}, 1);
    auto& view = PetView(3);
    PetSpecialDealButton button = Pet(view);
    button.Initialize(Entry("Shelf", EProductCategory::OfferPet), *shelfProduct);
    button.Update();
    EXPECT_EQ(TextOf(view.Timer), "00:00:01");
    EXPECT_FALSE(view.IsActiveAnimation());
    clock.now += 5;
    button.Update();
    EXPECT_EQ(TextOf(view.Timer), "00:00:00");
    EXPECT_TRUE(view.IsActiveAnimation());
}

// The backpack offer ---------------------------------------------------------------------------

class Opener final : public Ui::Offers::IBackpackOfferOpener {
public:
    // The switch the backpack button asks before it draws or starts an offer; a test turns it off
    // to close that gate.
    bool CanOpen() override { return canOpen; }
    void Open(Ui::Offers::EBackpackOfferOpenType) override {}
    Ui::Offers::Database::EBackpackOfferType GetOfferType() override {
        return Ui::Offers::Database::EBackpackOfferType::None;
    }
    std::pair<Ui::Offers::Database::EBackpackOfferType, bool> SelectByOffer() override {
        return {Ui::Offers::Database::EBackpackOfferType::None, false};
    }
    bool canOpen = true;
};

// A small cloth table with one index by id and one list in insertion order. Both hold the same
// shared items, so a change made through one is seen through the other.
class Clothes final : public Storekeeper::Clothes::IClothDatabase {
public:
    // Adding an id twice would replace the entry in the map but leave both items in the list, so
    // tests should add an id once.
    void Add(const std::string& id, Ecs::Shared::ECloth slot) {
        auto cloth = std::make_shared<Storekeeper::Clothes::ClothItem>();
        cloth->TypeId = slot;
        byId[id] = cloth;
        all.push_back(cloth);
    }
    const Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>&
    Get(const Zelk::Storekeeper::ItemId& id) const override {
        // Throws std::out_of_range for an id that was not added, so callers have to ask Has first.
        // The returned reference stays valid over later additions, as std::map does not move its
        // elements.
        return byId.at(id.Value());
    }
    const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>& All() const override {
        return all;
    }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override { return byId.count(id.Value()) != 0; }
    // Ignores the slot and returns a copy of the whole list.
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>
    GetAllByType(Ecs::Shared::ECloth) const override {
        return all;
    }

    std::map<std::string, Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>> byId;
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>> all;
};

class BackpackDealButtonTest : public OfferDealButtonsTest {
protected:
    BackpackDealButtonTest() {
        // Names the offer that the tests create as "Pack.Backpack", so that it can be found and
        // made current when no backpack offer is.
        settings.BackpackOffersSettings.StartOfferId = TradeImplementation::Assets::OfferId("Offer.Pack.Backpack");
        // The item id and the type id differ here, which lets a test tell which of the two the
        // picture and name are taken from.
        Cloth("Cloth.Backpack.Large", "Cloth.Backpack", Ecs::Shared::ECloth::Bag);
        Cloth("Cloth.Jacket", "Cloth.Jacket", Ecs::Shared::ECloth::Body);
    }

    // A cloth has to be in both tables: the item table gives its type id and kind, the cloth table
    // its slot.
    void Cloth(const std::string& id, const std::string& typeId, Ecs::Shared::ECloth slot) {
        items.Add(id, typeId);
        // Relies on Add having put the new item at the end of the list, so nothing may be added
        // between these two lines.
        items.items.back().Type = Zelk::Storekeeper::EItemType::Cloth;
        clothes.Add(id, slot);
    }

    // No fake price is wired here, and no tweens are passed, unlike in the special and pet views.
    BackpackDealButtonBehaviour& BackpackView(std::size_t cellCount) {
        auto& view = MakeTimedView<BackpackDealButtonBehaviour>(cellCount);
        view.DiscountImage = RefTo(view.Owner().CreateChild("Discount").AddBehaviour<Platform::Ui::Image>());
        view.Timer = RefTo(Text(view.Owner(), "Timer"));
        view.DiscountElements.push_back(view.Owner().CreateChild("WithTimer").GetRef());
        view.NonDiscountElements.push_back(view.Owner().CreateChild("WithoutTimer").GetRef());
        return view;
    }

    BackpackDealButton Backpack(BackpackDealButtonBehaviour& view) {
        return BackpackDealButton({opener, offers, settings, paid, backpacks, icons, clock}, view, &grid);
    }

    Opener opener;
    Ui::Offers::Database::OfferSettingsDatabase settings;
    Clothes clothes;
    // Declared after settings and clothes because members are initialised in declaration order and
    // this initialiser uses clothes.
    Ui::Offers::BackpackOfferInfoFiller backpacks{{offers, products, paid, items, clothes, clock}};
};

// The record in the Bag slot is found by its slot and not by its position: it is second here. The
// jacket, also a cloth, stays with the cells. Four records less the backpack fill three cells
// exactly, so there is no overflow label, and coins take a cell instead of a label of their own.
TEST_F(BackpackDealButtonTest, TheBackpackIsThePictureAndNameAndTheOtherRecordsFillTheCells) {
    Offer(EOfferType::Backpack, "Pack.Backpack",
          {Record("Cloth.Jacket", 1), Record("Cloth.Backpack.Large", 1), CoinRecord(200), Record("Food.Can", 3)});
    auto& view = BackpackView(3);
    BackpackDealButton button = Backpack(view);
    button.Initialize(Entry("Shelf", EProductCategory::Backpack), *shelfProduct);

    EXPECT_EQ(view._offerImage.Get()->GetSprite()->Name(), "Cloth.Backpack");
    EXPECT_EQ(KeyOf(view._offerName), "Cloth.Backpack.Name");
    EXPECT_EQ(CellsOf(view), "Cloth.Jacket|Currency.Coins x200|Food.Can x3");
    EXPECT_EQ(TextOf(view._offerLineText), "HOT");
    EXPECT_EQ(view.DiscountImage.Get()->GetSprite()->Name(), "Discount.P50");
    // No price is written.
    EXPECT_EQ(TextOf(view._price), "");
    EXPECT_TRUE(TakeErrors().empty());
}

// Initialize has a side effect here: finding no current backpack offer, it marks the one named in
// the settings as current and then draws it. Without a bag among the records, the cells are still
// filled.
TEST_F(BackpackDealButtonTest, WithoutACurrentBackpackOfferTheStartOfferBecomesCurrent) {
    OffersEntity* start = Offer(EOfferType::Backpack, "Pack.Backpack", {Record("Food.Can", 3)});
    start->isCurrentOffer(false);
    auto& view = BackpackView(3);
    BackpackDealButton button = Backpack(view);
    button.Initialize(Entry("Shelf", EProductCategory::Backpack), *shelfProduct);
    EXPECT_TRUE(start->isCurrentOffer());
    EXPECT_EQ(CellsOf(view), "Food.Can x3|-|-");
}

// The same setup as for starting an offer, but with the opener closed. The offer must stay not
// current, so the opener is asked before anything is started; the ribbon is written regardless.
TEST_F(BackpackDealButtonTest, WhileNoBackpackOfferCanOpenNothingIsDrawnOrStarted) {
    OffersEntity* start = Offer(EOfferType::Backpack, "Pack.Backpack", {Record("Food.Can", 3)});
    start->isCurrentOffer(false);
    opener.canOpen = false;
    auto& view = BackpackView(3);
    BackpackDealButton button = Backpack(view);
    button.Initialize(Entry("Shelf", EProductCategory::Backpack), *shelfProduct);
    EXPECT_FALSE(start->isCurrentOffer());
    EXPECT_EQ(CellsOf(view), "-|-|-");
    EXPECT_EQ(TextOf(view._offerLineText), "HOT");
}

TEST_F(BackpackDealButtonTest, ABackpackOfferEndedOnlyByShowsHidesTheTimersElements) {
    for (EOfferRefuseCondition refuse : {EOfferRefuseCondition::Time, EOfferRefuseCondition::Show}) {
        SCOPED_TRACE(ToString(refuse));
        offersContext.DestroyAllEntities();
        // 61 seconds checks the carry into minutes, "00:01:01". The name differs from the start
        // offer's, so the button works here with the offer that is already current.
        Offer(EOfferType::Backpack, "Pack.Backpack." + ToString(refuse), {Record("Food.Can", 3)}, 61, refuse);
        auto& view = BackpackView(3);
        view.Timer.Get()->Text("untouched");
        BackpackDealButton button = Backpack(view);
        button.Initialize(Entry("Shelf", EProductCategory::Backpack), *shelfProduct);
        button.Update();
        const bool timed = refuse == EOfferRefuseCondition::Time;
        EXPECT_EQ(Shown(view.DiscountElements[0]), timed);
        EXPECT_EQ(Shown(view.NonDiscountElements[0]), !timed);
        EXPECT_EQ(TextOf(view.Timer), timed ? "00:01:01" : "untouched");
    }
}

} // namespace

} // namespace OfferDealButtonsTest
