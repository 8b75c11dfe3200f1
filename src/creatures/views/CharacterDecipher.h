#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <string>

namespace Behaviours {
class IInput;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Behaviours {

// A keyboard tester of a model's animator: each of Q, W, E, A, S and D pressed in a frame fires the
// trigger named for it. At activation the weapon parameters read as none, and the idle trigger is
// reset a second of game time later.
class CharacterDecipher final : public Platform::Engine::ABehaviour {
public:
    CharacterDecipher(const IInput& input, Platform::Tasks::MainThreadScheduler& scheduler,
                      Platform::Engine::Ref<Platform::Anim::Animator> animator)
        : _input(input), _scheduler(scheduler), _animator(std::move(animator)) {}
    ~CharacterDecipher() override { _lifetime.Cancel(); }

    // One frame's keys, in the order Q, W, E, A, S, D.
    void Update();

    std::string _q;
    std::string _w;
    std::string _e;
    std::string _a;
    std::string _s;
    std::string _d;

protected:
    void OnEnable() override;
    void OnDestroy() override { _lifetime.Cancel(); }

private:
    Platform::Tasks::Task<> ResetIdleLater();
    Platform::Tasks::Task<> RunFrames();

    const IInput& _input;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::Engine::Ref<Platform::Anim::Animator> _animator;
    Platform::Tasks::CancellationSource _lifetime;
    Platform::Tasks::Task<> _idle;
    Platform::Tasks::Task<> _frames;
};

} // namespace Behaviours
