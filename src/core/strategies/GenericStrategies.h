/*
 * Declares pairs of a listener interface and the strategy that runs it, all stamped out by one
 * macro. Executing a strategy asks its listeners in turn and applies those that accept the entity.
 * Having a separate listener type per strategy keeps the lists apart even where several strategies
 * share an entity type.
 */
#pragma once

#include "core/strategies/AGenericStrategy.h"
#include "platform/di/Injection.h"

#include <vector>

// Declarations are enough here, because the strategies and listeners pass entities by reference
// and never look inside them.
class GameEntity;
class IncidentEntity;
class OffersEntity;
class QuestEntity;
class StructureEntity;

// The game's generic strategies, each with the listener interface its features implement. The
// container hands every strategy all bound listeners of its interface, in binding order.
namespace Ecs {

// The listener comes first because the strategy names it as a template argument. The inherited
// constructor takes the listener pointers, which the strategy stores without owning.
#define VARNHOLT_GENERIC_STRATEGY(Strategy, Entity, Listener)                                                          \
    class Listener : public Incidents::IGenericListener<Entity> {};                                                    \
    class Strategy : public AGenericStrategy<Entity, Listener> {                                                       \
    public:                                                                                                            \
        using AGenericStrategy::AGenericStrategy;                                                                      \
    };

// To add a strategy, add a line here with unique strategy and listener names; the expansion
// already ends in a semicolon.
VARNHOLT_GENERIC_STRATEGY(UpdateStructureComponentsStrategy, StructureEntity, IUpdateStructureComponentsCommand)
VARNHOLT_GENERIC_STRATEGY(IncidentHudDrawerStrategy, IncidentEntity, IIncidentHudDrawerCommand)
VARNHOLT_GENERIC_STRATEGY(GiveUpProcessorStrategy, GameEntity, IGiveUpCommand)
VARNHOLT_GENERIC_STRATEGY(QuestCompletedStrategy, QuestEntity, IQuestCompletedCommand)
VARNHOLT_GENERIC_STRATEGY(QuestFailedStrategy, QuestEntity, IQuestFailedCommand)
VARNHOLT_GENERIC_STRATEGY(EndOfferStrategy, OffersEntity, IEndOfferListeners)
VARNHOLT_GENERIC_STRATEGY(IncidentInProgressHumanStateStrategy, IncidentEntity, IIncidentInProgressHumanStateCommand)
VARNHOLT_GENERIC_STRATEGY(NpcHearingStrategy, GameEntity, INpcHearingCommand)
VARNHOLT_GENERIC_STRATEGY(CreateIncidentProvider, IncidentEntity, ICreateIncidentListener)
VARNHOLT_GENERIC_STRATEGY(IncidentDrawerStrategy, IncidentEntity, IIncidentPopupDrawer)
VARNHOLT_GENERIC_STRATEGY(IncidentStateStrategy, IncidentEntity, IIncidentStateListener)
VARNHOLT_GENERIC_STRATEGY(ResetIncidentStrategy, IncidentEntity, IResetIncidentCommand)
VARNHOLT_GENERIC_STRATEGY(UpdateGameComponentsStrategy, GameEntity, IUpdateGameComponentsCommand)

#undef VARNHOLT_GENERIC_STRATEGY

} // namespace Ecs
