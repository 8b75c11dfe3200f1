#pragma once

#include "ai/fsm/keys/FsmBlueprint.h"

#include <cstdint>
#include <string>

namespace Ecs::Fsm {

// The node that runs a second state machine inside it: its blueprint, the inner state to start in
// (empty: where the inner machine is) and whether a later entry resumes where it was left.
class RunFsmStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::RunFsm; }

    FsmBlueprintRef Blueprint;
    std::string State;
    bool ContinueAfterReturn = false;
};

// The levels a log node writes at; Assert and Exception are refused when the node runs.
enum class ELogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

inline constexpr Keys::EnumMember LogTypeMembers[] = {
    {0, "Error"}, {1, "Assert"}, {2, "Warning"}, {3, "Log"}, {4, "Exception"}};

// The node that writes a log line when it is entered, updated and left.
class LogStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::Log; }

    ELogType LogType = ELogType::Error;
    std::string Message;
};

// The any-state node: no state of its own; its arrows are copied to every other state.
class AnyStateSettings final : public FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::Any; }
};

} // namespace Ecs::Fsm
