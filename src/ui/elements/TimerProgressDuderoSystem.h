#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <cstdint>
#include <vector>

namespace Ecs {
class IClock;
}

namespace Ecs::Duderos {

// What TimerProgressDuderoSystem keeps.
struct TimerProgressDuderoSystemNeeds {
    DuderoContext& _context;
    const IClock& _clock;
};

// Turns every element's Timer into the whole seconds left in its Time, every frame, writing Time
// only when that number changes, so a countdown's widgets hear of it once a second. Every timer
// element has Time too (the timer widgets add both); one without it is a programming error.
class TimerProgressDuderoSystem final : public Ecs::AExecuteSystem,
                                        private Platform::Di::Keeps<TimerProgressDuderoSystemNeeds> {
public:
    explicit TimerProgressDuderoSystem(const TimerProgressDuderoSystemNeeds& needs);

    void Execute() override;

    // The whole seconds left at now (Unix seconds), never below 0. A span that began at the timestamp
    // (not future) or the part of the duration already gone before it (future). Timestamps come from
    // saves and offers, so the result saturates at the integer range and NaN is 0.
    static std::int32_t Remaining(double timestamp, double duration, bool isFuture, std::int64_t now);

private:
    Platform::Ecs::Group<DuderoEntity>& _group;
    std::vector<DuderoEntity*> _buffer; // reused every frame
};

} // namespace Ecs::Duderos
