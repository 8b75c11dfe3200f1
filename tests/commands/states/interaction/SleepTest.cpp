// The bed: a sleep restores the needs by the configured shares, rests the bed and saves, and sets
// the morning behind a fade only while the world's clock runs; the popup offers the sleep to a free
// bed and, to a resting one, the time left with its advert and coin products, whose purchases
// shorten the bed they were offered for.

#include "commands/states/interaction/Sleep.h"
#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "commands/states/interaction/SleepConfig.h"
#include "core/time/Clock.h"
#include "economy/store/IProductPurchaser.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/ui/framework/popups/PricedProduct.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/hud/screens/ScreenWindows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace InteractionTest {
namespace {

using Ui::Popup::ButtonPopupBlock;
using Ui::Popup::EPopupButtonType;
using Ui::Popup::IconPopupBlock;
using Ui::Popup::TextPopupBlock;
using Ui::Popup::TimerPopupBlock;

// Time stands still here, because every method answers from the one field now. Tests can therefore
// compare moments such as Now() + 240 * 60 exactly, without a tolerance.
class SetClock final : public Ecs::IClock {
public:
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return now; }
    double RealtimeTimestamp() const override { return static_cast<double>(now); }
    // The cast drops the fraction, so a duration of 59.9 adds 59 seconds.
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return now + static_cast<std::int64_t>(duration);
    }
    // A moment at or before now gives 0, never a negative offset; now + 600 gives 600. The
    // subtraction is done in 64 bits, so only the difference has to fit into 32.
    std::int32_t GetTimeOffset(std::int64_t timestamp) const override {
        return timestamp > now ? static_cast<std::int32_t>(timestamp - now) : 0;
    }
    std::int64_t now = 1'700'000'000;
};

// Keeps the force flag of each save, so the size of the list tells how many saves there were and
// its content whether they were forced.
struct CountingSave final : Saves::ISaveBridge {
    void Save(bool force) override { forced.push_back(force); }
    std::vector<bool> forced;
};

// A product that is its own price: Price() returns the object itself, so the Advertise method and
// the zero amount come from the same instance. Tests hand out its address through FixedAliases, so
// it has to stay alive while the popup's buttons are pressed.
class AdvertProduct final : public Trade::IProduct, public Trade::IPrice {
public:
    explicit AdvertProduct(std::string id) : _id(std::move(id)) {}
    const Trade::ProductId& Id() const override { return _id; }
    const Trade::IPrice& Price() const override { return *this; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }
    Trade::EPurchaseMethod PurchaseMethod() const override { return Trade::EPurchaseMethod::Advertise; }
    double Amount() const override { return 0; }
    std::string Text() const override { return "advert"; }

private:
    Trade::ProductId _id;
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

// Gives the same product list for any alias and notes the alias it was asked for, so a test can
// check both which alias was used and that none was asked for at all.
struct FixedAliases final : TradeImplementation::IProductAliasController {
    const Trade::IProduct& GetProduct(const Trade::ProductAliasId& alias) const override {
        // Goes through GetProducts, so this lookup is noted in asked as well. An empty list throws
        // std::out_of_range here instead of returning a bad reference.
        return *GetProducts(alias).at(0);
    }
    std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId& alias) const override {
        asked.push_back(alias.Value());
        return products;
    }
    std::vector<const Trade::IProduct*> products;
    // Mutable because the interface's lookups are const and still have to be noted.
    mutable std::vector<std::string> asked;
};

// Keeps each purchase asked for, to end it when the test says.
struct HeldPurchaser final : TradeImplementation::IProductPurchaserWithRemoveItems {
    // One purchase with its callbacks, which are moved in and not run. That leaves a gap between
    // the press and the result in which a test can open another bed's popup or destroy the bed.
    struct Purchase {
        Trade::ProductId id;
        std::int32_t count;
        TradeImplementation::PurchaseResultEvent callback;
        TradeImplementation::RemoveItemEvent onRemove;
    };
    // The overload without a count is recorded as a purchase of one, so both forms end up in the
    // same list.
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback,
             TradeImplementation::RemoveItemEvent onRemove) override {
        Buy(id, 1, std::move(callback), std::move(onRemove));
    }
    void Buy(const Trade::ProductId& id, std::int32_t count, TradeImplementation::PurchaseResultEvent callback,
             TradeImplementation::RemoveItemEvent onRemove) override {
        purchases.push_back({id, count, std::move(callback), std::move(onRemove)});
    }
    // Ends a purchase as the purchaser does: on success the outcome goes, then the result.
    void Complete(std::size_t index, const Trade::IProduct& product, Trade::EPurchaseResult result,
                  std::int32_t seconds) {
        // An index that was never bought throws. A completed purchase stays in the list, so later
        // indices keep their meaning, and completing the same index twice would run its callbacks
        // twice.
        Purchase& purchase = purchases.at(index);
        // Only a success hands over the seconds. With any other result the value of seconds is
        // ignored, which is why the failing test can pass 300 and still expect an unchanged bed.
        if (result == Trade::EPurchaseResult::Success && purchase.onRemove)
            purchase.onRemove(Trade::TradeItemId("Station.Sleep.Time"), seconds);
        if (purchase.callback) purchase.callback(product, result);
    }
    std::vector<Purchase> purchases;
};

