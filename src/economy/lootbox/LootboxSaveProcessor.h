#pragma once

// The save of the crate slots and the system that asks for one when a crate becomes ready.

#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/Lootbox/LootboxFwd.h"
#include "ecs/Systems.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <vector>

namespace Shared {
class LootboxContextProvider;
}
namespace Saves {
class ISaveBridge;
}
namespace Zelk::DataService {
class IDataService;
}

namespace Ecs::Lootbox {

struct LootboxSave;

// What LootboxSaveProcessor keeps.
struct LootboxSaveProcessorNeeds {
    ::Shared::LootboxContextProvider& _lootbox;
    Zelk::DataService::IDataService& _dataService;
};

// Writes every slot that holds a crate, in context order.
class LootboxSaveProcessor final : public Saves::ASaveProcess, private Platform::Di::Keeps<LootboxSaveProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 3000;
    using Injection =
        Platform::Di::Interfaces<Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    LootboxSaveProcessor(const LootboxSaveProcessorNeeds& needs, Saves::ISaveFacade& facade);
    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;

    // The record of the slots as they are now.
    static LootboxSave Collect(LootboxContext& context);
};

// What LootBoxSaveSystem keeps.
struct LootBoxSaveSystemNeeds {
    Saves::ISaveBridge& _saveBridge;
};

// A slot that becomes ReadyToOpen asks for a save (not forced).
class LootBoxSaveSystem final : public Ecs::AReactiveSystem<LootboxEntity>,
                                private Platform::Di::Keeps<LootBoxSaveSystemNeeds> {
public:
    LootBoxSaveSystem(const LootBoxSaveSystemNeeds& needs, ::Shared::LootboxContextProvider& lootbox);

protected:
    bool Filter(LootboxEntity* entity) override;
    void React(std::vector<LootboxEntity*>& entities) override;
};

} // namespace Ecs::Lootbox
