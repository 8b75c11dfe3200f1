#pragma once

#include "economy/store/keys/TradeItemId.h"
#include "items/configuration/icons/IconRecord.h"
#include "items/storekeeper/ItemId.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>

namespace Ui {

// A picture found by an icon look-up; empty when there is none (or its asset is gone).
using IconSprite = std::shared_ptr<const Platform::Ui::Sprite>;

// The scene's icon table by plain name, filled from every registered icon set.
class IIconInnerDatabase {
public:
    virtual ~IIconInnerDatabase() = default;
    virtual IconSprite Find(const std::string& name) const = 0;
    virtual bool Has(const std::string& name) const = 0;
};

// What interface code asks for icons: item and trade item ids are first resolved through their
// alias tables, so an item variant shows its base item's icon.
class IIconDatabase {
public:
    virtual ~IIconDatabase() = default;
    virtual IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const = 0;
    virtual IconSprite Find(const ::Trade::TradeItemId& id) const = 0;
    virtual IconSprite Find(const std::string& name) const = 0;
    virtual bool Has(const ::Zelk::Storekeeper::ItemId& id) const = 0;
    virtual bool Has(const ::Trade::TradeItemId& id) const = 0;
    virtual bool Has(const std::string& name) const = 0;
};

} // namespace Ui
