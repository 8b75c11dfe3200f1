#pragma once

#include <cstdint>

namespace Ui {

// The alias spaces a record fills; a value may name several (7 is all three).
enum class EAliasType : std::int32_t {
    Item = 1,
    TradeItem = 2,
    Localization = 4,
};

} // namespace Ui

namespace Aliases::EAliasTypeExtensions {

constexpr bool Has(Ui::EAliasType value, Ui::EAliasType flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace Aliases::EAliasTypeExtensions
