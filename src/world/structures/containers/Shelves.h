#pragma once

// The simple things a player searches or picks up: shelves (crates and racks that show their items
// on posts), single items, corpses and the daily drop; and the Broken bit that follows Broken.

#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/math/Vector3.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/containers/IShelfBehaviour.h"
#include "world/structures/keys/ActionId.h"
#include "world/structures/keys/EPointOfView.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/SignalAnimations.h"
#include "world/structures/signals/SignalReceivers.h"

#include <cstdint>
#include <vector>

namespace Platform {
class IRandom;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ecs::Structures {

// Called by the pick-up actions once the player took what the structure offered.
class IPickUpBehaviour {
public:
    virtual void OnPickUp() = 0;

protected:
    ~IPickUpBehaviour() = default;
};

// Where and how the player reaches a structure, as the scene sets it; shelves and corpses look at
// a point above them by default, the others at none.
struct InteractionPlacement {
    ActionId _actionId;
    float _radius = 0.0f;
    float _actionRadius = 0.0f;
    bool _hasPointOfInterest = true;
    Platform::Vector3 _pointOfInterest{0.0f, 1.0f, 0.0f};
    bool _hasIconPosition = false;
    Platform::Vector3 _iconPosition{0.0f, 1.75f, 0.0f};

    // ActionIconOffset (when an icon position is set, or always), Radius, PointOfInterest through
    // the object's matrix and ActionRadius, each only when set.
    void AddTo(StructureEntity& entity, const Platform::Engine::SceneObject& owner, bool alwaysIcon) const;

    static InteractionPlacement WithoutPointOfInterest() {
        InteractionPlacement placement;
        placement._hasPointOfInterest = false;
        placement._pointOfInterest = {};
        return placement;
    }
};

// The y angle of the object's world rotation, in degrees.
float WorldHeading(const Platform::Engine::SceneObject& object);

// Parents the prop to the holder, stands it at the holder's local point and turns it by a random
// heading in [-180, 180] degrees (none without a source), as a prop put down by hand.
void PlaceProp(Platform::Engine::SceneObject& holder, Platform::Engine::SceneObject& prop,
               const Platform::Vector3& local, Platform::IRandom* random);

struct ShelfPost {
    Platform::Vector3 Position{0.0f, 0.0f, 1.0f};
};

class ShelfBehaviour final : public Platform::Engine::ABehaviour,
                             public IStructureBehaviour,
                             public ISignalReceiver,
                             public IPersistentStructure,
                             public IShelfBehaviour {
public:
    // Props turn by a random heading from the source; without one they stand as placed.
    explicit ShelfBehaviour(Platform::IRandom* random = nullptr) : _random(random) {}

    void Unlink();
    void OnSignal(double value, bool isActive) override;
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Container; }
    void Link(StructureEntity& entity) override;
    void Save(Saves::LocationSave& save) override;
    void Load(const Saves::LocationSave& save) override;
    std::int32_t Size() const override { return static_cast<std::int32_t>(_posts.size()); }
    std::vector<ShelfPostReserved>& Reserved() override { return _reserved; }
    ShelfPostReserved* GetReservedByIndex(std::int32_t index) override;
    void Reserve(std::int32_t index, Platform::Engine::SceneObject& instance) override;

    StructureEntity* Entity() const { return _entity.Get(); }

