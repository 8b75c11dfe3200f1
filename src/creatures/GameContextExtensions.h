#pragma once

#include "ai/npc/CreatureSpawn.h"
#include "ai/npc/NpcParameters.h"
#include "ai/npc/keys/LastKnown.h"
#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Umpire/ETeam.h"
#include "core/ids/InstanceId.h"
#include "core/strategies/OperateFlags.h"
#include "creatures/GamePooledLists.h"
#include "creatures/NoiseSourceEntry.h"
#include "creatures/keys/ECharacterType.h"
#include "creatures/keys/EImmobilizedReasonType.h"
#include "creatures/keys/EMessageType.h"
#include "creatures/keys/ViewReferences.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Game/GameListeners.h"
#include "platform/core/Random.h"
#include "platform/ecs/Group.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Queries.h"
#include "world/structures/keys/VisionLine.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class UmpireContext;

namespace Ecs::Games {

class CreatureSight;

// The creature body on the Game context: assembly, state helpers and queries, all static. "Now"
// is the engine's real time since start, in seconds, passed in by the caller from its clock.
struct GameContextExtensions {
    // Samples of the speed's smoothed value, and the room kept for a frame's animation events.
    static constexpr int SmoothSpeedSamples = 6;
    static constexpr int AnimationEventsCapacity = 6;
    // Room of a new perception or speech list.
    static constexpr int PerceptionListCapacity = 3;
    static constexpr int SpeakListCapacity = 3;
    static constexpr float PursueWeight = 0.99f;
    static constexpr float DegreesToRadians = 0.017453292f;
    // A lifetime this close to the lowest float means "no lifetime".
    static constexpr float NoLifetimeTolerance = 0.01f;
    // The most a creature turns toward its step in one ApplyMovement, in degrees.
    static constexpr float MaxTurnPerStep = 20.0f;

    // --- Assembly ---

    // The components FillCharacter gives, in the order it adds them.
    static const std::array<int, 14>& CharacterBodyComponents();
    // How many of them the entity holds: 14 for every creature body.
    static int CountCharacterBodyComponents(const GameEntity& agent);

    // Gives a fresh entity the body every creature has, at that place and facing, shown as that
    // template, run by the human state machine when isFsm. It takes the next instance id.
    static GameEntity& FillCharacter(GameEntity& agent, const Platform::Vector3& position, float rotation,
                                     const std::string& prefab, bool isFsm);
    // The senses and the perception and pursuit scaffolding of a perceiving creature.
    static GameEntity& CreateSensors(GameEntity& agent, const Npc::NpcParameters& parameters);
    static GameEntity& SetBlind(GameEntity& agent);
    static GameEntity& SetVisionToNormal(GameEntity& agent, const Npc::NpcParameters& parameters);
    static GameEntity& SetDeaf(GameEntity& agent);
    static GameEntity& SetHearingToNormal(GameEntity& agent, const Npc::NpcParameters& parameters);

    // A lifetime of the lowest float means none; team Any means no creator team.
    static GameEntity& CreateNoiseSource(GameContext& game, float radius, float loudness,
                                         const Platform::Vector3& position, float lifeTime, Umpire::ETeam team,
                                         float now);
    static GameEntity& CreateNoiseSource(GameContext& game, const NoiseSourceEntry& entry,
                                         const Platform::Vector3& position, Umpire::ETeam team, float now);
    // Registers a creature slot with the location; throws when the location has no creature list.
    static CreatureSpawn Spawn(GameContext& game, const Npc::NpcId& id, std::int32_t count, const std::string& group,
                               Umpire::ETeam team);
    static void SetAsSeniorFor(GameEntity& senior, GameEntity& subordinate);
    // Throws when the senior has no subordinates.
    static void RemoveSubordinate(GameEntity& senior, GameEntity& subordinate);
    static bool IsCompanion(const GameEntity& agent, InstanceId id);

    // --- Movement and route ---

    // Throws when the entity has no path.
    static void ReleasePath(GameEntity& agent, bool success);
    static void StopMovement(GameEntity& agent, bool success);
    static void ApplyMovement(GameEntity& agent, const Platform::Vector3& current);
    // Throws when the route is empty.
    static void NextWaypoint(GameEntity& agent);

    // --- Speech ---

    static void Speak(GameEntity& agent, EMessageType type, const std::string& message, bool localized, float duration);
    static void SpeakLoot(GameEntity& agent, EMessageType type, const std::string& message, const std::string& itemId,
                          InstanceId target);

    // --- Blackboard gates and vectors (the entity must have a blackboard) ---

    // At most once per duration: false while the gate is shut; on opening it shuts again for
    // duration and says true, or firstTimeImmediate the very first time.
    static bool Pause(GameEntity& agent, std::int32_t id, float duration, bool firstTimeImmediate, float now);
    static void RemovePause(GameEntity& agent, std::int32_t id);
    static void BlackboardSetVector2(GameEntity& agent, std::int32_t id, const Platform::Vector2& value);
    static Platform::Vector2 BlackboardGetVector2(const GameEntity& agent, std::int32_t id);

    // --- Animation ---

    static void AddAnimationTrigger(GameEntity& agent, const std::string& name);
    static void OnAnimationTrigger(GameEntity& agent, const std::string& name);
    static void OffAnimationTrigger(GameEntity& agent, const std::string& name);
    static bool HasAnimationTrigger(const GameEntity& agent, const std::string& name);
    // A negative duration takes the clip's length.
    static void AddAnimationEventsFromClip(GameEntity& agent, const AnimationClip& clip, float duration, float now);
    static void SetAnimationClip(GameEntity& agent, const std::string& name, const AnimationClipRef& clip, float now);

