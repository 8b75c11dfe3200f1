#pragma once

// A panel that takes the selected item: the selection goes to the available panel of the lowest
// order (the item context menu is the last resort, the scout station panel takes it while shown).

#include "ecs/Items/ItemsFwd.h"

namespace Ui::Inventory {

class IOnItemSelect {
public:
    virtual ~IOnItemSelect() = default;

    virtual int Order() const = 0;
    virtual bool Available() const = 0;
    virtual void OnSelect(ItemsEntity& item) = 0;
    virtual void OnDeselect() = 0;
};

} // namespace Ui::Inventory
