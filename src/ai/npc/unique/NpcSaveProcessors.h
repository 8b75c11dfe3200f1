#pragma once

// The named characters' records across restarts: made once per run from "Npc.Unique.Data" and the
// NPC table, their spawned sheets copied back at each save, and all of them written back.

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/unique/UniqueNpcSave.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/Umpire/UmpireContext.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ASaveProcess.h"
#include "persistence/saves/IStartingInventoryProcessor.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstdint>
#include <vector>

namespace Ecs::Npc {

// What NpcContextLoadProcessor keeps.
struct NpcContextLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    const NpcDatabase& _database;
    ::Ecs::Umpire::Systems::IStartingInventoryProcessor& _startingInventory;
};

// Makes one record per named character of the table's additional list when the project starts:
// the saved ones as they were left, the new ones at their start location with their starting items.
class NpcContextLoadProcessor final : public Platform::Di::IInitializable,
                                      private Platform::Di::Keeps<NpcContextLoadProcessorNeeds> {
public:
    static constexpr const char* Tag = "[NpcContextLoadProcessor]";
    // The record of an older game version, which this one replaces.
    static constexpr const char* OldLocationsKey = "NpcLocations";

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    NpcContextLoadProcessor(const NpcContextLoadProcessorNeeds& needs, NpcContextProvider& records)
        : Keeps(needs), _records(records.Context()) {}

    // A stored record that cannot be read is logged and kept under its key with ".bak", and the
    // characters start as in a new game.
    void Initialize() override;

private:
    UniqueNpcSave Read();
    void CreateRecord(const UniqueNpcEntry& entry, const NpcAdditionalEntry& row);

    NpcContext& _records;
};

// What NpcCharacterSaveProcessor keeps.
struct NpcCharacterSaveProcessorNeeds {
    UmpireContext& _umpire;
};

// Copies the sheet of every named character spawned in this location into its record, before the
// inventory step (15) and the record's write (10000).
class NpcCharacterSaveProcessor final : public ::Saves::ASaveProcess,
                                        private Platform::Di::Keeps<NpcCharacterSaveProcessorNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<::Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    NpcCharacterSaveProcessor(const NpcCharacterSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade,
                              NpcContextProvider& records)
        : ASaveProcess(facade), Keeps<NpcCharacterSaveProcessorNeeds>(needs), _records(records.Context()) {
        _buffer.reserve(10);
    }

    std::int32_t Order() const override { return 5; }
    void Save() override;

private:
    NpcContext& _records;
    std::vector<NpcEntity*> _buffer;
};

// What NpcContextSaveProcessor keeps.
struct NpcContextSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
};

// Writes every record as "Npc.Unique.Data", last of the save pass. Script variables are not kept:
// a record's variables come from its start state at every start.
class NpcContextSaveProcessor final : public ::Saves::ASaveProcess,
                                      private Platform::Di::Keeps<NpcContextSaveProcessorNeeds> {
public:
    static constexpr const char* Tag = "[NpcContextSaveProcessor]";

    using Injection =
        Platform::Di::Interfaces<::Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    NpcContextSaveProcessor(const NpcContextSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade,
                            NpcContextProvider& records)
        : ASaveProcess(facade), Keeps<NpcContextSaveProcessorNeeds>(needs), _records(records.Context()) {
        _buffer.reserve(10);
    }

    std::int32_t Order() const override { return 10000; }
    // A record without one of the saved components is written with the new entry's value of that
    // field, with a warning naming it.
    void Save() override;

    // The record as it would be written now.
    UniqueNpcSave Build();

private:
    NpcContext& _records;
    std::vector<NpcEntity*> _buffer;
};

} // namespace Ecs::Npc
