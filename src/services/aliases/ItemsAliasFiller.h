#pragma once

#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "services/aliases/IAliasFiller.h"

#include <vector>

namespace Aliases {

// What ItemsAliasFiller keeps.
struct ItemsAliasFillerNeeds {
    const ::Zelk::Storekeeper::IItemsDatabase& _itemsDatabase;
};

// The aliases every item row implies: its id, its name and its description keys lead to its type
// item's. Made when the container initializes, gone once poured.
class ItemsAliasFiller final : public Ui::IAliasFiller,
                               public Platform::Di::IInitializable,
                               private Platform::Di::Keeps<ItemsAliasFillerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::IAliasFiller, Platform::Di::IInitializable>;

    using Keeps::Keeps;

    // Per item in table order: Id to TypeId in every space, then "{0}.Name" and "{0}.Description"
    // of both as localization aliases.
    void Initialize() override;

    const std::vector<AliasStruct>& GetAliases() const override { return _aliases; }
    void Clear() override;

private:
    std::vector<AliasStruct> _aliases;
};

} // namespace Aliases
