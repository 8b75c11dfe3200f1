/*
 * Works out how many pieces of an id the base may hold and whether the present ones fit. Extra
 * allowances are summed from the shared entities, added to the catalogue's Amount and compared
 * with the pieces indexed under the id. Nothing is cached, so an answer reflects the moment of the
 * call.
 */
#include "world/building/ui/BuildingAmountController.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"

#include <limits>

namespace Ecs::Building::Ui {

namespace {

// Allowances add up without wrapping round: a sum beyond the range reads as the range's end.
std::int32_t Saturate(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int32_t BuildingAmountController::AdditionalCount(const BuildingId& id) {
    std::int64_t sum = 0;
    for (SharedEntity* entity : _shared.Context().GetGroup(SharedMatcher::AdditionalBuildings())) {
        for (const ::Ecs::Shared::AdditionalBuildings& row : entity->additionalBuildings().List)
            if (row.Id == id) sum += row.Quantity;
    }
    // The sum runs in 64 bits and is cut only here: 2,000,000,000 plus 200,000,000 gives
    // 2,147,483,647.
    return Saturate(sum);
}

std::int32_t BuildingAmountController::MaxCount(const BuildingId& id) {
    return Saturate(static_cast<std::int64_t>(_database.Find(id).Amount) + AdditionalCount(id));
}

bool BuildingAmountController::CanCreate(const BuildingId& id) {
    const std::int64_t count = static_cast<std::int64_t>(GetEntitiesWithBuildingId(_building, id).Count());
    // The limit itself passes: with a maximum of 4, four pieces give true and five give false.
    return static_cast<std::int64_t>(MaxCount(id)) >= count;
}

} // namespace Ecs::Building::Ui
