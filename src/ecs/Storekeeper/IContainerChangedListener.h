#pragma once

class StorekeeperEntity;

namespace Ecs::Storekeeper {

// Told when a container's cells or size changed. The container holds its listeners without owning
// them: a listener unsubscribes before it goes.
class IContainerChangedListener {
public:
    virtual ~IContainerChangedListener() = default;
    virtual void OnContainerChanged(StorekeeperEntity& container) = 0;
};

} // namespace Ecs::Storekeeper
