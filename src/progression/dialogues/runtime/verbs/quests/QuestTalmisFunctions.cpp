/*
 * Runs the quest verbs of scripts against quest entities, which are looked up by the id in the
 * first argument. Starting goes through the quest factory, while completing and tracking set flags
 * directly on the entity and the tests only read them. The history test reads the shared context
 * instead, and QuestState leaves its outcome in an object shared with the quest event. Each call
 * looks its quest up afresh, so no entity pointer is kept between calls.
 */
#include "progression/dialogues/runtime/verbs/quests/QuestTalmisFunctions.h"

#include "ecs/ContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestEventTest.h"

#include <string>

namespace Dialogs::Quests {

using Ecs::Quests::CreateQuestEntry;
using Ecs::Quests::QuestId;
using Orvantis::Languages::Talmis::Value;

namespace {

// Builds the id in one place, so starting, finding and tracking a quest all read the same argument
// in the same way.
QuestId QuestIdAt(const QuestVerbValues& values) { return QuestId(ArgumentAt(values, 0).AsString()); }

} // namespace

Value StartQuestTalmisFunction::Execute(const QuestVerbValues& values) {
    _factory.Create(CreateQuestEntry(QuestIdAt(values), true));
    // True only says that the factory was asked; its outcome is not looked at here.
    return Value::True();
}

Value StartQuestSafeTalmisFunction::Execute(const QuestVerbValues& values) {
    QuestId id = QuestIdAt(values);
    // The lookup must come before the id is moved into the entry below, since a moved-from id no
    // longer reliably names the quest.
    if (GetEntityWithQuestId(_quests.Context(), id) != nullptr) return Value::False();
    _factory.Create(CreateQuestEntry(std::move(id), true));
    return Value::True();
}

// Returns a borrowed entity or null, so each caller has to test for null before reading a flag.
QuestEntity* AQuestTalmisFunction::QuestOf(const QuestVerbValues& values) const {
    return GetEntityWithQuestId(_quests.Context(), QuestIdAt(values));
}

Value CompleteQuestTalmisFunction::Execute(const QuestVerbValues& values) {
    QuestEntity* quest = QuestOf(values);
    if (quest == nullptr) return Value::False();
    // AutoReward is left as it is, so a quest that already has that flag keeps it.
    quest->isComplete(true);
    return Value::True();
}

Value CompleteAndRewardQuestTalmisFunction::Execute(const QuestVerbValues& values) {
    QuestEntity* quest = QuestOf(values);
    if (quest == nullptr) return Value::False();
    // AutoReward first, so whatever reacts to Complete finds a quest that rewards itself.
    quest->isAutoReward(true);
    quest->isComplete(true);
    return Value::True();
}

Value IsQuestActiveTalmisFunction::Execute(const QuestVerbValues& values) {
    const QuestEntity* quest = QuestOf(values);
    // Both flags must be off: a quest that is ready but not yet complete answers false. A missing
    // quest also answers false, so false does not prove that the quest is finished.
    return Value(quest != nullptr && !quest->isComplete() && !quest->isReadyToComplete());
}

Value IsQuestCompleteTalmisFunction::Execute(const QuestVerbValues& values) {
    const QuestEntity* quest = QuestOf(values);
    return Value(quest != nullptr && quest->isComplete());
}

Value IsQuestReadyTalmisFunction::Execute(const QuestVerbValues& values) {
    const QuestEntity* quest = QuestOf(values);
    // Complete is not looked at, so this answers by the ready flag alone.
    return Value(quest != nullptr && quest->isReadyToComplete());
}

Value IsQuestTrackedAndReadyTalmisFunction::Execute(const QuestVerbValues& values) {
    const QuestEntity* quest = QuestOf(values);
    return Value(quest != nullptr && quest->isReadyToComplete() && quest->isTracked());
}

Value SetQuestTrackedTalmisFunction::Execute(const QuestVerbValues& values) {
    const QuestId id = QuestIdAt(values);
    QuestContext& context = _quests.Context();
    // Without this test an unknown id would match no quest in the loop below, and every quest
    // would lose its tracking.
    if (GetEntityWithQuestId(context, id) == nullptr) return Value::False();
    // Conditions have no quest id; only the quests themselves are tracked or not.
    for (QuestEntity* quest : context.GetGroup(QuestMatcher::QuestId())) quest->isTracked(quest->questId().Value == id);
    return Value::True();
}

Value GetQuestProgressTalmisFunction::Execute(const QuestVerbValues& values) {
    const QuestEntity* quest = QuestOf(values);
    // A result of 0 can mean a missing quest or one whose progress is 0.
    return Value(quest != nullptr ? quest->progress().Value : 0.0);
}

Value IsQuestLastInHistoryTalmisFunction::Execute(const QuestVerbValues& values) {
    const std::string id = ArgumentAt(values, 0).AsString();
    SharedContext& shared = _shared.Context();
    // Before the history is first loaded there is none: as an empty one, no quest is last in it.
    if (!shared.hasQuestHistory()) return Value::False();
    const auto& quests = shared.questHistory().Quests;
    // The emptiness test comes first because back() on an empty container is undefined. With a
    // history of A then B, B answers true and A false.
    return Value(!quests.empty() && quests.back().Value() == id);
}

} // namespace Dialogs::Quests

namespace Dialogs {

using Orvantis::Languages::Talmis::EState;
using Orvantis::Languages::Talmis::Value;

// The outcome travels through the shared test object, not the return value, which is null in every
// case.
Value QuestStateTalmisFunction::Execute(const Quests::QuestVerbValues& values) {
    const std::string state = ArgumentAt(values, 0).AsString();
    if (state == "Complete") {
        // A later call overwrites an earlier one: "Complete" followed by "Error" leaves Error,
        // while an unknown text after "Complete" leaves Complete in place.
        _test.State = EState::Complete;
    } else if (state == "Error") {
        _test.State = EState::Error;
    }
    return Value::Null();
}

} // namespace Dialogs
