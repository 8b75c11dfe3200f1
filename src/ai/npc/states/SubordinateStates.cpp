/*
 * Drives a follower through its bond with a senior: it keeps beside the senior, chases and fights
 * on the senior's behalf, retreats to an exit and is finally sent home. The senior is stored as an
 * id and looked up again each time; the idle, chase and fight updates do nothing when it is gone.
 * Idling and retreating set a destination on the agent, while chasing and fighting create Goto or
 * Attack commands. The vigilant target carries the enemy between updates and between states until
 * idling clears it. The two closing states update the follower's record and cut the bond.
 */
#include "ai/npc/states/SubordinateStates.h"

#include "ai/npc/entities/NpcContextExtensions.h"
#include "ai/npc/keys/EPetStateDuringMutantAttack.h"
#include "ai/npc/states/CalmStates.h"
#include "ai/npc/states/NpcStateHelpers.h"
#include "combat/keys/Umpire/ETeam.h"
#include "commands/CommandContextExtensions.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "platform/core/Random.h"
#include "services/logging/D.h"
#include "world/structures/signals/location/OptimalExitFinder.h"

namespace Ecs::Fsm {

using Games::EGameOperate;
using Games::GameContextExtensions;
using Handlers::CommandContextExtensions;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// The agent's senior, when it has one that still exists.
GameEntity* SeniorOf(GameContext& game, const GameEntity& agent) {
    // A null result means either no senior or an id that no longer resolves; LeaveSenior has to
    // handle the second case, since the link is then still on the agent.
    if (!agent.hasSenior()) return nullptr;
    return NpcStateHelpers::Find(game, agent.senior().Id);
}

// Hostile either way, by each one's hostile teams; a creature without teams is hostile to nobody.
bool IsHostile(const GameEntity& first, const GameEntity& second) {
    if (!first.hasTeam() || !second.hasTeam() || !first.hasHostileTeams() || !second.hasHostileTeams()) return false;
    return GameContextExtensions::IsHostileTo(first, second);
}

bool IsValidEnemyOf(const GameEntity& target, const GameEntity& senior) {
    // Enmity is judged against the senior, so the follower's own teams play no part.
    return GameContextExtensions::IsValidTarget(target) && IsHostile(target, senior);
}

void MoveCommand(CommandContext& commands, const GameEntity& agent, const Vector3& position) {
    CommandEntity& walk =
        CommandContextExtensions::CreateCommand(commands, agent.id().Value, ::Plan::EActionType::Goto);
    walk.AddPosition(position);
}

EGameOperate Union(const std::vector<EGameOperate>& operates) {
    std::int32_t bits = 0;
    // The values are combined as bit flags, so order and duplicates don't matter: 1, 4 and 4 give
    // 5. An empty list would give 0 and wipe the current value, which is why both callers test for
    // it first.
    for (EGameOperate operate : operates) bits |= static_cast<std::int32_t>(operate);
    return static_cast<EGameOperate>(bits);
}

// The follower leaves its senior's followers; a senior without the list only loses the link.
void LeaveSenior(GameContext& game, GameEntity& agent) {
    if (!agent.hasSenior()) return;
    GameEntity* senior = SeniorOf(game, agent);
    if (senior != nullptr && senior->hasSubordinates()) {
        GameContextExtensions::RemoveSubordinate(*senior, agent);
        return;
    }
    // Reached when the senior no longer exists or keeps no list; there is nothing to be taken off,
    // so just the agent's own link goes.
    agent.RemoveSenior();
}

// Null covers both an agent without an npc id and an id without a record; callers have to test for
// it.
NpcEntity* RecordOf(Npc::NpcContextProvider& records, const GameEntity& agent) {
    if (!agent.hasNpc()) return nullptr;
    return GetEntityWithNpcId(records.Context(), agent.npc().Id);
}

} // namespace

// Beside the senior -------------------------------------------------------------------------------

