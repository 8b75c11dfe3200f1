// The shop grid's buttons: which open provider an entry's category gets, how a button is drawn and
// drawn again (kept when its kind still fits, swapped in place when not), and where a tap goes.

#include "economy/store/shop/ShopButtonsProvider.h"
#include "economy/store/Outcome.h"
#include "economy/store/ShopPanelPresenter.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ShopButtonsProviderTest {

namespace {

using Trade::EProductCategory;
using Ui::Store::IShopDealButton;
using Ui::Store::ShopButtonsProvider;
using Ui::Store::ShopShelfEntry;
using Strings = std::vector<std::string>;

// A deal button of one kind (its outcome size); its place is an index among the grid's children.
struct FakeButton final : IShopDealButton {
    // The log is held by reference, so every button writes into the log of the pools that made it,
    // and the order of calls across buttons can be compared as one list.
    FakeButton(int of, Strings& into) : kind(of), log(into) {}

    void SetParent(Platform::Engine::SceneObject* to) override { parent = to; }
    // Only the taps and the shown id go. Parent, sibling index and active state stay, so a button
    // cleared for a redraw keeps its place in the grid.
    void Clear() override {
        taps.clear();
        shown.clear();
    }
    std::int32_t GetSiblingIndex() const override { return sibling; }
    void SetSiblingIndex(std::int32_t index) override { sibling = index; }
    // The entry's id is kept as what is shown, while the log gets the product's id, so a test can
    // tell which of the two arguments came from where.
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override {
        shown = entry.Id.Value();
        log.push_back("init " + std::to_string(kind) + " " + product.Id().Value());
    }
    // Taps are appended, never replaced. Filling a button again without clearing it first would
    // leave two of them, which the size checks in the tests would catch.
    void Subscribe(std::function<void()> onTap) override { taps.push_back(std::move(onTap)); }
    void SetActive(bool on) override { active = on; }

    void Tap() {
        // A copy of the list is walked because a tap may redraw this very button, and the Clear in
        // that redraw empties the list. Walking the original would then use a dead iterator and
        // destroy the function while it runs.
        for (const auto& tap : std::vector<std::function<void()>>(taps)) tap();
    }

    int kind;
    Strings& log;
    Platform::Engine::SceneObject* parent = nullptr;
    // Stays -1 until a pool places the button, so it cannot be mistaken for the first place, 0.
    std::int32_t sibling = -1;
    std::string shown;
    std::vector<std::function<void()>> taps;
    bool active = false;
};

// One kind per outcome size; Transport has none.
struct FakePools final : Ui::Store::IShopDealButtonPoolProvider {
    // A new button is made on each call, never a returned one, so a different pointer proves that
    // a button was swapped. The count asked for becomes its kind.
    IShopDealButton* Get(EProductCategory category, std::int32_t count,
                         Platform::Engine::SceneObject* parent) override {
        if (category == EProductCategory::Transport) return nullptr;
        made.push_back(std::make_unique<FakeButton>(count, log));
        FakeButton& button = *made.back();
        button.SetParent(parent);
        // The counter only grows, as if each new child went to the end of the grid: the first
        // button gets 0, the second 1, the third 2, even after a return.
        button.sibling = children++;
        button.active = true;
        log.push_back("get " + std::to_string(count));
        return &button;
    }
    // The button is cleared and detached but still owned by the list of made ones, so tests may go
    // on reading it through their old pointer after it was returned.
    void Return(IShopDealButton& button) override {
        auto& fake = static_cast<FakeButton&>(button);
        fake.Clear();
        fake.parent = nullptr;
        log.push_back("return " + std::to_string(fake.kind));
    }
    // Decides between keeping and swapping on a redraw: a button of kind 1 fits a product with 1
    // record but not one with 2. The cast holds because the buttons in these tests all come from
    // this pool.
    bool Supported(const IShopDealButton& button, EProductCategory category, std::int32_t count) const override {
        if (category == EProductCategory::Transport) return false;
        return static_cast<const FakeButton&>(button).kind == count;
    }

