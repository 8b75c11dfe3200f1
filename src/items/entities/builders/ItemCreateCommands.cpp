/*
 * Creates items directly inside an owner's container by asking a list of commands which one
 * handles the request. The provider passes owner and type to each command in turn, and the virtual
 * command answers for the Virtual container type whoever the owner is.
 */
#include "items/entities/builders/ItemCreateCommands.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/core/Exception.h"

namespace Ecs::Storekeeper {

namespace Store = ::Zelk::Storekeeper;

Store::ItemInstanceId ItemCreateProvider::Create(const Store::ItemId& id, InstanceId owner, EContainerType type) {
    // Order matters when two commands accept the same request: the earlier one wins and the later
    // is not asked.
    for (ICreateItemCommand* command : _commands) {
        if (command->IsAccept(owner, type)) return command->Create(id, owner, type);
    }
    return Store::ItemInstanceId::None();
}

bool VirtualItemCreateCommand::IsAccept(InstanceId, EContainerType type) const {
    return type == EContainerType::Virtual;
}

Store::ItemInstanceId VirtualItemCreateCommand::Create(const Store::ItemId& id, InstanceId owner, EContainerType) {
    if (owner == InstanceId::None()) {
        GameEntity* scene = _game.virtualContainerEntity();
        if (scene == nullptr || !scene->hasId()) throw Platform::Exception("No virtual container entity in the scene");
        owner = scene->id().Value;
    }
    // Looked up before the factory runs, so a failed lookup leaves no stray item behind.
    StorekeeperEntity& container =
        StorekeeperContextExtension::GetContainer(_storekeeper, owner, EContainerType::Virtual);
    const Store::ItemInstanceId item = _factory.Create(id);
    if (container.hasCells() && container.cells().Array) {
        for (const auto& cell : *container.cells().Array) {
            // Null cells are skipped. With cells null, occupied, empty, empty, the item lands in
            // the third with a count of 1.
            if (cell && cell->IsEmpty()) {
                cell->Set(item, 1);
                break;
            }
        }
    }
    return item;
}

} // namespace Ecs::Storekeeper