void SubordinateIdleState::Enter(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    // The chase sets this flag, and SubordinateAggressiveState picks its targets from the
    // creatures that carry it, so a follower at rest must give it up.
    agent.isHostile(false);
    if (agent.hasVigilantTarget()) agent.RemoveVigilantTarget();
}

void SubordinateIdleState::Update(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const auto& settings = SettingsOf<SubordinateIdleStateSettings>(state, "SubordinateIdleState");
    const float now = NpcStateHelpers::Now(_time);
    // Limits everything below to about once a second for each agent.
    if (!GameContextExtensions::Pause(agent, settings.IdlePauseId, 1.0f, false, now)) return;
    // A follower that is carrying out a command is not called back to the senior's side.
    if (CommandContextExtensions::HasAnyCommand(_commands, agent.id().Value)) return;
    // Without a senior there is nobody to stay beside this time.
    const GameEntity* senior = SeniorOf(_game, agent);
    if (senior == nullptr) return;
    const Vector3 seniorPosition = senior->position().Vector;
    const Vector2 seniorGround{seniorPosition.x, seniorPosition.z};
    const Vector2 stored = GameContextExtensions::BlackboardGetVector2(agent, settings.SeniorPositionId);
    // Asked ahead of the distance test, not inside it, so the cooldown is consulted on each pass
    // whether or not the senior has moved.
    const bool cooldownOver =
        GameContextExtensions::Pause(agent, settings.ForceRandomPauseId, settings.ChangePositionCooldown, false, now);
    // Until the cooldown is over, a senior that moved 0.8 units on the ground (0.64 squared) is
    // ignored, and one that moved 1.5 (2.25) is followed. Height is left out.
    if (!cooldownOver && (seniorGround - stored).SqrMagnitude() < 1.0f) return;
    // Stored only when a new spot is planned, so small steps add up: a senior drifting 0.4 units
    // per pass is followed on the third, at 1.2.
    GameContextExtensions::BlackboardSetVector2(agent, settings.SeniorPositionId, seniorGround);

    // Normalised so that the circle gives a direction alone and the settings' range alone decides
    // the distance.
    const Vector2 circle = RandomInsideUnitCircle(_random).Normalized();
    const Vector3 direction{circle.x, 0.0f, circle.y};
    const float distance = _random.Range(settings.RandomOffsetRange.x, settings.RandomOffsetRange.y);
    const Vector3 ownSide = (agent.position().Vector - seniorPosition).Normalized();
    // The offset starts one unit from the senior on the follower's side. With the senior at the
    // origin, the follower at (5, 0, 0) and an offset of 2 along z, the spot is (1, 0, 2).
    const Vector3 spot = seniorPosition + ownSide + direction * distance;
    // A spot less than a unit away isn't worth setting off for, but a follower that already has a
    // path is redirected anyway, or it would go on to the old spot.
    if (agent.hasPath() || (spot - agent.position().Vector).SqrMagnitude() >= 1.0f) agent.ReplaceDestination(spot);
}

// The chase -------------------------------------------------------------------------------------

SubordinatePursueTargetState::SubordinatePursueTargetState(const SubordinatePursueTargetStateNeeds& needs)
    : Keeps(needs), _vigilant(needs._game.GetGroup(GameMatcher::VigilantTarget())) {}

void SubordinatePursueTargetState::Enter(FsmEntity& fsm, FsmStateEntity&, GameEntity& agent) {
    agent.isHostile(true);
    // The first step is taken here so that the chase starts without waiting for the pause.
    Step(fsm, agent);
}

void SubordinatePursueTargetState::Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) {
    const auto& settings = SettingsOf<SubordinatePursueStateSettings>(state, "SubordinatePursueTargetState");
    // Arrival plans the next leg at once and, as the first operand, leaves the pause unasked.
    if (agent.isDestinationReached() ||
        GameContextExtensions::Pause(agent, PauseId, settings.Pause, false, NpcStateHelpers::Now(_time)))
        Step(fsm, agent);
}

void SubordinatePursueTargetState::Exit(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    GameContextExtensions::StopMovement(agent, false);
}

