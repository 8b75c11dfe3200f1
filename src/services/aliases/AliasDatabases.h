#pragma once

#include "economy/store/keys/TradeItemIdKeyTraits.h"
#include "items/storekeeper/ItemIdKeyTraits.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "services/databases/ADatabase.h"

namespace Aliases {

using IItemsAliasDatabase = ::Databases::IDatabase<::Zelk::Storekeeper::ItemId, ::Zelk::Storekeeper::ItemId>;
using ITradeItemsAliasDatabase = ::Databases::IDatabase<::Trade::TradeItemId, ::Trade::TradeItemId>;

// Item id to the item id whose icon it shows. Empty until the alias processor pours.
class ItemsAliasDatabase final
    : public ::Databases::ADatabase<::Zelk::Storekeeper::ItemId, ::Zelk::Storekeeper::ItemId>,
      public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<IItemsAliasDatabase, Platform::Di::IDisposable>;

    ItemsAliasDatabase() : ADatabase("Aliases.ItemsAliasDatabase") {}
    void Dispose() override { ADatabase::Dispose(); }
};

// Trade item id to the trade item id whose icon it shows. Empty until the alias processor pours.
class TradeItemsAliasDatabase final : public ::Databases::ADatabase<::Trade::TradeItemId, ::Trade::TradeItemId>,
                                      public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<ITradeItemsAliasDatabase, Platform::Di::IDisposable>;

    TradeItemsAliasDatabase() : ADatabase("Aliases.TradeItemsAliasDatabase") {}
    void Dispose() override { ADatabase::Dispose(); }
};

} // namespace Aliases
