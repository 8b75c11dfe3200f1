/*
 * Gives the leaf tasks their behaviour: waiting, logging and running another tree as a subtree.
 * Wait counts down from the start made in OnEnter. Include makes its private clone when the outer
 * tree starts, begins a traversal of it at each entry, advances it once per Run and interrupts it
 * if left early.
 */
#include "ai/arbolet/StandardTasks.h"

#include "ai/arbolet/TreeAssets.h"
#include "platform/core/LogSink.h"
#include "services/logging/NumberText.h"

namespace Arbolet::Standard {

BehaviourNode::Status Wait::Run() {
    // The time is taken off before the test, so the first run already counts. With 1.0 to wait and
    // frames of 0.4, TimeLeft goes 0.6, 0.2, -0.2 and the third run succeeds. AutoRestart must
    // stay off, or the refill would come before IsDone looks.
    timer.Update(Tree()->Time().DeltaTime());
    return timer.IsDone() ? Status::Success : Status::Running;
}

void Wait::Description(std::string& builder) const {
    builder += "Ожидаем '" + Logging::Fixed2(timer.Interval) + "'сек.";
}

std::string ToString(Print::LogType type) {
    switch (type) {
    case Print::LogType::Normal:
        return "Normal";
    case Print::LogType::Warning:
        return "Warning";
    case Print::LogType::Error:
        return "Error";
    }
    // Reached only by a value outside the enumerators, shown as its number.
    return std::to_string(static_cast<std::int32_t>(type));
}

BehaviourNode::Status Print::Run() {
    auto& log = Platform::LogSink::Instance();
    switch (logType) {
    case LogType::Normal:
        log.Write(Platform::ELogLevel::Log, message);
        break;
    case LogType::Warning:
        log.Write(Platform::ELogLevel::Warning, message);
        break;
    case LogType::Error:
        log.Write(Platform::ELogLevel::Error, message);
        break;
    }
    return Status::Success;
}

void Print::Description(std::string& builder) const {
    constexpr std::size_t Shown = 20;
    // Without a line break `find` gives npos and the whole message is taken.
    const std::string firstLine = message.substr(0, message.find('\n'));
    // An empty first line adds nothing, not even the log type.
    if (firstLine.empty()) return;
    if (logType != LogType::Normal) builder += ToString(logType) + "\n";
    if (firstLine.size() <= Shown)
        builder += firstLine;
    else
        builder += firstLine.substr(0, Shown) + "...";
}

// A directly set asset wins over the name. The name is looked up at each call, so a tree loaded
// later is still found.
const Core::BehaviourTree* Include::Asset() const {
    if (subtreeAsset != nullptr) return subtreeAsset;
    return assets != nullptr && !subtreeName.empty() ? assets->Find(subtreeName) : nullptr;
}

void Include::OnStart() {
    // Dropped first, so that a restart without an asset does not go on with the old clone.
    RunningSubTree.reset();
    const Core::BehaviourTree* asset = Asset();
    if (asset == nullptr) return;
    RunningSubTree = Core::BehaviourTree::Clone(*asset);
    // Must come before Start: an Include inside the subtree copies the actor from its tree in its
    // own OnStart.
    RunningSubTree->actor = Tree()->actor;
    RunningSubTree->Start();
}

void Include::OnEnter() {
    if (RunningSubTree != nullptr) RunningSubTree->BeginTraversal();
}

BehaviourNode::Status Include::Run() {
    if (RunningSubTree == nullptr) return Status::Failure;
    RunningSubTree->Update();
    // The status is read after the update, so a subtree that ends in this run gives its result at
    // once.
    return RunningSubTree->IsRunning() ? Status::Running : RunningSubTree->LastStatus();
}

void Include::OnExit() {
    // True only when the node is left before the subtree has finished.
    if (RunningSubTree != nullptr && RunningSubTree->IsRunning()) RunningSubTree->Interrupt();
}

void Include::Description(std::string& builder) const {
    const Core::BehaviourTree* asset = Asset();
    if (asset == nullptr && subtreeName.empty()) {
        builder += "Tree not set";
        return;
    }
    builder += "Include " + (asset != nullptr ? asset->Name() : subtreeName);
}

} // namespace Arbolet::Standard
