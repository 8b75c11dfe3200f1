#pragma once

// The scene side of the condition hooks: the location's structures, rooms and the player's
// containers feed the project's conditions, and a completed quest takes the items it consumes.

#include "ecs/Quest/QuestContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestEvaluationSystems.h"
#include "progression/quests/hooks/IOnQuestInventoryChangedListener.h"
#include "progression/quests/hooks/QuestChangedListeners.h"

#include <string>
#include <vector>

namespace Ecs::Quests {

// What QuestStructureRefresh keeps.
struct QuestStructureRefreshNeeds {
    QuestStructureChangedListener& _listener;
};

// A watched structure's signal was set.
class QuestStructureRefresh final : public Ecs::AReactiveSystem<StructureEntity>,
                                    private Platform::Di::Keeps<QuestStructureRefreshNeeds> {
public:
    QuestStructureRefresh(const QuestStructureRefreshNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What QuestRoomRefresh keeps.
struct QuestRoomRefreshNeeds {
    QuestRoomChangedListener& _listener;
};

// A watched room, floor or outdoor area became active.
class QuestRoomRefresh final : public Ecs::AReactiveSystem<StructureEntity>,
                               private Platform::Di::Keeps<QuestRoomRefreshNeeds> {
public:
    QuestRoomRefresh(const QuestRoomRefreshNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What QuestInventoryRefresh keeps.
struct QuestInventoryRefreshNeeds {
    UmpireContext& _umpire;
    Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
    Platform::Di::Container& _container;
};

// One of the player's pockets, backpack or chests changed: every inventory listener that cares
// about that kind of container is told the whole count of each item it watches.
class QuestInventoryRefresh final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                    private Platform::Di::Keeps<QuestInventoryRefreshNeeds> {
public:
    QuestInventoryRefresh(const QuestInventoryRefreshNeeds& needs, StorekeeperContext& storekeeper);

    // The listeners bound in the project container and then in the scene's, each in binding order:
    // the container's list injection gives one level only.
    static std::vector<IOnQuestInventoryChangedListener*> ListenersOf(Platform::Di::Container& container);
    const std::vector<IOnQuestInventoryChangedListener*>& Listeners() const { return _listeners; }

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    std::vector<IOnQuestInventoryChangedListener*> _listeners;
};

// What QuestStartActivateInventoryRefreshSystem keeps.
struct QuestStartActivateInventoryRefreshSystemNeeds {
    UmpireContext& _umpire;
    StorekeeperContext& _storekeeper;
};

// A quest got a Demand while the player is there: the player's pockets and backpack are marked
// changed, so the refresh bound after this counts every watched item.
class QuestStartActivateInventoryRefreshSystem final
    : public Ecs::AReactiveSystem<QuestEntity>,
      private Platform::Di::Keeps<QuestStartActivateInventoryRefreshSystemNeeds> {
public:
    QuestStartActivateInventoryRefreshSystem(const QuestStartActivateInventoryRefreshSystemNeeds& needs,
                                             QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What QuestInventoryRemoveItemsSystem keeps.
struct QuestInventoryRemoveItemsSystemNeeds {
    QuestContextProvider& _quests;
    Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
};

// A completed quest takes the items its consume conditions ask for, the demand truncated.
class QuestInventoryRemoveItemsSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                              private Platform::Di::Keeps<QuestInventoryRemoveItemsSystemNeeds> {
public:
    explicit QuestInventoryRemoveItemsSystem(const QuestInventoryRemoveItemsSystemNeeds& needs);

    // The whole items of a demand: truncated toward zero, nothing for a negative or non-number
    // demand, at most the largest count a container holds.
    static std::int32_t Quantity(double demand);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    QuestContext& _context;
};

// What AQuestHookRefresh keeps.
template <typename TListener>
struct AQuestHookRefreshNeeds {
    StructureContext& _structures;
    TListener& _listener;
};

// While a scene lives, a room or structure condition registered anywhere takes the state of this
// location's structure of that name at once; on start, every watched name is applied.
template <typename TListener>
class AQuestHookRefresh : public Ecs::ASystem<Platform::Ecs::IInitializeSystem, Platform::Di::IDisposable>,
                          private Platform::Di::Keeps<AQuestHookRefreshNeeds<TListener>> {
public:
    void Initialize() override;
    void Dispose() override;
    void OnHooksAdded(const std::string& name);

protected:
    using Platform::Di::Keeps<AQuestHookRefreshNeeds<TListener>>::Keeps;
    ~AQuestHookRefresh() override;

    virtual void Apply(TListener& listener, const StructureEntity& structure) = 0;

private:
    bool _subscribed = false;
};

class QuestRoomHookRefresh final : public AQuestHookRefresh<QuestRoomChangedListener> {
public:
    QuestRoomHookRefresh(StructureContext& structures, QuestRoomChangedListener& listener)
        : AQuestHookRefresh(structures, listener) {}
    ~QuestRoomHookRefresh() override = default;

protected:
    void Apply(QuestRoomChangedListener& listener, const StructureEntity& structure) override {
        listener.OnRoomActivate(structure);
    }
};

class QuestStructureHookRefresh final : public AQuestHookRefresh<QuestStructureChangedListener> {
public:
    QuestStructureHookRefresh(StructureContext& structures, QuestStructureChangedListener& listener)
        : AQuestHookRefresh(structures, listener) {}
    ~QuestStructureHookRefresh() override = default;

protected:
    void Apply(QuestStructureChangedListener& listener, const StructureEntity& structure) override {
        listener.OnSignalChanged(structure);
    }
};

extern template class AQuestHookRefresh<QuestRoomChangedListener>;
extern template class AQuestHookRefresh<QuestStructureChangedListener>;

} // namespace Ecs::Quests
