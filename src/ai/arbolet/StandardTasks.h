#pragma once

#include "ai/arbolet/BehaviourNode.h"
#include "ai/arbolet/BehaviourTree.h"
#include "ai/arbolet/Timer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Arbolet::Core {
class TreeAssets;
}

namespace Arbolet::Standard {

using Core::BehaviourNode;

// Waits out its timer, advanced by the frame time at each run (not one of the tree's timers).
class Wait final : public Core::Task {
public:
    Wait() = default;
    Wait(const Wait& other) : Task(other), timer(other.timer) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Wait>(*this); }
    void OnEnter() override { timer.Start(&Tree()->Random()); }
    Status Run() override;
    void Description(std::string& builder) const override;

    Utility::Timer timer;
};

class Idle final : public Core::Task {
public:
    Idle() = default;
    Idle(const Idle& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Idle>(*this); }
    Status Run() override { return Status::Running; }
    void Description(std::string& builder) const override { builder += "Run forever"; }
};

// Writes its message to the log; always succeeds.
class Print final : public Core::Task {
public:
    enum class LogType : std::int32_t { Normal = 0, Warning = 1, Error = 2 };

    Print() = default;
    Print(const Print& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Print>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override;

    std::string message = "Print Node";
    LogType logType = LogType::Normal;
};

std::string ToString(Print::LogType type);

// Succeeds with the given chance, 0 and 1 included.
class Chance final : public Core::ConditionalTask {
public:
    Chance() = default;
    Chance(const Chance& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Chance>(*this); }
    bool Condition() override { return Tree()->Random().Value() <= chance; }

    float chance = 0.5f;
};

// Runs a copy of another tree asset, with its own blackboard, ticked only by this node's Run.
class Include final : public Core::Task {
public:
    Include() = default;
    Include(const Include& other)
        : Task(other), subtreeAsset(other.subtreeAsset), subtreeName(other.subtreeName), assets(other.assets) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<Include>(*this); }

    void OnStart() override;
    void OnEnter() override;
    Status Run() override;
    void OnExit() override;
    void Description(std::string& builder) const override;

    // The asset, or its name in `assets` when it is found only once every asset is loaded.
    const Core::BehaviourTree* subtreeAsset = nullptr;
    std::string subtreeName;
    const Core::TreeAssets* assets = nullptr;

    Core::BehaviourTreeHandle RunningSubTree;

    const Core::BehaviourTree* Asset() const;
};

} // namespace Arbolet::Standard
