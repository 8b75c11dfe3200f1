#pragma once

// Least form of the item layer's container factory and its link to an owner: a container is a
// Storekeeper entity with the next container id, named after its owner and kind. The Storekeeper
// context has no cell or kind components yet, so the cell count is checked but not kept; the full
// factory (cells from the cell factory, the kind, dynamic and compound containers) comes with the
// item layer's context.

#include "core/ids/IIdGenerator.h"
#include "core/ids/InstanceId.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/core/Exception.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string>

namespace Zelk::Storekeeper {

class IEntityContainersFactory {
public:
    virtual ~IEntityContainersFactory() = default;
    // A new container entity of that many cells and that kind, with no owner or name.
    virtual StorekeeperEntity* Create(std::int32_t size, Ecs::Storekeeper::EContainerType type) = 0;
};

class StorekeeperContainerFactory final : public IEntityContainersFactory {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IEntityContainersFactory>, StorekeeperContext&,
                                              IdGenerator::IIdGenerator<ContainerId>&>;

    StorekeeperContainerFactory(StorekeeperContext& storekeeper, IdGenerator::IIdGenerator<ContainerId>& ids)
        : _storekeeper(storekeeper), _ids(ids) {}

    StorekeeperEntity* Create(std::int32_t size, Ecs::Storekeeper::EContainerType /*type*/) override {
        // Checked before an id is taken, so a refused call leaves no trace.
        if (size < 0) {
            throw Platform::Exception("[StorekeeperContainerFactory] A container can't have " + std::to_string(size) +
                                      " cells!");
        }
        StorekeeperEntity* entity = _storekeeper.CreateEntity();
        entity->AddContainer(_ids.Next());
        return entity;
    }

private:
    StorekeeperContext& _storekeeper;
    IdGenerator::IIdGenerator<ContainerId>& _ids;
};

} // namespace Zelk::Storekeeper

namespace Ecs::Storekeeper {

struct StorekeeperContextExtension {
    // The kind's member name; a kind without a known name prints as its number.
    static std::string TypeName(EContainerType type) { return ToString(type); }

    // Names the container "<owner>.<kind>" ("#7.Backpack") and makes the owner its Owner. Both are
    // additions, so a container is linked once. The kind is given here because the container does not
    // carry it yet.
    static StorekeeperEntity& LinkTo(StorekeeperEntity& container, EContainerType type, InstanceId owner) {
        container.AddName(owner.ToString() + "." + TypeName(type));
        container.AddOwner(owner);
        return container;
    }
};

} // namespace Ecs::Storekeeper