// A player, a running world clock and an empty set of beds around a real controller and filler.
// GoogleTest builds a new scene for each test, so beds, saves and messages never carry over.
struct SleepScene : ::testing::Test {
    SleepScene()
        : controller(save, deferred, config, clock, umpire, sharedProvider),
          filler(popup, controller, clock, structures, cohorts, aliases, purchaser) {
        // Comes before the first bed is created, so the structure indices are already in place
        // when the beds receive their ids.
        structures.InitializeEntityIndices();
        // Delay counts minutes: 240 gives a rest of 240 * 60 = 14400 seconds. The other four are
        // shares of the player's values below. They are set after the controller was constructed,
        // so the tests rely on it reading the config at the time of the sleep.
        config.Delay = 240.0f;
        config.Health = 0.5f;
        config.Stamina = 1.0f;
        config.Psyche = 0.25f;
        config.Immunity = 0.1f;
        // Together with the shares these give a different amount for each need, so swapped needs
        // would be noticed: 200 * 0.5 = 100, 80 * 1 = 80, 40 * 0.25 = 10 and 30 * 0.1 = 3.
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = 200.0f;
        sheet.StaminaMaximum = 80.0f;
        sheet.Psyche = 40.0f;
        sheet.Immunity = 30.0f;
        player = &Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        player->isPlayer(true);
        // The world's clock starts at 3600, away from the 28800 that a sleep sets, so both a
        // change and the lack of one can be seen. Its isActive flag is what a test turns off to
        // stop the clock.
        time = shared.CreateEntity();
        time->AddGlobalTime(3600.0f);
        time->isActive(true);
    }

    std::int64_t Now() const { return clock.Timestamp(); }

    // Creates a bed with the next id, counting from 1. Without an argument the bed has no
    // timestamp component at all, which is a different state from a timestamp in the past. The
    // context owns the entity, so the reference ends with Destroy().
    StructureEntity& Bed(std::optional<double> timestamp = std::nullopt) {
        StructureEntity& bed = *structures.CreateEntity();
        bed.AddId(InstanceId(static_cast<std::int64_t>(++beds)));
        if (timestamp) bed.AddTimestamp(*timestamp);
        return bed;
    }

    // Counts the cover-up messages and checks the content of each on the way, so a wrong text key
    // or window fails the calling test even when the number is right. Messages of other kinds are
    // skipped.
    int Fades() {
        int count = 0;
        for (DeferredMessageEntity* message : deferred.GetEntities()) {
            if (!message->hasCoverUpActionData()) continue;
            EXPECT_EQ(message->coverUpActionData().TextKey, "Ui.Relax.SleepComplete.Description");
            EXPECT_TRUE(message->coverUpActionData().IsCloseWindow);
            EXPECT_FALSE(message->coverUpActionData().OnlyBack);
            EXPECT_EQ(message->windowType().Value, ::Ui::WindowTypeKey::Of<::Ui::BlackFadeWindow>());
            EXPECT_TRUE(message->isSelfSufficient());
            ++count;
        }
        return count;
    }

    // The index is the order in which popups were flushed; asking for a popup that was never
    // flushed throws.
    const std::vector<std::shared_ptr<Ui::Popup::IPopupBlock>>& Blocks(std::size_t popupIndex = 0) {
        return popup.flushed.at(popupIndex).data->Blocks;
    }
    // Picks the blocks of one type and keeps their order in the popup, so index 0 is the first
    // such block shown. The pointers are not owners: the recorded popup keeps the blocks alive.
    template <typename TBlock>
    std::vector<TBlock*> Of(std::size_t popupIndex = 0) {
        std::vector<TBlock*> found;
        for (const auto& block : Blocks(popupIndex)) {
            if (auto* typed = dynamic_cast<TBlock*>(block.get())) found.push_back(typed);
        }
        return found;
    }
    static void Press(ButtonPopupBlock& button) {
        for (const auto& action : button.Actions) action();
    }

