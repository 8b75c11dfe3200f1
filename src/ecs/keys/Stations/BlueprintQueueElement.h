#pragma once

// Least stand-in: the Structure components need this type now; the craft queue completes it
// (with its binary form: the id as a string, two doubles and a bool, in field order).

#include "ecs/keys/Blueprints/BlueprintId.h"

namespace Stations {

// One craft order of a station's queue.
struct BlueprintQueueElement {
    ::Blueprints::BlueprintId Blueprint{};
    double Timestamp{};       // start of the order, Unix seconds of the game clock
    double BoostedDuration{}; // seconds taken off the recipe's duration
    bool IsComplete{};
};

} // namespace Stations
