/*
 * Implements the tree tasks and conditions with which a creature fights: they issue attack
 * commands, put projectiles, countdown zones and noise into the world, drive animation and test
 * values. A task takes its entities and numbers from the blackboard by key, its contexts from the
 * scene, and shared settings from _values. The spawning tasks check what they need before creating
 * an entity, so a failed run leaves nothing half built. Results pass between tasks over the
 * blackboard, as with the velocity and point that PrecalculateProjectileMovementTask writes.
 * AttackTask, PlayAnimationTask and WaitFramesTask keep their progress in fields between runs.
 */
#include "ai/npc/trees/CombatTasks.h"

#include "ai/npc/perception/WarinessExtensions.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/projectiles/ProjectileHelper.h"
#include "commands/CommandContextExtensions.h"
#include "commands/listeners/CommandListeners.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameComponentsLookup.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Application.h"
#include "services/logging/D.h"
#include "services/profiling/Chronometr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Ecs::Npc::Ai::BehaviourTrees {

using Games::GameContextExtensions;
using Platform::Vector3;

namespace {

// Reads one context pointer out of the scene object. TOwner is deduced from the member pointer, so
// the cast goes to the class that declares the field. Without a scene the result is null, and Need
// receives that null together with the names of the task and the context.
template <typename TContext, typename TOwner>
TContext* SceneContext(const SceneNode& scene, TContext* TOwner::*member, const BehaviourNode& node,
                       std::string_view kind, std::string_view what) {
    TContext* context = scene.Scene() != nullptr ? static_cast<TOwner&>(*scene.Scene()).*member : nullptr;
    return Need(context, node, kind, what);
}

const char* ConditionText(Fsm::ECondition condition) {
    switch (condition) {
    case Fsm::ECondition::Equal:
        return "Equal";
    case Fsm::ECondition::NotEqual:
        return "NotEqual";
    case Fsm::ECondition::Greater:
        return "Greater";
    case Fsm::ECondition::Less:
        return "Less";
    case Fsm::ECondition::GreaterOrEqual:
        return "GreaterOrEqual";
    case Fsm::ECondition::LessOrEqual:
        return "LessOrEqual";
    }
    // Reached only by a value outside the enumeration, for instance one cast from a number.
    return "";
}

// An agent without a rotation counts as facing angle 0, so offsets turned by this yaw still work
// for it.
float Yaw(const GameEntity& agent) { return agent.hasRotation() ? agent.rotation().Angle : 0.0f; }

bool Contains(const std::vector<::InstanceId>& list, ::InstanceId id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// v turned by the rotation that looks along direction (its right axis level): a zero or vertical
// direction keeps the level turn of fallbackYaw.
Vector3 LookRotate(const Vector3& direction, const Vector3& v, float fallbackYaw) {
    const Vector3 forward = direction.Normalized();
    // Up x forward gives the level right axis. With forward (1, 0, 0) it is (0, 0, -1), so an
    // offset v of (1, 0, 2) becomes (2, 0, -1): two units ahead and one to the right. For a
    // vertical forward the product vanishes, which the next check catches.
    Vector3 right = Vector3::Cross(Vector3::Up(), forward).Normalized();
    if (forward == Vector3::Zero() || right == Vector3::Zero()) return Rotate(fallbackYaw, v);
    const Vector3 up = Vector3::Cross(forward, right);
    return right * v.x + up * v.y + forward * v.z;
}

// The first grenade or missile effect in list order decides how the projectile flies; other effect
// types are passed over. The result points into the entry's own list, so it must not be kept
// longer than the entry.
const Combat::ProjectileEffectEntry* FindCreateEffect(const Combat::ProjectileEntry& entry) {
    for (const auto& effect : entry.OnCreateEffects)
        if (effect.Type == Combat::EProjectileEffect::Grenade || effect.Type == Combat::EProjectileEffect::Missile)
            return &effect;
    return nullptr;
}

// Numbers in the descriptions take the same text form as blackboard values; a value without a text
// form gives an empty string.
std::string Shortest(float value) {
    return Arbolet::Core::ValueText(Arbolet::Core::BlackboardValue(value)).value_or("");
}

} // namespace

// Attack ---------------------------------------------------------------------------------------------------

bool AttackTask::IsPlayerTargetedInsteadOfPet(const GameEntity& agent, const GameEntity& target) const {
    // First case for turning on the player: the target is one of the player's subordinates, it is
    // not retreating, and this agent is among the player's nearest enemies. All of these must hold
    // together.
    GameContext* game = _scene != nullptr ? _scene->Game : nullptr;
    const GameEntity* player = game != nullptr ? game->playerEntity() : nullptr;
    if (player != nullptr && player->hasSubordinates() && Contains(player->subordinates().List, target.id().Value) &&
        !target.isRetreat() && player->hasNearestEnemies() && Contains(player->nearestEnemies().List, agent.id().Value))
        return true;
    // Second case: the target's umpire entity shows health within NoHealth of zero. A target
    // without such an entity, or without health on it, does not count as spent.
    UmpireContext* umpire = _scene != nullptr ? _scene->Umpire : nullptr;
    const UmpireEntity* sheet = umpire != nullptr ? GetEntityWithId(*umpire, target.id().Value) : nullptr;
    return sheet != nullptr && sheet->hasHealth() && std::abs(sheet->health().Value) < NoHealth;
}

// The first run creates an attack command and remembers its id; later runs only watch that
// command. The agent and target are checked again on every run, so losing either, or the agent's
// death, ends a running attack with Failure.
AttackTask::Status AttackTask::Run() {
    GameEntity* agent = RequireEntity(*this, "AttackTask", Owner);
    GameEntity* target = ReadEntity(*this, Target);
    CommandContext* commands =
        SceneContext(*this, &Ecs::Fsm::FsmDependencies::Command, *this, "AttackTask", "Command context");
    if (agent == nullptr || commands == nullptr || agent->isDead() || target == nullptr) {
        Forget();
        return Status::Failure;
    }
    // The command is looked up by id rather than held by pointer, since its entity may be gone by
    // the next run. Its disappearance is the only sign of completion, so Success says that the
    // command ended, not that the blow landed.
    if (_isRunning) {
        if (GetEntityWithId(*commands, _commandId) != nullptr) return Status::Running;
        Forget();
        return Status::Success;
    }
    auto* listener = _values.Get([](const BehaviourTreeDependencies& values) { return values.AttackWithMagazine; },
                                 NodeName(*this, "AttackTask"), "AttackWithMagazine");
    auto* batches = TryResolve<Handlers::CommandBatchState>(_scene);
    if (listener == nullptr || batches == nullptr) {
        if (batches == nullptr) ReportMissing(*this, "AttackTask", "command batch state");
        return Status::Failure;
    }
    GameContext* game = _scene->Game;
    // The health case above can answer true even with no player in the game, so the player is
    // checked again before taking the target's place.
    if (IsPlayerTargetedInsteadOfPet(*agent, *target) && game != nullptr && game->playerEntity() != nullptr)
        target = game->playerEntity();
    // The command is set up in full within this run: status Idle, a target and a listener. The
    // listener goes in through a shared_ptr that shares no ownership, so releasing the command
    // does not delete it.
    CommandEntity& attack = Handlers::CommandContextExtensions::CreateCommand(
        *commands, *batches, agent->id().Value, Humans::Enums::EHumanState::Attack, false, -1);
    attack.ReplaceStateStatus(Humans::Enums::EStateStatus::Idle);
    attack.AddTarget(target->id().Value);
    // The scene's container owns the listener and outlives the scene's commands.
    attack.AddStateListener(std::shared_ptr<Humans::IStateListener>(std::shared_ptr<void>(), listener));
    // From here on the id and the flag belong together: the flag sends the next run to the lookup,
    // and the id tells it which command to look for.
    _commandId = attack.id().Value;
    _isRunning = true;
    return Status::Running;
}

// Projectiles ------------------------------------------------------------------------------------------------

SpawnProjectileTask::Status SpawnProjectileTask::Run() {
    GameEntity* owner = RequireEntity(*this, "SpawnProjectileTask", OwnerKey);
    CombatContext* combat =
        SceneContext(*this, &Ecs::Fsm::FsmDependencies::Combat, *this, "SpawnProjectileTask", "Combat context");
    if (owner == nullptr || combat == nullptr) return Status::Failure;
    // The target is settled before the shot is created, because a Failure after CreateEntity would
    // leave an unfinished combat entity behind.
    GameEntity* target = nullptr;
    if (HasTarget) {
        target = ReadEntity(*this, Target);
        if (target == nullptr) {
            D::Error("[ShootMissileTask]", "No target found!");
            return Status::Failure;
        }
    }
    CombatEntity& shot = *combat->CreateEntity();
    shot.isPlayerProperty(owner->isPlayer());
    shot.AddOwner(owner->id().Value);
    // The weapon id is recorded only for an owner with an active weapon; a creature without one
    // fires a shot that carries no item id.
    if (owner->hasWeaponActive()) shot.AddItemInstanceId(owner->weaponActive().Id.Id, owner->weaponActive().Id.Target);
    shot.AddPosition(owner->position().Vector + Rotate(Yaw(*owner), Offset));
    shot.AddNormal(GameContextExtensions::GetFrontVector(*owner));
    shot.AddEffectType(Combat::ECombatEffectType::Projectile);
    shot.AddProjectile(Projectile);
    if (HasTarget) shot.AddTarget(target->id().Value);
    // The owner's scene object is the one its view behaviour sits on.
    if (IgnoreSelf && owner->hasBehaviour()) {
        // Having the behaviour component does not promise a live view, so the pointer is checked
        // before its scene object is ignored.
        if (Platform::Engine::ABehaviour* view = owner->behaviour().Component.Get())
            shot.AddIgnoredObject(view->Owner().GetRef());
    }
    if (owner->hasHostileTeams()) shot.AddHostileTeams(owner->hostileTeams().List);
    // Both values must already be on the blackboard. PrecalculateProjectileMovementTask can supply
    // them when its VelocityId and PositionId name the same keys as PrecalculatedVelocity and
    // TargetPosition here, and it has to run first.
    if (IsMovementPrecalculated) {
        shot.isPrecalculatedMovement(true);
        shot.AddVelocity(ReadVector(*this, PrecalculatedVelocity));
        shot.AddDestination(ReadVector(*this, TargetPosition));
    }
    return Status::Success;
}

void SpawnProjectileTask::Description(std::string& builder) const {
    builder += "Создаем проджектайл с ID: '" + Projectile.Value() + "',\n";
    builder += "HasTarget - есть ли цель, Target (айди цели): '" + Target.ToString() + "'\n";
    builder += "Offset - оффсет спавна снаряда\n";
    builder += "IgnoreSelf - чтоб снаряд не сталкивался с его создателем\n";
    builder += "IsMovementPrecalculated - если расчитали траекторию заранее";
}

// Works out a flight ahead of the shot and stores its velocity, end point and duration on the
// blackboard. Nothing is written on a failed run, so values from an earlier success stay there.
PrecalculateProjectileMovementTask::Status PrecalculateProjectileMovementTask::Run() {
    const char* kind = "PrecalculateProjectileMovementTask";
    auto* database = _values.Get([](const BehaviourTreeDependencies& values) { return values.ProjectileDatabase; },
                                 NodeName(*this, kind), "ProjectileDatabase");
    if (database == nullptr) return Status::Failure;
    const Combat::ProjectileEntry* entry = database->Find(Projectile);
    // An entry that is unknown, or has neither a grenade nor a missile effect, has no flight to
    // compute and fails the task.
    const Combat::ProjectileEffectEntry* effect = entry != nullptr ? FindCreateEffect(*entry) : nullptr;
    if (effect == nullptr) return Status::Failure;
    const bool isGrenade = effect->Type == Combat::EProjectileEffect::Grenade;
    GameEntity* owner = RequireEntity(*this, kind, OwnerKey);
    GameEntity* target = RequireEntity(*this, kind, Target);
    if (owner == nullptr || target == nullptr) return Status::Failure;
    Platform::IRandom& random = Tree()->Random();
    const float yaw = Yaw(*owner);
    const Vector3 level{Offset.x, 0.0f, Offset.z};
    // Only the height of Offset is applied at first. A grenade adds the level part now, turned
    // towards the target, so that its arc is computed from the real release point; a missile adds
    // it after its end point is known.
    Vector3 start = owner->position().Vector + Rotate(yaw, Vector3{0.0f, Offset.y, 0.0f});
    if (isGrenade) start = start + LookRotate(target->position().Vector - start, level, yaw);
    const Vector3 velocity =
        Combat::ProjectileHelper::GetProjectileVelocity(*target, start, *effect, isGrenade, random);
    // A grenade aims at the target's position on the ground of its entity, while a missile aims at
    // a point of the upper body, which is picked with the tree's random source.
    const Vector3 aim =
        isGrenade ? target->position().Vector : GameContextExtensions::GetUpperBodyPosition(*target, random);
    // The movement is calculated for a frame rate. With no application, or a target rate of zero
    // or less, FallbackFrameRate stands in.
    auto* application = TryResolve<Platform::Engine::IApplication>(_scene);
    const int frameRate = application != nullptr && application->TargetFrameRate() > 0 ? application->TargetFrameRate()
                                                                                       : FallbackFrameRate;
    const Combat::ProjectileMovement movement = Combat::ProjectileHelper::CalculateProjectileMovementData(
        start, velocity, *target, aim, *effect, isGrenade, frameRate);
    Vector3 stored = velocity;
    // A flight of no time has no speed to spread over the way: it keeps the aimed velocity.
    if (!isGrenade && movement.Duration > 0.0f) {
        // The missile's start moves sideways and forward only here, turned towards the computed
        // end point, so the direction has to be taken anew from the shifted start.
        const Vector3 shifted = start + LookRotate(movement.Point - start, level, yaw);
        const Vector3 way = movement.Point - shifted;
        // Speed is the remaining way over the unchanged duration, so the shifted missile still
        // arrives on time: 10 units left in 2 seconds give 5 units a second.
        stored = way.Normalized() * (way.Magnitude() / movement.Duration);
    }
    Write(*this, VelocityId, stored);
    Write(*this, PositionId, movement.Point);
    Write(*this, DurationId, movement.Duration);
    return Status::Success;
}

void PrecalculateProjectileMovementTask::Description(std::string& builder) const {
    builder += "Рассчитываем и сохраняем данные\nдвижения для проджектайла '" + Projectile.Value() +
               "'\nс учетом предсказания траектории";
}

SpawnCountdownTask::Status SpawnCountdownTask::Run() {
    GameEntity* owner = RequireEntity(*this, "SpawnCountdownTask", OwnerKey);
    CombatContext* combat =
        SceneContext(*this, &Ecs::Fsm::FsmDependencies::Combat, *this, "SpawnCountdownTask", "Combat context");
    auto* effects = _values.Get([](const BehaviourTreeDependencies& values) { return values.VisualEffectsSettings; },
                                NodeName(*this, "SpawnCountdownTask"), "VisualEffectsSettings");
    if (owner == nullptr || combat == nullptr || effects == nullptr) return Status::Failure;
    CombatEntity& zone = *combat->CreateEntity();
    zone.AddOwner(owner->id().Value);
    // A zone at the target position takes the stored point as it is. Offset and the owner's yaw
    // count only for a zone placed by the owner.
    zone.AddPosition(IsInTargetPosition ? ReadVector(*this, TargetPosition)
                                        : owner->position().Vector + Rotate(Yaw(*owner), Offset));
    zone.AddNormal(GameContextExtensions::GetFrontVector(*owner));
    zone.AddPrefab(PrefabName);
    // The start is taken from the real-time clock, so elapsed time has to be measured on that same
    // clock.
    zone.AddTimestamp(Tree()->Time().RealtimeSinceStartup());
    // The blackboard value is added to Duration and does not replace it: 0.5 set here and 2 on the
    // blackboard give 2.5. This lets a zone outlast a precalculated flight by a fixed margin.
    zone.AddDuration(Duration + (UseDurationFromBlackboard ? ReadFloat(*this, DurationId) : 0.0f));
    zone.AddRadius(Radius);
    // Without IsCone the component is left off altogether, so readers must test for it before
    // taking an angle.
    if (IsCone) zone.AddCone(ConeAngle);
    zone.AddEffectSettings(effects);
    return Status::Success;
}

void SpawnCountdownTask::Description(std::string& builder) const {
    builder += "Создаем каунтаун с именем префаба: '" + PrefabName + "',\n";
    builder += "Радиусом: '" + Shortest(Radius) + "', длительностью: '" + Shortest(Duration) + "'\n";
    builder += "Если конус - IsCone = true, ConeAngle - угол конуса\n";
    builder += "IsInTargetPos - создается на позиции цели или owner-а";
}

// Noise and bullets ------------------------------------------------------------------------------------------------

CreateNoiseSourceTask::Status CreateNoiseSourceTask::Run() {
    GameEntity* agent = RequireEntity(*this, "CreateNoiseSourceTask", Owner);
    GameContext* game =
        SceneContext(*this, &Ecs::Fsm::FsmDependencies::Game, *this, "CreateNoiseSourceTask", "Game context");
    if (agent == nullptr || game == nullptr || agent->isDead()) return Status::Failure;
    // An agent without a team makes noise under ETeam::Any instead of failing the task.
    const Umpire::ETeam team = agent->hasTeam() ? agent->team().Value : Umpire::ETeam::Any;
    GameContextExtensions::CreateNoiseSource(*game, Radius, Loudness, agent->position().Vector, Lifetime, team,
                                             Now(*this));
    return Status::Success;
}

void CreateNoiseSourceTask::Description(std::string& builder) const {
    builder += "Создаем источник шума:\nРадиус[" + Shortest(Radius) + "], Громкость[" + Shortest(Loudness) +
               "], Время жизни[" + Shortest(Lifetime) + "]";
}

// Creates a shot with the fixed projectile id "Bullet". Unlike SpawnProjectileTask it cannot do
// without a target, and it starts straight above the owner by Height, with no offset turned by
// yaw.
CreatePrefabTask::Status CreatePrefabTask::Run() {
    GameEntity* owner = RequireEntity(*this, "CreatePrefabTask", OwnerKey);
    GameEntity* target = ReadEntity(*this, Target);
    CombatContext* combat =
        SceneContext(*this, &Ecs::Fsm::FsmDependencies::Combat, *this, "CreatePrefabTask", "Combat context");
    if (owner == nullptr || combat == nullptr || target == nullptr) return Status::Failure;
    CombatEntity& bullet = *combat->CreateEntity();
    bullet.AddOwner(owner->id().Value);
    bullet.AddPosition(owner->position().Vector + Vector3::Up() * Height);
    bullet.AddNormal(GameContextExtensions::GetFrontVector(*owner));
    bullet.AddEffectType(Combat::ECombatEffectType::Projectile);
    bullet.AddProjectile(Combat::ProjectileId("Bullet"));
    bullet.AddTarget(target->id().Value);
    return Status::Success;
}

// Animation -----------------------------------------------------------------------------------------------------------

void PlayAnimationTask::OnEnter() {
    Task::OnEnter();
    // Forgets the pause of an earlier entry first, so that an early return below cannot leave
    // OnExit with a stale one.
    _pause.reset();
    GameEntity* owner = RequireEntity(*this, "PlayAnimationTask", OwnerKey);
    if (owner == nullptr || Target == nullptr) return;
    const float now = Now(*this);
    GameContextExtensions::AddAnimationEventsFromClip(*owner, *Target, -1.0f, now);
    GameContextExtensions::SetAnimationClip(*owner, ClipName, Target, now);
    // Running overwrites a Success left by the previous clip, which would otherwise end the wait
    // in the first Run.
    owner->ReplaceAnimationState(Humans::Enums::EStateStatus::Running);
    if (AwaitComplete) {
        // Over a pause of another task this one takes its place; the exit removes only its own.
        owner->ReplacePause(now, Target->Length());
        _pause = std::pair{now, Target->Length()};
    }
    if (owner->hasNpc() && owner->npc().Id.Value() == "Spitter")
        D::Log("[PlayAnimationTask]", "Проигрываем анимацию " + Target->Name());
}

// Waiting ends on whichever comes first: the animation state turning to Success, the pause being
// removed, or the pause running out. Without AwaitComplete the task succeeds at once, even if
// OnEnter found no owner or clip.
PlayAnimationTask::Status PlayAnimationTask::Run() {
    if (!AwaitComplete) return Status::Success;
    GameEntity* owner = ReadEntity(*this, OwnerKey);
    if (owner == nullptr || Target == nullptr) return Status::Failure;
    if (owner->hasAnimationState() && owner->animationState().Status == Humans::Enums::EStateStatus::Success)
        return Status::Success;
    if (!owner->hasPause()) return Status::Success;
    // This is whatever pause the owner has now. If another task has replaced it, that one's start
    // and length are waited out.
    const auto& pause = owner->pause();
    // The comparison is strict: a pause begun at 10 for 1.5 seconds still runs at exactly 11.5 and
    // ends at the first later reading.
    return Now(*this) - pause.BeginAt > pause.Duration ? Status::Success : Status::Running;
}

void PlayAnimationTask::OnExit() {
    Task::OnExit();
    GameEntity* owner = ReadEntity(*this, OwnerKey);
    // Start and length together identify the pause this task set. Exact float comparison works
    // because both were copied from the same values and not recomputed; a pause set since by
    // another task differs and stays.
    if (AwaitComplete && _pause.has_value() && owner != nullptr && owner->hasPause() &&
        owner->pause().BeginAt == _pause->first && owner->pause().Duration == _pause->second)
        owner->RemovePause();
    _pause.reset();
}

// The trigger is added on entry, polled in Run and switched off on exit, all under the same Name,
// so Name must not change while the task is active.
void WaitForAnimationEventTask::OnEnter() {
    Task::OnEnter();
    if (GameEntity* owner = RequireEntity(*this, "WaitForAnimationEventTask", OwnerKey))
        GameContextExtensions::AddAnimationTrigger(*owner, Name);
}

WaitForAnimationEventTask::Status WaitForAnimationEventTask::Run() {
    GameEntity* owner = ReadEntity(*this, OwnerKey);
    if (owner == nullptr) return Status::Failure;
    // There is no time limit here: until the trigger is seen the task stays Running, and only a
    // missing owner makes it fail.
    return GameContextExtensions::HasAnimationTrigger(*owner, Name) ? Status::Success : Status::Running;
}

void WaitForAnimationEventTask::OnExit() {
    Task::OnExit();
    if (GameEntity* owner = ReadEntity(*this, OwnerKey)) GameContextExtensions::OffAnimationTrigger(*owner, Name);
}

// Waiting and measuring
// -------------------------------------------------------------------------------------------------

void WaitFramesTask::OnEnter() {
    Task::OnEnter();
    // Despite its name, the field holds the frame at which the wait began.
    _totalFrameCount = Tree()->Time().FrameCount();
}

WaitFramesTask::Status WaitFramesTask::Run() {
    // Entered at frame 100 with FramesCount 3, the task runs through frames 100 to 102 and
    // succeeds at 103. A count of zero or less succeeds at once.
    return Tree()->Time().FrameCount() < _totalFrameCount + FramesCount ? Status::Running : Status::Success;
}

// The flags are independent and act in this fixed order, so one task can stop, report and clear in
// a single run, with the report made before the data is cleared. Clear takes no id and is not
// limited to this one.
ChronometerTask::Status ChronometerTask::Run() {
    if (_start) Chronometr::Start(_id);
    if (_stop) Chronometr::Stop(_id);
    if (_report) Chronometr::Report("ChronometerTask." + _id);
    if (_clear) Chronometr::Clear();
    return Status::Success;
}

void ChronometerTask::Description(std::string& builder) const {
    if (_id.empty()) {
        builder += "Помогает с отладкой";
        return;
    }
    builder += "Id: '" + _id + "'\n";
    if (_start) builder += "Start ";
    if (_stop) builder += "Stop ";
    if (_report) builder += "Report ";
    if (_clear) builder += "Clear";
}

AddStateCooldownTask::Status AddStateCooldownTask::Run() {
    GameEntity* owner = RequireEntity(*this, "AddStateCooldownTask", OwnerKey);
    FsmContext* brains =
        SceneContext(*this, &Ecs::Fsm::FsmDependencies::Fsm, *this, "AddStateCooldownTask", "Fsm context");
    FsmStateContext* states =
        SceneContext(*this, &Ecs::Fsm::FsmDependencies::FsmState, *this, "AddStateCooldownTask", "FsmState context");
    if (owner == nullptr || brains == nullptr || states == nullptr) return Status::Failure;
    // An owner can have several brains, and each one's current state gets the cooldown. Brains
    // without a current state, or whose state entity is gone, are skipped, and the task succeeds
    // even if none was changed.
    for (FsmEntity* brain : GetEntitiesWithOwner(*brains, owner->id().Value)) {
        if (!brain->hasCurrentState()) continue;
        if (FsmStateEntity* state = GetEntityWithId(*states, brain->currentState().Value))
            state->ReplaceStateCooldown(Cooldown);
    }
    return Status::Success;
}

void AddStateCooldownTask::Description(std::string& builder) const {
    builder += "На текущую абилку вешается\nкулдаун: '" + Shortest(Cooldown) + "' сек.";
}

// Copies the agent's highest wariness to the blackboard. An empty key fails before anything is
// read, so no value is written under an empty name.
GetWarinessTask::Status GetWarinessTask::Run() {
    if (Variable.ToString().empty()) return Status::Failure;
    GameEntity* agent = RequireEntity(*this, "GetWarinessTask", Owner);
    if (agent == nullptr || agent->isDead()) return Status::Failure;
    // The field keeps the last value read so that Description can show it between runs.
    _wariness = WarinessExtensions::GetWarinessMaximum(*agent);
    Write(*this, Variable, _wariness);
    return Status::Success;
}

void GetWarinessTask::Description(std::string& builder) const {
    if (Variable.ToString().empty()) {
        builder += "Set Variable to proper name!";
        return;
    }
    builder += "Set wariness '" + Fixed2(_wariness) + "' to '" + Variable.ToString() + "'";
}

// Conditions
// ---------------------------------------------------------------------------------------------------------------

bool CompareFloatsCondition::Condition() {
    const Arbolet::Core::Blackboard* board = GetBlackboard();
    // A missing key gives false whatever Inverse says; without this check an inverted condition
    // could come true over values that were never set.
    if (board == nullptr || !board->Contains(A.ToString()) || !board->Contains(B.ToString())) return false;
    const float a = ReadFloat(*this, A);
    const float b = ReadFloat(*this, B);
    const float difference = std::abs(a - b);
    // This is the smallest positive float, so only a difference of zero lies below it. Equal
    // therefore allows no tolerance: 1.0 and the next float above it are not equal.
    const float smallest = std::numeric_limits<float>::denorm_min();
    bool result = false;
    switch (ConditionType) {
    case Fsm::ECondition::Equal:
        result = difference < smallest;
        break;
    case Fsm::ECondition::NotEqual:
        result = difference > smallest;
        break;
    case Fsm::ECondition::Greater:
        result = a > b;
        break;
    case Fsm::ECondition::Less:
        result = a < b;
        break;
    case Fsm::ECondition::GreaterOrEqual:
        result = a >= b;
        break;
    case Fsm::ECondition::LessOrEqual:
        result = a <= b;
        break;
    }
    // Inverse flips the finished comparison: with A at 3 and B at 5, Less gives true, and false
    // when inverted.
    return Inverse ? !result : result;
}

void CompareFloatsCondition::Description(std::string& builder) const {
    ConditionalAbort::Description(builder);
    if (A.ToString().empty() || B.ToString().empty()) {
        builder += "Keys are not set";
        return;
    }
    builder += "Is '" + A.ToString() + "' " + ConditionText(ConditionType) + " than '" + B.ToString() + "'";
}

// Turns a component name into its position in the lookup's list, the number HasComponent is asked
// with. The match is exact, case included, and an unknown name gives no value.
std::optional<int> GameComponentIndex(std::string_view name) {
    const std::vector<std::string>& names = GameComponentsLookup::componentNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

bool HasComponentCondition::Condition() {
    GameEntity* owner = RequireEntity(*this, "HasComponentCondition", Owner);
    // With no owner or a negative index there is nothing to test, so the answer is false and
    // Invert does not turn it into true.
    if (owner == nullptr || ComponentIndex < 0) return false;
    const bool has = owner->HasComponent(ComponentIndex);
    return Invert ? !has : has;
}

void HasComponentCondition::Description(std::string& builder) const {
    ConditionalAbort::Description(builder);
    if (ComponentName.empty()) {
        builder += "No ComponentName is set to check";
        return;
    }
    builder += Invert ? "Does not have" : "Have ";
    builder += " '" + ComponentName + "'";
}

} // namespace Ecs::Npc::Ai::BehaviourTrees