    // Separate from the fixture's log. A test that gives this one to its open provider sees clicks
    // in sequence with the pool calls; one that gives the fixture's log sees clicks alone.
    Strings log;
    int children = 0;
    std::vector<std::unique_ptr<FakeButton>> made;
};

struct FakeOpenProvider : Ui::Store::IUpdateableOffer {
    FakeOpenProvider(EProductCategory of, std::string called, Strings& into)
        : category(of), name(std::move(called)), log(into) {}

    EProductCategory Category() const override { return category; }
    bool IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const override { return available; }
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override {
        // Logged before the hook below runs, so the line holds the entry as it was pressed even
        // when the hook redraws the button.
        log.push_back(name + " click " + entry.Id.Value() + " " + product.Id().Value());
        if (onClick) onClick();
    }
    bool TryUpdate(const ShopShelfEntry&, const Trade::IProduct&) override { return changed; }

    EProductCategory category;
    std::string name;
    Strings& log;
    bool available = true;
    bool changed = false;
    // Optional hook for what a click sets off; left empty, a click is only logged.
    std::function<void()> onClick;
};

// A provider that is not updateable.
struct PlainOpenProvider final : Ui::Store::IOfferOpenProvider {
    // It has no TryUpdate at all, so the shop has to find out whether a provider can be updated
    // before asking it.
    explicit PlainOpenProvider(EProductCategory of) : category(of) {}
    EProductCategory Category() const override { return category; }
    bool IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const override { return true; }
    void OnClick(const ShopShelfEntry&, const Trade::IProduct&) override {}
    EProductCategory category;
};

ShopShelfEntry Entry(const std::string& id, EProductCategory category) {
    ShopShelfEntry entry;
    entry.Id = Trade::ProductId(id);
    entry.Category = category;
    entry.FilterCategory = category;
    entry.IsActive = true;
    return entry;
}

// Joins the fake pools with a real product database and presenter. An entry's id leads to a
// product here, the size of that product's outcome to a button kind, and its category to an open
// provider.
struct Grid : testing::Test {
    Grid() {
        // Products by their outcome size: "One" gives 1 record, "Two" 2.
        Add("One", 1);
        Add("Two", 2);
        Add("OtherOne", 1);
        presenter.Container.Value(&content);
    }

    void Add(const std::string& id, int records) {
        // Parentheses pick the vector constructor that takes a count and a value, giving that many
        // equal records. "Two" thus has an outcome of 2, and its button is asked for with count 2.
        std::vector<Trade::ItemRecord> list(
            static_cast<std::size_t>(records),
            Trade::ItemRecord{Trade::TradeItemId("Currency.Coins"), Trade::ETradeItemType::Currency, "Coins", 1});
        products.Add(Trade::ProductId(id),
                     std::make_shared<Trade::Product>(Trade::ProductId(id), std::make_shared<Trade::FreePrice>(),
                                                      Trade::Outcome(list), Trade::Discount()));
    }

    // The open providers are passed as plain pointers and stay owned by the test, which declares
    // them before the result so that they outlive it.
    ShopButtonsProvider Make(std::vector<Ui::Store::IOfferOpenProvider*> providers) {
        return ShopButtonsProvider({pools, products, presenter}, std::move(providers));
    }

