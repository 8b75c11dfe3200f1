#pragma once

#include "ecs/ProjectContextProviders.h"
#include "items/entities/consumables/IItemUseProvider.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {

// What ItemUseSoundProvider keeps.
struct ItemUseSoundProviderNeeds {
    ::Shared::SoundContextProvider& _sound;
};

// The sound of using a consumable, chosen by the first of its parameters that has one. Bound before
// the consumable's own use, which may use the item up.
class ItemUseSoundProvider final : public IItemUseProvider, private Platform::Di::Keeps<ItemUseSoundProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemUseProvider>;

    using Keeps::Keeps;

    bool IsUsable(const ItemsEntity& item) override;
    // A consumable without its row has no parameters to choose by: it plays nothing.
    void OnUse(InstanceId character, ItemsEntity& item) override;
};

} // namespace Ecs::Storekeeper
