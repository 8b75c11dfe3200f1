#pragma once

// What a backpack offer window shows of one offer; built anew for every showing.

#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ui::Offers {

struct BackpackOfferInfo {
    // The backpack item's type id: its icon and the prefix of its name key.
    std::string BackpackId;
    // The product's other items, coins included, in outcome order.
    std::vector<::Blueprints::Ingredient> Bonus;
    // The discounted store product's price text.
    std::string Price;
    // The backpack's cells.
    std::int32_t Size = 0;
    // The backpack's cells lost on death.
    std::int32_t Broke = 0;
    // The regular store product's price text, shown crossed out.
    std::string FakePrice;
    // The discount badge's icon, "Discount.{0}" with the discount's name.
    std::string DiscountImage;
    bool IsDiscount = false;
    // Seconds left until the offer's end time; negative once it has passed.
    std::int32_t DiscountDuration = 0;
};

} // namespace Ui::Offers