    // --- Operate flags ---

    // Always replaces, so the flags' listeners run even when nothing changed.
    static void SetOperate(GameEntity& agent, EGameOperate value, bool isTurnOn);
    // Throws for a word outside the table.
    static EGameOperate GetOperateType(const GameContext& game, std::string_view word);

    // --- Identifiers ---

    // For log lines; "NULL AGENT" without an entity.
    static std::string GetAgentId(const GameEntity* agent);
    static std::string PersonalId(const GameEntity& agent);

    // --- Lists and listeners ---

    // A pooled list filled with the group's entities: dispose it to give it back.
    static GamePooledList& GetPooledEntities(Platform::Ecs::Group<GameEntity>& group);
    static GamePooledList& GetEntitiesPooledList(Platform::Ecs::Group<GameEntity>& group);
    static void SubscribeOnSkinChanged(GameEntity& agent, const ListenerRef<IOnSkinChangedListener>& listener);
    static void RemoveOnSkinChanged(GameEntity& agent, const IOnSkinChangedListener* listener);

    static void HealPet(GameContext& game, UmpireContext& umpire);

    // --- Geometry ---

    static Platform::Vector3 GetFrontVector(const GameEntity& agent);
    static Platform::Vector2 GetFrontVector2D(const GameEntity& agent);
    static Platform::Vector3 GetLeftVector(const GameEntity& agent);
    static bool IsInFrontOf(const GameEntity& agent, const Platform::Vector3& target, float offset);
    // Across the facing, offset ahead; points ahead of it lie on its right.
    static Structures::VisionLine GetVisionLine(const GameEntity& agent, float offset);
    // The dealer stands 0.1 or more behind the target along the target's facing.
    static bool IsBackstab(const Platform::Vector3& dealer, const GameEntity& target);
    static float LookAtAngleDifference(const GameEntity& agent, const GameEntity& target);
    static Platform::Vector3 GetUpperBodyPosition(const GameEntity& agent, Platform::IRandom& random);
    static bool IsInWeaponAttackRange(const GameEntity& agent, const Platform::Vector3& destination);
    static bool IsDifferentFloor(const GameEntity& first, const GameEntity& second);
    static bool IsSameOrLower(const GameEntity& first, const GameEntity& second);

    // --- Sight ---

    static bool IsVisible(const CreatureSight& sight, const GameEntity& agent, const GameEntity& other);
    // Also gives the hit that blocks the line; hit is left as it was when the line is clear.
    static bool IsVisible(const CreatureSight& sight, const GameEntity& agent, const GameEntity& other,
                          Platform::Physics::RaycastHit& hit);
    static bool IsVisibleAtProvidedHeight(const CreatureSight& sight, const GameEntity& agent, const GameEntity& other,
                                          float height);
    // Not visible, or more than 2 units of height apart.
    static bool IsVisionObstructed(const CreatureSight& sight, const GameEntity& agent, const GameEntity& other);
    static bool IsVisibleBoundsForCamera(GameContext& game, const Platform::Vector3& position, float size);

    // --- Targets and weights ---

    static GameEntity* GetTargetWithMostWeight(GameContext& game, InstanceId agent, std::span<const LastKnown> list);
    static GameEntity* FindTargetWithMostWeight(GameContext& game, const GameEntity& agent);
    static GameEntity* FindNoiseSourceWithMostWeight(GameContext& game, const GameEntity& agent);
    static InstanceId GetTargetIdWithMostWeight(std::span<const LastKnown> list);
    static InstanceId FindTargetIdWithMostWeight(const GameEntity& agent);
    static bool HasLastKnow(std::span<const LastKnown> list, InstanceId id);

    // --- Teams and validity ---

    static bool IsHostileTo(const GameEntity& self, const GameEntity& target);
    static bool IsNotPlayerTeam(const GameEntity& agent);
    // Throws for a word outside the table.
    static Umpire::ETeam GetTeam(const GameContext& game, std::string_view word);
    static bool IsCaptured(const GameEntity& agent);
    static bool IsImmobilized(const GameEntity& agent, EImmobilizedReasonType reason);
    static bool IsValidTarget(const GameEntity& agent);
    static std::string GetNpcRadarIcon(const GameEntity& agent, bool isEnemy);

    // --- Finding creatures ---

    static GameEntity* GetFirstNpc(GameContext& game, const Npc::NpcId& id);
    static GameEntity* FindPet(GameContext& game);
    // The nearest living one; ties keep the earlier.
    static GameEntity* FindNearest(const Platform::Vector3& position, std::span<GameEntity* const> entities);
    static GameEntity* GetNearestNpc(GameContext& game, const Platform::Vector3& position, const Npc::NpcId& id);
    static GameEntity* GetNearestNpc(GameContext& game, const GameEntity& origin, const Npc::NpcId& id);
    static GameEntity* GetNearestNpc(GameContext& game, const Platform::Vector3& position, ECharacterType type);
    static GameEntity* GetNearestNpc(GameContext& game, const GameEntity& origin, ECharacterType type);
    static GameEntity* GetNearestEnemy(GameContext& game, const GameEntity& target);
};

// Strips a creature of what it perceives and pursues (a dying hostile, a state machine's reset).
struct GameContextEnemyExtensions {
    static GameEntity& Clear(GameEntity& agent);
};

} // namespace Ecs::Games
