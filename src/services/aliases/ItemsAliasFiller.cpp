/*
 * Derives three alias records from each row of the item database and holds them until Clear, so
 * that an item can share the texts and icon of its type item.
 */
#include "services/aliases/ItemsAliasFiller.h"

#include <cstdint>

namespace Aliases {

void ItemsAliasFiller::Initialize() {
    constexpr auto everySpace = static_cast<Ui::EAliasType>(static_cast<std::int32_t>(Ui::EAliasType::Item) |
                                                            static_cast<std::int32_t>(Ui::EAliasType::TradeItem) |
                                                            static_cast<std::int32_t>(Ui::EAliasType::Localization));
    const auto& items = _itemsDatabase.All();
    // Three records are pushed per item, so 100 items reserve 300 places and the loop does not
    // reallocate.
    _aliases.reserve(_aliases.size() + 3 * items.size());
    for (const ::Zelk::Storekeeper::Item& item : items) {
        const std::string& id = item.Id.Value();
        const std::string& typeId = item.TypeId.Value();
        // For Id "sword_2" and TypeId "sword" the records are sword_2 to sword, sword_2.Name to
        // sword.Name and sword_2.Description to sword.Description. An item whose TypeId equals its
        // Id is not skipped and maps to itself.
        _aliases.push_back({id, typeId, everySpace});
        _aliases.push_back({id + ".Name", typeId + ".Name", Ui::EAliasType::Localization});
        _aliases.push_back({id + ".Description", typeId + ".Description", Ui::EAliasType::Localization});
    }
}

void ItemsAliasFiller::Clear() {
    _aliases.clear();
    _aliases.shrink_to_fit(); // the list is not used again: give its memory back
}

} // namespace Aliases
