#pragma once

#include "economy/offers/keys/EOfferGroup.h"
#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "platform/core/Exception.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>
#include <utility>

namespace Ecs::Offers {

// The hand-written members of Ecs.Offers.OfferQueuesComponent: per group, the ids of the offers
// waiting to start, first to start first.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OfferQueuesComponentMembers : Fields {
    using Fields::Dictionary;

    std::string ToString(std::string_view) const override {
        return "OffersQueues[" + std::to_string(Dictionary.Count()) + "]";
    }

    // Whether the group has an offer waiting; an absent group and an empty list both have none.
    bool Has(EOfferGroup group) const {
        const auto* queue = Dictionary.Find(group);
        return queue != nullptr && !queue->empty();
    }

    // Takes the group's first id off its list. Callers ask Has first: an empty or absent list is a
    // programming error.
    ::TradeImplementation::Assets::OfferId Dequeue(EOfferGroup group) {
        auto* queue = Dictionary.Find(group);
        if (queue == nullptr || queue->empty()) {
            throw Platform::Exception("Index was out of range. Must be non-negative and less than the size of the "
                                      "collection. (Parameter 'index')",
                                      "The queue of offer group " + Ecs::Offers::ToString(group) +
                                          " is empty: check Has before Dequeue.");
        }
        ::TradeImplementation::Assets::OfferId first = std::move(queue->front());
        queue->erase(queue->begin());
        return first;
    }
};

} // namespace Ecs::Offers
