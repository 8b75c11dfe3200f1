#pragma once

#include "economy/store/IProduct.h"
#include "economy/store/keys/TradeItemId.h"
#include "items/storekeeper/ItemId.h"
#include "ui/inventory/dropboxes/keys/DropboxId.h"

namespace Trade {

struct TradeExtensions {
    // The item and the drop box of the same string.
    static Zelk::Storekeeper::ItemId ToItemId(const TradeItemId& id) { return Zelk::Storekeeper::ItemId(id.Value()); }
    static Ui::Dropboxes::DropboxId ToDropboxId(const TradeItemId& id) { return Ui::Dropboxes::DropboxId(id.Value()); }
    // Whether the product is paid in coins.
    static bool IsCoins(const IProduct& product);
};

} // namespace Trade
