#pragma once

#include "ecs/Incident/IncidentFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Group.h"
#include "progression/incidents/IncidentsSave.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Zelk::DataService {
class IDataService;
}

namespace Ecs::Incidents {

// Fills the part of an incident's record that belongs to one kind, or marks it absent.
class IIncidentSaveProcessor {
public:
    virtual ~IIncidentSaveProcessor() = default;
    virtual void Process(IncidentSave& save, IncidentEntity& incident) = 0;
};

// Restores that part from the stored record.
class IIncidentLoadProcessor {
public:
    virtual ~IIncidentLoadProcessor() = default;
    virtual void Load(const IncidentSave& save, IncidentEntity& incident) = 0;
};

// What IncidentLoadProcessor keeps.
struct IncidentLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    std::vector<IIncidentLoadProcessor*> _processors;
};

// Applies the stored state of one incident to its fresh entity. The record is read once per run;
// an unreadable one is kept under "Incidents.SaveData.bak" and every incident starts from its row.
class IncidentLoadProcessor final : private Platform::Di::Keeps<IncidentLoadProcessorNeeds> {
public:
    explicit IncidentLoadProcessor(const IncidentLoadProcessorNeeds& needs) : Keeps(needs) {}

    void Load(IncidentEntity& incident);

private:
    const IncidentsSave* Record();

    bool _read = false;
    std::optional<IncidentsSave> _record;
};

// What IncidentSaveProcessor keeps.
struct IncidentSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    std::vector<IIncidentSaveProcessor*> _processors;
};

// Writes "Incidents.SaveData": every incident in group order. A sub-processor's failure stops the
// write and reaches the caller; the stored record stays as it was.
class IncidentSaveProcessor final : public ::Saves::ASaveProcess,
                                    private Platform::Di::Keeps<IncidentSaveProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 10000;

    using Injection =
        Platform::Di::Interfaces<::Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    IncidentSaveProcessor(const IncidentSaveProcessorNeeds& needs, ::Saves::ISaveFacade& facade,
                          ::Shared::IncidentContextProvider& incidents);

    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;

    // The common fields of one incident; the kinds' parts start absent.
    static IncidentSave MakeSave(const IncidentEntity& incident);

private:
    Platform::Ecs::Group<IncidentEntity>& _group;
    std::vector<IncidentEntity*> _buffer;
};

// The mutant attack's part: written while its defence runs (the incident has its groups or its
// killed counts), the counts pairwise in the order they were first counted.
class MutantAttackSaveProcessor final : public IIncidentSaveProcessor {
public:
    using Injection = Platform::Di::Interfaces<IIncidentSaveProcessor>;

    void Process(IncidentSave& save, IncidentEntity& incident) override;
};

// Restores the groups and the killed counts. Lists of unequal length pair up to the shorter and a
// repeated creature keeps its first count, each logged once naming the incident.
class MutantAttackLoadProcessor final : public IIncidentLoadProcessor {
public:
    using Injection = Platform::Di::Interfaces<IIncidentLoadProcessor>;

    void Load(const IncidentSave& save, IncidentEntity& incident) override;
};

// The convoy's part: written while a convoy task runs (the incident has ConvoyAliveEnemies).
class ConvoySaveProcessor final : public IIncidentSaveProcessor {
public:
    using Injection = Platform::Di::Interfaces<IIncidentSaveProcessor>;

    void Process(IncidentSave& save, IncidentEntity& incident) override;
};

class ConvoyLoadProcessor final : public IIncidentLoadProcessor {
public:
    using Injection = Platform::Di::Interfaces<IIncidentLoadProcessor>;

    void Load(const IncidentSave& save, IncidentEntity& incident) override;
};

} // namespace Ecs::Incidents
