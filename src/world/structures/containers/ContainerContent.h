#pragma once

// What goes into a structure's containers: the preset content of containers made after a first
// visit started, fixed content handed to a structure, and the shelves whose posts show the items.

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/SceneObject.h"
#include "world/structures/containers/IShelfBehaviour.h"

#include <vector>

namespace Platform {
class IRandom;
}
namespace Zelk::Storekeeper {
class IStackManipulator;
class ICell;
} // namespace Zelk::Storekeeper
namespace Ecs::Storekeeper {
class IStorekeeperItemsFactory;
}

namespace Ecs::Structures {

class ILocationBuilderPresetProvider;
class ILocationContainerPresetProvider;

// Runs once when a location is entered without its save, after its plan is built.
class ILocationFirstRunProcessor {
public:
    virtual ~ILocationFirstRunProcessor() = default;
    virtual void Build() = 0;
};

// Which shelf shows the items of which container.
class IShelfFillerDatabase {
public:
    virtual ~IShelfFillerDatabase() = default;
    virtual void Add(Zelk::Storekeeper::ContainerId container, Platform::Engine::Ref<IShelfBehaviour> shelf) = 0;
    // nullptr when none is registered or its shelf is gone.
    virtual IShelfBehaviour* Find(Zelk::Storekeeper::ContainerId container) const = 0;
};

// Least stand-in until the shelf filler comes: it only keeps the pairs.
class ShelfFillerDatabase final : public IShelfFillerDatabase {
public:
    using Injection = Platform::Di::Interfaces<IShelfFillerDatabase>;
    void Add(Zelk::Storekeeper::ContainerId container, Platform::Engine::Ref<IShelfBehaviour> shelf) override;
    IShelfBehaviour* Find(Zelk::Storekeeper::ContainerId container) const override;

private:
    Platform::InsertionOrderedMap<Zelk::Storekeeper::ContainerId, Platform::Engine::Ref<IShelfBehaviour>> _shelves;
};

// What FillBuildingContainerFirstRunSystem keeps.
struct FillBuildingContainerFirstRunSystemNeeds {
    StructureContext& _structures;
    ILocationBuilderPresetProvider& _buildings;
    ILocationContainerPresetProvider& _containers;
    Storekeeper::IStorekeeperItemsFactory& _items;
    Platform::IRandom& _random;
};

// Once a first visit began, every container made later gets its preset content: its row of the
// container preset, else the base's ingredients for its owner.
class FillBuildingContainerFirstRunSystem final
    : public ::Ecs::AReactiveSystem<StorekeeperEntity, ILocationFirstRunProcessor>,
      private Platform::Di::Keeps<FillBuildingContainerFirstRunSystemNeeds> {
public:
    FillBuildingContainerFirstRunSystem(const FillBuildingContainerFirstRunSystemNeeds& needs,
                                        StorekeeperContext& storekeeper);

    // Never switched off again for the scene's life.
    void Build() override { _isFirstRun = true; }

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    [[nodiscard]] bool FillFromContainerPreset(StorekeeperEntity& container, const std::string& owner);
    [[nodiscard]] bool FillFromBuildingPreset(StorekeeperEntity& container, const std::string& owner);
    [[nodiscard]] bool Place(StorekeeperEntity& container, const Zelk::Storekeeper::ItemId& id, std::int32_t count);

    bool _isFirstRun = false;
};

// What ContentFillerSystem keeps.
struct ContentFillerSystemNeeds {
    StorekeeperContext& _storekeeper;
    Zelk::Storekeeper::IStackManipulator& _stacks;
};

// Content handed to a structure goes into its container; what does not fit is dropped.
class ContentFillerSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                  private Platform::Di::Keeps<ContentFillerSystemNeeds> {
public:
    ContentFillerSystem(const ContentFillerSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What RegisterShelfFillerSystem keeps.
struct RegisterShelfFillerSystemNeeds {
    StructureContext& _structures;
    IShelfFillerDatabase& _shelves;
};

// A shelf's container is paired with the shelf that shows it.
class RegisterShelfFillerSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                        private Platform::Di::Keeps<RegisterShelfFillerSystemNeeds> {
public:
    RegisterShelfFillerSystem(const RegisterShelfFillerSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

} // namespace Ecs::Structures
