#pragma once

#include "platform/engine/AsyncHandle.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Task.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace Platform::Tasks {

enum class ETimeKind : unsigned char { Real, Scaled };

// Resumes waiting tasks on the main thread, once a frame (the frame loop's update). Waits resume in
// the order they began. A wait whose task chain was cancelled is not resumed: the tasks are destroyed.
class MainThreadScheduler {
public:
    explicit MainThreadScheduler(const Engine::ITime& time) : _time(time) {}
    ~MainThreadScheduler();
    MainThreadScheduler(const MainThreadScheduler&) = delete;
    MainThreadScheduler& operator=(const MainThreadScheduler&) = delete;

    enum class EWait : unsigned char { Frames, Time, Handle, Condition };

    struct Waiter {
        std::coroutine_handle<> handle;
        const Detail::PromiseBase* promise = nullptr; // null when the waiter is not one of our tasks
        CancellationToken token;
        EWait kind = EWait::Frames;
        std::int64_t frame = 0;
        double time = 0.0;
        ETimeKind clock = ETimeKind::Real;
        Engine::AsyncHandleBase awaited;
        std::function<bool()> condition;
    };

    class Awaiter {
    public:
        Awaiter(MainThreadScheduler& scheduler, Waiter waiter, bool ready)
            : _scheduler(scheduler), _waiter(std::move(waiter)), _ready(ready) {}
        bool await_ready() const noexcept { return _ready; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> handle) {
            _waiter.handle = handle;
            if constexpr (std::is_base_of_v<Detail::PromiseBase, P>) _waiter.promise = &handle.promise();
            _scheduler.Add(std::move(_waiter));
        }
        void await_resume() const {}

    private:
        MainThreadScheduler& _scheduler;
        Waiter _waiter;
        bool _ready;
    };

    // The waits take their token by reference and copy it themselves. A token copied into a by-value
    // argument inside a coroutine's loop is, under GCC 12's optimiser, built on a later pass from
    // registers that held the local before the coroutine was suspended: the wait then reads a stale
    // token (it crashes, or reads as cancelled and the coroutine silently stops).

    // Resumes after that many rendered frames; 0 or less does not wait.
    Awaiter WaitForFrames(int frames, const CancellationToken& token = {});
    // Resumes once that much real (or scaled) time has passed; 0 or less does not wait.
    Awaiter WaitMilliseconds(std::int64_t milliseconds, ETimeKind kind = ETimeKind::Real,
                             const CancellationToken& token = {});
    // Resumes when the handle is done (at once when it already is), or when it is released.
    Awaiter Wait(const Engine::AsyncHandleBase& handle, const CancellationToken& token = {});
    // Resumes in the first frame in which the condition holds (checked once a frame).
    Awaiter WaitUntil(std::function<bool()> condition, const CancellationToken& token = {});

    void Update();
    // Destroys the waits whose owner is cancelled now instead of at the next update, so what their
    // coroutines hold goes with the owner even when no frame runs any more (the game quitting).
    void DestroyCancelled();
    std::size_t WaitingCount() const { return _waiters.size(); }

private:
    void Add(Waiter waiter) { _waiters.push_back(std::move(waiter)); }
    bool IsReady(const Waiter& waiter) const;
    static bool IsCancelled(const Waiter& waiter);
    double Now(ETimeKind kind) const;

    const Engine::ITime& _time;
    std::vector<Waiter> _waiters;
    std::vector<Waiter> _ready; // reused each frame
    bool _updating = false;
};

} // namespace Platform::Tasks
