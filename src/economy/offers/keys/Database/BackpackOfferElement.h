#pragma once

// The backpack offer choices of the offer settings. Deferred messages hold an element by shared
// reference, so it lives below the contexts.

#include "core/text/EnumText.h"
#include "economy/store/keys/SkuId.h"
#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "platform/core/Exception.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ui::Offers::Database {

enum class EBackpackOfferType : std::int32_t { None = 0, MultiBackpack = 1, VipBackpack = 2 };

inline constexpr ::Ecs::Keys::EnumMember EBackpackOfferTypeMembers[] = {
    {0, "None"}, {1, "MultiBackpack"}, {2, "VipBackpack"}};

inline std::string ToString(EBackpackOfferType value) {
    return ::Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EBackpackOfferTypeMembers);
}

// Whole numbers Min..Max, both ends included.
struct RangeInt {
    std::int32_t Min = 0;
    std::int32_t Max = 0;

    bool Contains(std::int32_t value) const { return value >= Min && value <= Max; }
    friend bool operator==(const RangeInt&, const RangeInt&) = default;
};

// One price variant of a backpack: the store product and the Offers entity that sells it.
struct BackpackOfferTypeElementData {
    ::Trade::SkuId Sku;
    ::TradeImplementation::Assets::OfferId Offer;

    bool IsEmpty() const { return Offer == ::TradeImplementation::Assets::OfferId::None(); }
};

struct BackpackOfferTypeElement {
    BackpackOfferTypeElementData Discount;
    BackpackOfferTypeElementData Regular;
};

// One backpack offer choice: one element for the one-backpack window, two for the two-backpacks one.
struct BackpackOfferElement {
    EBackpackOfferType Type = EBackpackOfferType::None;
    std::int32_t PrimaryOfferIndex = 0;
    // The backpack grade levels this choice is for.
    RangeInt AcceptLevels;
    std::vector<BackpackOfferTypeElement> Elements;

    // The settings' load refuses an index outside Elements; one built otherwise is a programming error.
    const BackpackOfferTypeElement& PrimaryOffer() const {
        if (PrimaryOfferIndex < 0 || static_cast<std::size_t>(PrimaryOfferIndex) >= Elements.size())
            throw Platform::Exception("PrimaryOfferIndex " + std::to_string(PrimaryOfferIndex) + " is outside the " +
                                      std::to_string(Elements.size()) + " elements");
        return Elements[static_cast<std::size_t>(PrimaryOfferIndex)];
    }
};

} // namespace Ui::Offers::Database
