#include "items/entities/builders/IconEntityBuilder.h"

#include "ecs/Items/ItemsEntity.h"

#include <string>

namespace Ecs::Storekeeper {

void IconEntityBuilder::Build(ItemsEntity& entity) {
    // The icon id is an item id: the look-up follows the item aliases.
    ::Ui::IconSprite icon;
    if (entity.hasIconId()) icon = _icons.Find(::Zelk::Storekeeper::ItemId(entity.iconId().Value));
    if (!icon) icon = _icons.Find(std::string(Placeholder));
    entity.AddIconSprite(icon);
}

// An item without a sprite has none to give back.
void IconEntityBuilder::Destroy(ItemsEntity& entity) { (void)entity.TryRemoveIconSprite(); }

} // namespace Ecs::Storekeeper
