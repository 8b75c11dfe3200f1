/*
 * Lookups shared by the give-up and the regular punishment, so both judge alike whether a backpack
 * is worn. Container logs a missing container under the caller's tag, while WornCell returns null
 * quietly, since an empty spine is a normal state.
 */
#include "ui/revive/giveup/PlayerBag.h"

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "services/logging/D.h"

namespace Ui::Death::PlayerBag {

namespace {

const char* TypeName(Ecs::Storekeeper::EContainerType type) {
    switch (type) {
    case Ecs::Storekeeper::EContainerType::Spine:
        return "Spine";
    case Ecs::Storekeeper::EContainerType::Backpack:
        return "Backpack";
    default:
        return "such";
    }
}

} // namespace

const StorekeeperEntity* Container(StorekeeperContext& storekeeper, InstanceId player,
                                   Ecs::Storekeeper::EContainerType type, const char* tag) {
    const StorekeeperEntity* container =
        Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(storekeeper, player, type);
    // An entity lacking its container component counts as missing, so callers may read
    // container().Id on a non-null result.
    if (container == nullptr || !container->hasContainer()) {
        D::Error(tag, "The player has no", TypeName(type), "container");
        return nullptr;
    }
    return container;
}

const Zelk::Storekeeper::ICell* WornCell(const StorekeeperEntity& spine) {
    // The order matters: front() needs an array that exists and is not empty.
    if (!spine.hasCells() || !spine.cells().Array || spine.cells().Array->empty()) return nullptr;
    const Zelk::Storekeeper::CellPtr& cell = spine.cells().Array->front();
    // The pointer is borrowed from the spine's cell, so the caller must not delete or store it.
    return cell && !cell->IsEmpty() ? cell.get() : nullptr;
}

} // namespace Ui::Death::PlayerBag
