#pragma once

// A headless field of creatures and the damage side over it: the contexts a hit reads, the attack
// helper, the four area filters in their bound order, the dealer and the damage systems. Its random
// source answers one fixed number, so no hit is critical unless a test says so.

#include "combat/area/AoeDamageDealer.h"
#include "combat/area/AreaDamageFilters.h"
#include "combat/area/AreaFilters.h"
#include "combat/area/DamageSystems.h"
#include "combat/attack/AttackHelper.h"
#include "combat/keys/Events/IOnDamageListener.h"
#include "ecs/Attack/AttackCleanupSystem.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Attack/AttackMatcher.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/CombatMatcher.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/AnimationCurve.h"

#include <memory>
#include <vector>

namespace AreaTests {

using namespace Ecs::Combat;
using Ecs::Umpire::ETeam;
using Platform::Vector3;

// Always the same number; counts the draws.
class FixedRandom final : public Platform::IRandom {
public:
    float value = 0.5f;
    int draws = 0;
    int Range(int min, int) override { return min; }
    float Range(float min, float) override { return min; }
    float Value() override {
        ++draws;
        return value;
    }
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
    void OnDamage(CombatEntity& damage, GameEntity& creature, AttackEntity& attack, float position) override {
        heard.push_back({&damage, &creature, &attack, position});
    }
};

// One Attack entity as the tests read it.
struct Hit {
    int applicator;
    int target;
    float power;
    float lifesteal;
    friend bool operator==(const Hit&, const Hit&) = default;
};

inline std::shared_ptr<const Platform::Tween::AnimationCurve> Curve(float atCentre, float atEdge) {
    return std::make_shared<const Platform::Tween::AnimationCurve>(
        Platform::Tween::AnimationCurve::Linear(0, atCentre, 1, atEdge));
}

struct AreaWorld {
    static constexpr int Attacker = 1;

    AreaWorld() {
        umpire.InitializeEntityIndices();
        attack.InitializeEntityIndices();
        items.InitializeEntityIndices();
        game.InitializeEntityIndices();
        fsm.InitializeEntityIndices();
        states.InitializeEntityIndices();
        combat.InitializeEntityIndices();
    }

    UmpireContext umpire;
    AttackContext attack;
    ItemsContext items;
    GameContext game;
    FsmContext fsm;
    FsmStateContext states;
    CombatContext combat;
    FixedRandom random;
    Platform::Engine::EngineTime time;

    AttackHelper attacks{umpire, attack, items, game, fsm, states, random};
    AliveAndNotSomeAreaComponentsFilter components;
    ClampAreaPowerCalculator power;
    TargetAreaDamageFilter targetFilter{game};
    CircleAreaDamageFilter circleFilter{game, components, power};
    ConeAreaDamageFilter coneFilter{circleFilter};
    BoxAreaDamageFilter boxFilter{game, components, power};
    AoeDamageDealer dealer{{&targetFilter, &coneFilter, &circleFilter, &boxFilter}, attacks};
    AddLifestealCombatSystem lifesteal{combat, umpire};
    ReceiveDamageEventCombatSystem receive{combat, dealer};
    DamageOverTimeSystem overTime{combat, dealer, time};
    Ecs::Attack::AttackCleanupSystem attackCleanup{attack};
    std::vector<CombatEntity*> destroyed;
    std::vector<AttackEntity*> hitsBuffer;

    // A damageable creature of the team at the position.
    GameEntity& Creature(int id, Vector3 position, ETeam team = ETeam::Mutants) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddPosition(position);
        entity.AddTeam(team);
        entity.isDamageable(true);
        return entity;
    }

    // The attacker's body, with its weapon reach.
    GameEntity& Owner(Vector3 position, float damageRange = 2.0f) {
        GameEntity& owner = Creature(Attacker, position, ETeam::Player);
        owner.AddWeaponParameters(damageRange, damageRange, 1.0f, 1.0f);
        return owner;
    }

    // A damage entity of the area at the position, facing +z, of power 10 on a curve of 1 at the
    // centre and 0 at the edge.
    CombatEntity& Damage(EAreaType area, Vector3 position = {}, Vector3 normal = {0, 0, 1}, float powerAmount = 10) {
        CombatEntity& damage = *combat.CreateEntity();
        damage.AddOwner(InstanceId(Attacker));
        damage.AddPosition(position);
        damage.AddNormal(normal);
        damage.AddCurve(Curve(1, 0));
        damage.AddPower(powerAmount);
        damage.AddArea(area);
        return damage;
    }
    CombatEntity& Circle(Vector3 centre, float radius) {
        CombatEntity& damage = Damage(EAreaType::Circle, centre);
        damage.AddRadius(radius);
        return damage;
    }
    CombatEntity& Cone(Vector3 apex, Vector3 normal, float angle, float radius) {
        CombatEntity& damage = Damage(EAreaType::Cone, apex, normal);
        damage.AddCone(angle);
        damage.AddRadius(radius);
        return damage;
    }
    CombatEntity& Box(Vector3 origin, Vector3 normal, float width, float length) {
        CombatEntity& damage = Damage(EAreaType::Box, origin, normal);
        damage.AddBox(width, length);
        return damage;
    }
    CombatEntity& TargetHit(int target, Vector3 position) {
        CombatEntity& damage = Damage(EAreaType::Target, position);
        damage.ReplaceCurve(Curve(1, 1));
        damage.AddTarget(InstanceId(target));
        return damage;
    }
    // As the pipeline makes them: a one-off hit, or a damage over time.
    CombatEntity& OneOff(CombatEntity& damage) {
        damage.AddEffectType(ECombatEffectType::Damage);
        return damage;
    }
    CombatEntity& OverTime(CombatEntity& damage, float duration, float period) {
        damage.AddDamageOverTime(duration, period);
        damage.AddEffectType(ECombatEffectType::DamageOverTime);
        return damage;
    }

    UmpireEntity& Sheet(int id, float lifestealShare) {
        UmpireEntity& entity = *umpire.CreateEntity();
        entity.AddId(InstanceId(id));
        auto sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->Lifesteal = lifestealShare;
        entity.AddCharacter(sheet);
        return entity;
    }

    // The live Attack entities, in creation order.
    std::vector<Hit> Hits() {
        std::vector<Hit> hits;
        for (AttackEntity* entity : attack.GetEntities()) {
            if (entity->isDestroyed()) continue;
            hits.push_back({static_cast<int>(entity->applicator().Id), static_cast<int>(entity->target().Id),
                            entity->power().Amount, entity->lifesteal().Amount});
        }
        return hits;
    }
    std::vector<int> Targets() {
        std::vector<int> targets;
        for (const Hit& hit : Hits()) targets.push_back(hit.target);
        return targets;
    }

    // The frame's clean-up: the chain's consumed hits and the ended damage entities go.
    void Cleanup() {
        attack.GetGroup(AttackMatcher::Target()).GetEntities(hitsBuffer);
        for (AttackEntity* entity : hitsBuffer) entity->isDestroyed(true);
        attackCleanup.Cleanup();
        combat.GetGroup(CombatMatcher::Destroyed()).GetEntities(destroyed);
        for (CombatEntity* entity : destroyed) entity->Destroy();
    }

    // One frame of the damage side at the real time given.
    void Frame(double now) {
        time.SetRealtimeSinceStartup(now);
        lifesteal.Execute();
        receive.Execute();
        overTime.Execute();
    }
};

} // namespace AreaTests
