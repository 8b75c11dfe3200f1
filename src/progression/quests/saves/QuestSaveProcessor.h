#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Group.h"
#include "progression/quests/QuestContextProvider.h"

#include <cstdint>
#include <vector>

namespace Zelk::DataService {
class IDataService;
}

namespace Ecs::Quests {

struct QuestSave;

// What QuestSaveProcessor keeps.
struct QuestSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
};

// Writes "Quests.SaveData": every open quest with its conditions. Rewarded and destroyed quests are
// gone for good, and blueprint entries are the tracking save's.
class QuestSaveProcessor final : public ::Saves::ASaveProcess, private Platform::Di::Keeps<QuestSaveProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 10000;
    static constexpr std::int32_t Version = 1;

    using Injection =
        Platform::Di::Interfaces<::Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    QuestSaveProcessor(const QuestSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade,
                       QuestContextProvider& quests);

    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;

    // The stored form of one quest and its conditions, in the condition index's order.
    static QuestSave MakeSave(QuestContext& context, const QuestEntity& quest);

private:
    QuestContext& _quests;
    Platform::Ecs::Group<QuestEntity>& _group;
    std::vector<QuestEntity*> _buffer;
};

} // namespace Ecs::Quests
