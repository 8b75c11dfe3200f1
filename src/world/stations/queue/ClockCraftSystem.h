#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "world/stations/keys/BlueprintId.h"

#include <utility>
#include <vector>

namespace Stations {

// What ClockCraftSystem keeps.
struct ClockCraftSystemNeeds {
    StructureContext& _structures;
};

// Every frame, a station that shows a craft clock counts down to the end of its first queued
// craft: its Timestamp becomes the recipe's duration at the station, from the craft's start, less
// what boosts took off. It is replaced only when it moved by more than a millisecond, so its
// listeners don't churn; an empty queue keeps the last one.
class ClockCraftSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<ClockCraftSystemNeeds> {
public:
    static constexpr double Tolerance = 0.001;

    explicit ClockCraftSystem(const ClockCraftSystemNeeds& needs);

    // A first craft whose blueprint the station lacks, or that has no level entry, leaves the clock
    // alone; the error naming station and blueprint is logged once.
    void Execute() override;

private:
    void Report(const StructureEntity& station, const ::Blueprints::BlueprintId& blueprint, const char* what);

    Platform::Ecs::Group<StructureEntity>& _clocks;
    std::vector<StructureEntity*> _buffer;
    std::vector<std::pair<InstanceId, ::Blueprints::BlueprintId>> _reported;
};

} // namespace Stations
