#pragma once

// The figures shown on the character creation screen and the platform they stand on, which a
// finger turns and which swings back to rest after a pause.

#include "creatures/views/skins/SkinData.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"
#include "ui/playercreation/PlayerCreationWidgets.h"

#include <vector>

namespace Ecs::Games::Behaviours {
class PlayerBehaviour;
}
namespace Platform::Engine {
class ITime;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::PlayerCreation {

class RotatePlatformBehaviour;

// Index picks the figure shown in place; the others wait far out of sight. A Boolean of true is
// taken back at once.
class CharacterPreviewBehaviour final : public AOwnElementBehaviour,
                                        public Ecs::Duderos::IOnBooleanChangedListener,
                                        public Ecs::Duderos::IOnIndexChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Slider; }
    // The platform is built beside the preview, under the same parent.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;

    // Scene assets set these.
    void SetRotate(RotatePlatformBehaviour& rotate);
    void AddCharacter(Ecs::Games::Behaviours::PlayerBehaviour& character);
    void Space(const Platform::Vector3& space) { _space = space; }

    Ecs::Games::Behaviours::PlayerBehaviour* CurrentCharacter() const { return _currentCharacter.Get(); }

    // Nothing here reads it.
    Storekeeper::Clothes::SkinData Data;

private:
    Platform::Vector3 _space{100000.0f, 100000.0f, 0.0f};
    Platform::Engine::Ref<RotatePlatformBehaviour> Rotate;
    Platform::Engine::Ref<Ecs::Games::Behaviours::PlayerBehaviour> _currentCharacter;
    std::vector<Platform::Engine::Ref<Ecs::Games::Behaviours::PlayerBehaviour>> _characters;
    bool _toldNoCharacters = false;
};

// What RotatePlatformBehaviour uses; each lives for the whole run.
struct RotatePlatformBehaviourNeeds {
    Platform::Tween::TweenManager& _tweens;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    const Platform::Engine::ITime& _time;
};

// Float turns the platform about its own up axis; Boolean says a finger is down. With the reset on,
// the platform swings back to rest once no input has come for a while and the finger is up.
class RotatePlatformBehaviour final : public AOwnElementBehaviour,
                                      public Ecs::Duderos::IOnFloatChangedListener,
                                      public Ecs::Duderos::IOnBooleanChangedListener,
                                      private Platform::Di::Keeps<RotatePlatformBehaviourNeeds> {
public:
    using Keeps::Keeps;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Slider; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    // The routine that returns the platform to its rest rotation.
    Platform::Tasks::Task<> WaitForReset();

    // Scene assets set these.
    void SetPlatform(Platform::Engine::SceneObject& platform) { _platform = platform.GetRef(); }
    void Tuning(float sensitivity, float duration, bool resetRotation, float pause);

    bool IsWaiting() const { return _wait; }

protected:
    void OnDestroy() override;

private:
    void StopTween();

    Platform::Engine::Ref<Platform::Engine::SceneObject> _platform;
    float _sensitivity = 1.0f;
    float _duration = 0.5f;
    bool _resetRotation = false;
    float _pause = 0.5f;
    bool _wait = false;
    float _lastTime = 0.0f;
    bool _isDragging = false;
    Platform::Tween::TweenHandle _tween;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ui::PlayerCreation
