#pragma once

#include "platform/di/Injection.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"

#include <deque>
#include <memory>

namespace Tarvesk::Windows {

// What TransitionGate keeps.
struct TransitionGateNeeds {
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// One slot over the main-thread tasks: a transition holds it from its first step to its last, and
// the transitions that asked meanwhile get it one after another in the order they asked. The slot
// goes back when its hold is destroyed, so every way out of a transition (done, failed, cancelled)
// frees it. Its state is shared with the holds, which may outlive the gate in a cancelled task.
class TransitionGate : private Platform::Di::Keeps<TransitionGateNeeds> {
    struct Ticket {
        bool granted = false;
        bool abandoned = false;
    };
    struct State {
        bool busy = false;
        std::deque<std::shared_ptr<Ticket>> waiting;
        void Release();
    };

public:
    // A place in the gate's line; holds the slot once granted, until destroyed.
    class Hold {
    public:
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        Hold(Hold&&) = default;
        Hold& operator=(Hold&&) = delete;
        ~Hold();

        bool Granted() const { return _ticket->granted; }

    private:
        friend class TransitionGate;
        Hold(std::shared_ptr<State> state, std::shared_ptr<Ticket> ticket)
            : _state(std::move(state)), _ticket(std::move(ticket)) {}
        std::shared_ptr<State> _state;
        std::shared_ptr<Ticket> _ticket;
    };

    using Keeps::Keeps;

    // Takes a place in line; granted at once when the slot is free and nobody waits.
    Hold Ask();
    // Waits (frame by frame, on the main thread) until the hold has the slot. The token is taken by
    // reference, as the scheduler's waits take theirs.
    Platform::Tasks::MainThreadScheduler::Awaiter WaitFor(const Hold& hold,
                                                          const Platform::Tasks::CancellationToken& token);

    bool IsBusy() const { return _state->busy; }
    std::size_t WaitingCount() const;

private:
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Tarvesk::Windows
