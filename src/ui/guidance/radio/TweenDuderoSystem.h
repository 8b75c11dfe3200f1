#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Ui::Radio {

// Moves an element that carries a Tween, one kind of tween per processor.
class ITweenDuderoProcessor {
public:
    virtual bool Accepts(const DuderoEntity& entity) const = 0;
    // now is the real time in seconds since start-up.
    virtual void Process(DuderoEntity& entity, double now) = 0;

protected:
    ~ITweenDuderoProcessor() = default;
};

// What TweenDuderoSystem keeps.
struct TweenDuderoSystemNeeds {
    const Platform::Engine::ITime& _time;
};

// Runs every element's tween each frame: times it from the first frame that sees it, hands it to
// the first processor that takes its kind, and once its duration passed calls its callback and,
// for Stop, takes the tween's components away. Repeat and Loop are kept as they are: processed past
// their end, the callback every frame.
class TweenDuderoSystem final : public ::Ecs::AExecuteSystem, private Platform::Di::Keeps<TweenDuderoSystemNeeds> {
public:
    TweenDuderoSystem(const TweenDuderoSystemNeeds& needs, DuderoContext& dudero,
                      std::vector<ITweenDuderoProcessor*> processors);

    void Execute() override;

    // How far through its tween an element is at now; a tween without a positive duration is at its end.
    static float Progress(float beginAt, float duration, double now);

private:
    std::vector<ITweenDuderoProcessor*> _processors;
    Platform::Ecs::Group<DuderoEntity>& _group;
    std::vector<DuderoEntity*> _buffer; // reused every frame
};

// Places the element between the world positions of two transforms, read anew each frame so that
// the move follows them: x along the first curve, y along the second, z at 0.
class MoveFromSourceToTargetTweenDuderoProcessor final : public ITweenDuderoProcessor {
public:
    using Injection = Platform::Di::Interfaces<ITweenDuderoProcessor>;

    bool Accepts(const DuderoEntity& entity) const override;
    void Process(DuderoEntity& entity, double now) override;
};

} // namespace Ui::Radio
