#pragma once

#include "items/configuration/InventoryDatabase.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "world/stations/model/Blueprint.h"

#include <vector>

namespace Blueprints {

class IBlueprintDatabase {
public:
    virtual ~IBlueprintDatabase() = default;

    // Every blueprint, by Order ascending; equal orders keep the data's order.
    virtual const std::vector<BlueprintRef>& All() const = 0;
    // The blueprint that makes the item at any level; null when none does.
    virtual BlueprintRef Get(const ::Zelk::Storekeeper::ItemId& item) const = 0;
    virtual BlueprintRef Find(const ::Zelk::Storekeeper::ItemId& item) const = 0;
    // Throws the map's missing-key error for an unknown id.
    virtual BlueprintRef Get(const BlueprintId& id) const = 0;
    virtual BlueprintRef Find(const BlueprintId& id) const = 0;
};

// The item tables' blueprints by result item and by id. A key given twice is logged and the later
// blueprint wins, so a content slip shows up without stopping the game.
class BlueprintDatabase final : public IBlueprintDatabase {
public:
    using Injection = Platform::Di::Interfaces<IBlueprintDatabase>;

    explicit BlueprintDatabase(const ::Storekeeper::BlueprintData& data);
    explicit BlueprintDatabase(std::vector<BlueprintRef>&& data);

    const std::vector<BlueprintRef>& All() const override { return _all; }
    BlueprintRef Get(const ::Zelk::Storekeeper::ItemId& item) const override { return Find(item); }
    BlueprintRef Find(const ::Zelk::Storekeeper::ItemId& item) const override;
    BlueprintRef Get(const BlueprintId& id) const override;
    BlueprintRef Find(const BlueprintId& id) const override;

private:
    Platform::InsertionOrderedMap<::Zelk::Storekeeper::ItemId, BlueprintRef> _byItem;
    Platform::InsertionOrderedMap<BlueprintId, BlueprintRef> _byId;
    std::vector<BlueprintRef> _all;
};

} // namespace Blueprints
