#pragma once

#include "startup/loading/IProcess.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Imra::SceneLoadingProcessor {

// Runs its queue of steps one after another, each started when the one before called back. It runs
// once: a step added after the queue ran empty is never run. Disposing lets the running step finish
// but starts no further one.
class LoadingProcessor final : public ILoadingProcessor {
public:
    LoadingProcessor();
    ~LoadingProcessor() override;
    LoadingProcessor(const LoadingProcessor&) = delete;
    LoadingProcessor& operator=(const LoadingProcessor&) = delete;

    LoadingProcessor& AddProcess(std::shared_ptr<IProcess> process) override;
    LoadingProcessor& DoProcess() override;
    // The mean progress of the waiting steps that report one; 0 when none does.
    float Progress() const override;
    void Dispose() override;

    bool IsStarted() const;
    bool IsDisposed() const;
    std::size_t WaitingCount() const;

private:
    // Shared with the completion callbacks, so a step that calls back after the processor went does
    // nothing.
    struct Core {
        std::deque<std::shared_ptr<IProcess>> processes;
        // Steps that were started stay alive until the processor goes: a step may still be inside
        // its own call when it calls back.
        std::vector<std::shared_ptr<IProcess>> started;
        std::uint64_t running = 0; // the number of the step whose callback is awaited, 0 for none
        bool isStarted = false;
        bool isDisposed = false;
        bool inDo = false;
        bool completedInDo = false;
    };

    static void Run(const std::shared_ptr<Core>& core);
    static void OnComplete(const std::weak_ptr<Core>& weak, std::uint64_t step);

    std::shared_ptr<Core> _core;
};

} // namespace Imra::SceneLoadingProcessor
