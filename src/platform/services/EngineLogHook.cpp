#include "platform/services/EngineLogHook.h"

#include "platform/engine/FrameLoop.h"

#include <algorithm>

namespace Platform::Services {

EngineLogHook::EngineLogHook(Engine::FrameLoop& loop)
    : _loop(loop), _tap(LogSink::Instance().AddTap([this](ELogLevel level, std::string_view text) {
          const std::lock_guard lock(_mutex);
          _queue.push_back({std::string(text), {}, level});
      })),
      _token(loop.OnFrameBegin().Subscribe([this] { Deliver(); })) {}

EngineLogHook::~EngineLogHook() {
    _loop.OnFrameBegin().Unsubscribe(_token);
    LogSink::Instance().RemoveTap(_tap);
}

std::uint64_t EngineLogHook::Subscribe(Subscriber subscriber) {
    _subscribers.emplace_back(_next, std::move(subscriber));
    return _next++;
}

void EngineLogHook::Unsubscribe(std::uint64_t token) {
    std::erase_if(_subscribers, [&](const auto& subscriber) { return subscriber.first == token; });
}

void EngineLogHook::Deliver() {
    {
        const std::lock_guard lock(_mutex);
        if (_queue.empty()) return;
        _delivering.swap(_queue);
    }
    // Subscribers may log (queued for the next frame) or unsubscribe: walk a copy of the list.
    const auto subscribers = _subscribers;
    for (const EngineLogRecord& record : _delivering) {
        for (const auto& [token, subscriber] : subscribers) subscriber(record);
    }
    _delivering.clear();
}

} // namespace Platform::Services
