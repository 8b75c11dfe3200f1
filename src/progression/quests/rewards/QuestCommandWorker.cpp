/*
 * Runs the scripted events of quest entities at intervals and drops each one that reports success.
 * The system counts ticks and hands each entity of its group to the worker, which opens the
 * event's dialogue node and reads the result from a shared test object. A failed event stays on
 * its entity for a later run.
 */
#include "progression/quests/rewards/QuestCommandWorker.h"

#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "progression/dialogues/runtime/DialogueExecuteSystem.h"
#include "progression/quests/QuestEventTest.h"
#include "services/logging/D.h"

namespace Ecs::Quests {

using ::Orvantis::Languages::Talmis::EState;

void QuestCommandWorker::Update(QuestEntity& entity) {
    if (entity.hasStartEvent() && Execute(entity.startEvent().Value)) entity.RemoveStartEvent();
    if (entity.hasUpdateEvent() && !entity.isComplete() && Execute(entity.updateEvent().Value))
        entity.RemoveUpdateEvent();
    if (entity.hasCompleteEvent() && entity.isComplete() && Execute(entity.completeEvent().Value))
        entity.RemoveCompleteEvent();
}

bool QuestCommandWorker::Execute(const std::string& address) {
    // The state outlives a run, so without this reset a Complete left by an earlier script would
    // count as success here.
    _test.State = EState::Running;
    // "Script.Node": the first piece names the dialogue, the second its node.
    const std::size_t first = address.find('.');
    if (first == std::string::npos) {
        D::Error("[QuestCommandWorker]", "The event \"" + address + "\" names no node: expected \"Script.Node\"");
        return false;
    }
    const std::size_t second = address.find('.', first + 1);
    // Text from a second dot on is dropped: "A.B.C" opens node "B" of "A".
    const std::string node =
        address.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    _dialogue.Open(address.substr(0, first), node);
    return _test.State == EState::Complete;
}

QuestCommandsExecuteSystem::QuestCommandsExecuteSystem(const QuestCommandsExecuteSystemNeeds& needs)
    : Keeps(needs), _group(needs._quests.Context().GetGroup(Platform::Ecs::Matcher().AnyOf(
                        {QuestComponentsLookup::StartEvent, QuestComponentsLookup::UpdateEvent,
                         QuestComponentsLookup::CompleteEvent}))) {}

void QuestCommandsExecuteSystem::Execute() {
    // The countdown starts at 10, so nine calls return here and the tenth runs the events.
    if (--_countdown > 0) return;
    _countdown = Period;
    // A run removes the events that succeeded, which can take the entity out of the group.
    struct Clear {
        std::vector<QuestEntity*>& buffer;
        // A destructor empties the buffer even if a script throws.
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    for (QuestEntity* entity : _group.GetEntities(_buffer)) _worker.Update(*entity);
}

} // namespace Ecs::Quests
