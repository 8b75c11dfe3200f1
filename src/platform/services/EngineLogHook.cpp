#include "platform/services/EngineLogHook.h"

#include "platform/engine/FrameLoop.h"

#include <algorithm>

namespace Platform::Services {

EngineLogHook::EngineLogHook(Engine::FrameLoop& loop)
    : _loop(loop),
      _tap(LogSink::Instance().AddTap([this](ELogLevel level, std::string_view text) { Push(level, text); })),
      _token(loop.OnFrameBegin().Subscribe([this] { Deliver(); })) {}

EngineLogHook::~EngineLogHook() {
    _loop.OnFrameBegin().Unsubscribe(_token);
    LogSink::Instance().RemoveTap(_tap);
}

std::uint64_t EngineLogHook::Subscribe(Subscriber subscriber) {
    // Not into the list being walked: its growing would move the subscriber being called.
    (_deliveringNow ? _joining : _subscribers).emplace_back(_next, std::move(subscriber));
    return _next++;
}

void EngineLogHook::Unsubscribe(std::uint64_t token) {
    // While told, a subscriber may be the one being called: it is only marked (token 0, which no
    // subscriber gets) and goes once the delivery is over.
    for (auto& subscriber : _subscribers) {
        if (subscriber.first == token) subscriber.first = 0;
    }
    std::erase_if(_joining, [&](const auto& subscriber) { return subscriber.first == token; });
    if (!_deliveringNow) std::erase_if(_subscribers, [](const auto& subscriber) { return subscriber.first == 0; });
}

std::uint64_t EngineLogHook::SubscribeThreaded(Subscriber subscriber) {
    const std::lock_guard lock(_threadedMutex);
    _threaded.emplace_back(_nextThreaded, std::move(subscriber));
    return _nextThreaded++;
}

void EngineLogHook::UnsubscribeThreaded(std::uint64_t token) {
    // Waits for a call in progress on another thread, so the subscriber is not used after this.
    const std::lock_guard lock(_threadedMutex);
    std::erase_if(_threaded, [&](const auto& subscriber) { return subscriber.first == token; });
}

void EngineLogHook::Push(ELogLevel level, std::string_view text) {
    {
        const std::lock_guard lock(_threadedMutex);
        if (!_threaded.empty()) {
            const EngineLogRecord record{std::string(text), {}, level};
            for (const auto& [token, subscriber] : _threaded) subscriber(record);
        }
    }
    const std::lock_guard lock(_mutex);
    // Records are reused with the room their texts had, so a steady run of lines allocates nothing.
    if (_queued < _queue.size()) {
        EngineLogRecord& record = _queue[_queued];
        record.condition.assign(text);
        record.stackTrace.clear();
        record.kind = level;
    } else {
        _queue.push_back({std::string(text), {}, level});
    }
    ++_queued;
}

void EngineLogHook::Deliver() {
    std::size_t count = 0;
    {
        const std::lock_guard lock(_mutex);
        if (_queued == 0) return;
        _delivering.swap(_queue);
        count = _queued;
        _queued = 0;
    }
    // Subscribers may log (queued for the next frame), subscribe or unsubscribe while they are told.
    _deliveringNow = true;
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t s = 0; s < _subscribers.size(); ++s) {
            if (_subscribers[s].first != 0) _subscribers[s].second(_delivering[i]);
        }
    }
    _deliveringNow = false;
    std::erase_if(_subscribers, [](const auto& subscriber) { return subscriber.first == 0; });
    for (auto& joining : _joining) _subscribers.push_back(std::move(joining));
    _joining.clear();
}

} // namespace Platform::Services
