#pragma once

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace Ecs::Duderos {

class AnimationData;

// Turns each ButtonAnimationId request into a running animation and removes the request. A type
// without a style row throws and leaves the request where it is.
class ButtonAnimationIdSystem final : public Ecs::AReactiveSystem<DuderoEntity> {
public:
    ButtonAnimationIdSystem(DuderoContext& dudero, const Ui::Styles::StyleConfig& style);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    const Ui::Styles::StyleConfig& _style;
};

// Plays the running button animations, one step a frame in scaled time, around the element's rest
// pose; once the time is up the element is put back at rest and the animation removed.
class ButtonAnimationSystem final : public Ecs::AReactiveSystem<DuderoEntity> {
public:
    // The curves' values of one step, reused for every element and frame.
    struct TransformationData {
        float ScaleX = 1.0f;
        float ScaleY = 1.0f;
        float PosX = 0.0f;
        float PosY = 0.0f;
        float Angle = 0.0f;

        void Clear() { *this = TransformationData{}; }
    };

    ButtonAnimationSystem(DuderoContext& dudero, const Platform::Engine::ITime& time);

    static bool IsAllEnd(const AnimationData& animation);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    const Platform::Engine::ITime& _time;
    TransformationData _data;
};

} // namespace Ecs::Duderos
