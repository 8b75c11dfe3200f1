/*
 * Builds the window's data and resolves its optional station through an entity handle at each
 * read.
 */
#include "ui/stations/purchasing/ResourcePurchasingData.h"

#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityRef.h"

namespace Ui::ResourcePurchasing {

ResourcePurchasingData::ResourcePurchasingData() = default;

ResourcePurchasingData::ResourcePurchasingData(::Blueprints::BlueprintRef blueprint, ::Blueprints::BlueprintEntry entry,
                                               StructureEntity* station)
    : Blueprint(std::move(blueprint)), Entry(std::move(entry)) {
    // Copies of the data share this one handle; without a station it stays null and Station()
    // gives null.
    if (station != nullptr)
        _station = std::make_shared<Platform::Ecs::EntityRef<StructureEntity>>("ResourcePurchasingData", station);
}

StructureEntity* ResourcePurchasingData::Station() const {
    StructureEntity* station = _station != nullptr ? _station->Get() : nullptr;
    // A disabled station reads as none too.
    return station != nullptr && station->isEnabled() ? station : nullptr;
}

} // namespace Ui::ResourcePurchasing
