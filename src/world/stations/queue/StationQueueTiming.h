#pragma once

#include "core/time/Clock.h"
#include "ecs/Structure/StructureEntity.h"
#include "services/logging/D.h"
#include "world/stations/databases/StationsDatabase.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace Stations {

// How a station's queue is timed, for the ordinary queue and for upgrades alike: the running element
// keeps its start (or starts now when its start lies ahead), each later one starts when the one
// before ends, and an element whose end has passed is complete. Durations come from the station's
// definition. A station or queued blueprint without a definition is logged once and left as it is,
// never thrown on the refreshes of an open panel or a running upgrade.
class StationQueueTiming {
public:
    StationQueueTiming(::Ecs::IClock& clock, IStationsDatabase& stations, std::string owner)
        : _clock(clock), _stations(stations), _owner(std::move(owner)) {}

    // Calls onTimed(element) after each incomplete element it timed.
    template <typename TOnTimed>
    void Time(StructureEntity& station, TOnTimed&& onTimed) {
        const double now = static_cast<double>(_clock.Timestamp());
        const StationId& id = station.station().Id;
        StationRef definition;
        if (!_stations.TryGet(id, definition) || !definition) {
            Report(id, std::string(), "\" has no definition; its queue is left as it is");
            return;
        }
        auto& queue = *station.blueprintQueue().Queue;
        const auto running = std::find_if(queue.begin(), queue.end(), [](const auto& e) { return !e.IsComplete; });
        double t = running == queue.end() ? now : std::min(running->Timestamp, now);
        for (BlueprintQueueElement& element : queue) {
            if (element.IsComplete) continue;
            const ::Blueprints::Blueprint* blueprint = Find(*definition, element.Blueprint);
            if (blueprint == nullptr) {
                // A save from older content: the element waits as it is, the rest are timed.
                Report(id, element.Blueprint.Value(),
                       "\" has no blueprint \"" + element.Blueprint.Value() + "\"; its queue element is left as it is");
                continue;
            }
            element.Timestamp = t;
            t += blueprint->GetEntryForStation().Duration - element.BoostedDuration;
            if (now >= t) element.IsComplete = true;
            onTimed(element);
        }
    }

private:
    static const ::Blueprints::Blueprint* Find(const Station& definition, const ::Blueprints::BlueprintId& id) {
        for (const ::Blueprints::BlueprintRef& each : definition.Blueprints)
            if (each && each->Id == id) return each.get();
        return nullptr;
    }
    void Report(const StationId& id, const std::string& blueprint, const std::string& what) {
        if (_reported.emplace(id.Value(), blueprint).second)
            D::Error("[" + _owner + "] The station \"" + id.Value() + what);
    }

    ::Ecs::IClock& _clock;
    IStationsDatabase& _stations;
    std::string _owner;
    std::set<std::pair<std::string, std::string>> _reported;
};

} // namespace Stations
