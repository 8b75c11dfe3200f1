/*
 * Builds creatures and noise sources component by component and keeps the links between creatures.
 * Body and senses are added by separate calls, and further calls blind, deafen, restore or clear a
 * creature. Spawn only records a request in the location's list and creates no entity. Seniority
 * is kept on both sides, the subordinate holding its senior's id and the senior a list of ids, so
 * both must change together.
 */
#include "creatures/GameContextExtensions.h"

#include "core/ids/InstanceIdGenerator.h"
#include "core/math/SmoothedValue.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace Ecs::Games {

using Platform::Vector2;
using Platform::Vector3;

const std::array<int, 14>& GameContextExtensions::CharacterBodyComponents() {
    using L = GameComponentsLookup;
    // These are the fourteen components FillCharacter sets, so one added there needs an entry and
    // a larger size here. The array is static, so the returned reference stays valid.
    static constexpr std::array<int, 14> body{L::Id,
                                              L::Prefab,
                                              L::Position,
                                              L::Rotation,
                                              L::LastCommand,
                                              L::ExitCollisions,
                                              L::ExitDestination,
                                              L::MovementParameters,
                                              L::MovementDesire,
                                              L::MovementDesireLerp,
                                              L::SmoothSpeed,
                                              L::Fsm,
                                              L::Damageable,
                                              L::AnimationExecuteEvent};
    return body;
}

// Gives a number from 0 to 14; a full count means the whole body is present, whoever put it there.
int GameContextExtensions::CountCharacterBodyComponents(const GameEntity& agent) {
    int count = 0;
    for (int index : CharacterBodyComponents()) count += agent.HasComponent(index) ? 1 : 0;
    return count;
}

GameEntity& GameContextExtensions::FillCharacter(GameEntity& agent, const Vector3& position, float rotation,
                                                 const std::string& prefab, bool isFsm) {
    agent.AddId(Gaming::InstanceIdGenerator::GetNext());
    agent.AddPrefab(prefab);
    agent.AddPosition(position);
    agent.AddRotation(rotation);
    agent.AddLastCommand(-1);
    agent.AddExitCollisions(0);
    agent.AddExitDestination(Plan::LocationId::None());
    agent.AddMovementParameters(0.0f, 0.0f, 0.0f);
    agent.AddMovementDesire(Vector2{});
    agent.AddMovementDesireLerp(Vector3{});
    // A new SmoothedValue is made on each call, so two agents do not share their speed samples.
    agent.AddSmoothSpeed(std::make_shared<Zelk::SmoothedValue>(SmoothSpeedSamples));
    agent.isFsm(isFsm);
    agent.isDamageable(true);
    agent.AddAnimationExecuteEvent({});
    // Reserved on the stored list, as a copied vector need not keep its spare capacity.
    agent.animationExecuteEvent().List.reserve(AnimationEventsCapacity);
    return agent;
}

// What does not come from the parameters starts the same for every creature, with wariness at zero
// and the perception lists empty.
GameEntity& GameContextExtensions::CreateSensors(GameEntity& agent, const Npc::NpcParameters& parameters) {
    agent.AddWeaponParameters(parameters.RangeAttack, parameters.RangeDamage, 0.75f, 1.0f);
    agent.AddAnimationWeapon(EWeaponAnimationType::Fists);
    agent.AddAnimationWeaponState(Shared::EWeaponType::Fists, Shared::EWeaponType::None);
    agent.AddVision(parameters.VisionAngle, parameters.VisionDistance, parameters.VisionReactionTime,
                    parameters.VisionCooldown);
    agent.AddVisionList({});
    agent.visionList().List.reserve(PerceptionListCapacity);
    agent.AddVisionWariness(0.0f, {});
    // Made with the creature, so that its first sight of someone does not grow the map in that frame.
    agent.visionWariness().List.Reserve(PerceptionListCapacity);
    agent.AddHearing(parameters.HearingDistance, parameters.HearingType, parameters.HearingReactionTime,
                     parameters.HearingCooldown);
    agent.AddHearingList({});
    agent.hearingList().List.reserve(PerceptionListCapacity);
    agent.AddHearingWariness(0.0f, {});
    agent.hearingWariness().List.Reserve(PerceptionListCapacity);
    // Loudness comes first and radius second, as in CreateNoiseSource, so a new creature starts at
    // loudness 0 with a radius of 1.
    agent.AddLoudness(0.0f, 1.0f);
    agent.isVigilant(false);
    agent.isVisible(true);
    agent.AddBlackboard(std::make_shared<Npc::Ai::BehaviourTrees::Blackboard>());
    agent.isActive(true);
    agent.AddCoordinate(InstanceId::None(), InstanceId::None(), 0);
    agent.AddPursueWeight(PursueWeight);
    agent.AddCurrentPursueWeight({});
    return agent;
}

