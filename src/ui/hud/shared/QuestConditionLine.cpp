/*
 * Reads and sets a condition line's completion through the active state of its mark object,
 * keeping no flag of its own. Both accessors share one lookup, which throws when the mark is
 * missing.
 */
#include "ui/hud/shared/QuestConditionLine.h"

#include "platform/core/Exception.h"

namespace Ui::Hud {

namespace {

Platform::Engine::SceneObject& Mark(const QuestConditionLineBehaviour& line) {
    if (Platform::Engine::SceneObject* mark = line.CompleteMark.Get()) return *mark;
    throw Platform::Exception("[QuestConditionLineBehaviour] '" + line.Owner().Name() + "' has no CompleteMark",
                              "Set the complete mark in the condition line's view template");
}

} // namespace

bool QuestConditionLineBehaviour::IsComplete() const { return Mark(*this).ActiveSelf(); }

void QuestConditionLineBehaviour::IsComplete(bool value) { Mark(*this).SetActive(value); }

} // namespace Ui::Hud
