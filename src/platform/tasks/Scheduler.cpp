/*
 * Parks suspended coroutines in one list and, once per Update, resumes those whose frame, time,
 * handle or condition has come due. The wait methods only build a Waiter; it joins the list when
 * the coroutine actually suspends on the returned awaiter, and a wait that is already satisfied
 * never suspends. The list owns the parked coroutines, so a cancelled one is destroyed instead of
 * resumed, which also takes down the tasks awaiting it.
 */
#include "platform/tasks/Scheduler.h"

#include "platform/core/LogSink.h"

namespace Platform::Tasks {

MainThreadScheduler::~MainThreadScheduler() {
    // Nothing can resume these any more; destroying them releases what they hold.
    auto waiters = std::move(_waiters);
    for (Waiter& waiter : waiters) waiter.handle.destroy();
}

MainThreadScheduler::Awaiter MainThreadScheduler::WaitForFrames(int frames, const CancellationToken& token) {
    Waiter waiter;
    waiter.kind = EWait::Frames;
    // Three frames asked for at frame 100 come due at frame 103. A negative count adds nothing,
    // and the ready flag below lets the coroutine run on without suspending.
    waiter.frame = _time.FrameCount() + (frames > 0 ? frames : 0);
    waiter.token = token;
    return Awaiter(*this, std::move(waiter), frames <= 0);
}

MainThreadScheduler::Awaiter MainThreadScheduler::WaitMilliseconds(std::int64_t milliseconds, ETimeKind kind,
                                                                   const CancellationToken& token) {
    Waiter waiter;
    waiter.kind = EWait::Time;
    waiter.clock = kind;
    // The deadline is in seconds on the chosen clock: 250 ms asked for at 10.0 gives 10.25.
    // IsReady must read the same clock, so the waiter keeps its kind.
    waiter.time = Now(kind) + static_cast<double>(milliseconds) / 1000.0;
    waiter.token = token;
    return Awaiter(*this, std::move(waiter), milliseconds <= 0);
}

MainThreadScheduler::Awaiter MainThreadScheduler::Wait(const Engine::AsyncHandleBase& handle,
                                                       const CancellationToken& token) {
    Waiter waiter;
    waiter.kind = EWait::Handle;
    waiter.awaited = handle;
    waiter.token = token;
    const bool ready = !handle.IsValid() || handle.IsDone();
    return Awaiter(*this, std::move(waiter), ready);
}

MainThreadScheduler::Awaiter MainThreadScheduler::WaitUntil(std::function<bool()> condition,
                                                            const CancellationToken& token) {
    // Rejected here, in the caller, since calling an empty function later would throw out of
    // Update.
    if (!condition) throw Exception("[MainThreadScheduler] WaitUntil needs a condition");
    // Tested during the call itself, before the function is moved into the waiter.
    const bool ready = condition();
    Waiter waiter;
    waiter.kind = EWait::Condition;
    waiter.condition = std::move(condition);
    waiter.token = token;
    return Awaiter(*this, std::move(waiter), ready);
}

double MainThreadScheduler::Now(ETimeKind kind) const {
    return kind == ETimeKind::Real ? _time.RealtimeSinceStartup() : _time.ScaledTimeSinceStart();
}

bool MainThreadScheduler::IsReady(const Waiter& waiter) const {
    switch (waiter.kind) {
    case EWait::Frames:
        return _time.FrameCount() >= waiter.frame;
    case EWait::Time:
        // Ten steps of 0.1 add up to just under 1.0, which without the tolerance would cost a wait
        // of one second an extra frame.
        return Now(waiter.clock) + 1e-9 >= waiter.time; // tolerate sums of frame steps
    case EWait::Handle:
        return !waiter.awaited.IsValid() || waiter.awaited.IsDone();
    case EWait::Condition:
        return waiter.condition();
    }
    return true;
}

bool MainThreadScheduler::IsCancelled(const Waiter& waiter) {
    // Either the token given to this wait or one owned by the task or a task up its await chain is
    // enough.
    return waiter.token.IsCancelled() || (waiter.promise != nullptr && waiter.promise->IsCancelled());
}

void MainThreadScheduler::Update() {
    if (_updating) return; // resumed code calling back in must not resume others twice
    _updating = true;
    // Clears the flag even when a condition throws; left set, it would make every later Update
    // return at once.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_updating};
    // Take out everything due first: resumed code may start new waits, which wait for a later frame.
    _ready.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _waiters.size(); ++i) {
        Waiter& waiter = _waiters[i];
        // Cancellation is asked first, so the condition of a cancelled waiter is not called.
        if (IsCancelled(waiter) || IsReady(waiter)) {
            _ready.push_back(std::move(waiter));
            continue;
        }
        // Closes the gaps while keeping the order: with A, B, C and only B due, C moves to slot 1
        // and two remain. The test avoids moving a waiter onto itself.
        if (kept != i) _waiters[kept] = std::move(waiter);
        ++kept;
    }
    _waiters.resize(kept);
    // The list stays fixed during this loop: new waits go to _waiters, and a nested Update returns
    // before clearing it.
    for (std::size_t i = 0; i < _ready.size(); ++i) {
        // Asked again here: code resumed just before may have cancelled this one's owner.
        const std::coroutine_handle<> handle = _ready[i].handle;
        if (IsCancelled(_ready[i])) {
            handle.destroy();
        } else {
            handle.resume();
        }
    }
    _ready.clear();
}

// Uses its own list, not _ready, because resumed code may call this while Update is still walking
// that one. Waiters already taken out there are left to Update's second check.
void MainThreadScheduler::DestroyCancelled() {
    // Taken out first: a destroyed coroutine's destructors may start or cancel other waits.
    std::vector<Waiter> cancelled;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _waiters.size(); ++i) {
        Waiter& waiter = _waiters[i];
        if (IsCancelled(waiter)) {
            cancelled.push_back(std::move(waiter));
            continue;
        }
        if (kept != i) _waiters[kept] = std::move(waiter);
        ++kept;
    }
    _waiters.resize(kept);
    for (Waiter& waiter : cancelled) waiter.handle.destroy();
}

} // namespace Platform::Tasks
