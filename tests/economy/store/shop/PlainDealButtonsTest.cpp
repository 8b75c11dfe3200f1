// The plain deal buttons that draw every category for now: made under the grid, parked hidden out
// of it when returned and handed out again, with their taps cleared.

#include "economy/store/Outcome.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/shop/deals/ShopDealButtonPoolProvider.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Controls.h"

#include <gtest/gtest.h>

namespace {

using Trade::EProductCategory;
using Ui::Store::PlainDealButton;

// Members are built in declaration order and destroyed in reverse, so the host stands before its
// scene object is taken and outlives the pools whose buttons hang under it.
struct Pools : testing::Test {
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& content = host.AddScene("Shop").CreateObject("Content");
    Ui::Store::ShopDealButtonPoolProvider pools;
};

TEST_F(Pools, AButtonShowsItsEntryUnderTheParentAndItsPressTaps) {
    // The count of 3 and the category matter little here: the pools give the same plain kind
    // whatever is asked for. A null result stays null through the cast, so the check below still
    // works.
    auto* button = static_cast<PlainDealButton*>(pools.Get(EProductCategory::Transport, 3, &content));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->View(), nullptr);
    EXPECT_EQ(button->View()->Parent(), &content);
    EXPECT_TRUE(button->View()->ActiveSelf());

    Ui::Store::ShopShelfEntry entry;
    entry.Id = Trade::ProductId("Product.Booster");
    const Trade::Product product(
        entry.Id,
        std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemId("Currency.Coins"), Trade::ECurrencyType::Coins, 90),
        Trade::Outcome(), Trade::Discount());
    button->Initialize(entry, product);
    EXPECT_EQ(button->Name(), "Product.Booster");
    EXPECT_EQ(button->Price(), "90");

    int taps = 0;
    button->Subscribe([&taps] { ++taps; });
    button->Button()->Click();
    EXPECT_EQ(taps, 1);
    // The button was handed out for Transport with count 3, yet it also fits Coins with count 1,
    // so a change of category or count gives no reason to swap it.
    EXPECT_TRUE(pools.Supported(*button, EProductCategory::Coins, 1));
}

TEST_F(Pools, AReturnedButtonWaitsHiddenOutOfTheGridWithoutTapsAndIsHandedOutAgain) {
    auto* button = static_cast<PlainDealButton*>(pools.Get(EProductCategory::Hot, 1, &content));
    ASSERT_NE(button, nullptr);
    // An empty tap is enough: it gives the return something to clear, which the count of 0 below
    // then shows.
    button->Subscribe([] {});
    pools.Return(*button);
    // The second return must change nothing. Were the button listed as free twice, two later
    // requests could get the same one for two different entries.
    pools.Return(*button);
    EXPECT_EQ(pools.FreeCount(), 1u);
    EXPECT_NE(button->View()->Parent(), &content);
    EXPECT_FALSE(button->View()->ActiveSelf());
    EXPECT_EQ(button->Button()->OnClick().Count(), 0u);

    // Asking with another category and count still gives the same button, since a free one is not
    // tied to what it drew before. Being handed out undoes the parking: parent and active state
    // are back, and the free count drops from 1 to 0.
    EXPECT_EQ(pools.Get(EProductCategory::Coins, 2, &content), button);
    EXPECT_EQ(button->View()->Parent(), &content);
    EXPECT_TRUE(button->View()->ActiveSelf());
    EXPECT_EQ(pools.FreeCount(), 0u);
}

// A button of no kind of these pools.
struct Foreign final : Ui::Store::IShopDealButton {
    void SetParent(Platform::Engine::SceneObject*) override {}
    void Clear() override {}
    std::int32_t GetSiblingIndex() const override { return 0; }
    void SetSiblingIndex(std::int32_t) override {}
    void Initialize(const Ui::Store::ShopShelfEntry&, const Trade::IProduct&) override {}
    void Subscribe(std::function<void()>) override {}
    void SetActive(bool) override {}
};

TEST_F(Pools, AForeignButtonIsNotTakenBackNorSupportedAndNoParentGivesNoButton) {
    Foreign foreign;
    // The capture must stand before the first refused call. Three calls follow and two errors are
    // counted, so refusals show up in the log and the return value, not as exceptions.
    Platform::LogCapture capture;
    pools.Return(foreign);
    EXPECT_EQ(pools.FreeCount(), 0u);
    EXPECT_FALSE(pools.Supported(foreign, EProductCategory::Hot, 1));
    EXPECT_EQ(pools.Get(EProductCategory::Hot, 1, nullptr), nullptr);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 2u);
}

} // namespace
