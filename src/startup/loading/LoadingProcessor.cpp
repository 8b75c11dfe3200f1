#include "startup/loading/LoadingProcessor.h"

#include "platform/core/Exception.h"

namespace Imra::SceneLoadingProcessor {

LoadingProcessor::LoadingProcessor() : _core(std::make_shared<Core>()) {}

LoadingProcessor::~LoadingProcessor() = default;

LoadingProcessor& LoadingProcessor::AddProcess(std::shared_ptr<IProcess> process) {
    if (!process) throw Platform::Exception("process");
    _core->processes.push_back(std::move(process));
    return *this;
}

LoadingProcessor& LoadingProcessor::DoProcess() {
    if (!_core->isStarted) {
        _core->isStarted = true;
        Run(_core);
    }
    return *this;
}

float LoadingProcessor::Progress() const {
    float sum = 0.0f;
    int count = 0;
    for (const auto& process : _core->processes) {
        if (const auto* progressable = dynamic_cast<const IProgressable*>(process.get())) {
            sum += progressable->Progress();
            ++count;
        }
    }
    return count == 0 ? 0.0f : sum / static_cast<float>(count);
}

void LoadingProcessor::Dispose() { _core->isDisposed = true; }

bool LoadingProcessor::IsStarted() const { return _core->isStarted; }

bool LoadingProcessor::IsDisposed() const { return _core->isDisposed; }

std::size_t LoadingProcessor::WaitingCount() const { return _core->processes.size(); }

// Steps that call back inside their own Do are taken in this loop rather than by recursion, so a long
// queue of instant steps does not grow the stack.
void LoadingProcessor::Run(const std::shared_ptr<Core>& core) {
    while (!core->isDisposed && !core->processes.empty()) {
        std::shared_ptr<IProcess> process = std::move(core->processes.front());
        core->processes.pop_front();
        core->started.push_back(process);
        const std::uint64_t step = core->started.size();
        core->running = step;
        core->inDo = true;
        core->completedInDo = false;
        std::weak_ptr<Core> weak = core;
        try {
            process->Do([weak, step] { OnComplete(weak, step); });
        } catch (...) {
            // The failing step ends the chain; the caller sees its exception.
            core->inDo = false;
            core->running = 0;
            throw;
        }
        core->inDo = false;
        if (!core->completedInDo) return; // it calls back later
    }
}

void LoadingProcessor::OnComplete(const std::weak_ptr<Core>& weak, std::uint64_t step) {
    const std::shared_ptr<Core> core = weak.lock();
    // A second callback of a step, or one of a step that failed, moves nothing.
    if (!core || core->running != step) return;
    core->running = 0;
    if (core->inDo) {
        core->completedInDo = true;
        return;
    }
    Run(core);
}

} // namespace Imra::SceneLoadingProcessor
