/*
 * Turns the calls a state gets on entry, update and exit into log lines. Each hook passes its own
 * name to Write, which reads the level, text and node name from the log settings on the state
 * entity. Nothing is kept between calls, so one object can serve many state entities.
 */
#include "ai/fsm/states/LogState.h"

#include "ai/fsm/states/NestedStateSettings.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::Fsm {

void LogState::Enter(FsmEntity&, FsmStateEntity& state, GameEntity&) { Write(state, "Enter"); }
void LogState::Update(FsmEntity&, FsmStateEntity& state, GameEntity&) { Write(state, "Update"); }
void LogState::Exit(FsmEntity&, FsmStateEntity& state, GameEntity&) { Write(state, "Exit"); }

void LogState::Write(FsmStateEntity& state, std::string_view prefix) {
    const auto* settings = state.hasFsmStateBlueprint()
                               ? dynamic_cast<const LogStateSettings*>(state.fsmStateBlueprint().Reference.get())
                               : nullptr;
    // A state without a blueprint, a null Reference and settings of another type all give null
    // here. A line is still written, tagged "[EnterLOG]" on entry.
    if (settings == nullptr) {
        D::Log("[" + std::string(prefix) + "LOG]", state.hasStateName() ? state.stateName().Value : std::string());
        return;
    }
    const std::string tag = "[" + settings->Name + "." + std::string(prefix) + "]";
    switch (settings->LogType) {
    case ELogType::Log:
        D::Log(tag, settings->Message);
        return;
    case ELogType::Warning:
        D::Warning(tag, settings->Message);
        return;
    case ELogType::Error:
        D::Error(tag, settings->Message);
        return;
    case ELogType::Assert:
    case ELogType::Exception:
        break;
    }
    // Reached by the refused levels and by numbers outside the enum. For Assert the message ends
    // in "'LogType', 1)".
    throw Platform::Exception("Specified argument was out of the range of valid values. (Parameter 'LogType', " +
                              std::to_string(static_cast<int>(settings->LogType)) + ")");
}

} // namespace Ecs::Fsm
