// The two steps of a revive: which kind is granted by which purchase result, what carrying it out
// tells the listeners, and the presses that must not buy a second revive.

#include "ReviveFakes.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "ui/revive/GiveUpPunishment.h"
#include "ui/revive/ReviveProcessor.h"

#include <gtest/gtest.h>

#include <optional>

namespace ReviveTests {
namespace {

using Ecs::Death::ERevive;
using Trade::EPurchaseMethod;
using Trade::EPurchaseResult;

// One processor wired to the fakes, with two listeners so that their calling order can be seen.
// Listeners and death analytics share one log, which is declared before them because they keep a
// reference to it.
struct ReviveWorld {
    ReviveWorld()
        : processor(Ui::Revive::ReviveProcessorNeeds{
              purchaser, {&first, &second}, ads, freeRevive, deathAnalytics, mailbox}) {}

    // Presses the kind, writing "result true/false" when it is reported.
    void Press(ERevive type) {
        // The callback can run inside TryRevive or later from the purchaser's Answer. It captures
        // this, so the world must still exist when a held purchase is answered.
        processor.TryRevive(type, punishment, [this](bool success) {
            log.push_back(std::string("result ") + (success ? "true" : "false"));
        });
    }

    Log log;
    HeldPurchaser purchaser;
    RecordingListener first{"first", log};
    RecordingListener second{"second", log};
    FakeAds ads;
    FakeFreeRevive freeRevive;
    RecordingDeathAnalytics deathAnalytics{log};
    KitMailbox mailbox;
    Ui::Dead::GiveUpPunishment punishment = Punishment(37);
    // Declared last because it is built from the fakes above, and so it is also destroyed before
    // them.
    Ui::Revive::ReviveProcessor processor;
};

// One row of the grant table: a kind, the answer its purchase gets, and what must be seen after
// the press and after the revive.
struct GrantCase {
    const char* name;
    ERevive type;
    // The purchase's answer, for the kinds that buy.
    std::optional<EPurchaseResult> result;
    std::vector<std::string> bought;
    // The log after the press and, for a kind that buys, after the answer. The analytics entry
    // comes before the reported result.
    Log afterPress;
    bool granted;
    // The log after carrying out alone, since the test clears the log in between. It is empty for
    // a row without a grant.
    Log afterRevive;
};

TEST(ReviveProcessor, EachKindAndPurchaseResultGrantsAndTellsTheListenersInOrder) {
    const std::vector<GrantCase> cases = {
        {"free", ERevive::Free, std::nullopt, {}, {"result true"}, true, {"first -", "second -"}},
        {"kit", ERevive::ReviveKit, std::nullopt, {}, {"result true"}, true, {"first -", "second -"}},
        {"advert watched",
         ERevive::Ads,
         EPurchaseResult::Success,
         {"Product.Revive.Kit.Ads 1"},
         {"OnRevive Product.Revive.Kit.Ads 0", "result true"},
         true,
         {"first Product.Revive.Kit.Ads", "second Product.Revive.Kit.Ads"}},
        {"advert failed",
         ERevive::Ads,
         EPurchaseResult::Failure,
         {"Product.Revive.Kit.Ads 1"},
         {"OnRevive Product.Revive.Kit.Ads 1", "result false"},
         false,
         {}},
        {"coins paid",
         ERevive::Paid,
         EPurchaseResult::Success,
         {"Product.Currency.Revive 37"},
         {"OnRevive Product.Currency.Revive 0", "result true"},
         true,
         {"first Product.Currency.Revive", "second Product.Currency.Revive"}},
        {"coins short",
         ERevive::Paid,
         EPurchaseResult::NotEnoughCurrency,
         {"Product.Currency.Revive 37"},
         {"OnRevive Product.Currency.Revive 2", "result false"},
         false,
         {}},
        {"coins failed",
         ERevive::Paid,
         EPurchaseResult::Failure,
         {"Product.Currency.Revive 37"},
         {"OnRevive Product.Currency.Revive 1", "result false"},
         false,
         {}},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so no grant, purchase or log entry carries over from the row
        // before.
        ReviveWorld world;
        // Kits are in stock for all rows, so an empty removed list means the kind left them alone
        // and not that there were none.
        world.mailbox.kits = 2;
        world.Press(c.type);
        // Checked before any answer: the purchase is placed by the press itself. The free and kit
        // rows expect an empty list.
        EXPECT_EQ(world.purchaser.bought, c.bought);
        // The store's table owns its products for the whole run; this one lives through the case.
        const Product product(c.type == ERevive::Ads ? "Product.Revive.Kit.Ads" : "Product.Currency.Revive",
                              c.type == ERevive::Ads ? EPurchaseMethod::Advertise : EPurchaseMethod::Currency);
        if (c.result.has_value()) {
            EXPECT_TRUE(world.log.empty()) << "nothing is granted before the purchase answers";
            world.purchaser.Answer(product, *c.result);
        }
        EXPECT_EQ(world.log, c.afterPress);
        EXPECT_EQ(world.processor.IsRevived(), c.granted);
        // Only the kit's revive takes a kit, after success is reported.
        EXPECT_EQ(world.mailbox.removed, c.type == ERevive::ReviveKit
                                             ? std::vector<std::string>{"Booster.Defibrillator 1"}
                                             : std::vector<std::string>{});
        // Cleared so that afterRevive holds only what carrying out writes.
        world.log.clear();
        if (c.granted) {
            world.processor.DoRevive();
            EXPECT_EQ(world.log, c.afterRevive);
        }
        // A grant is carried out once; without one there is nothing to carry out.
        EXPECT_FALSE(world.processor.IsRevived());
        // Written as try and catch instead of EXPECT_THROW so the message can be compared.
        // ADD_FAILURE does not throw, so the catch is reached only by a real refusal.
        try {
            world.processor.DoRevive();
            ADD_FAILURE() << "a revive without a grant is refused";
        } catch (const Platform::Exception& refused) {
            EXPECT_STREQ(refused.what(), "Call TryRevive first, and that should be done successful!");
        }
        // For a granted row the log must still hold exactly one round of listeners, for example
        // "first -" and "second -", and not two.
        EXPECT_EQ(world.log, c.afterRevive) << "a refused revive tells no listener";
    }
}

// ReviveForFree grants and carries out in one call. The listeners get a null product, written as
// "-", and the grant is already used up when the call returns.
TEST(ReviveProcessor, AForcedReviveIsGrantedWithoutProductAndCarriedOutAtOnce) {
    ReviveWorld world;
    world.processor.ReviveForFree();
    EXPECT_EQ(world.log, (Log{"first -", "second -"}));
    EXPECT_FALSE(world.processor.IsRevived());
    EXPECT_TRUE(world.purchaser.bought.empty());
}

TEST(ReviveProcessor, ThePressWithoutKindAndAKindOutsideTheListAreRefused) {
    ReviveWorld world;
    try {
        world.processor.TryRevive();
        ADD_FAILURE() << "no revive without a kind";
    } catch (const Platform::Exception& refused) {
        EXPECT_STREQ(refused.what(), "The method or operation is not implemented.");
    }
    try {
        // The cast makes a value that matches no kind the processor handles. The refusal must name
        // the parameter, so a caller can tell which argument was wrong.
        world.Press(static_cast<ERevive>(4));
        ADD_FAILURE() << "no revive of an unknown kind";
    } catch (const Platform::ArgumentOutOfRangeException& refused) {
        EXPECT_EQ(refused.ParamName(), "type");
    }
    // Neither refusal leaves anything behind: no result was reported through the callback and no
    // grant is waiting.
    EXPECT_TRUE(world.log.empty());
    EXPECT_FALSE(world.processor.IsRevived());
}

// GetAvailable picks the first kind that can be had, in the order free, kit, advert, coins. Coins
// are the fallback and need no condition.
TEST(ReviveProcessor, TheFreeReviveComesFirstThenAKitThenAnAdvertThenCoins) {
    struct Case {
        bool free;
        int kits;
        bool ready;
        bool allowed;
        ERevive offered;
    };
    // An advert needs both flags: with no free revive and no kits, ready without allowed and
    // allowed without ready both end at Paid. The last two rows show that the advert flags do not
    // matter while a free revive or a kit is there.
    const std::vector<Case> cases = {
        {true, 1, true, true, ERevive::Free},         {false, 1, true, true, ERevive::ReviveKit},
        {false, 0, true, true, ERevive::Ads},         {false, 0, false, true, ERevive::Paid},
        {false, 0, true, false, ERevive::Paid},       {true, 0, false, false, ERevive::Free},
        {false, 3, false, false, ERevive::ReviveKit},
    };
    for (const Case& c : cases) {
        ReviveWorld world;
        world.freeRevive.available = c.free;
        world.mailbox.kits = c.kits;
        world.ads.ready = c.ready;
        world.ads.allowed = c.allowed;
        EXPECT_EQ(world.processor.GetAvailable(), c.offered)
            << c.free << " " << c.kits << " " << c.ready << " " << c.allowed;
    }
}

// A second press must not pay for a revive that carrying out would never give.
TEST(ReviveProcessor, APressWhileAPurchaseIsPendingOrAGrantWaitsBuysNothingMore) {
    // Both products are declared before the world, so they outlive a grant that may still refer to
    // them.
    const Product advert("Product.Revive.Kit.Ads", EPurchaseMethod::Advertise);
    const Product coins("Product.Currency.Revive", EPurchaseMethod::Currency);
    ReviveWorld world;
    // With a kit in stock, the kit press below would succeed if the pending purchase did not hold
    // it back.
    world.mailbox.kits = 1;
    world.Press(ERevive::Ads);
    EXPECT_TRUE(world.processor.IsPurchasing());
    // These three presses are dropped without a word: their callbacks are not called, which is why
    // the log is still empty below.
    world.Press(ERevive::Ads);
    world.Press(ERevive::Paid);
    world.Press(ERevive::ReviveKit);
    EXPECT_EQ(world.purchaser.bought, std::vector<std::string>{"Product.Revive.Kit.Ads 1"});
    EXPECT_TRUE(world.mailbox.removed.empty());
    EXPECT_TRUE(world.log.empty());

    // Only the first press is waiting, so a single "result true" follows although four presses
    // were made.
    world.purchaser.Answer(advert, EPurchaseResult::Success);
    EXPECT_EQ(world.log, (Log{"OnRevive Product.Revive.Kit.Ads 0", "result true"}));
    // Granted and waiting: each press hears the grant again and buys or takes nothing.
    world.log.clear();
    world.Press(ERevive::Paid);
    world.Press(ERevive::ReviveKit);
    EXPECT_EQ(world.log, (Log{"result true", "result true"}));
    EXPECT_EQ(world.purchaser.bought.size(), 1u);
    EXPECT_TRUE(world.mailbox.removed.empty());

    world.log.clear();
    // The grant is still the advert's, though coins and a kit were pressed after it, so the
    // listeners are given the advert product.
    world.processor.DoRevive();
    EXPECT_EQ(world.log, (Log{"first Product.Revive.Kit.Ads", "second Product.Revive.Kit.Ads"}));

    // After the revive, and after a failed purchase, a press buys again.
    world.Press(ERevive::Paid);
    // A failed purchase must end the pending state, or the next press would be dropped like those
    // above.
    world.purchaser.Answer(coins, EPurchaseResult::NotEnoughCurrency);
    world.Press(ERevive::Paid);
    // Three purchases in all: the advert, the coins that fell short, and the coins pressed again
    // afterwards.
    EXPECT_EQ(world.purchaser.bought,
              (std::vector<std::string>{"Product.Revive.Kit.Ads 1", "Product.Currency.Revive 37",
                                        "Product.Currency.Revive 37"}));
}

} // namespace
} // namespace ReviveTests
