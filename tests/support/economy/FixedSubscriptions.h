#pragma once

#include "economy/store/keys/ISubscriptionProvider.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Support::Economy {

// The subscriptions a test gives the player, and the offers it was asked for, by sheet: "First",
// "Last" or "LastDirectly".
class FixedSubscriptions final : public Ui::Subscriptions::ISubscriptionProvider {
public:
    bool HasSubscription(const std::string& id) const override {
        return std::find(active.begin(), active.end(), id) != active.end();
    }
    bool HasAnySubscription() const override { return !active.empty(); }
    void ShowFirstSheet() override { shown.emplace_back("First"); }
    void ShowLastSheet() override { shown.emplace_back("Last"); }
    void ShowLastSheetDirectly(std::function<void()> callback) override {
        shown.emplace_back("LastDirectly");
        callbacks.push_back(std::move(callback));
    }

    std::vector<std::string> active;
    std::vector<std::string> shown;
    std::vector<std::function<void()>> callbacks;
};

} // namespace Support::Economy
