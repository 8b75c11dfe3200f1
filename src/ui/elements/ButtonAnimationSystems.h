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

// What ButtonAnimationIdSystem keeps.
struct ButtonAnimationIdSystemNeeds {
    const Ui::Styles::StyleConfig& _style;
};

// Turns each ButtonAnimationId request into a running animation and removes the request. A type
// without a style row throws and leaves the request where it is.
class ButtonAnimationIdSystem final : public Ecs::AReactiveSystem<DuderoEntity>,
                                      private Platform::Di::Keeps<ButtonAnimationIdSystemNeeds> {
public:
    ButtonAnimationIdSystem(const ButtonAnimationIdSystemNeeds& needs, DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// What ButtonAnimationSystem keeps.
struct ButtonAnimationSystemNeeds {
    const Platform::Engine::ITime& _time;
};

// Plays the running button animations, one step a frame in scaled time, around the element's rest
// pose; once the time is up the element is put back at rest and the animation removed.
class ButtonAnimationSystem final : public Ecs::AReactiveSystem<DuderoEntity>,
                                    private Platform::Di::Keeps<ButtonAnimationSystemNeeds> {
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

    ButtonAnimationSystem(const ButtonAnimationSystemNeeds& needs, DuderoContext& dudero);

    static bool IsAllEnd(const AnimationData& animation);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    TransformationData _data;
};

} // namespace Ecs::Duderos
