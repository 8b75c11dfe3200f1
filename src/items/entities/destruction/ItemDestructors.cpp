/*
 * Holds the side effects that go with destroying an item, split into steps around the destruction.
 * Accepts tells whether a step applies and tests for the components that ProcessBeforeDestroy then
 * reads without checking. What is needed from the item is read before it is destroyed, and the
 * replaceable step carries its data over in fields to ProcessAfterDestroy.
 */
#include "items/entities/destruction/ItemDestructors.h"

#include "creatures/IWeaponChangeHelper.h"
#include "creatures/sound/ItemSounds.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/clothes/ClothBonusSetsChange.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/tools/InstrumentsChange.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

namespace Ecs::Storekeeper {

bool ReplaceableItemDestructor::Accepts(const ItemsEntity& item) { return item.hasReplaceable(); }

void ReplaceableItemDestructor::ProcessBeforeDestroy(ItemsEntity& item) {
    // The replacement and container id are kept here because the item can't be asked for them
    // after its destruction. One pair of fields serves one item at a time, so the after step must
    // follow before the next item starts.
    _replacement = item.replaceable().Item;
    _container = item.hasContainerId() ? item.containerId().Id : Zelk::Storekeeper::ContainerId::None();
}

void ReplaceableItemDestructor::ProcessAfterDestroy() {
    AddReplaceable();
    // Cleared so that a later call can't hand out the same replacement again.
    _replacement.reset();
    _container = Zelk::Storekeeper::ContainerId::None();
}

void ReplaceableItemDestructor::AddReplaceable() {
    if (!_replacement) return;
    const StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, _container);
    if (container == nullptr || !container->hasOwner()) return;
    // The replacement is given to the container's owner, not to a particular cell. A refusal is
    // logged and the replacement is dropped, as the fields are reset right after.
    if (!_give.TryGive(container->owner().Id, *_replacement, 1)) {
        D::Warning("[ReplaceableItemDestructor]",
                   container->owner().Id.ToString() + " could not take the replacement " + _replacement->ToString());
    }
}

bool WeaponItemDestructor::Accepts(const ItemsEntity& item) {
    return item.hasWeapon() && item.hasContainerId() && item.hasOwner();
}

void WeaponItemDestructor::ProcessBeforeDestroy(ItemsEntity& item) {
    // An owner without a Game entity has no weapon to switch, but the item's modificators are
    // still removed.
    if (GameEntity* agent = GetEntityWithId(_game, item.owner().Id)) {
        _weapons.SwitchToOther(*agent, Shared::EWeaponType::Fists);
    }
    _modificators.Remove(item);
    _modificators.ProcessRemoveAndAddItemsOrderly();
}

bool ClothItemDestructor::Accepts(const ItemsEntity& item) {
    return item.hasCloth() && item.hasContainerId() && item.hasOwner();
}

void ClothItemDestructor::ProcessBeforeDestroy(ItemsEntity& item) {
    // The owner id is read from the item, which Accepts has limited to items that have an Owner.
    _bonusSets.Remove(item, item.owner().Id);
    _modificators.Remove(item);
    _modificators.ProcessRemoveAndAddItemsOrderly();
}

bool ItemDestroySound::Accepts(const ItemsEntity& item) {
    if (!_isMainWindow) return false;
    if (!item.hasCloth() && !item.hasWeapon() && !item.hasTool()) return false;
    return item.hasItemSoundType() && _sounds.Has(item.itemSoundType().Type);
}

void ItemDestroySound::ProcessBeforeDestroy(ItemsEntity& item) {
    const Sound::ItemSounds::Entry* row = nullptr;
    if (!_sounds.TryGet(item.itemSoundType().Type, row)) return;
    const auto& clip = row->Get(Games::Weapons::EItemSoundName::Destroy);
    Sound::SoundContextExtensions::Play(_sound.Context(), clip, Sound::ESoundType::Sound, 0.0F);
}

void ItemDestroySound::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    // A null window or one of another type makes the cast give null, which mutes the sound until a
    // main window is reported.
    _isMainWindow = dynamic_cast<Tarvesk::Windows::IMainWindow*>(window) != nullptr;
}

} // namespace Ecs::Storekeeper
