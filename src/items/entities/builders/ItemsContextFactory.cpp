/*
 * Creates item entities and ends them by instance id, running the registered builders over each in
 * both cases. Both Create interfaces lead to CreateEntity, one returning the instance id and the
 * other the entity itself. The common components go on first because the builders choose by item
 * type and look up their rows by item id.
 */
#include "items/entities/builders/ItemsContextFactory.h"

#include "platform/core/Exception.h"

#include <utility>

namespace Ecs::Storekeeper {

namespace Store = ::Zelk::Storekeeper;

ItemsContextFactory::ItemsContextFactory(const ItemsContextFactoryNeeds& needs) : Keeps(needs) {}

Store::ItemInstanceId ItemsContextFactory::CreateInstance(const Store::ItemId& id) {
    return CreateEntity(id).itemInstanceId().Value;
}

ItemsEntity& ItemsContextFactory::CreateEntity(const Store::ItemId& id) {
    // The id and the row are fetched before the entity exists, so a failure here leaves nothing to
    // clean up.
    const Store::ItemInstanceId instance = _idGenerator.Next(id);
    const Store::Item& item = _database.Get(id);
    ItemsEntity& entity = *_items.CreateEntity();
    try {
        entity.AddItemInstanceId(instance.Id, instance.Target);
        entity.AddItemId(id);
        entity.AddItemType(item.Type);
        entity.AddGrade(item.Grade);
        entity.AddStackSize(item.StackSize);
        entity.AddAdditionalStackSize(0);
        entity.AddQuantity(1);
        entity.isMergeable(item.IsMergeable);
        entity.isStackable(item.IsStackable());
        entity.isUnbreakable(item.IsUnbreakable);
        entity.isNotLostAtDeath(item.NotLostAtDeath);
        // Kinds that share a type share one icon, one localization key and one parent.
        entity.AddIconId(item.TypeId.Value());
        entity.AddLocalization(item.TypeId.Value());
        entity.AddItemIdParent(item.TypeId);
        entity.AddLevel(item.Level);
        for (IItemEntityBuilder* builder : _builders) {
            // Accepts is asked just before each Build, so a builder sees what earlier ones added;
            // the weapon builder depends on this for tools.
            if (builder->Accepts(entity)) builder->Build(entity);
        }
    } catch (...) {
        entity.Destroy();
        throw;
    }
    return entity;
}

void ItemsContextFactory::Destroy(const Store::ItemInstanceId& instance) {
    ItemsEntity* entity = GetEntityWithItemInstanceId(_items, instance);
    if (entity == nullptr) throw Platform::Exception("No item entity with instance id " + instance.ToString());
    for (IItemEntityBuilder* builder : _builders) {
        if (builder->Accepts(*entity)) builder->Destroy(*entity);
    }
    // An item outside every cell (a full virtual container leaves one) has neither mark to lose.
    (void)entity->TryRemoveCellId();
    // An entity in no container is as wanted.
    (void)entity->TryRemoveContainerId();
    // This only marks the entity, whereas a failed creation destroys it at once.
    entity->isDestroyed(true);
}

} // namespace Ecs::Storekeeper
