/*
 * Names the kinds of popup block and gives each a printable name. The enum value is the link
 * between a block and its widgets: a block reports it through Type, the pool provider looks up the
 * pool by it, and the widget carries it until it is returned. The table and ToString turn the same
 * value into text for error messages and for the popup's own description.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ui::Popup {

// The kind of a popup block; it picks the widget pool. No block and no pool uses Header or
// Description.
enum class EPopupBlock : std::int32_t {
    // The numbers are written out, so moving a line does not change a value. The table below
    // repeats them as plain integers, and both must change together.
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

// Pairs each number with its name by hand; nothing here checks it against the enum. A new kind
// needs a row as well as an enumerator, and a renamed one needs its string edited too.
inline constexpr Ecs::Keys::EnumMember EPopupBlockMembers[] = {{0, "Text"},
                                                               {1, "Header"},
                                                               {2, "Timer"},
                                                               {3, "Icon"},
                                                               {4, "Description"},
                                                               {5, "CloseButton"},
                                                               {6, "Button"},
                                                               {7, "Item"},
                                                               {8, "ImageBackground"},
                                                               {9, "RadioCard"},
                                                               {10, "CountItem"},
                                                               {11, "LimitedItem"},
                                                               {12, "IconPhoto"},
                                                               {13, "IconBackground"},
                                                               {14, "PriceButton"},
                                                               {15, "IconButton"},
                                                               {16, "DiscountButton"},
                                                               {17, "Background"},
                                                               {18, "ColorizableIcon"},
                                                               {19, "NamedCaption"},
                                                               {20, "LastBigButton"},
                                                               {21, "AdvertiseButtonWithIcon"},
                                                               {22, "Stars"},
                                                               {23, "IconUpgrade"}};

// Widens the value to the table's integer form and looks the name up there, so EPopupBlock::Timer,
// which is 2, gives "Timer".
inline std::string ToString(EPopupBlock value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EPopupBlockMembers);
}

} // namespace Ui::Popup
