/*
 * Distributes the fillers' alias records over the item, trade item and localization maps, as the
 * flags of each record direct.
 */
#include "services/aliases/AliasFillerProcessor.h"

namespace Aliases {

void AliasFillerProcessor::Initialize() {
    using EAliasTypeExtensions::Has;
    for (Ui::IAliasFiller* filler : _fillers) {
        for (const AliasStruct& alias : filler->GetAliases()) {
            // Three independent tests, not an else chain: Type 7 adds to all three maps, 5 to
            // items and localization, 0 to none.
            if (Has(alias.Type, Ui::EAliasType::Item))
                _items.Add(::Zelk::Storekeeper::ItemId(alias.Key), ::Zelk::Storekeeper::ItemId(alias.Value));
            if (Has(alias.Type, Ui::EAliasType::TradeItem))
                _trade.Add(::Trade::TradeItemId(alias.Key), ::Trade::TradeItemId(alias.Value));
            if (Has(alias.Type, Ui::EAliasType::Localization)) _localization.Add(alias.Key, alias.Value);
        }
        // Must stay outside the inner loop, which still iterates over the filler's own list by
        // reference.
        filler->Clear();
    }
}

} // namespace Aliases
