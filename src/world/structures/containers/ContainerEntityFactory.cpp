/*
 * Builds container entities in two steps: Make gets the bare entity from the item layer, then the
 * name, the owner id and the changed flag are put on it. The overloads for structures funnel into
 * the one taking an InstanceId and add the link back from the structure, while advertise
 * containers get a link of their own.
 */
#include "world/structures/containers/ContainerEntityFactory.h"

#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/storekeeper/EAdvertiseType.h"

namespace Ecs::Structures {

using Storekeeper::EContainerType;

StorekeeperEntity& ContainerEntityFactory::Make(EContainerType type, std::int32_t size, std::int32_t maxSize,
                                                bool isDynamic) {
    // A fixed container has no use for maxSize, which is dropped here.
    return isDynamic ? *_containers.CreateDynamic(size, maxSize, type) : *_containers.Create(size, type);
}

StorekeeperEntity& ContainerEntityFactory::Create(StructureEntity& owner, EContainerType type, std::int32_t size,
                                                  bool isDynamic) {
    // Size doubles as the maximum, so a dynamic container of 8 made this way also has a maximum of
    // 8. The owner must already have its name.
    return Create(owner, type, owner.name().Value, size, size, isDynamic);
}

StorekeeperEntity& ContainerEntityFactory::Create(StructureEntity& owner, EContainerType type, const std::string& name,
                                                  std::int32_t size, std::int32_t maxSize, bool isDynamic) {
    StorekeeperEntity& container = Create(owner.id().Value, type, name, size, maxSize, isDynamic);
    // Replaces any earlier link; the container it pointed to is not touched.
    owner.ReplaceContainer(container.container().Id);
    return container;
}

StorekeeperEntity& ContainerEntityFactory::Create(InstanceId owner, EContainerType type, const std::string& name,
                                                  std::int32_t size, std::int32_t maxSize, bool isDynamic) {
    StorekeeperEntity& container = Make(type, size, maxSize, isDynamic);
    container.AddName(name);
    container.AddOwner(owner);
    container.isChanged(true);
    return container;
}

StorekeeperEntity& ContainerEntityFactory::CreateAdvertise(StructureEntity& owner, const std::string& name,
                                                           std::int32_t size, bool isDynamic) {
    // Goes straight to Make so that the owner's ordinary Container link is left alone; a structure
    // can hold both containers at once.
    StorekeeperEntity& container = Make(EContainerType::Advertise, size, size, isDynamic);
    container.AddAdvertiseType(Storekeeper::EAdvertiseType::AdditionalLoot);
    container.AddName(name);
    container.AddOwner(owner.id().Value);
    container.AddAdvertiseWatched(0);
    container.isChanged(true);
    owner.ReplaceAdvertiseContainer(container.container().Id);
    return container;
}

} // namespace Ecs::Structures
