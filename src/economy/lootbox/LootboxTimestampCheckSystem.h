#pragma once

#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

#include <vector>

namespace Ecs {
class IClock;
}
namespace Shared {
class LootboxContextProvider;
}

namespace Ecs::Lootbox {

// What LootboxTimestampCheckSystem keeps.
struct LootboxTimestampCheckSystemNeeds {
    IClock& _clock;
};

// Every frame: a slot whose opening ended (its Timestamp at or before now, in whole seconds) loses
// the Timestamp and becomes ReadyToOpen.
class LootboxTimestampCheckSystem final : public Ecs::AExecuteSystem,
                                          private Platform::Di::Keeps<LootboxTimestampCheckSystemNeeds> {
public:
    LootboxTimestampCheckSystem(const LootboxTimestampCheckSystemNeeds& needs,
                                ::Shared::LootboxContextProvider& lootbox);
    void Execute() override;

private:
    Platform::Ecs::Group<LootboxEntity>& _timestamps;
    // One buffer for every frame, so the check allocates nothing after the first crate.
    std::vector<LootboxEntity*> _buffer;
};

} // namespace Ecs::Lootbox
