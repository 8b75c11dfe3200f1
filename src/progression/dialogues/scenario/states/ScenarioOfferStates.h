#pragma once

#include "ecs/ContextProviders.h"
#include "progression/dialogues/scenario/states/ScenarioStateSupport.h"

class DeferredMessageContext;
class SharedContext;

namespace Ecs {
class IClock;
}
namespace Ecs::Offers {
class IOfferController;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Scenario {

// What ShowSituationalOfferState keeps.
struct ShowSituationalOfferStateNeeds {
    Offers::IOfferController& _offerController;
    DeferredMessageContext& _deferredMessages;
    // The project's Shared context: the player's offer records live there, not in the scene's copy.
    ::Shared::SharedContextProvider& _shared;
    IClock& _clock;
};

// Shows the settings' offer at entry: starts it on the HUD, queues its window (the motorcycle's once,
// any other offer always), and records it as shown this session and on cooldown as the settings say.
class ShowSituationalOfferState final : public AScenarioState<EScenarioFsmState::ShowSituationalOffer>,
                                        private Platform::Di::Keeps<ShowSituationalOfferStateNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

// What ShowMotorcycleOfferState keeps.
struct ShowMotorcycleOfferStateNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    DeferredMessageContext& _deferredMessages;
};

// Marks the motorcycle offer as opened by itself for the analytics and queues its window once.
class ShowMotorcycleOfferState final : public AScenarioState<EScenarioFsmState::ShowMotorcycleOffer>,
                                       private Platform::Di::Keeps<ShowMotorcycleOfferStateNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

} // namespace Ecs::Scenario
