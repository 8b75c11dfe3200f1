#pragma once

// The save and load of the quest history, record "QuestHistorySave". Both run in every gameplay
// location's container and in the map's; the history itself lives on the project's Shared context.

#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstdint>

namespace Shared {
class SharedContextProvider;
}
namespace Zelk::DataService {
class IDataService;
}
class SharedContext;

namespace Ecs::Quests {

// What QuestHistorySaveProcessor keeps.
struct QuestHistorySaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
};

// Writes the Shared QuestHistory's ids; nothing while no history has been loaded, so a stored one is
// never replaced by an empty list.
class QuestHistorySaveProcessor final : public ::Saves::ASaveProcess,
                                        private Platform::Di::Keeps<QuestHistorySaveProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 200000;

    using Injection =
        Platform::Di::Interfaces<::Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    QuestHistorySaveProcessor(const QuestHistorySaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade,
                              ::Shared::SharedContextProvider& shared);

    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;

private:
    SharedContext& _shared;
};

// What QuestHistoryLoadProcessor keeps.
struct QuestHistoryLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
};

// Puts the stored history on the Shared entity named "QuestHistorySave" at every scene start,
// replacing the one in memory.
class QuestHistoryLoadProcessor final : public Platform::Di::IInitializable,
                                        private Platform::Di::Keeps<QuestHistoryLoadProcessorNeeds> {
public:
    static constexpr const char* EntityName = "QuestHistorySave";

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    QuestHistoryLoadProcessor(const QuestHistoryLoadProcessorNeeds& needs, ::Shared::SharedContextProvider& shared);

    // Nothing stored gives an empty history. A record that cannot be read is logged, kept once under
    // its key with ".bak" and gives an empty history, so the scene still starts.
    void Initialize() override;

private:
    SharedContext& _shared;
};

} // namespace Ecs::Quests