    CountingSave save;
    DeferredMessageContext deferred;
    Stations::SleepConfig config;
    SetClock clock;
    UmpireContext umpire;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    StructureContext structures;
    PopupTests::RecordingPopupBuilder popup;
    Support::Analytics::RecordingCohortAnalytics cohorts;
    FixedAliases aliases;
    HeldPurchaser purchaser;
    Stations::SleepController controller;
    Stations::SleepPanelFiller filler;
    UmpireEntity* player = nullptr;
    SharedEntity* time = nullptr;
    int beds = 0;
};

TEST_F(SleepScene, ASleepRestoresTheNeedsRestsTheBedSavesAndFadesToMorning) {
    StructureEntity& bed = Bed();
    controller.OnSleep(bed);

    // The controller adds its amounts to the modification lists, so the latest entry is the one
    // this sleep made.
    EXPECT_FLOAT_EQ(player->healthModification().List->back(), 100.0f);
    EXPECT_FLOAT_EQ(player->staminaModification().List->back(), 80.0f);
    EXPECT_FLOAT_EQ(player->psycheModification().List->back(), 10.0f);
    EXPECT_FLOAT_EQ(player->immunityModification().List->back(), 3.0f);
    ASSERT_TRUE(bed.hasTimestamp());
    EXPECT_EQ(bed.timestamp().Value, static_cast<double>(Now() + 240 * 60));
    EXPECT_TRUE(bed.isClock());
    // Exactly one save, and not a forced one.
    EXPECT_EQ(save.forced, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(time->globalTime().Timestamp, 28800.0f);
    EXPECT_EQ(Fades(), 1);
}

TEST_F(SleepScene, WithTheWorldClockStoppedASleepKeepsTheHourAndShowsNoFade) {
    time->isActive(false);
    StructureEntity& bed = Bed();
    controller.OnSleep(bed);

    EXPECT_FLOAT_EQ(player->healthModification().List->back(), 100.0f);
    EXPECT_TRUE(bed.hasTimestamp());
    EXPECT_EQ(save.forced.size(), 1u);
    // Still the hour the scene started with. The needs, the rest and the save above do not depend
    // on the running clock.
    EXPECT_FLOAT_EQ(time->globalTime().Timestamp, 3600.0f);
    EXPECT_EQ(Fades(), 0);
}

TEST_F(SleepScene, TwoSleepsInARowFadeTwice) {
    StructureEntity& bed = Bed();
    controller.OnSleep(bed);
    // Lets the rest run out by moving its end one second into the past, since the clock itself
    // does not advance. The first fade's message is still in the context, so the count reaches
    // two.
    bed.ReplaceTimestamp(static_cast<double>(Now() - 1));
    controller.OnSleep(bed);
    EXPECT_EQ(Fades(), 2);
}

TEST_F(SleepScene, AFreeBedOffersTheSleepAndItsButtonSleepsOnIt) {
    EXPECT_TRUE(controller.CanSleep());
    // The end lies 0.1 seconds before now. Rounding it up would make it equal to now, and a bed
    // ending exactly now still counts as resting, so this value fails if the fraction is handled
    // that way.
    StructureEntity& bed = Bed(static_cast<double>(Now() - 1) + 0.9);
    filler.OpenPanel(bed);

    ASSERT_EQ(popup.flushed.size(), 1u);
    EXPECT_TRUE(popup.flushed[0].showImmediate);
    EXPECT_FALSE(popup.flushed[0].isSingle);
    EXPECT_EQ(filler.CurrentStation(), bed.id().Value);
    const std::vector<IconPopupBlock*> icons = Of<IconPopupBlock>();
    ASSERT_EQ(icons.size(), 1u);
    ASSERT_NE(icons.front(), nullptr);
    EXPECT_EQ(icons.front()->IconId, "Station.Sleep");
    std::vector<std::string> labels;
    for (TextPopupBlock* label : Of<TextPopupBlock>()) labels.push_back(label->Label.Text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Station.Sleep.Name", "Station.Sleep.Description"}));
    EXPECT_TRUE(Of<TimerPopupBlock>().empty());
    ASSERT_EQ(Of<ButtonPopupBlock>().size(), 1u);
    ButtonPopupBlock& sleep = *Of<ButtonPopupBlock>()[0];
    EXPECT_EQ(sleep.Label.Text, "Ui.Buttons.Sleep");
    // A free bed shows its popup without looking up any products; only a resting one needs them.
    EXPECT_TRUE(aliases.asked.empty());

    Press(sleep);
    EXPECT_EQ(bed.timestamp().Value, static_cast<double>(Now() + 240 * 60));
    EXPECT_EQ(save.forced.size(), 1u);
}

struct WaitingCase {
    // Becomes part of the test's name through the generator below, so it must be unique and use
    // only letters, digits and underscores.
    const char* name;
    std::int64_t secondsLeft;
    // The whole minutes left plus one: 59 seconds give 0 + 1 = 1, 60 give 1 + 1 = 2 and 3600 give
    // 60 + 1 = 61.
    std::int32_t coins;
};

class WaitingBed : public SleepScene, public ::testing::WithParamInterface<WaitingCase> {};

TEST_P(WaitingBed, ShowsTheTimeLeftAndTheAdvertAndCoinProductsInTheAliasOrder) {
    const WaitingCase& c = GetParam();
    AdvertProduct advert("Sleep.Ads");
    PopupTests::PricedProduct coins("Sleep.Coins", 1);
    // The order of this list decides the order of the buttons: the advert becomes button 0 and the
    // coins button 1.
    aliases.products = {&advert, &coins};
    StructureEntity& bed = Bed(static_cast<double>(Now() + c.secondsLeft));
    filler.OpenPanel(bed);

    EXPECT_EQ(aliases.asked, std::vector<std::string>{"Station.Bed.Sleep"});
    ASSERT_EQ(Of<TimerPopupBlock>().size(), 1u);
    EXPECT_EQ(Of<TimerPopupBlock>()[0]->Label.Text, "Ui.Relax.ReduceTime.TimerDescription");
    EXPECT_TRUE(Of<TimerPopupBlock>()[0]->Text.IsEmpty());
    EXPECT_FLOAT_EQ(Of<TimerPopupBlock>()[0]->Time, static_cast<float>(c.secondsLeft));
    std::vector<std::string> labels;
    for (TextPopupBlock* label : Of<TextPopupBlock>()) labels.push_back(label->Label.Text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Ui.Relax.ReduceTime.Description", "Ui.Relax.RemoveTime.Description"}));
    const std::vector<ButtonPopupBlock*> buttons = Of<ButtonPopupBlock>();
    ASSERT_EQ(buttons.size(), 2u);
    // Both buttons are the same C++ class, so Type() is what tells the icon button from the price
    // button.
    EXPECT_EQ(buttons[0]->Type(), Ui::Popup::EPopupBlock::IconButton);
    EXPECT_EQ(buttons[0]->Icon, "UiIcons.Ads");
    EXPECT_EQ(buttons[0]->Label.Text, "Ui.Buttons.Watch");
    // The advert carries -1 instead of a number of pieces, and the same -1 reaches the purchaser
    // when the button is pressed.
    EXPECT_EQ(buttons[0]->Count, -1);
    EXPECT_EQ(buttons[0]->Style, Ui::Styles::EUiButtonType::Orange);
    EXPECT_EQ(buttons[0]->SoundId, Audio::SoundId("SimpleBtn"));
    EXPECT_EQ(buttons[1]->Type(), Ui::Popup::EPopupBlock::PriceButton);
    EXPECT_EQ(buttons[1]->Icon, "Pack.Currency.Coin");
    EXPECT_EQ(buttons[1]->Label.Text, "Ui.Buttons.Buy");
    EXPECT_EQ(buttons[1]->Count, c.coins);
    EXPECT_EQ(buttons[1]->Style, Ui::Styles::EUiButtonType::BlackOrange);
    EXPECT_EQ(buttons[1]->SoundId, Audio::SoundId("Coins"));

    Press(*buttons[0]);
    Press(*buttons[1]);
    ASSERT_EQ(purchaser.purchases.size(), 2u);
    EXPECT_EQ(purchaser.purchases[0].id.Value(), "Sleep.Ads");
    EXPECT_EQ(purchaser.purchases[0].count, -1);
    EXPECT_EQ(purchaser.purchases[1].id.Value(), "Sleep.Coins");
    EXPECT_EQ(purchaser.purchases[1].count, c.coins);
}

// t equal to now is still resting: the waiting variant at 0 seconds, one coin.
INSTANTIATE_TEST_SUITE_P(Counts, WaitingBed,
                         ::testing::Values(WaitingCase{"EndsNow", 0, 1}, WaitingCase{"FiftyNine", 59, 1},
                                           WaitingCase{"Sixty", 60, 2}, WaitingCase{"AnHour", 3600, 61}),
                         [](const auto& param) { return std::string(param.param.name); });

// The press happens while the first bed's popup is current, and the result arrives when the second
// bed is. The first bed goes from 600 to 600 - 300 = 300 seconds. A callback that used
// CurrentStation() at that point would cut the second bed's 900 to 600 instead.
TEST_F(SleepScene, APurchaseShortensTheBedItWasOfferedForEvenAfterAnotherBedsPopup) {
    PopupTests::PricedProduct coins("Sleep.Coins", 1);
    aliases.products = {&coins};
    StructureEntity& first = Bed(static_cast<double>(Now() + 600));
    StructureEntity& second = Bed(static_cast<double>(Now() + 900));
    filler.OpenPanel(first);
    Press(*Of<ButtonPopupBlock>(0).at(0));
    filler.OpenPanel(second);
    EXPECT_EQ(filler.CurrentStation(), second.id().Value);

    purchaser.Complete(0, coins, Trade::EPurchaseResult::Success, 300);
    EXPECT_EQ(first.timestamp().Value, static_cast<double>(Now() + 300));
    EXPECT_EQ(second.timestamp().Value, static_cast<double>(Now() + 900));
    EXPECT_EQ(cohorts.Calls().size(), 1u);
}

TEST_F(SleepScene, AFailedPurchaseShortensNothingAndReportsNothing) {
    AdvertProduct advert("Sleep.Ads");
    aliases.products = {&advert};
    StructureEntity& bed = Bed(static_cast<double>(Now() + 600));
    filler.OpenPanel(bed);
    Press(*Of<ButtonPopupBlock>().at(0));
    // The result callback still runs, with Failure, so this also checks that the callback itself
    // reports no purchase.
    purchaser.Complete(0, advert, Trade::EPurchaseResult::Failure, 300);
    EXPECT_EQ(bed.timestamp().Value, static_cast<double>(Now() + 600));
    EXPECT_TRUE(cohorts.Calls().empty());
}

TEST_F(SleepScene, ABedGoneBeforeThePurchaseEndsTakesNothing) {
    PopupTests::PricedProduct coins("Sleep.Coins", 1);
    aliases.products = {&coins};
    StructureEntity& bed = Bed(static_cast<double>(Now() + 600));
    filler.OpenPanel(bed);
    Press(*Of<ButtonPopupBlock>().at(0));
    bed.Destroy();
    // Starts after the bed is destroyed, so only what the completion logs is counted. The callback
    // has to notice the missing bed, log one error and return without throwing.
    Platform::LogCapture capture;
    purchaser.Complete(0, coins, Trade::EPurchaseResult::Success, 300);
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines().back().text.find("is gone"), std::string::npos) << capture.Lines().back().text;
}

TEST(SleepConfigContent, ReadsTheFiveValuesAndRefusesANegativeOne) {
    const auto config = Stations::SleepConfig::Parse(
        nlohmann::json::parse(R"({"Delay": 30, "Health": 0.5, "Stamina": 1, "Psyche": 0.2, "Immunity": 0})"),
        "sleep_config.json");
    // The delay is kept in minutes as written; parsing does not convert it. Stamina and Immunity
    // are whole numbers in the JSON and still read as floats, and zero is accepted.
    EXPECT_FLOAT_EQ(config->Delay, 30.0f);
    EXPECT_FLOAT_EQ(config->Health, 0.5f);
    EXPECT_FLOAT_EQ(config->Stamina, 1.0f);
    EXPECT_FLOAT_EQ(config->Psyche, 0.2f);
    EXPECT_FLOAT_EQ(config->Immunity, 0.0f);
    // The other four values are valid zeros, so the negative delay alone causes the exception.
    EXPECT_THROW(Stations::SleepConfig::Parse(
                     nlohmann::json::parse(R"({"Delay": -1, "Health": 0, "Stamina": 0, "Psyche": 0, "Immunity": 0})"),
                     "sleep_config.json"),
                 Platform::DataException);
    // Here the delay is valid and the four shares are absent: a missing key is refused, not filled
    // with a default.
    EXPECT_THROW(Stations::SleepConfig::Parse(nlohmann::json::parse(R"({"Delay": 1})"), "sleep_config.json"),
                 Platform::DataException);
}

} // namespace
} // namespace InteractionTest
