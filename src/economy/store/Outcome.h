#pragma once

#include "economy/store/keys/ItemRecord.h"

#include <utility>
#include <vector>

namespace Trade {

// What a product gives: its records in order.
struct Outcome {
    Outcome() = default;
    explicit Outcome(ItemRecord record) : List{std::move(record)} {}
    explicit Outcome(std::vector<ItemRecord> list) : List(std::move(list)) {}

    std::vector<ItemRecord> List;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

} // namespace Trade
