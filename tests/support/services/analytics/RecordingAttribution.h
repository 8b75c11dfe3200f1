#pragma once

#include "platform/engine/Time.h"
#include "platform/services/AttributionSdk.h"
#include "services/analytics/AAttributionController.h"

#include <string>
#include <vector>

namespace Support::Analytics {

// The SDK's recorder and a clock that stands at zero, made before the builder that uses them.
struct RecordingAttributionParts {
    Platform::Services::RecordingAttributionSdk sdk;
    Platform::Engine::EngineTime time;
};

// The game's attribution builder over a recording SDK: the events sent are kept in the order they
// were flushed.
class RecordingAttribution final : private RecordingAttributionParts, public Ecs::Analytics::AAttributionController {
public:
    RecordingAttribution() : AAttributionController(sdk, time) {}

    // The names of the events sent, in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& entry : sdk.Entries()) {
            if (entry.kind == "event") names.push_back(entry.name);
        }
        return names;
    }
    const Platform::Services::RecordingAttributionSdk& Sdk() const { return sdk; }
};

} // namespace Support::Analytics
