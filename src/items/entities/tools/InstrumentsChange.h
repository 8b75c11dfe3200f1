#pragma once

// Tools and bags put their effects on the character whose spine holds them: the modificator
// queues items to withdraw and to apply and tells its listeners, withdrawals first.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/clothes/IInstrumentsChangeListener.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Storekeeper::Tools {

// An item's Owner is the character its effects are on: set when applied, removed when withdrawn,
// so an item is applied and withdrawn at most once.
template <class TListener>
class AItemModificator {
public:
    void Add(ItemsEntity& item) { _addList.push_back({&item, item.creationIndex()}); }
    void Remove(ItemsEntity& item) { _removeList.push_back({&item, item.creationIndex()}); }
    void ProcessRemoveAndAddItemsOrderly();

protected:
    AItemModificator(std::vector<TListener*> modificators, StorekeeperContext& storekeeper)
        : _modificators(std::move(modificators)), _storekeeper(storekeeper) {
        _addList.reserve(3);
        _removeList.reserve(3);
    }

private:
    struct Queued {
        ItemsEntity* entity;
        int creationIndex;
        // Gone: destroyed since it was queued, or its object reused for another item.
        bool Gone() const { return !entity->isEnabled() || entity->creationIndex() != creationIndex; }
    };
    std::vector<Queued> _addList;
    std::vector<Queued> _removeList;
    std::vector<TListener*> _modificators;
    StorekeeperContext& _storekeeper;
};

class InstrumentsChangeModificators final : public AItemModificator<Ecs::Storekeeper::IInstrumentsChangeListener> {
public:
    InstrumentsChangeModificators(std::vector<Ecs::Storekeeper::IInstrumentsChangeListener*> listeners,
                                  StorekeeperContext& storekeeper)
        : AItemModificator(std::move(listeners), storekeeper) {}
};

// What InstrumentsBuffsChange keeps.
struct InstrumentsBuffsChangeNeeds {
    UmpireContext& _umpire;
};

// Queues the item's buffs onto the character's sheet, or off it.
class InstrumentsBuffsChange final : public Ecs::Storekeeper::IInstrumentsChangeListener,
                                     private Platform::Di::Keeps<InstrumentsBuffsChangeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Storekeeper::IInstrumentsChangeListener>;
    using Keeps::Keeps;

    void Add(ItemsEntity& item, InstanceId agent) override;
    void Remove(ItemsEntity& item, InstanceId agent) override;
};

// What InstrumentsContainerChangedSystem keeps.
struct InstrumentsContainerChangedSystemNeeds {
    StorekeeperContext& _storekeeper;
    InstrumentsChangeModificators& _modificators;
};

// A tool or a bag moved: on a spine its effects apply to the spine's owner, anywhere else they stop.
class InstrumentsContainerChangedSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                                private Platform::Di::Keeps<InstrumentsContainerChangedSystemNeeds> {
public:
    InstrumentsContainerChangedSystem(const InstrumentsContainerChangedSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

} // namespace Storekeeper::Tools
