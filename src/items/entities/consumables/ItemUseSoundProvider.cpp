/*
 * Plays at most one sound per use of a consumable, walking the row's parameters in order until
 * SoundOf gives a name. It only reads the item, so the providers that follow find it unchanged.
 */
#include "items/entities/consumables/ItemUseSoundProvider.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Sound/SoundContext.h"

namespace Ecs::Storekeeper {

namespace ItemUseSoundProviderDetail {

const char* SoundOf(::Storekeeper::EConsumableParameter type) {
    using ::Storekeeper::EConsumableParameter;
    switch (type) {
    case EConsumableParameter::Health:
        return "Healing";
    case EConsumableParameter::Thirst:
        return "DrinkUse";
    case EConsumableParameter::Hunger:
        return "FoodUse";
    case EConsumableParameter::Stamina:
        return "Stamina";
    default:
        // Null means the parameter has no sound, and OnUse tries the next one.
        return nullptr;
    }
}

} // namespace ItemUseSoundProviderDetail

bool ItemUseSoundProvider::IsUsable(const ItemsEntity& item) {
    return item.hasItemType() && item.itemType().Value == Zelk::Storekeeper::EItemType::Consumable;
}

void ItemUseSoundProvider::OnUse(InstanceId, ItemsEntity& item) {
    if (!item.hasConsumable() || !item.consumable().Item || !item.consumable().Item->Parameters) return;
    for (const auto& parameter : *item.consumable().Item->Parameters) {
        // With Psyche, Hunger and Health in that order, Psyche is passed over, Hunger plays
        // "FoodUse" and Health is never reached.
        if (const char* sound = ItemUseSoundProviderDetail::SoundOf(parameter.Type)) {
            Sound::SoundContextExtensions::Play(_sound.Context(), sound, Sound::ESoundType::Sound, 0.0f);
            return;
        }
    }
}

} // namespace Ecs::Storekeeper