// Zeroes the values but keeps the Vision component, so hasVision still holds and code may go on
// reading it. Clear, by contrast, removes the component.
GameEntity& GameContextExtensions::SetBlind(GameEntity& agent) {
    agent.ReplaceVision(0.0f, 0.0f, 0.0f, 0.0f);
    return agent;
}

// Writes back the same four values CreateSensors used, so it needs the parameters the creature was
// made with; any other change to its vision since then is lost.
GameEntity& GameContextExtensions::SetVisionToNormal(GameEntity& agent, const Npc::NpcParameters& parameters) {
    agent.ReplaceVision(parameters.VisionAngle, parameters.VisionDistance, parameters.VisionReactionTime,
                        parameters.VisionCooldown);
    return agent;
}

// Works as SetBlind does: the Hearing component stays, with its distance at zero. Entries already
// in the hearing list are left there.
GameEntity& GameContextExtensions::SetDeaf(GameEntity& agent) {
    agent.ReplaceHearing(0.0f, EHearing::Linear, 0.0f, 0.0f);
    return agent;
}

GameEntity& GameContextExtensions::SetHearingToNormal(GameEntity& agent, const Npc::NpcParameters& parameters) {
    agent.ReplaceHearing(parameters.HearingDistance, parameters.HearingType, parameters.HearingReactionTime,
                         parameters.HearingCooldown);
    return agent;
}

GameEntity& GameContextExtensions::CreateNoiseSource(GameContext& game, float radius, float loudness,
                                                     const Vector3& position, float lifeTime, Umpire::ETeam team,
                                                     float now) {
    GameEntity& source = *game.CreateEntity();
    source.AddId(Gaming::InstanceIdGenerator::GetNext());
    source.AddNoiseSource(now);
    source.AddPosition(position);
    source.AddLoudness(loudness, radius);
    // With a team of Any the component is left out, so a reader has to check for it before reading
    // the team.
    if (team != Umpire::ETeam::Any) source.AddNoiseSourceCreatorTeam(team);
    // Compared in double: the gap to the lowest float is far below a float's step there.
    const double fromLowest = static_cast<double>(lifeTime) - static_cast<double>(std::numeric_limits<float>::lowest());
    // The lowest float is the mark for no lifetime, and then no Duration is added. A lifetime of 2
    // lies about 3.4e38 above it, so Duration is set; the same holds for 0.
    if (std::abs(fromLowest) > NoLifetimeTolerance) source.AddDuration(lifeTime);
    return source;
}

GameEntity& GameContextExtensions::CreateNoiseSource(GameContext& game, const NoiseSourceEntry& entry,
                                                     const Vector3& position, Umpire::ETeam team, float now) {
    return CreateNoiseSource(game, entry.Radius, entry.Loudness, position, entry.Lifetime, team, now);
}

