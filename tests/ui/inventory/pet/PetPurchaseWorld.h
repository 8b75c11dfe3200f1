/*
 * Lets a test drive a pet duty purchase one answer at a time. Both buying fakes queue the callback
 * on Buy and run it inside Answer, so between the two calls a test can look at a purchase still in
 * flight. PetPurchaseWorld owns the contexts, the product table and the fakes, and builds the
 * purchaser under test over them. Results given to a callback made by Handler end up as text
 * lines, which makes the order of several results easy to compare.
 */
#pragma once

// The duty purchaser over a real product table and fakes that hold each answer until the test
// gives it: the store, the product purchaser and the rewarded advert's readiness; popups are
// recorded, analytics go to the pet analytics kit.

#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/TradeImplementation/CohortSettingsEntry.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Contexts.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "support/ai/npc/builders/PetAnalyticsKit.h"
#include "support/economy/MethodProduct.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/inventory/pet/PetDutyPurchaser.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PetTests {

using Product = Support::Economy::MethodProduct;

// Keeps every purchase asked for and answers the oldest one still waiting when told.
class HeldStore final : public Trade::IStore {
public:
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override {
        asked.push_back(id.Value());
        waiting.emplace_back(id, std::move(callback));
    }
    // The quantity is dropped, so buying three of a product leaves the same single entry as buying
    // one.
    void Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        Buy(id, std::move(callback));
    }
    // Answers in the order asked: with A and B waiting, one call answers A and leaves B. Something
    // must be waiting, as front() on an empty vector is undefined. The entry is moved out and
    // erased before the callback runs, so a callback that calls Buy again can grow the vector
    // without disturbing the one being answered.
    void Answer(Trade::EPurchaseResult result) {
        auto [id, callback] = std::move(waiting.front());
        waiting.erase(waiting.begin());
        callback(id, result);
    }

    // Keeps its ids after they are answered, so it shows the whole run of requests, while waiting
    // shrinks with each Answer.
    std::vector<std::string> asked;
    std::vector<std::pair<Trade::ProductId, Trade::PurchaseCallback>> waiting;
};

class HeldPurchaser final : public TradeImplementation::IProductPurchaser {
public:
    explicit HeldPurchaser(const TradeImplementation::IProductDatabase& products) : _products(products) {}
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        asked.push_back(id.Value());
        waiting.emplace_back(id, std::move(callback));
    }
    void Buy(const Trade::ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback) override {
        Buy(id, std::move(callback));
    }
    void Answer(Trade::EPurchaseResult result) {
        auto [id, callback] = std::move(waiting.front());
        waiting.erase(waiting.begin());
        // An empty callback is skipped, unlike in HeldStore. The product is looked up now and not
        // at Buy, so its id must be in the table by the time of the answer.
        if (callback) callback(*_products.Get(id), result);
    }

    std::vector<std::string> asked;
    std::vector<std::pair<Trade::ProductId, TradeImplementation::PurchaseResultEvent>> waiting;

private:
    // Held by reference: the table must outlive this object, and products added after construction
    // are found too.
    const TradeImplementation::IProductDatabase& _products;
};

class Advert final : public TradeImplementation::IRewardedAdvertise {
public:
    bool IsReady() const override { return ready; }
    // Drops the callback, so showing this advert never reports a result.
    void Show(ShowCallback) override {}
    bool ready = false;
};

// Wraps one item in an outcome, so Gives(id, 5) is five of that item and nothing else.
inline Trade::Outcome Gives(const Trade::TradeItemId& id, std::int32_t quantity) {
    Trade::ItemRecord record;
    record.Id = id;
    record.Quantity = quantity;
    return Trade::Outcome(std::move(record));
}

// Members are built in the order declared: kit reads contexts, purchaser reads products, and duty
// takes the fakes above it. Moving one of them below its user would hand over an object not yet
// built.
struct PetPurchaseWorld {
    // The duty costs 3.9 pet food; food gives 5 for 25.7 coins, its advert form 2.
    explicit PetPurchaseWorld(Trade::Outcome food = Gives(Trade::TradeItemIdKeys::PetFood, 5),
                              Trade::Outcome advertFood = Gives(Trade::TradeItemIdKeys::PetFood, 2)) {
        // Payer goes through playerEntity() with no null check, so the player has to exist before
        // a test calls it.
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCohort(TradeImplementation::CohortSettingsEntry{});
        Add(std::make_shared<Product>("Product.Pet.Duty", Trade::EPurchaseMethod::Currency, 3.9,
                                      Gives(Trade::TradeItemId("Pet.Duty"), 1)));
        Add(std::make_shared<Product>("Product.Pet.Food", Trade::EPurchaseMethod::Currency, 25.7, std::move(food)));
        Add(std::make_shared<Product>("Product.Pet.Food.Advertise", Trade::EPurchaseMethod::Advertise, 1,
                                      std::move(advertFood)));
        kit.texts.texts["Product.Pet.Food.Description"] = "{0} for coins or {1} for an advert";
        kit.texts.texts["Product.Pet.Food.Description.Payer"] = "{0} for coins";
    }

    void Add(std::shared_ptr<const Trade::IProduct> product) {
        // The id is taken first because the order of evaluating arguments is not fixed: inside the
        // Add call, product could already be moved from when Id() is read.
        const Trade::ProductId id = product->Id();
        products.Add(id, std::move(product));
    }
    // Can be called again during a test; each call replaces the whole cohort entry and leaves its
    // second field empty.
    void Payer(bool payer) {
        contexts.shared().playerEntity()->ReplaceCohort(TradeImplementation::CohortSettingsEntry{
            payer ? TradeImplementation::ECohortType::Payer : TradeImplementation::ECohortType::Default, {}});
    }
    // What the handler heard, as "product result" lines.
    TradeImplementation::PurchaseResultEvent Handler() {
        // Captures this, so the world must outlive the handler. The result is written as its enum
        // number: a result with value 0 for the duty gives "Product.Pet.Duty 0".
        return [this](const Trade::IProduct& product, Trade::EPurchaseResult result) {
            heard.push_back(product.Id().Value() + " " + std::to_string(static_cast<int>(result)));
        };
    }

    ::Contexts contexts;
    Support::Pets::PetAnalyticsKit kit{contexts.shared()};
    TradeImplementation::ProductDatabase products;
    HeldStore store;
    HeldPurchaser purchaser{products};
    Advert advert;
    PopupTests::RecordingPopupBuilder popup;
    Ui::Pet::PetDutyPurchaser duty{{popup, products, purchaser, kit.texts, store, kit.shared, advert, kit.analytics}};
    std::vector<std::string> heard;
};

} // namespace PetTests
