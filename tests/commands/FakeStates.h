#pragma once

// Human states for the executor's tests: each completes after a set number of polls, may fail its
// command or throw, and writes what it was asked into a shared log.

#include "commands/IHumanState.h"
#include "ecs/Command/CommandEntity.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace CommandsTest {

class FakeState final : public Ecs::Humans::IHumanState {
public:
    using EHumanState = Ecs::Humans::Enums::EHumanState;

    FakeState(EHumanState id, std::vector<std::string>& log) : _id(id), _log(&log) {}

    EHumanState Id() const override { return _id; }
    void Enter(GameEntity&, CommandEntity& command) override {
        Write("enter", command);
        if (throwOnEnter) throw std::runtime_error("enter failed");
    }
    void Exit(GameEntity&, CommandEntity& command) override { Write("exit", command); }
    bool UntilComplete(GameEntity&, CommandEntity& command) override {
        if (throwOnPoll) throw std::runtime_error("poll failed");
        if (failOnPoll) command.ReplaceStateStatus(Ecs::Humans::Enums::EStateStatus::Failure);
        return ++_polls > pollsBeforeDone;
    }

    int pollsBeforeDone = 0;
    bool failOnPoll = false;
    bool throwOnEnter = false;
    bool throwOnPoll = false;
    bool quiet = false;

private:
    void Write(const char* what, const CommandEntity& command) {
        if (!quiet) _log->push_back(std::string(what) + " " + Ecs::Humans::Enums::ToString(command.action().Type));
    }

    EHumanState _id;
    std::vector<std::string>* _log;
    int _polls = 0;
};

} // namespace CommandsTest
