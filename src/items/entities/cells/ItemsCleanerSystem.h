#pragma once

#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Systems.h"
#include "items/entities/cells/IItemDestructor.h"
#include "items/storekeeper/CellStores.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ecs::Storekeeper {

// What ItemsCleanerSystem keeps.
struct ItemsCleanerSystemNeeds {
    ItemsContext& _items;
    Zelk::Storekeeper::ICellsDatabase& _cells;
    std::vector<IItemDestructor*> _destructors;
    StorekeeperContext& _storekeeper;
};

// Removes the items flagged Destroyed at the end of the frame: an item in a cell leaves it empty
// and its container marked changed, with the destructors that accept it told before and after.
// It walks a reused copy of the group, so destroying does not disturb the walk; an item that a
// destructor ended meanwhile (its entity gone or made anew) is passed over.
class ItemsCleanerSystem final : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem>,
                                 private Platform::Di::Keeps<ItemsCleanerSystemNeeds> {
public:
    explicit ItemsCleanerSystem(const ItemsCleanerSystemNeeds& needs);

    void Cleanup() override;

private:
    Platform::Ecs::Group<ItemsEntity>& _destroyed;
    struct Destroyed {
        ItemsEntity* entity;
        int creationIndex;
    };
    std::vector<Destroyed> _buffer;
    std::vector<IItemDestructor*> _accepted;
};

} // namespace Ecs::Storekeeper
