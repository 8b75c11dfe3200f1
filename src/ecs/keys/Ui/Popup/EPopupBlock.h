/*
 * Numbers the kinds of block in a popup. The values run from 0 to 23 without gaps, and zero is
 * Text, so a zeroed value can't mean "no block".
 */
#pragma once

#include <cstdint>

namespace Ui::Popup {

enum class EPopupBlock : std::int32_t {
    Text = 0,
    Header = 1,
    Timer = 2,
    Icon = 3,
    Description = 4,
    CloseButton = 5,
    Button = 6,
    Item = 7,
    ImageBackground = 8,
    RadioCard = 9,
    CountItem = 10,
    LimitedItem = 11,
    IconPhoto = 12,
    IconBackground = 13,
    PriceButton = 14,
    IconButton = 15,
    DiscountButton = 16,
    Background = 17,
    ColorizableIcon = 18,
    NamedCaption = 19,
    LastBigButton = 20,
    AdvertiseButtonWithIcon = 21,
    Stars = 22,
    IconUpgrade = 23,
};

} // namespace Ui::Popup
