#pragma once

#include "economy/store/keys/IInventory.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Support::Economy {

// Trade-item counts kept in a list, in the order first written: for tests that read or give
// currencies without the store's entities.
class CountingInventory final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { At(id) += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override { At(id) -= quantity; }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override { At(id) = quantity; }
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        const auto found =
            std::find_if(_items.begin(), _items.end(), [&](const auto& item) { return item.first == id; });
        return found == _items.end() ? 0 : found->second;
    }
    bool Has(const Trade::TradeItemId& id) const override { return Count(id) > 0; }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return _items; }

private:
    std::int32_t& At(const Trade::TradeItemId& id) {
        for (auto& item : _items)
            if (item.first == id) return item.second;
        return _items.emplace_back(id, 0).second;
    }

    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> _items;
};

// Trade-item counts by id that a test seeds and reads directly; every removal is also written down
// ("id quantity"), in order.
class TradeCounts final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override {
        counts[id.Value()] -= quantity;
        removed.push_back(id.Value() + " " + std::to_string(quantity));
    }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] = quantity; }
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        const auto found = counts.find(id.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const Trade::TradeItemId& id) const override { return Count(id) > 0; }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }

    std::map<std::string, std::int32_t> counts;
    std::vector<std::string> removed;
};

} // namespace Support::Economy
