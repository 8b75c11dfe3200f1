#pragma once

#include "platform/core/Exception.h"
#include "platform/core/RecyclingAllocator.h"
#include "platform/core/SizeClassRecycler.h"
#include "platform/tasks/Cancellation.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform::Tasks {

enum class ETaskStatus : unsigned char { Running, Succeeded, Faulted, Canceled };

// The text of a failure with every nested failure, outermost first.
std::string DescribeException(std::exception_ptr error);

namespace Detail {

void ReportUnobserved(std::exception_ptr error);
void ReportHookFailure(std::exception_ptr error);

struct PromiseBase;

struct TaskStateBase {
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase() {
        // Nobody awaited it, attached a failure hook or read the failure: it would vanish silently.
        if (status == ETaskStatus::Faulted && !observed) ReportUnobserved(exception);
    }

    using FailureHook = std::function<void(std::exception_ptr)>;

    bool HasFailureHooks() const { return hasFirstHook; }
    void AddFailureHook(FailureHook hook) {
        if (!hasFirstHook) {
            firstHook = std::move(hook);
            hasFirstHook = true;
        } else {
            moreHooks.push_back(std::move(hook));
        }
    }

    void RunFailureHooks() {
        if (!hasFirstHook) return;
        RunFailureHook(firstHook);
        for (auto& hook : moreHooks) RunFailureHook(hook);
        firstHook = nullptr;
        hasFirstHook = false;
        moreHooks.clear();
    }

    ETaskStatus status = ETaskStatus::Running;
    std::exception_ptr exception;
    std::coroutine_handle<> continuation; // the coroutine awaiting this one
    PromiseBase* promise = nullptr;       // while the coroutine exists
    // In the order they came; a task mostly has one, kept in place so that attaching it allocates
    // nothing.
    FailureHook firstHook;
    bool hasFirstHook = false;
    std::vector<FailureHook> moreHooks;
    bool observed = false;

private:
    void RunFailureHook(FailureHook& hook) {
        try {
            hook(exception);
        } catch (...) {
            ReportHookFailure(std::current_exception());
        }
    }
};

template <typename T>
struct TaskState final : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> final : TaskStateBase {};

// What every task coroutine shares: its cancellation token and the task that awaits it, so a
// wait can tell whether anyone up the chain was cancelled.
struct PromiseBase {
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    ~PromiseBase() {
        if (!base) return;
        base->promise = nullptr;
        if (base->status == ETaskStatus::Running) {
            // Destroyed while suspended: cancelled. The awaiting task can never resume, so it goes too.
            base->status = ETaskStatus::Canceled;
            if (auto continuation = std::exchange(base->continuation, nullptr)) continuation.destroy();
        }
    }

    bool IsCancelled() const {
        for (const PromiseBase* promise = this; promise != nullptr; promise = promise->parent) {
            if (promise->token.IsCancelled()) return true;
        }
        return false;
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
            std::shared_ptr<TaskStateBase> state = handle.promise().base; // outlives the frame
            const std::coroutine_handle<> continuation = std::exchange(state->continuation, nullptr);
            if (state->status == ETaskStatus::Faulted) {
                if (state->HasFailureHooks()) state->observed = true;
                state->RunFailureHooks();
            }
            handle.destroy();
            return continuation ? continuation : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept {
        base->exception = std::current_exception();
        base->status = ETaskStatus::Faulted;
    }

    std::shared_ptr<TaskStateBase> base;
    CancellationToken token;
    PromiseBase* parent = nullptr;
};

} // namespace Detail

// A main-thread coroutine. It starts at once and runs until its first wait; waits resume on the
// main thread from the frame loop. A task may be awaited by another task, or left to run on its
// own: attach OnFailed to learn of its failure (a failure that nobody observes is logged when the
// task is forgotten). When its owner's token is cancelled, the task is not resumed again: its
// coroutine, and every task awaiting it, are destroyed at the next wait.
template <typename T = void>
class Task {
public:
    using State = Detail::TaskState<T>;

    struct PromiseValue : Detail::PromiseBase {
        template <typename U>
        void return_value(U&& value) {
            static_cast<State&>(*base).value.emplace(std::forward<U>(value));
            base->status = ETaskStatus::Succeeded;
        }
    };
    struct PromiseVoid : Detail::PromiseBase {
        void return_void() { base->status = ETaskStatus::Succeeded; }
    };

    struct promise_type : std::conditional_t<std::is_void_v<T>, PromiseVoid, PromiseValue> {
        // Tasks start and end all through play: their frames and states come back from free lists,
        // so a task made again allocates nothing.
        static void* operator new(std::size_t size) { return SizeClassRecycler::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { SizeClassRecycler::Free(frame, size); }

        Task get_return_object() {
            auto state = std::allocate_shared<State>(RecyclingAllocator<State>{});
            state->promise = this;
            this->base = state;
            return Task(std::move(state));
        }
    };

    Task() = default;

    bool IsValid() const { return _state != nullptr; }
    ETaskStatus Status() const { return Checked().status; }
    bool IsDone() const { return Status() != ETaskStatus::Running; }
    bool IsFaulted() const { return Status() == ETaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == ETaskStatus::Canceled; }

    std::exception_ptr Exception() const {
        Checked().observed = true;
        return Checked().exception;
    }

    // The value of a succeeded task; rethrows the failure of a faulted one.
    decltype(auto) Result() const {
        State& state = Checked();
        ThrowIfNotSucceeded(state);
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state.value);
    }

    // Called with the failure when the task faults (at once when it already has).
    Task& OnFailed(std::function<void(std::exception_ptr)> hook) {
        State& state = Checked();
        state.observed = true;
        if (state.status == ETaskStatus::Faulted) {
            try {
                hook(state.exception);
            } catch (...) {
                Detail::ReportHookFailure(std::current_exception());
            }
        } else if (state.status == ETaskStatus::Running) {
            state.AddFailureHook(std::move(hook));
        }
        return *this;
    }

    // Ties a running task to an owner: once the token is cancelled the task stops at its next wait.
    Task& Own(CancellationToken token) {
        State& state = Checked();
        if (state.promise != nullptr) state.promise->token = std::move(token);
        return *this;
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->status != ETaskStatus::Running; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> awaiting) {
            state->continuation = awaiting;
            if constexpr (std::is_base_of_v<Detail::PromiseBase, P>) {
                if (state->promise != nullptr) state->promise->parent = &awaiting.promise();
            }
        }
        auto await_resume() const {
            state->observed = true;
            ThrowIfNotSucceeded(*state);
            if constexpr (!std::is_void_v<T>) return std::move(*state->value);
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

private:
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    State& Checked() const {
        if (!_state) throw Platform::Exception("[Task] The task is empty");
        return *_state;
    }

    static void ThrowIfNotSucceeded(State& state) {
        switch (state.status) {
        case ETaskStatus::Succeeded:
            return;
        case ETaskStatus::Faulted:
            state.observed = true;
            std::rethrow_exception(state.exception);
        case ETaskStatus::Canceled:
            throw Platform::Exception("[Task] The task was canceled");
        case ETaskStatus::Running:
            throw Platform::Exception("[Task] The task is still running");
        }
    }

    std::shared_ptr<State> _state;
};

} // namespace Platform::Tasks
