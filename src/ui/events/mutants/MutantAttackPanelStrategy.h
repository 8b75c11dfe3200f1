#pragma once

// What the mutant attack's screens set off: the defence, the win and the loss, and what the base
// does with a running attack when it has loaded.

#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "platform/di/Injection.h"
#include "progression/incidents/keys/EIncidentResultType.h"
#include "progression/incidents/keys/IncidentId.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "world/stations/keys/Ingredient.h"

#include <span>

namespace Ecs::Analytics {
class MutantAttackAnalytics;
}
namespace Ecs::Quests {
class QuestContextProvider;
}
namespace Shared {
class IncidentContextProvider;
}
class IncidentContext;
class QuestContext;

namespace Ui::MutantAttack {

class ChestItemsCollector;
class IMutantAttackToggle;
class MutantAttackDefense;
class MutantAttackLose;
class MutantAttackWin;

// The outcomes of a mutant attack that the screens trigger.
class IMutantAttackPanelStrategy {
public:
    virtual ~IMutantAttackPanelStrategy() = default;
    virtual void OnDefense(IncidentEntity& incident) = 0;
    virtual void OnWin(IncidentEntity& incident) = 0;
    // `loses` are the chest items the death window showed as lost.
    virtual void OnLose(IncidentEntity& incident, Ecs::Incidents::EIncidentResultType loseType,
                        std::span<const ::Blueprints::Ingredient> loses) = 0;
};

// What MutantAttackPanelStrategy keeps.
struct MutantAttackPanelStrategyNeeds {
    Ecs::Analytics::MutantAttackAnalytics& _analytics;
    MutantAttackDefense& _defense;
    MutantAttackWin& _win;
    MutantAttackLose& _lose;
    IMutantAttackToggle& _toggle;
    ChestItemsCollector& _chests;
};

class MutantAttackPanelStrategy final : public IMutantAttackPanelStrategy,
                                        private Platform::Di::Keeps<MutantAttackPanelStrategyNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMutantAttackPanelStrategy>;

    MutantAttackPanelStrategy(const MutantAttackPanelStrategyNeeds& needs,
                              ::Shared::IncidentContextProvider& incidents);

    void OnDefense(IncidentEntity& incident) override;
    void OnWin(IncidentEntity& incident) override;
    void OnLose(IncidentEntity& incident, Ecs::Incidents::EIncidentResultType loseType,
                std::span<const ::Blueprints::Ingredient> loses) override;

    // The incident a screen's message names. One that no longer exists is logged once, naming the
    // id, and is null: the screen skips its outcome and still closes.
    IncidentEntity* FindIncident(const Ecs::Incidents::IncidentId& id) const;

private:
    IncidentContext& _incidents;
};

// What MutantAttackLocationLoadHandler keeps.
struct MutantAttackLocationLoadHandlerNeeds {
    DeferredMessageContext& _messages;
    IMutantAttackToggle& _toggle;
};

// At the base once it has loaded: a running attack is offered for defence, goes on defending after
// a reload, or is won; any other visit reports one attack lost by time.
class MutantAttackLocationLoadHandler final : public Ui::IOnLocationLoadedListener,
                                              private Platform::Di::Keeps<MutantAttackLocationLoadHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::IOnLocationLoadedListener>;

    MutantAttackLocationLoadHandler(const MutantAttackLocationLoadHandlerNeeds& needs,
                                    ::Shared::IncidentContextProvider& incidents,
                                    Ecs::Quests::QuestContextProvider& quests);

    void OnLocationLoaded() override;

private:
    void CheckTime();
    void OnRunningAttack(IncidentEntity& incident);

    IncidentContext& _incidents;
    QuestContext& _quests;
};

} // namespace Ui::MutantAttack
