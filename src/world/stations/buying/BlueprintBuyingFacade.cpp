/*
 * Builds a lookup from craft type to buy processor once, at construction, and routes each purchase
 * through it; the processors are borrowed, so they have to outlive the facade.
 */
#include "world/stations/buying/BlueprintBuyingFacade.h"

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"

#include <string>
#include <utility>

namespace Stations {

BlueprintBuyingFacade::BlueprintBuyingFacade(std::vector<IBuyBlueprintProcessor*> processors) {
    for (IBuyBlueprintProcessor* processor : processors) {
        VARNHOLT_ASSERT(processor != nullptr, "a bound buy processor is null");
        // emplace keeps the first entry and reports false for a taken key, which turns a duplicate
        // type into an exception at construction.
        if (!_processors.emplace(processor->Type(), processor).second)
            throw Platform::Exception("[BlueprintBuyingFacade] Two buy processors for the craft type " +
                                      std::to_string(static_cast<int>(processor->Type())));
    }
}

void BlueprintBuyingFacade::Buy(::Blueprints::EBlueprintCraftType type, InstanceId station,
                                const ::Blueprints::BlueprintId& blueprint, BuyBlueprintCallback callback) {
    const auto found = _processors.find(type);
    if (found == _processors.end()) return;
    found->second->Buy(station, blueprint, std::move(callback));
}

} // namespace Stations