    Strings log;
    FakePools pools;
    TradeImplementation::ProductDatabase products;
    Ui::Store::ShopPanelPresenter presenter;
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& content = host.AddScene("Shop").CreateObject("Content");
};

TEST_F(Grid, ACategoryGetsItsLastBoundProviderAndAnyOtherTheDefaultOne) {
    FakeOpenProvider first(EProductCategory::Coins, "first", log);
    FakeOpenProvider second(EProductCategory::Coins, "second", log);
    FakeOpenProvider fallback(EProductCategory::Default, "default", log);
    // The default provider stands between the two for Coins, so the result depends neither on it
    // being last nor on the two being neighbours: the later Coins provider replaces the earlier.
    ShopButtonsProvider provider = Make({&first, &fallback, &second});

    EXPECT_EQ(&provider.GetProvider(Entry("One", EProductCategory::Coins)), &second);
    EXPECT_EQ(&provider.GetProvider(Entry("One", EProductCategory::Equipment)), &fallback);
    EXPECT_EQ(&provider.GetProvider(Entry("One", EProductCategory::Default)), &fallback);
}

TEST_F(Grid, WithoutADefaultProviderAnUnprovidedCategoryIsAMissingKey) {
    FakeOpenProvider coins(EProductCategory::Coins, "coins", log);
    ShopButtonsProvider provider = Make({&coins});
    EXPECT_EQ(&provider.GetProvider(Entry("One", EProductCategory::Coins)), &coins);
    try {
        (void)provider.GetProvider(Entry("One", EProductCategory::Hot));
        FAIL() << "no provider for Hot";
    } catch (const Platform::Exception& error) {
        // The key named is 'Default', not the category asked for: Hot is not bound, the lookup
        // falls back to the default, and that is the key found missing.
        EXPECT_STREQ(error.what(), "The given key 'Default' was not present in the dictionary.");
    }
}

TEST_F(Grid, AvailabilityAndUpdatesAskTheEntrysProviderAndAnUnknownProductIsNotListed) {
    FakeOpenProvider coins(EProductCategory::Coins, "coins", log);
    PlainOpenProvider fallback(EProductCategory::Default);
    ShopButtonsProvider provider = Make({&coins, &fallback});

    EXPECT_TRUE(provider.IsAvailable(Entry("One", EProductCategory::Coins)));
    coins.available = false;
    EXPECT_FALSE(provider.IsAvailable(Entry("One", EProductCategory::Coins)));
    // The answer is the provider's own, false until its flag is set. Availability plays no part:
    // the provider is still unavailable when the update below gives true.
    EXPECT_FALSE(provider.TryUpdate(Entry("One", EProductCategory::Coins)));
    coins.changed = true;
    EXPECT_TRUE(provider.TryUpdate(Entry("One", EProductCategory::Coins)));
    // The default provider is not updateable.
    EXPECT_FALSE(provider.TryUpdate(Entry("One", EProductCategory::Hot)));

    Platform::LogCapture capture;
    // The default provider calls everything available, so the false can only come from the product
    // not being found, which logs the one error.
    EXPECT_FALSE(provider.IsAvailable(Entry("Missing", EProductCategory::Hot)));
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
}

TEST_F(Grid, ACreatedButtonSitsInTheContainerAndItsTapGoesToTheEntrysProvider) {
    // Sharing the pools' log lets the test below compare making, filling and clicking as one
    // sequence.
    FakeOpenProvider coins(EProductCategory::Coins, "coins", pools.log);
    ShopButtonsProvider provider = Make({&coins});
    auto* button = static_cast<FakeButton*>(provider.Create(Entry("Two", EProductCategory::Coins)));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent, &content);
    EXPECT_EQ(button->shown, "Two");
    ASSERT_EQ(button->taps.size(), 1u);
    button->Tap();
    // The 2 is the number of records in the product's outcome. The click carries both the entry
    // and the product looked up for it.
    EXPECT_EQ(pools.log, (Strings{"get 2", "init 2 Two", "coins click Two Two"}));
}

TEST_F(Grid, NoButtonForAnUnknownProductOrACategoryNoPoolDraws) {
    FakeOpenProvider fallback(EProductCategory::Default, "default", log);
    ShopButtonsProvider provider = Make({&fallback});
    Platform::LogCapture capture;
    // The pool would have made a button for Hot, so the empty list of made ones at the end shows
    // that an unknown product stops the call before a pool is asked.
    EXPECT_EQ(provider.Create(Entry("Missing", EProductCategory::Hot)), nullptr);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    // Here the product is known and the pool itself gives null, which must come through as no
    // button instead of being filled.
    EXPECT_EQ(provider.Create(Entry("One", EProductCategory::Transport)), nullptr);
    EXPECT_TRUE(pools.made.empty());
}

