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

// An item is on a wearer exactly while it has Owner; the listeners hear only of the two crossings.
class BuffChangeProcessor final {
public:
    explicit BuffChangeProcessor(std::vector<IClothChangeListener*> listeners) : _listeners(std::move(listeners)) {}

    // Puts the item on the container's owner; an item already on someone stays on them. A container
    // without an owner is skipped with an error line.
    void Add(ItemsEntity& item, const StorekeeperEntity& container);
    // Takes the item off whoever wears it.
    void Remove(ItemsEntity& item);

private:
    std::vector<IClothChangeListener*> _listeners;
};

class ClothChangedContainerSystem final : public Ecs::AReactiveSystem<ItemsEntity> {
public:
    ClothChangedContainerSystem(ItemsContext& items, StorekeeperContext& storekeeper, BuffChangeProcessor& processor);

protected:
    // Garments only: bags take the spine's path.
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    StorekeeperContext& _storekeeper;
    BuffChangeProcessor& _processor;
    std::vector<std::pair<ItemsEntity*, StorekeeperEntity*>> _putOn;
    std::vector<ItemsEntity*> _takeOff;
};

// The belt's owner uses the consumables on it; they carry no owner anywhere else. No listener runs.
class ItemChangedContainerSystem final : public Ecs::AReactiveSystem<ItemsEntity> {
public:
    ItemChangedContainerSystem(ItemsContext& items, StorekeeperContext& storekeeper);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    StorekeeperContext& _storekeeper;
};

} // namespace Ecs::Storekeeper
