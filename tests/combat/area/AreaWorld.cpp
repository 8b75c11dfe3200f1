// The damage side's field, wired once for every area test.

#include "AreaWorld.h"

#include "character/Character.h"
#include "combat/GizmosSettings.h"
#include "combat/area/AoeDamageDealer.h"
#include "combat/area/AreaDamageFilters.h"
#include "combat/area/AreaFilters.h"
#include "combat/area/DamageSystems.h"
#include "combat/attack/AttackHelper.h"
#include "ecs/Attack/AttackCleanupSystem.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Attack/AttackMatcher.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/CombatMatcher.h"
#include "ecs/Contexts.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "platform/tween/AnimationCurve.h"
#include "support/scene/ManifestScene.h"

namespace AreaTests {

// Both Range overloads return their lower bound and leave draws alone; Value is the call that
// counts.
int FixedRandom::Range(int min, int) { return min; }
float FixedRandom::Range(float min, float) { return min; }
float FixedRandom::Value() {
    ++draws;
    return value;
}

// Keeps the addresses of the entities, not copies. A test must look through them before Cleanup
// takes the entities away; afterwards the number of entries and the positions can still be read.
void RecordingListener::OnDamage(CombatEntity& damage, GameEntity& creature, AttackEntity& attack, float position) {
    heard.push_back({&damage, &creature, &attack, position});
}

std::shared_ptr<const Platform::Tween::AnimationCurve> Curve(float atCentre, float atEdge) {
    return std::make_shared<const Platform::Tween::AnimationCurve>(
        Platform::Tween::AnimationCurve::Linear(0, atCentre, 1, atEdge));
}

namespace {

// The area's rows of the gameplay scene, with the attack helper they deal through and the attack
// clean-up, in its binding order: the four filters reach the dealer in their bound order.
// The area's debug drawing, bound with them, draws nowhere.
struct Drawing {
    Ecs::Combat::GizmosSettings settings;
    Platform::Engine::HeadlessDebugDraw draw;
    Platform::Engine::CosmeticRandom random;
};

// The sources come by reference, so the caller must keep them alive as long as the returned scene.
// Rows and provided objects have to be in place before Build, which comes last.
Support::Scene::ManifestScene DamageScene(Platform::IRandom& random, Platform::Engine::ITime& time, Drawing& drawing) {
    Support::Scene::ManifestScene scene({"combat/area"});
    scene.AddRow("AttackHelper").AddRow("AttackCleanupSystem");
    scene.Provide<Platform::IRandom>(random).Provide<Platform::Engine::ITime>(time);
    scene.Provide<Ecs::Combat::IGizmosSettings>(drawing.settings).Provide<Platform::Engine::IDebugDraw>(drawing.draw);
    scene.Provide<Platform::Engine::CosmeticRandom>(drawing.random).Build();
    return scene;
}

} // namespace

// Member order matters: random, time and drawing are constructed before scene, whose initialiser
// passes them on, and contexts refers into the finished scene. Destruction runs the other way, so
// the scene goes while its sources still exist.
struct AreaWorld::Impl {
    FixedRandom random;
    Platform::Engine::EngineTime time;
    Drawing drawing;
    Support::Scene::ManifestScene scene = DamageScene(random, time, drawing);
    ::Contexts& contexts = scene.Contexts();
};

AreaWorld::AreaWorld()
    : _impl(std::make_unique<Impl>()), umpire(_impl->contexts.umpire()), attack(_impl->contexts.attack()),
      items(_impl->contexts.items()), game(_impl->contexts.game()), fsm(_impl->contexts.fsm()),
      states(_impl->contexts.fsmState()), combat(_impl->contexts.combat()), random(_impl->random), time(_impl->time),
      attacks(_impl->scene.Get<AttackHelper>()), components(_impl->scene.Get<AliveAndNotSomeAreaComponentsFilter>()),
      power(_impl->scene.Get<ClampAreaPowerCalculator>()), targetFilter(_impl->scene.Get<TargetAreaDamageFilter>()),
      circleFilter(_impl->scene.Get<CircleAreaDamageFilter>()), coneFilter(_impl->scene.Get<ConeAreaDamageFilter>()),
      boxFilter(_impl->scene.Get<BoxAreaDamageFilter>()), dealer(_impl->scene.Get<AoeDamageDealer>()),
      lifesteal(_impl->scene.Get<AddLifestealCombatSystem>()),
      receive(_impl->scene.Get<ReceiveDamageEventCombatSystem>()), overTime(_impl->scene.Get<DamageOverTimeSystem>()),
      attackCleanup(_impl->scene.Get<Ecs::Attack::AttackCleanupSystem>()) {}

// Defaulted here and not in the header, because unique_ptr needs the complete Impl to delete it.
AreaWorld::~AreaWorld() = default;

GameEntity& AreaWorld::Creature(int id, Vector3 position, ETeam team) {
    GameEntity& entity = *game.CreateEntity();
    entity.AddId(InstanceId(id));
    entity.AddPosition(position);
    entity.AddTeam(team);
    entity.isDamageable(true);
    return entity;
}

// The body gets the same id that Damage writes as the owner, so both name one attacker. Call it
// once per test, as a second call would make another entity with that id.
GameEntity& AreaWorld::Owner(Vector3 position, float damageRange) {
    GameEntity& owner = Creature(Attacker, position, ETeam::Player);
    owner.AddWeaponParameters(damageRange, damageRange, 1.0f, 1.0f);
    return owner;
}

// The common base of the shapes: it sets no size and no effect type. A shape helper adds the size,
// then OneOff or OverTime adds the type, as in OneOff(Circle(centre, 5)).
CombatEntity& AreaWorld::Damage(EAreaType area, Vector3 position, Vector3 normal, float powerAmount) {
    CombatEntity& damage = *combat.CreateEntity();
    damage.AddOwner(InstanceId(Attacker));
    damage.AddPosition(position);
    damage.AddNormal(normal);
    damage.AddCurve(Curve(1, 0));
    damage.AddPower(powerAmount);
    damage.AddArea(area);
    return damage;
}

CombatEntity& AreaWorld::Circle(Vector3 centre, float radius) {
    CombatEntity& damage = Damage(EAreaType::Circle, centre);
    damage.AddRadius(radius);
    return damage;
}

CombatEntity& AreaWorld::Cone(Vector3 apex, Vector3 normal, float angle, float radius) {
    CombatEntity& damage = Damage(EAreaType::Cone, apex, normal);
    damage.AddCone(angle);
    damage.AddRadius(radius);
    return damage;
}

CombatEntity& AreaWorld::Box(Vector3 origin, Vector3 normal, float width, float length) {
    CombatEntity& damage = Damage(EAreaType::Box, origin, normal);
    damage.AddBox(width, length);
    return damage;
}

CombatEntity& AreaWorld::TargetHit(int target, Vector3 position) {
    CombatEntity& damage = Damage(EAreaType::Target, position);
    // Damage has already added the falling curve, so this replaces it. The flat one keeps the full
    // share at any distance.
    damage.ReplaceCurve(Curve(1, 1));
    damage.AddTarget(InstanceId(target));
    return damage;
}

CombatEntity& AreaWorld::OneOff(CombatEntity& damage) {
    damage.AddEffectType(ECombatEffectType::Damage);
    return damage;
}

// Sets neither timestamp nor index: the duration is counted from the first frame that handles the
// entity, not from this call.
CombatEntity& AreaWorld::OverTime(CombatEntity& damage, float duration, float period) {
    damage.AddDamageOverTime(duration, period);
    damage.AddEffectType(ECombatEffectType::DamageOverTime);
    return damage;
}

UmpireEntity& AreaWorld::Sheet(int id, float lifestealShare) {
    UmpireEntity& entity = *umpire.CreateEntity();
    entity.AddId(InstanceId(id));
    auto sheet = std::make_shared<Ecs::Umpire::Character>();
    sheet->Lifesteal = lifestealShare;
    entity.AddCharacter(sheet);
    return entity;
}

// Returns copies of the numbers, so the result stays readable after Cleanup. Each live entity must
// carry all four components, as none is checked before it is read.
std::vector<Hit> AreaWorld::Hits() {
    std::vector<Hit> hits;
    for (AttackEntity* entity : attack.GetEntities()) {
        if (entity->isDestroyed()) continue;
        hits.push_back({static_cast<int>(entity->applicator().Id), static_cast<int>(entity->target().Id),
                        entity->power().Amount, entity->lifesteal().Amount});
    }
    return hits;
}

std::vector<int> AreaWorld::Targets() {
    std::vector<int> targets;
    for (const Hit& hit : Hits()) targets.push_back(hit.target);
    return targets;
}

void AreaWorld::Cleanup() {
    // The group is copied into a buffer before the marking starts, so changing flags cannot
    // disturb the loop. The buffer is a member, so its storage can be reused from frame to frame.
    attack.GetGroup(AttackMatcher::Target()).GetEntities(hitsBuffer);
    for (AttackEntity* entity : hitsBuffer) entity->isDestroyed(true);
    _impl->scene.Cleanup();
    combat.GetGroup(CombatMatcher::Destroyed()).GetEntities(destroyed);
    // The pointers left in destroyed, and a test's own references to these entities, are dead from
    // here on; read isDestroyed before calling Cleanup.
    for (CombatEntity* entity : destroyed) entity->Destroy();
}

// The time is absolute, not a step, and is set first so that the systems execute against the new
// clock. No clean-up follows: Hits can be read now, but without a Cleanup the next frame's hits
// add to these.
void AreaWorld::Frame(double now) {
    time.SetRealtimeSinceStartup(now);
    _impl->scene.Execute();
}

} // namespace AreaTests