    std::vector<StructureChildRef> _children;
    InteractionPlacement _placement;
    std::vector<ShelfPost> _posts;
    std::int32_t _shelfSize = 10;
    Platform::Vector3 _position{1.0f, 0.0f, 0.0f};
    float _rotation = 0.0f;
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset;
    EPointOfView _pointOfView = EPointOfView::Any;
    Platform::Engine::Ref<SignalAnimationBehaviour> _animation;
    Radar::RadarIconId _radarIcon;

private:
    Platform::IRandom* _random;
    std::vector<ShelfPostReserved> _reserved;
    Platform::Ecs::EntityRef<StructureEntity> _entity{"ShelfBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// A single object lying about: its own shelf of one post, hidden once its signal is nearly full.
class ItemBehaviour final : public AEcsBehaviour,
                            public IStructureBehaviour,
                            public IPickUpBehaviour,
                            public IPersistentStructure,
                            public IShelfBehaviour,
                            public ISignalReceiver {
public:
    explicit ItemBehaviour(Platform::IRandom* random = nullptr)
        : _placement(InteractionPlacement::WithoutPointOfInterest()), _random(random) {}

    void OnPickUp() override { RefreshActive(); }
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Item; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    void Save(Saves::LocationSave& save) override;
    // A restored item is shown only when its saved operate bits are none or the incident mark alone.
    void Load(const Saves::LocationSave& save) override;
    std::int32_t Size() const override { return 1; }
    std::vector<ShelfPostReserved>& Reserved() override { return _reserved; }
    // The single prop, whichever post is asked for.
    ShelfPostReserved* GetReservedByIndex(std::int32_t index) override;
    void Reserve(std::int32_t index, Platform::Engine::SceneObject& instance) override;
    void OnSignal(double value, bool isActive) override;

    // Shown below the single-precision 0.9 unless Hidden; hidden from there up.
    void RefreshActive();
    void SetActive(bool on);

    std::vector<StructureChildRef> _children;
    InteractionPlacement _placement;
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset;
    EPointOfView _pointOfView = EPointOfView::Any;
    Platform::Vector3 _offset;
    bool _isHideObject = true;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _unusedItem;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _usedItem;
    Radar::RadarIconId _radarIcon;
    Platform::Engine::Ref<SignalAnimationBehaviour> _animationBehaviour;

protected:
    void Unlink() override;

private:
    Platform::IRandom* _random;
    std::vector<ShelfPostReserved> _reserved;
    Platform::Ecs::EntityRef<StructureEntity> _entity{"ItemBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

class CorpseBehaviour final : public Platform::Engine::ABehaviour,
                              public IStructureBehaviour,
                              public IPersistentStructure {
public:
    enum class ECorpseType : std::int32_t {
        None = 0,
        Player = 1,
        Enemy = 2,
    };

    CorpseBehaviour() { _placement._iconPosition = {0.0f, 1.0f, 0.0f}; }

    void Unlink();
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    // The player's body is a corpse, an enemy's a container; without a type it is a mere trigger.
    EStructureType Structure() const override;
    void Link(StructureEntity& entity) override;
    void Save(Saves::LocationSave& save) override;
    void Load(const Saves::LocationSave& save) override;

    std::vector<StructureChildRef> _children;
    InteractionPlacement _placement;
    ECorpseType _type = ECorpseType::Enemy;

private:
    Platform::Ecs::EntityRef<StructureEntity> _entity{"CorpseBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// Hands out the daily reward: shown while the reward waits, shrunk away while its clock runs.
class DailyDropBehaviour final : public AEcsBehaviour, public IStructureBehaviour, public ISignalReceiver {
public:
    static constexpr float RefreshDuration = 0.5f;

    // Without the tweening library the model is scaled at once.
    explicit DailyDropBehaviour(Platform::Tween::TweenManager* tweens = nullptr)
        : _placement(InteractionPlacement::WithoutPointOfInterest()), _tweens(tweens) {}

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::DailyDrop; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    void OnSignal(double, bool) override {}
    void Refresh(bool isShow);
    bool IsShown() const { return _show; }

    std::vector<StructureChildRef> _children;
    InteractionPlacement _placement;
    Platform::Vector3 _position{1.0f, 0.0f, 0.0f};
    float _rotation = 0.0f;
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset;
    EPointOfView _pointOfView = EPointOfView::Any;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _model;
    Radar::RadarIconId _radarIcon;

protected:
    void Unlink() override;

private:
    Platform::Tween::TweenManager* _tweens;
    Platform::Ecs::EntityRef<StructureEntity> _entity{"DailyDropBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    bool _show = false;
};

// The Broken bit is on while the structure is unbuilt or broken.
class BrokenSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit BrokenSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override { return entity->isEnabled(); }
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Structures
