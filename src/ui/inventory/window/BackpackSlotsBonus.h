#pragma once

// A worn backpack's inventory-slots bonus follows its size: each time the size of a bag (or a pet's
// bag) with an owner changes, the bag's slots buff is made again for the new size and the owner's
// sheet takes the bag's buffs off and on again.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Storekeeper::Clothes {
class IClothParameterBuffProvider;
}

namespace Ui::Organizers {

// What EnlargeBackpackWhenAdvertiseIsWatchedSystem keeps.
struct EnlargeBackpackWhenAdvertiseIsWatchedSystemNeeds {
    UmpireContext& _umpire;
    const ::Storekeeper::Clothes::IClothParameterBuffProvider& _buffs;
};

class EnlargeBackpackWhenAdvertiseIsWatchedSystem final
    : public Ecs::AReactiveSystem<ItemsEntity>,
      private Platform::Di::Keeps<EnlargeBackpackWhenAdvertiseIsWatchedSystemNeeds> {
public:
    static constexpr const char* SlotsBuff = "InventorySlotsParameter";

    EnlargeBackpackWhenAdvertiseIsWatchedSystem(const EnlargeBackpackWhenAdvertiseIsWatchedSystemNeeds& needs,
                                                ItemsContext& items);

protected:
    // A bag or a pet's bag with a size and an owner.
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

} // namespace Ui::Organizers
