#pragma once

// Hand-wired: it drives the platform's billing client, which no manifest binds.

#include "platform/billing/BillingClient.h"
#include "platform/billing/FakeBillingStore.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace BillingTests {

namespace Billing = Platform::Billing;

constexpr std::int64_t StartUtcSeconds = 1'700'000'000;
constexpr std::int64_t Day = 24 * 60 * 60;

// The game's side of one run: the client over the store that outlives it, the answers and updates
// it heard, and the frame each came in.
struct Heard {
    Billing::PurchaseAnswer answer;
    std::int64_t frame = 0;
};

class BillingFixture : public ::testing::Test {
protected:
    BillingFixture() { time.SetUtcMilliseconds(StartUtcSeconds * 1000); }

    static std::vector<Billing::BillingProduct> Products() {
        return {{"coins", Billing::EProductType::Consumable},
                {"noads", Billing::EProductType::NonConsumable},
                {"vip", Billing::EProductType::Subscription},
                {"vip.old", Billing::EProductType::Subscription}};
    }

    // A new run of the game over the same store.
    void Restart(const std::vector<Billing::BillingProduct>& products = Products()) {
        client = std::make_unique<Billing::BillingClient>(store, time);
        updates.clear();
        client->OnPurchaseUpdated().Subscribe([this](const Billing::PurchaseAnswer& answer) {
            updates.push_back({answer, time.FrameCount()});
        });
        client->Initialize(products);
    }

    void BeginFrame() { time.BeginFrame(1.0); }
    void Frame() {
        BeginFrame();
        client->Update();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void AdvanceUtc(std::int64_t seconds) { time.SetUtcMilliseconds(time.UtcNowMilliseconds() + seconds * 1000); }

    // Buys and records every answer the callback gets.
    void Buy(const std::string& sku) {
        client->Purchase(sku, [this](const Billing::PurchaseAnswer& answer) {
            answers.push_back({answer, time.FrameCount()});
        });
    }
    // Buys, runs frames until answered, and gives the transaction of a success.
    Billing::Transaction Bought(const std::string& sku) {
        const std::size_t before = answers.size();
        Buy(sku);
        for (int i = 0; i < 10 && answers.size() == before; ++i) Frame();
        EXPECT_EQ(answers.size(), before + 1);
        if (answers.size() != before + 1) return {};
        EXPECT_EQ(answers.back().answer.Status, Billing::EPurchaseStatus::Success);
        return answers.back().answer.Transaction;
    }

    Platform::Engine::EngineTime time;
    Billing::FakeBillingStore store{time};
    std::unique_ptr<Billing::BillingClient> client;
    std::vector<Heard> answers;
    std::vector<Heard> updates;
};

} // namespace BillingTests
