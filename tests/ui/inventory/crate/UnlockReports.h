#pragma once

// The unlock report as the scene binds it, over recording sinks: every analytics event as a line,
// the cohort reports as calls.

#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "ui/inventory/window/UnlockCells.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"

#include <string>

namespace Support::Inventory {

struct UnlockReports {
    // Whether an analytics line holds every piece.
    bool Sent(std::initializer_list<std::string> pieces) const {
        for (const std::string& call : provider.calls) {
            bool all = true;
            for (const std::string& piece : pieces) all = all && call.find(piece) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

    Platform::Engine::EngineTime time;
    Support::Analytics::RecordingAnalyticsProvider provider;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    Support::Analytics::NullStatistics statistics;
    Support::Analytics::RecordingAttribution attribution;
    Ecs::Analytics::PurchaseCurrencyAnalytics currency{{analytics, statistics, attribution}};
    Support::Analytics::RecordingCohortAnalytics cohorts;
    Ui::Organizers::UnlockSlotsAnalytics report{{analytics, currency, cohorts}};
};

} // namespace Support::Inventory
