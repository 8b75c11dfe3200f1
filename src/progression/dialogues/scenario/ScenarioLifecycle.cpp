/*
 * Feeds outside events to running scenarios and carries them to their end. A closed panel, a
 * revived player or a change of combat becomes a trigger on the situational offers, while a scene
 * about to unload or a quitting application fails the active situational tutorial.
 * ScenarioComplete starts the teardown: one system flags the brain and its states, and two others
 * destroy what is flagged. Timeline notifications reach a brain through a sink that checks it is
 * still the same brain.
 */
#include "progression/dialogues/scenario/ScenarioLifecycle.h"

#include "ai/fsm/keys/Scenario/TimelineNotification.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "ecs/ScenarioFsm/ScenarioFsmMatcher.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateContext.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateEntity.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"
#include "services/analytics/IAnalytics.h"
#include "services/logging/D.h"
#include "startup/project/ApplicationSignals.h"

namespace Ecs::Scenario {

namespace {

using Platform::Ecs::GroupEvent;

// Reaches each situational offer, whatever its phase. Adding a trigger does not touch the scenario
// type, so the indexed set stays unchanged while it is walked.
void PostToOffers(ScenarioFsmContext& scenario, const std::string& trigger) {
    for (ScenarioFsmEntity* brain : GetEntitiesWithScenarioType(scenario, EScenarioType::SituationalOffer))
        ScenarioFsmContextExtensions::AddTrigger(*brain, trigger);
}

// The receiver's link: the brain by its entity and id, so a brain that has ended (its entity back
// in the pool, perhaps reused by another brain) is never written to.
class BrainNotificationSink final : public ITimelineNotificationSink {
public:
    // The id is copied now, because the entity's own id may later belong to another brain.
    BrainNotificationSink(ScenarioFsmEntity& brain, TimelineNotificationRecieverBehaviourRef receiver)
        : _brain(brain), _id(brain.id().Value), _receiver(std::move(receiver)) {}

    void Append(TimelineNotificationEntry entry) override {
        // The order matters: the id may be read only after hasId. If the sink was made for id 7
        // and the entity now carries id 9, the entry is dropped, as it is when the brain has no
        // notification component.
        if (!_brain.isEnabled() || !_brain.hasId() || _brain.id().Value != _id || !_brain.hasTimelineNotification())
            return;
        // The list is copied, extended and put back through Replace, so the component's listeners
        // learn of the entry; pushing into the component directly would not tell them. The
        // receiver is passed again because Replace sets both fields.
        std::vector<TimelineNotificationEntry> list = _brain.timelineNotification().Notifications;
        list.push_back(std::move(entry));
        _brain.ReplaceTimelineNotification(_receiver, list);
    }

private:
    ScenarioFsmEntity& _brain;
    ::InstanceId _id;
    TimelineNotificationRecieverBehaviourRef _receiver;
};

} // namespace

void SituationalTutorialAnalytics::Send(const std::string& scenarioId, const std::string& word) {
    _analytics.Create("SituationalTutorial").SubEvent(scenarioId).SetParameter(word, word).Flush();
}

void ScenarioFinishHandler::OnFinish(ScenarioFsmEntity& brain) {
    // With this mark gone, FindActiveSituationalTutorial no longer returns the brain, so a quit
    // that follows does not finish and report it a second time.
    brain.isActiveState(false);
    if (brain.hasScenarioType() && brain.scenarioType().Type == EScenarioType::SituationalTutorial) {
        const std::string id = brain.hasScenarioId() ? brain.scenarioId().Value.Value() : std::string();
        // A brain that has no ScenarioComplete counts as aborted, the same as one that completed
        // without success.
        if (brain.hasScenarioComplete() && brain.scenarioComplete().IsSuccess)
            _analytics.OnTutorialCompleted(id);
        else
            _analytics.OnTutorialAborted(id);
    }
    if (brain.isDisableArrowsInActiveState()) {
        _shared.Context().isDisableArrowDestinationAddress(false);
        // The block is lifted before ActivatePath, so the path is not started while it is still
        // marked as blocked.
        _dudero.isBlockQuestUiPath(false);
        _questUiPathProcessor.ActivatePath();
    }
}

PanelClosedScenarioTriggerSystem::PanelClosedScenarioTriggerSystem(const PanelClosedScenarioTriggerSystemNeeds& needs,
                                                                   DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::Active(), GroupEvent::Removed)), Keeps(needs) {}

