#pragma once

#include "platform/core/Exception.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Platform::Engine {

enum class EAsyncStatus : std::uint8_t { None, Succeeded, Failed };

struct DownloadStatus {
    std::int64_t totalBytes = 0;
    std::int64_t downloadedBytes = 0;
    float Percent() const {
        return totalBytes > 0
                   ? static_cast<float>(static_cast<double>(downloadedBytes) / static_cast<double>(totalBytes))
                   : 1.0f;
    }
};

// What an asynchronous engine operation shares with every copy of its handle.
struct AsyncState {
    virtual ~AsyncState() = default;

    bool done = false;
    bool released = false;
    EAsyncStatus status = EAsyncStatus::None;
    float percentComplete = 0.0f;
    std::string error;
    DownloadStatus download;
};

template <typename T>
struct AsyncResultState final : AsyncState {
    T result{};
};

// A handle to an operation that completes over frames: polled once a frame by the caller or a
// task. Copies share the operation. Once released, any use of the handle is a programming error.
class AsyncHandleBase {
public:
    AsyncHandleBase() = default;

    bool IsValid() const { return _state != nullptr && !_state->released; }
    bool IsDone() const { return Checked().done; }
    EAsyncStatus Status() const { return Checked().status; }
    bool Succeeded() const { return Checked().status == EAsyncStatus::Succeeded; }
    bool Failed() const { return Checked().status == EAsyncStatus::Failed; }
    float PercentComplete() const { return Checked().percentComplete; }
    const std::string& Error() const { return Checked().error; }
    DownloadStatus GetDownloadStatus() const { return Checked().download; }

    // Lets the operation go: a running one is dropped, a loaded asset loses this reference.
    void Release() { Checked().released = true; }

    // The system's side of the operation.
    AsyncState* State() const { return _state.get(); }
    std::weak_ptr<AsyncState> WeakState() const { return _state; }

protected:
    explicit AsyncHandleBase(std::shared_ptr<AsyncState> state) : _state(std::move(state)) {}

    const AsyncState& Checked() const {
        if (!IsValid()) throw Exception("[AsyncHandle] Attempting to use an invalid operation handle");
        return *_state;
    }
    AsyncState& Checked() {
        if (!IsValid()) throw Exception("[AsyncHandle] Attempting to use an invalid operation handle");
        return *_state;
    }

    std::shared_ptr<AsyncState> _state;
};

template <typename T>
class AsyncHandle : public AsyncHandleBase {
public:
    AsyncHandle() = default;
    explicit AsyncHandle(std::shared_ptr<AsyncResultState<T>> state) : AsyncHandleBase(std::move(state)) {}

    // The result of a succeeded operation.
    const T& Result() const {
        const auto& state = static_cast<const AsyncResultState<T>&>(Checked());
        if (state.status != EAsyncStatus::Succeeded) {
            throw Exception("[AsyncHandle] No result: the operation " +
                            std::string(state.done ? "failed: " + state.error : "is not done"));
        }
        return state.result;
    }

    AsyncResultState<T>& Mutable() const { return static_cast<AsyncResultState<T>&>(*_state); }
};

// The result of an operation that has no value.
struct Unit {};

} // namespace Platform::Engine