// Candidates are tried in a fixed order: the enemy already being chased, the creature the senior
// struck, then whoever is attacking the senior. Without a senior there is no chase.
GameEntity* SubordinatePursueTargetState::FindTarget(const FsmEntity& fsm, const GameEntity& agent) {
    const GameEntity* senior = SeniorOf(_game, agent);
    if (senior == nullptr) return nullptr;
    if (agent.hasVigilantTarget()) {
        GameEntity* own = NpcStateHelpers::Find(_game, agent.vigilantTarget().Id);
        if (own != nullptr && IsValidEnemyOf(*own, *senior)) return own;
    }
    if (fsm.hasFsmSeniorAttacked()) {
        GameEntity* struck = NpcStateHelpers::Find(_game, fsm.fsmSeniorAttacked().Target);
        // The senior's blow is reason enough, so teams are not compared. A struck creature that is
        // no enemy by team fails the test above on the next step and is picked again here.
        if (struck != nullptr && GameContextExtensions::IsValidTarget(*struck)) return struck;
    }
    GameEntity* attacker = nullptr;
    _vigilant.GetEntities(_buffer);
    for (GameEntity* creature : _buffer) {
        if (!GameContextExtensions::IsValidTarget(*creature) || !creature->hasAttackTarget()) continue;
        if (creature->attackTarget().Id != senior->id().Value) continue;
        // The first match in the group's order is taken, not the nearest.
        attacker = creature;
        break;
    }
    // The buffer is a member reused between calls; emptying it keeps no creature pointers past
    // this one.
    _buffer.clear();
    return attacker;
}

void SubordinatePursueTargetState::Step(const FsmEntity& fsm, GameEntity& agent) {
    const GameEntity* target = FindTarget(fsm, agent);
    // Finding nobody changes nothing: the last walk and the vigilant target stay as they are.
    if (target == nullptr) return;
    // The walk aims at where the target stands now, so following a moving target depends on Update
    // repeating this step.
    MoveCommand(_commands, agent, target->position().Vector);
    agent.ReplaceVigilantTarget(target->id().Value);
}

// The leash fight -------------------------------------------------------------------------------

SubordinateAggressiveState::SubordinateAggressiveState(const SubordinateAggressiveStateNeeds& needs)
    : Keeps(needs), _hostile(needs._game.GetGroup(GameMatcher::Hostile())) {}

void SubordinateAggressiveState::Update(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    const GameEntity* senior = SeniorOf(_game, agent);
    if (senior == nullptr) return;
    // Without the component the leash is 0, and since any squared distance is at least 0, such a
    // follower never fights. With a leash of 8, standing exactly 8 units away already counts as
    // too far.
    const float leash = agent.hasSubordinateFightDistance() ? agent.subordinateFightDistance().Value : 0.0f;
    if ((senior->position().Vector - agent.position().Vector).SqrMagnitude() >= leash * leash) {
        if (agent.hasVigilantTarget()) agent.RemoveVigilantTarget();
        return;
    }
    if (agent.hasVigilantTarget()) {
        const GameEntity* target = NpcStateHelpers::Find(_game, agent.vigilantTarget().Id);
        if (target != nullptr && IsValidEnemyOf(*target, *senior))
            PursueTarget(agent, *target);
        else
            agent.RemoveVigilantTarget();
    }
    if (agent.hasVigilantTarget()) return;
    _hostile.GetEntities(_buffer);
    for (const GameEntity* creature : _buffer) {
        // The follower itself may still carry the flag from its chase.
        if (creature == &agent || !GameContextExtensions::IsValidTarget(*creature)) continue;
        // The hostile flag decides this pick; enmity towards the senior is tested on the next
        // update, which drops a target that fails.
        PursueTarget(agent, *creature);
        break;
    }
    _buffer.clear();
}

