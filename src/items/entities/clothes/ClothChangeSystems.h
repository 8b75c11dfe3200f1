#pragma once

// The clothes path: items entering a wearing container are put on its owner and items entering
// any other container are taken off, all removals of a frame before all additions; and the
// consumables on a belt carry the belt's owner.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "items/entities/clothes/IClothChangeListener.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <utility>
#include <vector>

namespace Ecs::Storekeeper {

// What BuffChangeProcessor keeps.
struct BuffChangeProcessorNeeds {
    std::vector<IClothChangeListener*> _listeners;
};

// An item is on a wearer exactly while it has Owner; the listeners hear only of the two crossings.
class BuffChangeProcessor final : private Platform::Di::Keeps<BuffChangeProcessorNeeds> {
public:
    explicit BuffChangeProcessor(const BuffChangeProcessorNeeds& needs) : Keeps(needs) {}

    // Puts the item on the container's owner; an item already on someone stays on them. A container
    // without an owner is skipped with an error line.
    void Add(ItemsEntity& item, const StorekeeperEntity& container);
    // Takes the item off whoever wears it.
    void Remove(ItemsEntity& item);
};

// What ClothChangedContainerSystem keeps.
struct ClothChangedContainerSystemNeeds {
    StorekeeperContext& _storekeeper;
    BuffChangeProcessor& _processor;
};

class ClothChangedContainerSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                          private Platform::Di::Keeps<ClothChangedContainerSystemNeeds> {
public:
    ClothChangedContainerSystem(const ClothChangedContainerSystemNeeds& needs, ItemsContext& items);

protected:
    // Garments only: bags take the spine's path.
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    std::vector<std::pair<ItemsEntity*, StorekeeperEntity*>> _putOn;
    std::vector<ItemsEntity*> _takeOff;
};

// What ItemChangedContainerSystem keeps.
struct ItemChangedContainerSystemNeeds {
    StorekeeperContext& _storekeeper;
};

// The belt's owner uses the consumables on it; they carry no owner anywhere else. No listener runs.
class ItemChangedContainerSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                         private Platform::Di::Keeps<ItemChangedContainerSystemNeeds> {
public:
    ItemChangedContainerSystem(const ItemChangedContainerSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

} // namespace Ecs::Storekeeper
