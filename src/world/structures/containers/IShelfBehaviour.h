#pragma once

// What the shelf filler asks of a shelf: its posts, which of them hold an item's prop, and placing a
// prop on one.

#include "items/storekeeper/ItemInstanceId.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <vector>

namespace Ecs::Structures {

// A post taken by the prop of the item in the cell of the same index.
struct ShelfPostReserved {
    std::int32_t Index = 0;
    Zelk::Storekeeper::ItemInstanceId Id;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Instance;
};

class IShelfBehaviour {
public:
    virtual ~IShelfBehaviour() = default;
    // The number of posts.
    virtual std::int32_t Size() const = 0;
    virtual std::vector<ShelfPostReserved>& Reserved() = 0;
    // nullptr when no prop stands there.
    virtual ShelfPostReserved* GetReservedByIndex(std::int32_t index) = 0;
    virtual void Reserve(std::int32_t index, Platform::Engine::SceneObject& instance) = 0;
};

} // namespace Ecs::Structures
