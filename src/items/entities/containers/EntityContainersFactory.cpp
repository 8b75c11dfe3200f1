/*
 * Builds container entities in three forms. The plain form makes its own cells; the dynamic one
 * builds on it, making the full number at once and showing the first of them; a compound makes
 * none and joins cells that other containers already show.
 */
#include "items/entities/containers/EntityContainersFactory.h"

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "platform/core/Exception.h"

#include <memory>
#include <string>

namespace Zelk::Storekeeper {

StorekeeperEntity* StorekeeperContainerFactory::Create(std::int32_t size, Ecs::Storekeeper::EContainerType type) {
    // Checked before an id is taken, so a refused call leaves no trace.
    if (size < 0) {
        throw Platform::Exception("[StorekeeperContainerFactory] A container can't have " + std::to_string(size) +
                                  " cells!");
    }
    StorekeeperEntity* entity = _storekeeper.CreateEntity();
    // The id is taken before the cells, because each cell is created with it.
    const ContainerId id = _ids.Next();
    auto cells = std::make_shared<std::vector<CellPtr>>();
    cells->reserve(static_cast<std::size_t>(size));
    for (std::int32_t index = 0; index < size; ++index) cells->push_back(_cells.Create(id, index, type));
    entity->AddContainer(id);
    entity->AddCells(cells);
    entity->AddContainerType(type);
    return entity;
}

StorekeeperEntity* StorekeeperContainerFactory::CreateDynamic(std::int32_t size, std::int32_t maxSize,
                                                              Ecs::Storekeeper::EContainerType type) {
    // More visible cells than the pool holds would read past its end.
    if (size < 0 || size > maxSize) {
        throw Platform::Exception("[StorekeeperContainerFactory] A dynamic container can't show " +
                                  std::to_string(size) + " of " + std::to_string(maxSize) + " cells!");
    }
    // Create fills Cells with the whole pool at first. For size 4 of 10, ten cells are made and
    // the visible list then takes the first four.
    StorekeeperEntity* entity = Create(maxSize, type);
    const auto& pool = entity->cells().Array;
    auto visible = std::make_shared<std::vector<CellPtr>>(pool->begin(), pool->begin() + size);
    // This must come before ReplaceCells: pool is a reference to the Array inside the Cells
    // component, which that call replaces.
    entity->AddCellsPool(pool);
    entity->ReplaceCells(visible);
    entity->isDynamic(true);
    return entity;
}

StorekeeperEntity* StorekeeperContainerFactory::CreateCompound(std::span<const ContainerId> containers) {
    // Joined before an id or an entity is taken, so a failure here leaves nothing half built.
    ContainerCells::Gather(_storekeeper, containers, _buffer);
    auto cells = ContainerCells::TakeArray(_buffer);
    const ContainerId id = _ids.Next();
    StorekeeperEntity* entity = _storekeeper.CreateEntity();
    entity->AddContainer(id);
    entity->AddCells(cells);
    // Keeps its own copy of the ids, as the span only borrows the caller's.
    entity->AddCompound(std::make_shared<std::vector<ContainerId>>(containers.begin(), containers.end()));
    entity->AddContainerType(Ecs::Storekeeper::EContainerType::Compound);
    return entity;
}

} // namespace Zelk::Storekeeper
