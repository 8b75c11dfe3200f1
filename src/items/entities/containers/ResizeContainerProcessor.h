#pragma once

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <vector>

namespace Zelk::Storekeeper {

class IResizeContainerProcessor {
public:
    virtual ~IResizeContainerProcessor() = default;
    // Shows the first newSize cells of a dynamic container's pool.
    virtual void Resize(StorekeeperEntity& container, std::int32_t newSize) = 0;
};

// What ResizeContainerProcessor keeps.
struct ResizeContainerProcessorNeeds {
    StorekeeperContext& _storekeeper;
    IContainerManipulator& _manipulator;
};

// Items beyond a smaller size stay bound to their hidden cells and come back when it grows.
class ResizeContainerProcessor final : public IResizeContainerProcessor,
                                       private Platform::Di::Keeps<ResizeContainerProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IResizeContainerProcessor>;

    using Keeps::Keeps;

    // A container without a pool, or a size outside 0 to the pool's size (sizes come from saves and
    // unlocks), is logged and left as it is.
    void Resize(StorekeeperEntity& container, std::int32_t newSize) override;

private:
    void RefreshCompounds(StorekeeperEntity& container);

    std::vector<CellPtr> _buffer;
};

} // namespace Zelk::Storekeeper
