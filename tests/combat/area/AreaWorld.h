#pragma once

// A headless field of creatures and the damage side over it, bound from the gameplay manifest: the
// contexts a hit reads, the attack helper, the four area filters in their bound order, the dealer and
// the damage systems. Its random source answers one fixed number, so no hit is critical unless a
// test says so.
//
// The field is wired once in the area tests' fixture library; this header names only what tests
// reach, so a test includes the field and the parts it checks.

#include "combat/ProjectileTables.h"
#include "combat/keys/Events/IOnDamageListener.h"
#include "combat/keys/Umpire/ETeam.h"
#include "ecs/Attack/AttackFwd.h"
#include "ecs/Combat/CombatFwd.h"
#include "ecs/Combat/EAreaType.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/core/Random.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <vector>

namespace Ecs::Attack {
class AttackCleanupSystem;
}
namespace Ecs::Combat {
class AddLifestealCombatSystem;
class AliveAndNotSomeAreaComponentsFilter;
class AoeDamageDealer;
class AttackHelper;
class BoxAreaDamageFilter;
class CircleAreaDamageFilter;
class ClampAreaPowerCalculator;
class ConeAreaDamageFilter;
class DamageOverTimeSystem;
class ReceiveDamageEventCombatSystem;
class TargetAreaDamageFilter;
} // namespace Ecs::Combat
namespace Platform::Engine {
class EngineTime;
}
namespace Platform::Tween {
class AnimationCurve;
}

namespace AreaTests {

using namespace Ecs::Combat;
using Ecs::Umpire::ETeam;
using Platform::Vector3;

// Always the same number; counts the draws.
class FixedRandom final : public Platform::IRandom {
public:
    float value = 0.5f;
    int draws = 0;
    int Range(int min, int) override;
    float Range(float min, float) override;
    float Value() override;
};

// Records every hit it hears of.
class RecordingListener final : public Events::IOnDamageListener {
public:
    struct Heard {
        CombatEntity* damage;
        GameEntity* creature;
        AttackEntity* attack;
        float position;
    };
    std::vector<Heard> heard;
    void OnDamage(CombatEntity& damage, GameEntity& creature, AttackEntity& attack, float position) override;
};

// One Attack entity as the tests read it.
struct Hit {
    int applicator;
    int target;
    float power;
    float lifesteal;
    friend bool operator==(const Hit&, const Hit&) = default;
};

std::shared_ptr<const Platform::Tween::AnimationCurve> Curve(float atCentre, float atEdge);

using CombatTests::ReadProjectiles;

struct AreaWorld {
    static constexpr int Attacker = 1;

    AreaWorld();
    ~AreaWorld();
    AreaWorld(const AreaWorld&) = delete;
    AreaWorld& operator=(const AreaWorld&) = delete;

private:
    // Declared before the parts below, which refer into it.
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    UmpireContext& umpire;
    AttackContext& attack;
    ItemsContext& items;
    GameContext& game;
    FsmContext& fsm;
    FsmStateContext& states;
    CombatContext& combat;
    FixedRandom& random;
    Platform::Engine::EngineTime& time;

    AttackHelper& attacks;
    AliveAndNotSomeAreaComponentsFilter& components;
    ClampAreaPowerCalculator& power;
    TargetAreaDamageFilter& targetFilter;
    CircleAreaDamageFilter& circleFilter;
    ConeAreaDamageFilter& coneFilter;
    BoxAreaDamageFilter& boxFilter;
    AoeDamageDealer& dealer;
    AddLifestealCombatSystem& lifesteal;
    ReceiveDamageEventCombatSystem& receive;
    DamageOverTimeSystem& overTime;
    Ecs::Attack::AttackCleanupSystem& attackCleanup;
    std::vector<CombatEntity*> destroyed;
    std::vector<AttackEntity*> hitsBuffer;

    // A damageable creature of the team at the position.
    GameEntity& Creature(int id, Vector3 position, ETeam team = ETeam::Mutants);

    // The attacker's body, with its weapon reach.
    GameEntity& Owner(Vector3 position, float damageRange = 2.0f);

    // A damage entity of the area at the position, facing +z, of power 10 on a curve of 1 at the
    // centre and 0 at the edge.
    CombatEntity& Damage(EAreaType area, Vector3 position = {}, Vector3 normal = {0, 0, 1}, float powerAmount = 10);
    CombatEntity& Circle(Vector3 centre, float radius);
    CombatEntity& Cone(Vector3 apex, Vector3 normal, float angle, float radius);
    CombatEntity& Box(Vector3 origin, Vector3 normal, float width, float length);
    CombatEntity& TargetHit(int target, Vector3 position);
    // As the pipeline makes them: a one-off hit, or a damage over time.
    CombatEntity& OneOff(CombatEntity& damage);
    CombatEntity& OverTime(CombatEntity& damage, float duration, float period);

    UmpireEntity& Sheet(int id, float lifestealShare);

    // The live Attack entities, in creation order.
    std::vector<Hit> Hits();
    std::vector<int> Targets();

    // The frame's clean-up: the chain's consumed hits and the ended damage entities go.
    void Cleanup();

    // One frame of the damage side at the real time given.
    void Frame(double now);
};

} // namespace AreaTests