CreatureSpawn GameContextExtensions::Spawn(GameContext& game, const Npc::NpcId& id, std::int32_t count,
                                           const std::string& group, Umpire::ETeam team) {
    if (!game.hasLocationCreatures()) {
        throw Platform::Exception("[GameContextExtensions] The location has no creature list to spawn " + id.Value() +
                                  " into");
    }
    CreatureSpawn spawn;
    spawn.Id = id;
    spawn.Group = group;
    spawn.Maximum = count;
    spawn.Available = count;
    spawn.Team = team;
    // The list is copied, extended and put back through ReplaceLocationCreatures rather than
    // changed in place. A second call for the same id adds a second entry and does not raise the
    // count of the first.
    std::vector<CreatureSpawn> list = game.locationCreatures().List;
    list.push_back(spawn);
    game.ReplaceLocationCreatures(list);
    return spawn;
}

// Both agents need their id before this call, as each side stores the other's id and not a
// pointer.
void GameContextExtensions::SetAsSeniorFor(GameEntity& senior, GameEntity& subordinate) {
    subordinate.AddSenior(senior.id().Value);
    // Appending to a list the senior already has tells nobody, as the list is shared in place.
    if (senior.hasSubordinates()) {
        senior.subordinates().List.push_back(subordinate.id().Value);
    } else {
        senior.AddSubordinates({subordinate.id().Value});
    }
}

void GameContextExtensions::RemoveSubordinate(GameEntity& senior, GameEntity& subordinate) {
    if (!senior.hasSubordinates()) {
        // Thrown before anything is changed, so after a failure the subordinate still has its
        // senior.
        throw Platform::Exception("[GameContextExtensions] " + GetAgentId(&senior) + " has no subordinates to remove " +
                                  GetAgentId(&subordinate) + " from");
    }
    subordinate.RemoveSenior();
    std::vector<InstanceId>& list = senior.subordinates().List;
    const auto found = std::find(list.begin(), list.end(), subordinate.id().Value);
    // Erasing keeps the order of the others. When the last one goes the senior keeps an empty
    // list, so hasSubordinates can be true with nobody in it.
    if (found != list.end()) list.erase(found);
}

// Looks at direct subordinates only, not at theirs in turn.
bool GameContextExtensions::IsCompanion(const GameEntity& agent, InstanceId id) {
    if (!agent.hasSubordinates()) return false;
    const std::vector<InstanceId>& list = agent.subordinates().List;
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Strips senses, targets and motion but leaves id, position, weapon and blackboard as they are.
// The target queries read both perception lists without checking for them, so a cleared agent must
// get its lists back before they run on it.
GameEntity& GameContextEnemyExtensions::Clear(GameEntity& agent) {
    // Each removal is guarded, so an agent that lacks some of these components, or was cleared
    // before, can be passed in.
    if (agent.hasHearingWariness()) agent.RemoveHearingWariness();
    if (agent.hasVisionWariness()) agent.RemoveVisionWariness();
    if (agent.hasHearing()) agent.RemoveHearing();
    if (agent.hasVision()) agent.RemoveVision();
    if (agent.hasHearingList()) agent.RemoveHearingList();
    if (agent.hasVisionList()) agent.RemoveVisionList();
    if (agent.hasMovementTangentSpeed()) agent.ReplaceMovementTangentSpeed(0.0f, 0.0f);
    agent.isHostile(false);
    agent.isVigilant(false);
    agent.isFoundPlayer(false);
    if (agent.hasDestination()) agent.RemoveDestination();
    if (agent.hasPath()) GameContextExtensions::ReleasePath(agent, true);
    if (agent.hasVigilantTarget()) agent.RemoveVigilantTarget();
    if (agent.hasAttackTarget()) agent.RemoveAttackTarget();
    if (agent.hasAngry()) agent.RemoveAngry();
    agent.isNavigationAgent(false);
    // Both desires go to zero, so no wish to move from before the call remains.
    agent.ReplaceMovementDesireLerp(Vector3{});
    agent.ReplaceMovementDesire(Vector2{});
    agent.isDestinationReached(true);
    agent.isMovementInterrupted(true);
    return agent;
}

} // namespace Ecs::Games
