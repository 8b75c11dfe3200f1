#pragma once

// The base and the navigation graphs: the delayed graph update, the navigation cut of the piece
// being placed, and door leaves that creatures push open and that fall shut again.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/math/Vector3.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "world/building/keys/BuildingReferences.h"
#include "world/building/views/BuildingPrefabBehaviour.h"

#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Platform::Nav {
class ActiveNavigation;
}

namespace Ecs::Building {

// A door template's leaf: the behaviour's own object is the hinge, the leaf turns within the limits.
class DoorColliderBehaviour final : public AEcsBuildingBehaviour {
public:
    static constexpr float Radius = 0.5f;

    float _minimum = -90.0f;
    float _maximum = 90.0f;
    TransformRef _door;

    float Minimum() const { return _minimum; }
    float Maximum() const { return _maximum; }
    Platform::Engine::SceneObject* Transform() const { return _door.Get(); }

    // The piece gets its door collider and a closed leaf.
    void Build(BuildingEntity& entity) override;
};

struct PushDoorAwaySystemNeeds {
    BuildingContext& _building;
    GameContext& _game;
    Platform::Engine::ITime& _time;
};

// Creatures that push others swing door leaves out of their way.
class PushDoorAwaySystem final : public ::Ecs::AExecuteSystem, private Platform::Di::Keeps<PushDoorAwaySystemNeeds> {
public:
    static constexpr float ReboundForce = 0.075f;
    static constexpr float CreatureRadius = 0.35f;
    static constexpr float HingeRadius = 0.36f;
    static constexpr float HingePush = 0.0875f;
    static constexpr float FarthestSquared = 2.0f;
    static constexpr float NearestSquared = 0.01f;
    static constexpr int MaxSteps = 7;

    explicit PushDoorAwaySystem(const PushDoorAwaySystemNeeds& needs);

    void Execute() override;

    // One push of a door by the first creature whose sphere the leaf crosses; false when none did.
    bool Push(BuildingEntity& door, float now);

    // Whether the segment from a to b has a point on the sphere's surface.
    static bool SegmentCrossesSphere(const Platform::Vector3& a, const Platform::Vector3& b,
                                     const Platform::Vector3& centre, float radius);
    // Degrees wrapped into (-180, 180].
    static float WrapAngle(float degrees);

private:
    Platform::Ecs::Group<BuildingEntity>& _doors;
    Platform::Ecs::Group<GameEntity>& _pushers;
    std::vector<BuildingEntity*> _doorList;
    std::vector<GameEntity*> _creatures;
    std::vector<GameEntity*> _candidates;
};

struct AnimateDoorSystemNeeds {
    BuildingContext& _building;
    Platform::Engine::ITime& _time;
};

// A pushed leaf stays open for half a second, then swings shut over the next half.
class AnimateDoorSystem final : public ::Ecs::AExecuteSystem, private Platform::Di::Keeps<AnimateDoorSystemNeeds> {
public:
    static constexpr float HoldSeconds = 0.5f;
    static constexpr float SmallestAngle = 1.0f;

    explicit AnimateDoorSystem(const AnimateDoorSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<BuildingEntity>& _pushed;
    std::vector<BuildingEntity*> _buffer;
};

struct DelayedUpdateNavmeshSystemNeeds {
    BuildingContext& _building;
    Platform::Engine::ITime& _time;
    Platform::Nav::ActiveNavigation& _navigation;
};

// A piece marked for a graph update has the graphs updated in its bounds once its delay is over.
class DelayedUpdateNavmeshSystem final : public ::Ecs::AExecuteSystem,
                                         private Platform::Di::Keeps<DelayedUpdateNavmeshSystemNeeds> {
public:
    explicit DelayedUpdateNavmeshSystem(const DelayedUpdateNavmeshSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<BuildingEntity>& _marked;
    std::vector<BuildingEntity*> _buffer;
};

struct SwitchActiveBuildingNavmeshCutSystemNeeds {
    BuildingContext& _building;
};

// The piece under the cursor carves no graph while it is being placed or moved.
class SwitchActiveBuildingNavmeshCutSystem final
    : public ::Ecs::AReactiveSystem<BuildingEntity>,
      private Platform::Di::Keeps<SwitchActiveBuildingNavmeshCutSystemNeeds> {
public:
    explicit SwitchActiveBuildingNavmeshCutSystem(const SwitchActiveBuildingNavmeshCutSystemNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

// Bound where a base or raid is loaded; the graphs need nothing more then.
class UpdateNavmeshAfterLoadBuildingsLoadedListener final : public ::Ui::IOnLocationLoadedListener {
public:
    using Injection = Platform::Di::Interfaces<::Ui::IOnLocationLoadedListener>;
    void OnLocationLoaded() override {}
};

} // namespace Ecs::Building
