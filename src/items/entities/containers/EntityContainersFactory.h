#pragma once

#include "core/ids/IIdGenerator.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/containers/CellEntityFactory.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Zelk::Storekeeper {

// Containers come into being only as Storekeeper entities. None of these sets an owner, a name or
// any flag but Dynamic: the creator does.
class IEntityContainersFactory {
public:
    virtual ~IEntityContainersFactory() = default;
    // Cell ids rise with the index.
    virtual StorekeeperEntity* Create(std::int32_t size, Ecs::Storekeeper::EContainerType type) = 0;
    // maxSize cells, of which the first size are visible; throws when size is outside 0..maxSize.
    virtual StorekeeperEntity* CreateDynamic(std::int32_t size, std::int32_t maxSize,
                                             Ecs::Storekeeper::EContainerType type) = 0;
    // Joins the visible cells of the containers, in their order; its own id is taken last.
    virtual StorekeeperEntity* CreateCompound(std::span<const ContainerId> containers) = 0;
};

// What StorekeeperContainerFactory keeps.
struct StorekeeperContainerFactoryNeeds {
    IdGenerator::IIdGenerator<ContainerId>& _ids;
    CellEntityFactory& _cells;
    StorekeeperContext& _storekeeper;
};

class StorekeeperContainerFactory final : public IEntityContainersFactory,
                                          private Platform::Di::Keeps<StorekeeperContainerFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IEntityContainersFactory>;

    using Keeps::Keeps;

    StorekeeperEntity* Create(std::int32_t size, Ecs::Storekeeper::EContainerType type) override;
    StorekeeperEntity* CreateDynamic(std::int32_t size, std::int32_t maxSize,
                                     Ecs::Storekeeper::EContainerType type) override;
    StorekeeperEntity* CreateCompound(std::span<const ContainerId> containers) override;

private:
    std::vector<CellPtr> _buffer;
};

} // namespace Zelk::Storekeeper