// The collector notes panels that lost Active, but the system runs later: a panel reopened in the
// meantime is active again and is left out. The name is checked here because React reads it
// without asking.
bool PanelClosedScenarioTriggerSystem::Filter(DuderoEntity* entity) {
    return !entity->isActive() && entity->hasUiType() && entity->uiType().Value == Duderos::EUiType::Panel &&
           entity->hasName();
}

void PanelClosedScenarioTriggerSystem::React(std::vector<DuderoEntity*>& entities) {
    // The panel's name is itself the trigger, so closing a panel named "Map" posts "Map" to the
    // offers.
    for (DuderoEntity* panel : entities) PostToOffers(_scenario, panel->name().Value);
}

PlayerRevivedScenarioTriggerSystem::PlayerRevivedScenarioTriggerSystem(
    const PlayerRevivedScenarioTriggerSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Dead(), GroupEvent::Removed)), Keeps(needs) {}

// Asks again whether the player is alive, since a player revived and killed once more before this
// system runs should post nothing.
bool PlayerRevivedScenarioTriggerSystem::Filter(UmpireEntity* entity) {
    return !entity->isDead() && entity->isPlayer();
}

void PlayerRevivedScenarioTriggerSystem::React(std::vector<UmpireEntity*>& entities) {
    for (std::size_t i = 0; i < entities.size(); ++i) PostToOffers(_scenario, Trigger);
}

