#pragma once

// The pet analytics over what they write to: counters that keep their entries, the analytics
// controller over a provider that records each event as a line, a text table, a trade inventory
// and the Shared context whose player gives the location.

#include "ai/npc/builders/PetNpcBuilders.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "services/analytics/AnalyticsController.h"
#include "support/core/ManualTime.h"
#include "support/economy/CountingInventory.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/localization/TextTable.h"

#include <cstdint>
#include <string>

namespace Support::Pets {

class PetAnalyticsKit {
public:
    explicit PetAnalyticsKit(SharedContext& context) : sharedContext(context), shared(context) {}

    // The Shared player, made on first use, now at the location.
    void At(const std::string& location) {
        SharedEntity* player = sharedContext.playerEntity();
        if (player == nullptr) {
            player = sharedContext.CreateEntity();
            player->isPlayer(true);
        }
        player->ReplaceCurrentLocation(Plan::LocationId(location));
    }

    std::int32_t Count(const std::string& key) const { return statistics.GetEntry(key).Count; }

    SharedContext& sharedContext;
    Support::Analytics::EntryStatistics statistics;
    Support::Analytics::RecordingAnalyticsProvider events;
    CoreTests::ManualTime time;
    Zelk::Analytics::AnalyticsController controller{events, time};
    Testing::TextTable texts;
    ::Shared::SharedContextProvider shared;
    Support::Economy::CountingInventory inventory;
    Ecs::Npc::PetAnalytics analytics{{statistics, controller, texts, shared, inventory}};
};

} // namespace Support::Pets
