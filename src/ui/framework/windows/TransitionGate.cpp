/*
 * Passes one slot from holder to holder through tickets shared between the line and the holds. Ask
 * grants a free slot at once or queues the ticket, and WaitFor polls that ticket. Destroying the
 * Hold either releases the slot or marks the ticket abandoned.
 */
#include "ui/framework/windows/TransitionGate.h"

#include <algorithm>

namespace Tarvesk::Windows {

void TransitionGate::State::Release() {
    busy = false;
    // With abandoned A and live B in line, A is dropped and B granted; busy is true again before
    // B's task resumes, so an Ask in between queues behind B.
    while (!waiting.empty()) {
        std::shared_ptr<Ticket> next = std::move(waiting.front());
        waiting.pop_front();
        if (next->abandoned) continue;
        next->granted = true;
        busy = true;
        return;
    }
}

TransitionGate::Hold::~Hold() {
    if (!_ticket) return; // moved from
    if (_ticket->granted) {
        _ticket->granted = false;
        _state->Release();
    } else {
        // Left the line before its turn: skipped when the slot comes round.
        _ticket->abandoned = true;
    }
}

TransitionGate::Hold TransitionGate::Ask() {
    auto ticket = std::make_shared<Ticket>();
    if (!_state->busy) {
        _state->busy = true;
        ticket->granted = true;
    } else {
        _state->waiting.push_back(ticket);
    }
    return Hold(_state, std::move(ticket));
}

Platform::Tasks::MainThreadScheduler::Awaiter TransitionGate::WaitFor(const Hold& hold,
                                                                      const Platform::Tasks::CancellationToken& token) {
    // The predicate shares the ticket itself, so polling doesn't depend on where the Hold is
    // moved.
    return _scheduler.WaitUntil([ticket = hold._ticket] { return ticket->granted; }, token);
}

std::size_t TransitionGate::WaitingCount() const {
    return static_cast<std::size_t>(std::count_if(_state->waiting.begin(), _state->waiting.end(),
                                                  [](const auto& ticket) { return !ticket->abandoned; }));
}

} // namespace Tarvesk::Windows