void SubordinateAggressiveState::PursueTarget(GameEntity& agent, const GameEntity& target) {
    // A busy follower also keeps its vigilant target unchanged, so a creature just found by the
    // search is not remembered and has to be found again.
    if (CommandContextExtensions::HasAnyCommand(_commands, agent.id().Value)) return;
    agent.ReplaceVigilantTarget(target.id().Value);
    // Only a target with an entity in the umpire context gets an attack command; the follower just
    // walks up to any other.
    if (GetEntityWithId(_umpire, target.id().Value) != nullptr) {
        CommandEntity& attack =
            CommandContextExtensions::CreateCommand(_commands, agent.id().Value, ::Plan::EActionType::Attack);
        attack.AddTarget(target.id().Value);
        return;
    }
    MoveCommand(_commands, agent, target.position().Vector);
}

// The retreat -----------------------------------------------------------------------------------

void SubordinateRetreatState::Enter(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const auto& settings = SettingsOf<SubordinateRetreatStateSettings>(state, "SubordinateRetreatState");
    // An empty list leaves the agent's current value in place.
    if (!settings.Operates.empty()) agent.ReplaceOperate(Union(settings.Operates));
    agent.ReplaceDestination(_exits.FindOptimalExit(agent));
}

void SubordinateRetreatState::Update(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const auto& settings = SettingsOf<SubordinateRetreatStateSettings>(state, "SubordinateRetreatState");
    if (!settings.ShouldUpdateRetreatPath) return;
    if (!GameContextExtensions::Pause(agent, settings.PauseForWalkId, settings.UpdateRetreatPathCooldown, false,
                                      NpcStateHelpers::Now(_time)))
        return;
    // The exit is chosen anew, not just the path to it, so the retreat can change its goal on the
    // way.
    agent.ReplaceDestination(_exits.FindOptimalExit(agent));
}

// Home for good ---------------------------------------------------------------------------------

void SubordinateInactiveState::Enter(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const auto& settings = SettingsOf<SubordinateInactiveStateSettings>(state, "SubordinateInactiveState");
    NpcEntity* record = RecordOf(_records, agent);
    if (record != nullptr) {
        Npc::NpcContextExtensions::ReturnPetNpcToBase(*record);
        if (settings.ShouldSendAnalytics) {
            _analytics.OnExit(*record);
            _analytics.OnInjury(*record);
        }
    } else {
        // A missing record costs only the record update and the analytics; the message, the
        // parting and the hiding below still happen.
        D::Warning("[SubordinateInactiveState]", GameContextExtensions::GetAgentId(&agent),
                   "has no record to send home");
    }
    // The message goes to the player entity, whoever the follower's senior is.
    if (GameEntity* player = _game.playerEntity())
        GameContextExtensions::Speak(*player, Games::EMessageType::Info, ReturnedMessage, true,
                                     ReturnedMessageDuration);
    LeaveSenior(_game, agent);
    if (!settings.Operates.empty()) agent.ReplaceOperate(Union(settings.Operates));
    agent.isHiddenForever(true);
    agent.isVisible(false);
}

void SubordinateInactiveInMutantAttackState::Enter(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    if (NpcEntity* record = RecordOf(_records, agent)) {
        Npc::NpcContextExtensions::ReturnPetNpcToBase(*record);
        // Marks the outcome on the record, which is separate from the agent's own flags set below;
        // without a record this is skipped silently.
        record->ReplacePetStateDuringMutantAttack(Npc::EPetStateDuringMutantAttack::Dead);
    }
    LeaveSenior(_game, agent);
    WorldCanvas::WorldCanvasExtensions::ChangeHealthBarVisibility(_worldCanvas, agent.id().Value, false);
    // Replaces the whole value, so flags set earlier are lost and just these two remain.
    agent.ReplaceOperate(static_cast<EGameOperate>(static_cast<std::int32_t>(EGameOperate::InBattle) |
                                                   static_cast<std::int32_t>(EGameOperate::Dead)));
    agent.ReplaceTeam(Umpire::ETeam::Unselectable);
}

} // namespace Ecs::Fsm