TEST_F(Grid, ARedrawKeepsAButtonOfTheRightKindAndSwapsAnyOtherInPlace) {
    FakeOpenProvider fallback(EProductCategory::Default, "default", pools.log);
    ShopButtonsProvider provider = Make({&fallback});
    IShopDealButton* first = provider.Create(Entry("One", EProductCategory::Hot));
    IShopDealButton* second = provider.Create(Entry("One", EProductCategory::Hot));
    // The test fills the list of drawn buttons itself. A swap has to replace the old pointer in
    // it, or later passes over the grid would reach a button already returned.
    provider.ActiveElements() = {first, second};
    pools.log.clear();

    // Same kind: the button is cleared and filled again, with one tap only.
    provider.Redraw(*first, Entry("OtherOne", EProductCategory::Hot));
    // No "get" and no "return" in the log: "OtherOne" has 1 record like "One", so the kind still
    // fits and the same button is used.
    EXPECT_EQ(pools.log, (Strings{"init 1 OtherOne"}));
    EXPECT_EQ(static_cast<FakeButton*>(first)->taps.size(), 1u);

    // Another kind: a new button takes the first one's place, the old one goes back.
    pools.log.clear();
    provider.Redraw(*first, Entry("Two", EProductCategory::Hot));
    // The new button is fetched before the old one is given back, so the old one is still in place
    // if no pool can draw the new kind.
    EXPECT_EQ(pools.log, (Strings{"get 2", "return 1", "init 2 Two"}));
    ASSERT_EQ(provider.ActiveElements().size(), 2u);
    auto* swapped = static_cast<FakeButton*>(dynamic_cast<IShopDealButton*>(provider.ActiveElements()[0]));
    ASSERT_NE(swapped, first);
    EXPECT_EQ(provider.ActiveElements()[1], second);
    EXPECT_EQ(swapped->kind, 2);
    // The pool placed this third button at 2, after 0 and 1. The redraw moved it to the old
    // button's 0; without that the deal would jump to the end of the grid.
    EXPECT_EQ(swapped->sibling, 0);
    EXPECT_EQ(swapped->parent, &content);
    EXPECT_TRUE(static_cast<FakeButton*>(first)->taps.empty());

    pools.log.clear();
    // Exactly one click with the new entry: the swapped button got its own tap, and nothing of the
    // old deal came along.
    swapped->Tap();
    EXPECT_EQ(pools.log, (Strings{"default click Two Two"}));
}

TEST_F(Grid, AReturnedOrUndrawableButtonTapsNothing) {
    FakeOpenProvider fallback(EProductCategory::Default, "default", log);
    ShopButtonsProvider provider = Make({&fallback});
    auto* button = static_cast<FakeButton*>(provider.Create(Entry("One", EProductCategory::Hot)));
    ASSERT_NE(button, nullptr);
    // A copy of the tap survives the clearing of the button, like a press already under way when
    // the button is returned. Calling it must then do nothing, so clearing the list alone is not
    // enough.
    const std::function<void()> kept = button->taps.front();
    provider.Return(*button);
    kept();
    EXPECT_TRUE(log.empty());

    // Redrawn for a kind no pool has: its old deal is no longer pressable.
    auto* other = static_cast<FakeButton*>(provider.Create(Entry("One", EProductCategory::Hot)));
    provider.ActiveElements() = {other};
    // No pool draws Transport, so there is nothing to swap in. The old button keeps its slot in
    // the list but loses its tap, since a press would otherwise open a deal the entry no longer
    // stands for.
    provider.Redraw(*other, Entry("One", EProductCategory::Transport));
    EXPECT_TRUE(other->taps.empty());
    EXPECT_EQ(provider.ActiveElements()[0], other);
}

TEST_F(Grid, APressThatRedrawsItsOwnButtonStillReachesTheProviderWithItsEntry) {
    FakeOpenProvider fallback(EProductCategory::Default, "default", log);
    ShopButtonsProvider provider = Make({&fallback});
    auto* button = static_cast<FakeButton*>(provider.Create(Entry("One", EProductCategory::Hot)));
    // The redraw runs inside the button's own press and clears the tap being carried out. Both
    // products have 1 record, so the button is kept and can be read afterwards.
    fallback.onClick = [&] { provider.Redraw(*button, Entry("OtherOne", EProductCategory::Hot)); };
    button->Tap();
    // One line with the old entry: the tap added by the redraw is not run by the same press, and
    // what the provider was given is still the deal that was pressed.
    EXPECT_EQ(log, (Strings{"default click One One"}));
    EXPECT_EQ(button->shown, "OtherOne");
}

} // namespace

} // namespace ShopButtonsProviderTest
