#pragma once

#include "platform/di/Injection.h"
#include "services/aliases/AliasDatabases.h"
#include "ui/icons/IIconDatabase.h"

#include <string>

namespace Ui {

// What IconProxy keeps.
struct IconProxyNeeds {
    const IIconInnerDatabase& _icon;
    const ::Aliases::ItemsAliasDatabase& _itemsAlias;
    const ::Aliases::TradeItemsAliasDatabase& _tradeItemsAlias;
};

// The icon service: item and trade item ids go through their alias tables first (one step), so an
// item's variants show their type item's icon.
class IconProxy final : public IIconDatabase, private Platform::Di::Keeps<IconProxyNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IIconDatabase>;

    using Keeps::Keeps;

    IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const override;
    IconSprite Find(const ::Trade::TradeItemId& id) const override;
    // The name is taken as an item id.
    IconSprite Find(const std::string& name) const override;
    bool Has(const ::Zelk::Storekeeper::ItemId& id) const override;
    bool Has(const ::Trade::TradeItemId& id) const override;
    // True for any aliased item name, whether its type item has an icon or not.
    bool Has(const std::string& name) const override;
};

} // namespace Ui
