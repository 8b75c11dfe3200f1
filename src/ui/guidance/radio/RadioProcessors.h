#pragma once

// The radio queue entity's life in the project container: its record, its creation at start and the
// daily switch, which therefore runs in every scene.

#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/saves/IQuestLoader.h"
#include "ui/guidance/radio/RadioSave.h"

#include <cstdint>

namespace Ecs {
class IClock;
}
namespace Ecs::Quests {
class QuestsDatabase;
}
namespace Platform::Engine {
class ITime;
}
namespace Platform::Services {
class ILocalClock;
}
namespace Trade {
class IInventory;
}
namespace Zelk::DataService {
class IDataService;
class ILoadReport;
} // namespace Zelk::DataService

namespace Ui::Radio {

// What RadioSaveProcessor keeps.
struct RadioSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
};

// Writes "Radio.SaveData" from the radio queue entity; nothing while there is none.
class RadioSaveProcessor final : public ::Saves::ASaveProcess, private Platform::Di::Keeps<RadioSaveProcessorNeeds> {
public:
    static constexpr const char* Key = RadioSave::Key;
    static constexpr std::int32_t Version = RadioSave::CurrentVersion;
    static constexpr std::int32_t SaveOrder = 10000;

    using Injection =
        Platform::Di::Interfaces<::Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    RadioSaveProcessor(const RadioSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade,
                       ::Ecs::Quests::QuestContextProvider& quests);

    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;

    // The record of the radio queue entity.
    static RadioSave MakeSave(const QuestEntity& radio);

private:
    QuestContext& _quests;
};

// What RadioLoadProcessor keeps.
struct RadioLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    const ::Ecs::Quests::QuestsDatabase& _database;
    const Platform::Services::ILocalClock& _localClock;
    const Ecs::IClock& _clock;
    Zelk::DataService::ILoadReport& _report;
};

// Creates the radio queue entity at start: from "Radio.SaveData", or anew from the chain's start
// entry. A record that can't be read, or that names a queue the chain no longer has, is logged, kept
// once under its key with ".bak", and the state is made as if there were none; a record that read
// but was reset so is reported to the store, as the loaders report what they pass over.
class RadioLoadProcessor final : public ::Ecs::Quests::IQuestLoader,
                                 private Platform::Di::Keeps<RadioLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::Quests::IQuestLoader>;

    RadioLoadProcessor(const RadioLoadProcessorNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests);

    void Load() override;

private:
    bool Restore(const RadioSave& save);
    void CreateNew();

    QuestContext& _quests;
};

// What RadioTimestampSystem keeps.
struct RadioTimestampSystemNeeds {
    const Platform::Engine::ITime& _time;
    const Ecs::IClock& _clock;
    const Platform::Services::ILocalClock& _localClock;
    RadioSaveProcessor& _save;
    Trade::IInventory& _inventory;
};

// Checks for the daily switch one second of game time after start and then after half of the time
// left each time (scaled, so not while the game is paused), and runs it once the switch time passed.
class RadioTimestampSystem final : public ::Ecs::AExecuteSystem,
                                   private Platform::Di::Keeps<RadioTimestampSystemNeeds> {
public:
    RadioTimestampSystem(const RadioTimestampSystemNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests);

    void Execute() override;
    // The switch to the next entry: untaken slots get its quests, the chests close, the record is
    // written, then the day's cards go to 0.
    void ProcessRadio(QuestEntity& radio);

private:
    QuestContext& _quests;
    float _pause = 1.0f;
};

} // namespace Ui::Radio
