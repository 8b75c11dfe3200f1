#pragma once

#include "core/ids/InstanceId.h"
#include "economy/store/IStore.h"
#include "platform/di/Injection.h"
#include "world/stations/keys/BlueprintId.h"
#include "world/stations/model/Blueprint.h"

#include <functional>
#include <map>
#include <vector>

namespace Stations {

// Called with the purchase's result, the station and the blueprint bought.
using BuyBlueprintCallback =
    std::function<void(::Trade::EPurchaseResult, InstanceId, const ::Blueprints::BlueprintId&)>;

// Buys a blueprint for one kind of craft.
class IBuyBlueprintProcessor {
public:
    virtual ~IBuyBlueprintProcessor() = default;
    virtual ::Blueprints::EBlueprintCraftType Type() const = 0;
    virtual void Buy(InstanceId station, const ::Blueprints::BlueprintId& blueprint, BuyBlueprintCallback callback) = 0;
};

// Hands a blueprint purchase to the processor of its craft type. A type with no processor buys
// nothing and never calls back; two processors of one type are a wiring fault.
class BlueprintBuyingFacade final {
public:
    explicit BlueprintBuyingFacade(std::vector<IBuyBlueprintProcessor*> processors);

    void Buy(::Blueprints::EBlueprintCraftType type, InstanceId station, const ::Blueprints::BlueprintId& blueprint,
             BuyBlueprintCallback callback);

private:
    std::map<::Blueprints::EBlueprintCraftType, IBuyBlueprintProcessor*> _processors;
};

} // namespace Stations
