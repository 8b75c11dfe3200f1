/*
 * Numbers the shop's categories and converts them to and from their names. ToString and TryParse
 * share one table, so both directions use the same spelling.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Trade {

// The categories of the shop.
enum class EProductCategory : std::int32_t {
    None = 0,
    Hot = 1,
    Equipment = 2,
    Boosters = 3,
    Transport = 4,
    Coins = 5,
    Offers = 6,
    Daily = 7,
    Other = 8,
    Subscription = 9,
    Vip = 10,
    ChestVip = 11,
    Mail = 12,
    PurchaseGift = 13,
    DailyDrop = 14,
    OfferPet = 15,
    Backpack = 16,
    Motorcycle = 17,
    // An ordinary category with its own number; a zero-initialized value is None, not this one.
    Default = 18,
    Empty = 19,
    Buildings = 20,
    Dropbox = 21,
};

// Kept in step with the enum by hand: the number ties a row to its enumerator, as 20 does for
// "Buildings", and a category without a row has no name here to print or parse.
inline constexpr Ecs::Keys::EnumMember EProductCategoryMembers[] = {
    {0, "None"},     {1, "Hot"},           {2, "Equipment"},  {3, "Boosters"},     {4, "Transport"}, {5, "Coins"},
    {6, "Offers"},   {7, "Daily"},         {8, "Other"},      {9, "Subscription"}, {10, "Vip"},      {11, "ChestVip"},
    {12, "Mail"},    {13, "PurchaseGift"}, {14, "DailyDrop"}, {15, "OfferPet"},    {16, "Backpack"}, {17, "Motorcycle"},
    {18, "Default"}, {19, "Empty"},        {20, "Buildings"}, {21, "Dropbox"}};

inline std::string ToString(EProductCategory value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EProductCategoryMembers);
}
inline bool TryParse(std::string_view name, EProductCategory& value) {
    return Ecs::Keys::EnumParse(name, value, EProductCategoryMembers);
}

} // namespace Trade
