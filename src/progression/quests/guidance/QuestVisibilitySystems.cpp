/*
 * Keeps two flags on quests: Active, from the kind of place, the arena state or the quest's own
 * incident, and OnScreen, from the player's incident and tracking. Reactive systems update the
 * quests that changed, while the Initialize methods go over whole groups once a place is ready.
 * The systems share no state but the contexts: several write the same Active flag, so the last one
 * to run decides it. Facts about the place are read once per pass, before the loop, so all quests
 * of a pass are judged alike.
 */
#include "progression/quests/guidance/QuestVisibilitySystems.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestPooledList.h"
#include "progression/quests/guidance/QuestGuidancePlace.h"

namespace Ecs::Quests {

namespace {

Platform::Ecs::Group<QuestEntity>& QuestsWithId(QuestContext& quests) {
    return quests.GetGroup(QuestMatcher::QuestId());
}

// A missing arena state counts as outside, so places that never set one do not hide quests.
bool IsOutsideArena(SharedContext& shared) {
    return !shared.hasArenaState() || shared.arenaState().Value == Shared::EArenaState::None;
}

} // namespace

// --- QuestOnScreenSystem ---

QuestOnScreenSystem::QuestOnScreenSystem(const QuestOnScreenSystemNeeds& needs, QuestContextProvider& quests)
    : AReactiveSystem(
          quests.Context().CreateCollector(QuestMatcher::Tracked(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// Entities without a quest type, such as conditions, are left out of the location filter.
bool QuestOnScreenSystem::Filter(QuestEntity* entity) { return entity->hasQuestType(); }

void QuestOnScreenSystem::React(std::vector<QuestEntity*>& entities) {
    // Null when the player has no place or no incident runs there; the quests are still worked
    // out, by the filter's rule for no incident.
    const IncidentEntity* incident =
        QuestGuidancePlace::FindPlayerIncident(_shared.Context(), _map.Context(), _incidents.Context());
    for (QuestEntity* quest : entities) QuestGuidancePlace::ActualizeOnScreen(*quest, incident);
}

// --- QuestChangeVisibleSystem ---

QuestChangeVisibleSystem::QuestChangeVisibleSystem(QuestContextProvider& quests)
    : AReactiveSystem(
          quests.Context().CreateCollector(QuestMatcher::Visible(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {}

bool QuestChangeVisibleSystem::Filter(QuestEntity* entity) { return entity->hasQuestType(); }

// The quest's own incident stands in for the kind of place here; the player's location is not
// looked at.
void QuestChangeVisibleSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities)
        quest->isActive(QuestContextExtensions::IsActiveQuest(*quest, quest->hasIncident()));
}

// --- QuestAtArenaChangeVisibleSystem ---

QuestAtArenaChangeVisibleSystem::QuestAtArenaChangeVisibleSystem(QuestContextProvider& quests,
                                                                 ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(
          shared.Context().CreateCollector(SharedMatcher::ArenaState(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      _quests(QuestsWithId(quests.Context())) {}

// The collector also wakes when the arena state is removed, and React reads the value without a
// check, so an entity without it must not pass.
bool QuestAtArenaChangeVisibleSystem::Filter(SharedEntity* entity) { return entity->hasArenaState(); }

// Passing false judges the quests as at a place without an incident, so a visible Npc quest gives
// true && true with the state None and true && false during a run. The list must not be empty, as
// its first entity is read.
void QuestAtArenaChangeVisibleSystem::React(std::vector<SharedEntity*>& entities) {
    // The arena state is unique: the first entity speaks for it.
    const bool outsideArena = entities.front()->arenaState().Value == Shared::EArenaState::None;
    // Active is no part of the group, so the walk is undisturbed.
    for (QuestEntity* quest : _quests)
        quest->isActive(QuestContextExtensions::IsActiveQuest(*quest, false) && outsideArena);
}

} // namespace Ecs::Quests

namespace Ecs::Quests::Systems {

// --- VisibleQuestInitializedSystem ---

VisibleQuestInitializedSystem::VisibleQuestInitializedSystem(const VisibleQuestInitializedSystemNeeds& needs,
                                                             QuestContextProvider& quests)
    : Keeps(needs), _quests(QuestsWithId(quests.Context())) {}

// Reached from both the map and the plan callback. The member buffer is filled and emptied within
// one call, so it carries nothing over to the next but its capacity.
void VisibleQuestInitializedSystem::Initialize() {
    const bool isEvent = QuestGuidancePlace::IsEventAtPlayerLocation(_shared.Context(), _map.Context());
    // A listener of another quest change may add or remove quests while Active changes.
    struct Clear {
        std::vector<QuestEntity*>& buffer;
        // Runs on every way out, an exception included, so no quest pointers stay behind in the
        // member.
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    // The copy must be complete before the first isActive call, since the listeners that call
    // wakes may change the group being walked.
    for (QuestEntity* quest : _quests) _buffer.push_back(quest);
    for (QuestEntity* quest : _buffer) quest->isActive(QuestContextExtensions::IsActiveQuest(*quest, isEvent));
}

// --- VisibleQuestSystem ---

VisibleQuestSystem::VisibleQuestSystem(const VisibleQuestSystemNeeds& needs, QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::QuestId())), Keeps(needs) {}

// An entity may have lost its id between being collected and being handled; it is then no longer
// treated as a quest.
bool VisibleQuestSystem::Filter(QuestEntity* entity) { return entity->hasQuestId(); }

// The place decides which kind of quest may show, and the arena can only take that away. At a
// place without an incident, a visible Npc quest gives true && true outside the arena and true &&
// false during a run.
void VisibleQuestSystem::React(std::vector<QuestEntity*>& entities) {
    const bool isEvent = QuestGuidancePlace::IsEventAtPlayerLocation(_shared.Context(), _map.Context());
    const bool outsideArena = IsOutsideArena(_shared.Context());
    for (QuestEntity* quest : entities)
        quest->isActive(QuestContextExtensions::IsActiveQuest(*quest, isEvent) && outsideArena);
}

// --- ActualizeOnScreenQuestSystem ---

ActualizeOnScreenQuestSystem::ActualizeOnScreenQuestSystem(const ActualizeOnScreenQuestSystemNeeds& needs,
                                                           QuestContextProvider& quests)
    : Keeps(needs),
      _quests(quests.Context().GetGroup(Platform::Ecs::Matcher()
                                            .AllOf({QuestComponentsLookup::QuestId, QuestComponentsLookup::QuestType})
                                            .WithComponentNames(&QuestComponentsLookup::componentNames()))) {}

// The group asks for both an id and a type, so no further check is needed in the loop. A null
// incident does not end the pass: quests must also leave or enter the screen where nothing is
// running.
void ActualizeOnScreenQuestSystem::Initialize() {
    const IncidentEntity* incident =
        QuestGuidancePlace::FindPlayerIncident(_shared.Context(), _map.Context(), _incidents.Context());
    // OnScreen wakes listeners that may change other quests; walk a copy.
    QuestPooledList::Scope quests(QuestPooledList::Spawn());
    for (QuestEntity* quest : _quests) quests.List().push_back(quest);
    for (QuestEntity* quest : quests.List()) QuestGuidancePlace::ActualizeOnScreen(*quest, incident);
}

} // namespace Ecs::Quests::Systems
