/*
 * Holds at most one subscription to a loop's update event: starting drops the old one first, and
 * stopping twice does nothing.
 */
#include "platform/ui/FrameStep.h"

#include "platform/engine/FrameLoop.h"

#include <utility>

namespace Platform::Ui {

void FrameStep::Start(Engine::FrameLoop& loop, std::function<void()> step) {
    Stop();
    _token = loop.OnUpdate().Subscribe(std::move(step));
    _loop = &loop;
}

void FrameStep::Stop() {
    if (_loop == nullptr) return;
    _loop->OnUpdate().Unsubscribe(_token);
    _loop = nullptr;
    _token = 0;
}

} // namespace Platform::Ui
