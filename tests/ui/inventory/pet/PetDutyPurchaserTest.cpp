// Buying the dog's duty: the store's answers, the pet-food offer a shortfall opens, and what the
// pet window's handler hears from each.

#include "PetPurchaseWorld.h"

#include "platform/core/LogSink.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace PetDutyPurchaserTest {

namespace {

using PetTests::PetPurchaseWorld;
using Trade::EPurchaseResult;
namespace Popup = Ui::Popup;

const Trade::ProductId Duty = Trade::ProductIdKeys::PetDuty;

// The prefix tells a literal text from a text key, so a block that carries the right string under
// the wrong kind still fails the comparison.
std::string Text(const Ui::Windows::PopupText& text) { return (text.IsValue ? "value:" : "key:") + text.Text; }

// One line per block, with what the offer sets on it.
std::vector<std::string> Describe(const Popup::PopupData& data) {
    // The result keeps the order of data.Blocks and gives every block one line, so a line's
    // position is also the index that Press takes for that block.
    std::vector<std::string> lines;
    for (const std::shared_ptr<Popup::IPopupBlock>& block : data.Blocks) {
        if (const auto* icon = dynamic_cast<const Popup::IconPopupBlock*>(block.get())) {
            // Label and Count are joined, so a label of "x" with a count of 5 reads "x5". A size
            // or style other than the one the offer uses becomes " ?", which makes the comparison
            // fail without needing a name for every other value.
            lines.push_back("Icon " + std::to_string(static_cast<int>(icon->Position)) + " " + icon->IconId + " " +
                            icon->Label + std::to_string(icon->Count) +
                            (icon->LabelSize == Popup::EIconPopupLabelSize::Big ? " Big" : " ?") +
                            (icon->Style == Ui::Styles::ETextType::Lightblue ? " Lightblue" : " ?"));
        } else if (const auto* text = dynamic_cast<const Popup::TextPopupBlock*>(block.get())) {
            // Position is written as its number because the popup holds two texts that differ in
            // place: the caption at 0 and the offer line at 2.
            lines.push_back("Text " + std::to_string(static_cast<int>(text->Position)) + " " + Text(text->Label));
        } else if (const auto* close = dynamic_cast<const Popup::ClosePopupBlock*>(block.get())) {
            lines.push_back(std::string("Close ") + (close->ShowButton ? "shown" : "hidden"));
        } else if (dynamic_cast<const Popup::BackgroundPopupBlock*>(block.get()) != nullptr) {
            lines.push_back("Background");
        } else if (const auto* button = dynamic_cast<const Popup::ButtonPopupBlock*>(block.get())) {
            // Every field is written out, even those the offer leaves plain: an empty icon reads
            // "icon=" with nothing after it, and the two bool-like fields read 0 or 1.
            lines.push_back(Popup::ToString(button->Type()) + " " + Text(button->Label) + " icon=" + button->Icon +
                            " colorize=" + std::to_string(button->ColorizeIcon) +
                            " style=" + Ui::Styles::ToString(button->Style) + " flag=" + std::to_string(button->Flag) +
                            " count=" + std::to_string(button->Count) + " sound=" + button->SoundId.Value());
        } else {
            // A kind of block not handled above still gets a line. Skipping it would let an extra
            // block slip through and would shift later lines away from their block indexes.
            lines.push_back("Unexpected " + Popup::ToString(block->Type()));
        }
    }
    return lines;
}

// Presses a block as its widget would: every action it holds, the close first.
void Press(const Popup::PopupData& data, std::size_t index) {
    // at() throws on an index past the end, so a popup with fewer blocks than expected fails the
    // test instead of reading outside the vector.
    const std::shared_ptr<Popup::IPopupBlock>& block = data.Blocks.at(index);
    // Stays null for a block that is neither a button nor a close block, which is how a wrong
    // index is noticed below.
    const Popup::PopupActions* actions = nullptr;
    if (const auto* button = dynamic_cast<const Popup::ButtonPopupBlock*>(block.get())) actions = &button->Actions;
    if (const auto* close = dynamic_cast<const Popup::ClosePopupBlock*>(block.get())) actions = &close->Actions;
    // A fatal assertion returns from this function only. It keeps the null pointer from being
    // dereferenced, but the calling test goes on with its own checks.
    ASSERT_NE(actions, nullptr) << "block " << index << " is not pressable";
    for (const Popup::PopupAction& action : *actions) action();
}

// The duty asked for with too little pet food: the offer is built.
const Popup::PopupData& Shortfall(PetPurchaseWorld& world) {
    // The store answers only when the test tells it to, so buying and answering are two steps.
    // Anything the popup reads while it is built, such as the payer state or advert readiness, has
    // to be set on the world before this call.
    world.duty.Buy(Duty, world.Handler());
    world.store.Answer(EPurchaseResult::NotEnoughCurrency);
    // EXPECT is used because a fatal assertion needs a function returning void. The count of one
    // also means the world passed in must not have shown a popup yet.
    EXPECT_EQ(world.popup.flushed.size(), 1u);
    // The reference leads to data reached through the world's popup record, so the world has to
    // outlive every use of it.
    return *world.popup.flushed.back().data;
}

// Comparing the whole list in order also pins the indexes the other tests press: 2 is the close
// block, 5 the advert and 6 the price for a player who has not paid. For a payer the advert is
// left out and the price moves up to 5.
TEST(PetDutyPurchaserOffer, APayerSeesThePriceButtonOnlyAndAnyOtherPlayerTheAdvertToo) {
    const std::string icon = "Icon 0 Currency.PetFood x5 Big Lightblue";
    const std::string caption = "Text 0 key:Product.Pet.Food.Name";
    const std::string close = "Close shown";
    // The count is the number on the button, 25, while the 5 in the icon and in the offer line is
    // the amount of pet food it buys.
    const std::string price =
        "PriceButton key:Ui.Buttons.Buy icon= colorize=0 style=Orange flag=0 count=25 sound=Coins";
    // Readiness changes only the flag. The button stays in the popup when no advert is ready, and
    // the offer line above it still names the advert.
    auto advert = [](bool ready) {
        return std::string("AdvertiseButtonWithIcon key:Ui.Pet.Buy.Advertise icon=UiIcons.AdsColorized colorize=0 "
                           "style=BlackOrange flag=") +
               (ready ? "1" : "0") + " count=-1 sound=SimpleBtn";
    };
    struct Case {
        const char* name;
        bool payer;
        bool advertReady;
        std::vector<std::string> blocks;
    };
    for (const Case& c : {
             // The advert is ready here, so its absence from the list can only come from the
             // player being a payer.
             Case{"payer", true, true, {icon, caption, close, "Background", "Text 2 value:5 for coins", price}},
             Case{"not paying, advert ready",
                  false,
                  true,
                  {icon, caption, close, "Background", "Text 2 value:5 for coins or 2 for an advert", advert(true),
                   price}},
             Case{"not paying, no advert",
                  false,
                  false,
                  {icon, caption, close, "Background", "Text 2 value:5 for coins or 2 for an advert", advert(false),
                   price}},
         }) {
        SCOPED_TRACE(c.name);
        PetPurchaseWorld world;
        // Both settings come before Shortfall, because the offer is built inside the store's
        // answer.
        world.Payer(c.payer);
        world.advert.ready = c.advertReady;
        // The shortfall builds the popup, and the checks below read that same data after readiness
        // has been turned round.
        const Popup::PopupData& data = Shortfall(world);
        // The flag was taken when the popup was built.
        world.advert.ready = !c.advertReady;
        EXPECT_EQ(Describe(data), c.blocks);
        EXPECT_TRUE(world.popup.flushed.back().showImmediate);
        EXPECT_FALSE(world.popup.flushed.back().isSingle);
        // Showing the offer is itself reported, once, before any button is pressed.
        EXPECT_EQ(world.kit.events.calls,
                  std::vector<std::string>{
                      R"(Log(PurchaseFunnel, {"DogFoodFunnel": {"ShowDogFoodOffer": "ShowDogFoodOffer"}}))"});
        // While the offer is open the purchase is undecided, so the handler has to wait for a
        // button or the close.
        EXPECT_TRUE(world.heard.empty());
    }
}

// Two things must hold for the offer to open: the result is NotEnoughCurrency and the product is
// the duty. The last row has the first without the second, and its shortfall goes straight to the
// handler.
TEST(PetDutyPurchaserAnswers, OnlyACurrencyShortfallOpensTheOfferEveryOtherAnswerGoesToTheHandler) {
    struct Case {
        const char* name;
        const char* product;
        EPurchaseResult result;
        bool offer;
        std::vector<std::string> heard;
    };
    // A heard line is the product id followed by the result's number: Success is 0, Failure 1 and
    // NotEnoughCurrency 2. The shortfall of the duty expects an empty list because the offer takes
    // the answer over.
    for (const Case& c : {
             Case{"bought", "Product.Pet.Duty", EPurchaseResult::Success, false, {"Product.Pet.Duty 0"}},
             Case{"failed", "Product.Pet.Duty", EPurchaseResult::Failure, false, {"Product.Pet.Duty 1"}},
             Case{"too little pet food", "Product.Pet.Duty", EPurchaseResult::NotEnoughCurrency, true, {}},
             Case{"an advert's shortfall",
                  "Product.Pet.Food.Advertise",
                  EPurchaseResult::NotEnoughCurrency,
                  false,
                  {"Product.Pet.Food.Advertise 2"}},
         }) {
        SCOPED_TRACE(c.name);
        PetPurchaseWorld world;
        world.duty.Buy(Trade::ProductId(c.product), world.Handler());
        // The store is asked at once and with the id as given, while the handler stays silent
        // until the answer arrives.
        EXPECT_EQ(world.store.asked, std::vector<std::string>{c.product});
        EXPECT_TRUE(world.heard.empty());
        world.store.Answer(c.result);
        EXPECT_EQ(world.popup.flushed.size(), c.offer ? 1u : 0u);
        EXPECT_EQ(world.heard, c.heard);
        // Opening the offer must not buy food by itself. The food purchaser is asked only after a
        // button is pressed.
        EXPECT_TRUE(world.purchaser.asked.empty());
    }
}

// A null handler has to survive each route that would report to it: a direct answer and the
// closing of the offer.
TEST(PetDutyPurchaserAnswers, WithoutAHandlerEveryAnswerIsTakenQuietly) {
    PetPurchaseWorld world;
    world.duty.Buy(Duty, nullptr);
    world.store.Answer(EPurchaseResult::Success);
    // The success before this opened no popup, so the first flushed popup belongs to this second
    // purchase.
    world.duty.Buy(Duty, nullptr);
    world.store.Answer(EPurchaseResult::NotEnoughCurrency);
    // Block 2 is the close block. Its actions go back one window and would report a failed duty,
    // which here has no one to go to.
    Press(*world.popup.flushed.at(0).data, 2);
    EXPECT_EQ(world.popup.opener.calls, std::vector<std::string>{"Back"});
}

// The handler is given a product, not an id, so an id without a catalogue entry leaves nothing to
// hand on. The answer ends in one logged error.
TEST(PetDutyPurchaserAnswers, AnAnswerForAProductTheCatalogueLacksReachesNoHandler) {
    PetPurchaseWorld world;
    // The capture starts after the world is set up and before the purchase, so the count below
    // covers the purchase alone.
    Platform::LogCapture log;
    world.duty.Buy(Trade::ProductId("Product.Missing"), world.Handler());
    world.store.Answer(EPurchaseResult::NotEnoughCurrency);
    EXPECT_TRUE(world.heard.empty());
    EXPECT_TRUE(world.popup.flushed.empty());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

// The store said NotEnoughCurrency, but the handler hears 1, Failure, for the duty. It comes once,
// through the close block's actions, along with one step back.
TEST(PetDutyPurchaserOffer, ClosingTheOfferFailsTheDuty) {
    PetPurchaseWorld world;
    const Popup::PopupData& data = Shortfall(world);
    Press(data, 2);
    EXPECT_EQ(world.popup.opener.calls, std::vector<std::string>{"Back"});
    EXPECT_EQ(world.heard, std::vector<std::string>{"Product.Pet.Duty 1"});
    EXPECT_TRUE(world.purchaser.asked.empty());
}

TEST(PetDutyPurchaserOffer, FoodBoughtReachesTheHandlerAsTheFoodProductNotAsTheDuty) {
    const std::string funnel = R"(Log(PurchaseFunnel, {"DogFoodFunnel": {"ShowDogFoodOffer": "ShowDogFoodOffer"}}))";
    struct Case {
        const char* name;
        // Index into the popup's blocks for a player who has not paid: 5 is the advert button and
        // 6 the price button.
        std::size_t button;
        EPurchaseResult result;
        const char* bought;
        std::vector<std::string> events;
    };
    // Each expected list starts with the event from showing the offer. A success adds the button's
    // own funnel event, and the advert adds one more whose count of 2 is the food that the advert
    // gives.
    for (const Case& c : {
             Case{"coins",
                  6,
                  EPurchaseResult::Success,
                  "Product.Pet.Food",
                  {funnel, R"(Log(PurchaseFunnel, {"DogFoodFunnel": {"BuyCoins": "BuyCoins"}}))"}},
             Case{"advert",
                  5,
                  EPurchaseResult::Success,
                  "Product.Pet.Food.Advertise",
                  {funnel, R"(Log(PurchaseFunnel, {"DogFoodFunnel": {"BuyAds": "BuyAds"}}))",
                   R"(Log(Ads, {"DogFood": {"Count": "2"}}))"}},
             // A failed food purchase is handed on and reported nowhere.
             Case{"coins failed", 6, EPurchaseResult::Failure, "Product.Pet.Food", {funnel}},
             Case{"advert failed", 5, EPurchaseResult::Failure, "Product.Pet.Food.Advertise", {funnel}},
         }) {
        SCOPED_TRACE(c.name);
        PetPurchaseWorld world;
        const Popup::PopupData& data = Shortfall(world);
        Press(data, c.button);
        EXPECT_EQ(world.purchaser.asked, std::vector<std::string>{c.bought});
        // Pressing only starts the food purchase. The report waits for the purchaser's answer,
        // just as the duty waited for the store's.
        EXPECT_TRUE(world.heard.empty());
        world.purchaser.Answer(c.result);
        EXPECT_EQ(world.heard,
                  std::vector<std::string>{std::string(c.bought) + " " + std::to_string(static_cast<int>(c.result))});
        EXPECT_EQ(world.kit.events.calls, c.events);
        // Food never buys the duty: the store was asked once.
        EXPECT_EQ(world.store.asked, std::vector<std::string>{"Product.Pet.Duty"});
    }
}

// Each row empties one of the two food products and leaves the other usual. One empty product is
// enough to cancel the whole offer, because both amounts are needed to build it.
TEST(PetDutyPurchaserOffer, AFoodProductThatGivesNothingOpensNoOfferAndFailsTheDuty) {
    struct Case {
        const char* name;
        // An empty outcome stands for a product that gives nothing.
        Trade::Outcome food;
        Trade::Outcome advertFood;
        const char* named;
    };
    for (const Case& c : {
             Case{"food", {}, PetTests::Gives(Trade::TradeItemIdKeys::PetFood, 2), "Product.Pet.Food"},
             Case{"advert food", PetTests::Gives(Trade::TradeItemIdKeys::PetFood, 5), {}, "Product.Pet.Food.Advertise"},
         }) {
        SCOPED_TRACE(c.name);
        PetPurchaseWorld world(c.food, c.advertFood);
        Platform::LogCapture log;
        world.duty.Buy(Duty, world.Handler());
        world.store.Answer(EPurchaseResult::NotEnoughCurrency);
        EXPECT_TRUE(world.popup.flushed.empty());
        // The popup builder must not be left halfway through a popup that will not be shown.
        EXPECT_FALSE(world.popup.IsBuilding());
        // With no offer to close, the failure has to be reported straight away, or the handler
        // would wait for an answer that does not come.
        EXPECT_EQ(world.heard, std::vector<std::string>{"Product.Pet.Duty 1"});
        // Fatal on purpose: the next check reads the last captured line, which needs at least one
        // to exist.
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_NE(log.Lines().back().text.find(std::string(c.named) + " gives nothing"), std::string::npos);
        // The funnel event belongs to an offer that was shown, so none is logged here.
        EXPECT_TRUE(world.kit.events.calls.empty());
    }
}

// Truncation drops the fraction on either side of zero: 3.9 gives 3, not 4, and -2.5 gives -2,
// where rounding down would give -3.
TEST(PetDutyPurchaserPrice, ThePriceIsTheAmountTruncatedTowardZero) {
    struct Case {
        const char* name;
        double amount;
        std::int32_t price;
    };
    // The last row is 1.0e12, far above the largest 32-bit value of 2147483647, and must come back
    // as that limit. Converting such a double directly to the integer type is undefined in C++, so
    // the range has to be dealt with before the cast.
    for (const Case& c : {
             Case{"fraction", 3.9, 3},
             Case{"whole", 12.0, 12},
             Case{"negative fraction", -2.5, -2},
             Case{"beyond the integer range", 1.0e12, std::numeric_limits<std::int32_t>::max()},
         }) {
        SCOPED_TRACE(c.name);
        PetPurchaseWorld world;
        // Each row has a world of its own, so the same product id can be added again with another
        // amount.
        world.Add(std::make_shared<PetTests::Product>("Product.Priced", Trade::EPurchaseMethod::Currency, c.amount));
        EXPECT_EQ(world.duty.GetPrice(Trade::ProductId("Product.Priced")), c.price);
    }
    PetPurchaseWorld world;
    EXPECT_EQ(world.duty.GetPrice(Duty), 3);
    Platform::LogCapture log;
    // A product the catalogue lacks is priced at 0 instead of throwing.
    EXPECT_EQ(world.duty.GetPrice(Trade::ProductId("Product.Missing")), 0);
}

} // namespace

} // namespace PetDutyPurchaserTest
