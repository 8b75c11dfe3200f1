#pragma once

#include "core/time/Clock.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/queue/StationQueueTiming.h"

#include <vector>

namespace Stations {

// What StationQueueChangedSystem keeps.
struct StationQueueChangedSystemNeeds {
    ::Ecs::IClock& _clock;
    IStationsDatabase& _stations;
};

// Times a station's queue whenever the queue or its booster is replaced: the running element keeps
// its start (or starts now when its start lies ahead), each later one starts when the one before
// ends, and an element whose end has passed is complete. Upgrading stations are timed by the
// upgrade flow.
class StationQueueChangedSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                        private Platform::Di::Keeps<StationQueueChangedSystemNeeds> {
public:
    StationQueueChangedSystem(const StationQueueChangedSystemNeeds& needs, StructureContext& context);

    void ProcessQueue(StructureEntity& station);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    StationQueueTiming _timing;
};

// What ReplaceBlueprintQueueSystem keeps.
struct ReplaceBlueprintQueueSystemNeeds {
    StructureContext& _context;
    ::Ecs::IClock& _clock;
};

// About ten times a second, replaces the queue of every upgrading station so the upgrade timing runs.
class ReplaceBlueprintQueueSystem final : public Ecs::AExecuteSystem,
                                          private Platform::Di::Keeps<ReplaceBlueprintQueueSystemNeeds> {
public:
    static constexpr float Interval = 0.1f;

    explicit ReplaceBlueprintQueueSystem(const ReplaceBlueprintQueueSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<StructureEntity>& _upgrading;
    std::vector<StructureEntity*> _buffer;
    float _nextTime = 0;
};

} // namespace Stations
