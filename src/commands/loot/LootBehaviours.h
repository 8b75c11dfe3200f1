#pragma once

// The loot pile's scene side: the structure behaviour a pile's template carries, and the animator
// that flings the pile from the body to its spot, once a frame, and hands its visual back to the
// pool when the pile is taken.

#include "ecs/Structure/StructureFwd.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tween/AnimationCurve.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/keys/EPointOfView.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <cstdint>

namespace Ecs::Loot {

class LootAnimatorBehaviour;

// A loot pile: a persistent structure of kind Loot with the pile's action and a one-cell container,
// whose additional behaviours are the animators on its object. Its save is its structure record
// only: the loot save keeps the stack and lays the pile down again, so nothing is loaded into it.
class LootBehaviour final : public Structures::StructureBehaviour, public Structures::IPickUpBehaviour {
public:
    LootBehaviour() : StructureBehaviour(Structures::EStructureType::Loot, {}, true) {}

    void Link(StructureEntity& entity) override;
    using StructureBehaviour::Link;
    // A pile comes back from the loot records, new; an old record under its name is not its own.
    void Load(const ::Saves::LocationSave&) override {}
    // Every animator of the pile hands back the visual it still holds.
    void OnPickUp() override;
    void SetActive(bool on) { Owner().SetActive(on); }

    Structures::InteractionPlacement _placement = Structures::InteractionPlacement::WithoutPointOfInterest();
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset{};
    Structures::EPointOfView _pointOfView = Structures::EPointOfView::Any;
    Platform::Vector3 _offset{};
    Radar::RadarIconId _radarIcon;
};

// The flight of a pile: after its delay the visual shows and the pile's own object moves from the
// body to its spot over `_duration` seconds of frame time, then the pile is unlocked. Without a
// frame scheduler (a bare template) the pile lands at once.
class LootAnimatorBehaviour final : public Platform::Engine::ABehaviour {
public:
    LootAnimatorBehaviour() = default;
    LootAnimatorBehaviour(Platform::Tasks::MainThreadScheduler& scheduler, const Platform::Engine::ITime& time)
        : _scheduler(&scheduler), _time(&time) {}
    ~LootAnimatorBehaviour() override {
        _lifetime.Cancel();
        Hold(nullptr);
    }

    // Lists itself among the structure's additional behaviours (the list is replaced so that its
    // listeners hear of it). The structure is held only while the pile flies, and let go the moment
    // it is destroyed: its context may go before the flight's next frame (the game quits mid-flight).
    void Link(StructureEntity& entity);
    void SetVisual(Platform::Engine::SceneObject& visual) { _visual = visual.GetRef(); }
    Platform::Engine::SceneObject* Visual() const { return _visual.Get(); }

    // Hides the visual and starts the flight from initial to target after delay seconds.
    void OnSpawn(StructureEntity& structure, float delay, const Platform::Vector3& initial,
                 const Platform::Vector3& target);
    // Asks the pool to take back the visual still held, if any.
    void Return(StructureEntity& structure);
    // One pose of the flight at progress p (0 at the body, 1 at the spot).
    void ProcessAnimation(float progress, const Platform::Vector3& initial, const Platform::Vector3& target);

    // The last request, for whoever watches the pile land.
    float Delay() const { return _delay; }
    const Platform::Vector3& From() const { return _from; }
    const Platform::Vector3& To() const { return _to; }

    // Up and back down: the pile lands at the body's height unless its curve says otherwise.
    Platform::Tween::AnimationCurve _curveY = ArcCurve();
    Platform::Tween::AnimationCurve _curveXZ = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Platform::Tween::AnimationCurve _curveScale = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 0.3f, 1.0f);
    float _height = 1.25f;
    float _duration = 1.0f;

protected:
    void OnDestroy() override {
        _lifetime.Cancel();
        Hold(nullptr);
    }

private:
    static Platform::Tween::AnimationCurve ArcCurve();
    Platform::Tasks::Task<> Fly(std::uint32_t flight, float delay, Platform::Vector3 initial, Platform::Vector3 target);
    void Land(StructureEntity& structure);
    // Holds the flying pile (null: none), following its destruction while held.
    void Hold(StructureEntity* structure);

    Platform::Tasks::MainThreadScheduler* _scheduler = nullptr;
    const Platform::Engine::ITime* _time = nullptr;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _visual;
    Platform::Ecs::EntityRef<StructureEntity> _structure{"LootAnimatorBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    std::uint64_t _destroyToken = 0;
    Platform::Tasks::CancellationSource _lifetime;
    std::uint32_t _flight = 0; // a new spawn ends the flight before it
    float _delay = 0.0f;
    Platform::Vector3 _from{};
    Platform::Vector3 _to{};
};

} // namespace Ecs::Loot
