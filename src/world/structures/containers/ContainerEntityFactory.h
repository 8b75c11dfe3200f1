#pragma once

// Containers made for structures: the item layer's container entity with its name, its owner and
// the link from the structure to it.

#include "core/ids/InstanceId.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string>

namespace Zelk::Storekeeper {
class IEntityContainersFactory;
}

namespace Ecs::Structures {

class IContainerEntityFactory {
public:
    virtual ~IContainerEntityFactory() = default;
    // Named after the owner's full name, with as many cells as it shows.
    virtual StorekeeperEntity& Create(StructureEntity& owner, Storekeeper::EContainerType type, std::int32_t size,
                                      bool isDynamic) = 0;
    // Changed, and the owner's Container replaced with it every time.
    virtual StorekeeperEntity& Create(StructureEntity& owner, Storekeeper::EContainerType type, const std::string& name,
                                      std::int32_t size, std::int32_t maxSize, bool isDynamic) = 0;
    // The same for an owner that is no structure: nothing is linked to the container.
    virtual StorekeeperEntity& Create(InstanceId owner, Storekeeper::EContainerType type, const std::string& name,
                                      std::int32_t size, std::int32_t maxSize, bool isDynamic) = 0;
    // The additional-loot container, linked as the owner's AdvertiseContainer.
    virtual StorekeeperEntity& CreateAdvertise(StructureEntity& owner, const std::string& name, std::int32_t size,
                                               bool isDynamic) = 0;
};

// What ContainerEntityFactory keeps.
struct ContainerEntityFactoryNeeds {
    Zelk::Storekeeper::IEntityContainersFactory& _containers;
};

class ContainerEntityFactory final : public IContainerEntityFactory,
                                     private Platform::Di::Keeps<ContainerEntityFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IContainerEntityFactory>;

    using Keeps::Keeps;

    StorekeeperEntity& Create(StructureEntity& owner, Storekeeper::EContainerType type, std::int32_t size,
                              bool isDynamic) override;
    StorekeeperEntity& Create(StructureEntity& owner, Storekeeper::EContainerType type, const std::string& name,
                              std::int32_t size, std::int32_t maxSize, bool isDynamic) override;
    StorekeeperEntity& Create(InstanceId owner, Storekeeper::EContainerType type, const std::string& name,
                              std::int32_t size, std::int32_t maxSize, bool isDynamic) override;
    StorekeeperEntity& CreateAdvertise(StructureEntity& owner, const std::string& name, std::int32_t size,
                                       bool isDynamic) override;

private:
    StorekeeperEntity& Make(Storekeeper::EContainerType type, std::int32_t size, std::int32_t maxSize, bool isDynamic);
};

} // namespace Ecs::Structures
