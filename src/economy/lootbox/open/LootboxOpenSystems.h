#pragma once

#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Shared {
class LootboxContextProvider;
}

namespace Ecs::Lootbox {

class ILootboxSelection;

// What LootBoxRefreshSystem keeps.
struct LootBoxRefreshSystemNeeds {
    ILootboxSelection& _selection;
};

// Any slot's state added or replaced: the station's panel redraws its selected slot.
class LootBoxRefreshSystem final : public Ecs::AReactiveSystem<LootboxEntity>,
                                   private Platform::Di::Keeps<LootBoxRefreshSystemNeeds> {
public:
    LootBoxRefreshSystem(const LootBoxRefreshSystemNeeds& needs, ::Shared::LootboxContextProvider& lootbox);

protected:
    bool Filter(LootboxEntity* entity) override;
    void React(std::vector<LootboxEntity*>& entities) override;
};

} // namespace Ecs::Lootbox
