/*
 * Numbers the kinds a container cell can have and turns a kind into text through a name table. The
 * numbers reach saved data: the location record's JSON reader casts a stored integer straight to
 * this type, so an existing kind must keep its number.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ui::Organizers {

// The kind of an inventory container cell: free, locked, or unlocked by advert, coins or a subscription.
enum class EContainerCellType : std::int32_t {
    Cell = 0,
    Free = 1,
    Ads = 2,
    Coins = 3,
    Ads5 = 4,
    Coins5 = 5,
    LockedCell = 6,
    LockedCell5 = 7,
    Vip = 8,
    ChestLockedCell = 9,
    ChestLockedCell5 = 10,
};

inline std::string ToString(EContainerCellType value) {
    // Pairs number and name by hand; nothing ties the rows to the enumerators, so a new kind needs
    // a row here too.
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Cell"},
                                                        {1, "Free"},
                                                        {2, "Ads"},
                                                        {3, "Coins"},
                                                        {4, "Ads5"},
                                                        {5, "Coins5"},
                                                        {6, "LockedCell"},
                                                        {7, "LockedCell5"},
                                                        {8, "Vip"},
                                                        {9, "ChestLockedCell"},
                                                        {10, "ChestLockedCell5"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ui::Organizers