PlayerInCombatChangedScenarioTriggerSystem::PlayerInCombatChangedScenarioTriggerSystem(
    const PlayerInCombatChangedScenarioTriggerSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::InCombat(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

// Entering and leaving combat both have a trigger, so only the player check is needed here and
// React picks the word.
bool PlayerInCombatChangedScenarioTriggerSystem::Filter(GameEntity* entity) { return entity->isPlayer(); }

void PlayerInCombatChangedScenarioTriggerSystem::React(std::vector<GameEntity*>& entities) {
    // The flag is read when the system runs, not when it changed: a player who entered and left
    // combat since the last run posts CombatEnded.
    for (GameEntity* player : entities) PostToOffers(_scenario, player->isInCombat() ? EnteredCombat : CombatEnded);
}

// Acts while the scene is still preparing to unload and ignores its other states. It only marks
// the tutorial as failed; unlike the quit handler, it does not call OnFinish itself.
void LocationExitAbortSituationalTutorialListener::OnSceneStateChanged(SceneEntity&, Zelk::Scenes::ESceneState state) {
    if (state != Zelk::Scenes::ESceneState::PrepareToUnload) return;
    if (ScenarioFsmEntity* tutorial = ScenarioFsmContextExtensions::FindActiveSituationalTutorial(_scenarioFsm))
        tutorial->ReplaceScenarioComplete(false);
}

void ApplicationQuitAbortSituationalTutorialHandler::Initialize() {
    if (_subscribed) return;
    // The signal may have been declared elsewhere already, so it is declared here only when it is
    // not known to the bus.
    if (!_bus.IsDeclared<Installers::OnApplicationQuitSignal>())
        _bus.DeclareSignal<Installers::OnApplicationQuitSignal>().OptionalSubscriber();
    // The callback captures this object, so Dispose has to run before the handler is destroyed.
    _token = _bus.Subscribe<Installers::OnApplicationQuitSignal>(
        [this](const Installers::OnApplicationQuitSignal&) { OnApplicationQuit(); });
    // Set only after the subscription succeeded; if Subscribe throws, Initialize can be called
    // again.
    _subscribed = true;
}

void ApplicationQuitAbortSituationalTutorialHandler::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    // False when the bus let the token go already: nothing left to undo.
    (void)_bus.Unsubscribe<Installers::OnApplicationQuitSignal>(_token);
}

void ApplicationQuitAbortSituationalTutorialHandler::OnApplicationQuit() {
    ScenarioFsmEntity* tutorial = ScenarioFsmContextExtensions::FindActiveSituationalTutorial(_scenarioFsm);
    if (tutorial == nullptr) return;
    // The result must be in place before OnFinish, which reads it to choose the report; false
    // makes it "Aborted". OnFinish is called directly, so the report does not wait for another
    // system to run.
    tutorial->ReplaceScenarioComplete(false);
    _tutorialFinishHandler.OnFinish(*tutorial);
}

ScenarioEndedDestroyFsmSystem::ScenarioEndedDestroyFsmSystem(const ScenarioEndedDestroyFsmSystemNeeds& needs,
                                                             ScenarioFsmContext& brains)
    : AReactiveSystem(brains.CreateCollector(ScenarioFsmMatcher::ScenarioComplete())), Keeps(needs) {}

bool ScenarioEndedDestroyFsmSystem::Filter(ScenarioFsmEntity* entity) { return entity->hasScenarioComplete(); }

void ScenarioEndedDestroyFsmSystem::React(std::vector<ScenarioFsmEntity*>& entities) {
    for (ScenarioFsmEntity* brain : entities) {
        brain->isActive(false);
        brain->isActiveState(false);
        // Brain and states are only flagged here. The two destroy systems at the end remove them,
        // so their components can still be read until then.
        brain->isDestroyed(true);
        // States are found by their parent's id, so without an id there is nothing to look up; the
        // brain itself is already flagged.
        if (!brain->hasId()) continue;
        for (ScenarioFsmStateEntity* state : GetEntitiesWithParent(_states, brain->id().Value))
            state->isDestroyed(true);
    }
}

SituationalTutorialStartedAnalyticsSystem::SituationalTutorialStartedAnalyticsSystem(
    const SituationalTutorialStartedAnalyticsSystemNeeds& needs, ScenarioFsmContext& brains)
    : AReactiveSystem(brains.CreateCollector(ScenarioFsmMatcher::ActiveState())), Keeps(needs) {}

// A tutorial whose active phase ended again before this system ran fails the first test, so no
// "Started" is sent for it.
bool SituationalTutorialStartedAnalyticsSystem::Filter(ScenarioFsmEntity* entity) {
    return entity->isActiveState() && entity->hasScenarioType() &&
           entity->scenarioType().Type == EScenarioType::SituationalTutorial;
}

void SituationalTutorialStartedAnalyticsSystem::React(std::vector<ScenarioFsmEntity*>& entities) {
    for (ScenarioFsmEntity* brain : entities)
        _analytics.OnTutorialStarted(brain->hasScenarioId() ? brain->scenarioId().Value.Value() : std::string());
}

DestroyScenarioFsmSystem::DestroyScenarioFsmSystem(ScenarioFsmContext& brains)
    : AReactiveSystem(brains.CreateCollector(ScenarioFsmMatcher::Destroyed())) {}

// An entity may have been destroyed after it was collected; isEnabled keeps it from being
// destroyed twice.
bool DestroyScenarioFsmSystem::Filter(ScenarioFsmEntity* entity) {
    return entity->isEnabled() && entity->isDestroyed();
}

void DestroyScenarioFsmSystem::React(std::vector<ScenarioFsmEntity*>& entities) {
    // After Destroy the entity may be reused for another brain, so code that keeps a pointer to
    // one must compare ids, as BrainNotificationSink does.
    for (ScenarioFsmEntity* brain : entities) brain->Destroy();
}

// States are removed by their own flag, independently of their brain. Destroying a brain does not
// take its states along; ScenarioEndedDestroyFsmSystem has to flag them too.
DestroyScenarioFsmStateSystem::DestroyScenarioFsmStateSystem(ScenarioFsmStateContext& states)
    : AReactiveSystem(states.CreateCollector(ScenarioFsmStateMatcher::Destroyed())) {}

bool DestroyScenarioFsmStateSystem::Filter(ScenarioFsmStateEntity* entity) {
    return entity->isEnabled() && entity->isDestroyed();
}

void DestroyScenarioFsmStateSystem::React(std::vector<ScenarioFsmStateEntity*>& entities) {
    for (ScenarioFsmStateEntity* state : entities) state->Destroy();
}

} // namespace Ecs::Scenario

// Ties this receiver to one brain. A second call is logged and refused, even for the same brain,
// because the sink made by the first call is still held.
void Ecs::Scenario::TimelineNotificationRecieverBehaviour::Link(ScenarioFsmEntity& brain) {
    if (_sink != nullptr) {
        D::Error("[TimelineNotificationRecieverBehaviour]", "already linked to a brain; the link to",
                 brain.id().Value.ToString(), "is refused");
        return;
    }
    TimelineNotificationRecieverBehaviourRef self = Owner().GetBehaviourRefTo(*this);
    // Linking starts with an empty list, so a brain that already had a notification component
    // loses its earlier receiver and the entries gathered there.
    if (brain.hasTimelineNotification())
        brain.ReplaceTimelineNotification(self, {});
    else
        brain.AddTimelineNotification(self, {});
    // Made last: the sink drops entries while the brain has no notification component, and a held
    // sink is what marks this receiver as linked.
    _sink = std::make_unique<BrainNotificationSink>(brain, self);
}
