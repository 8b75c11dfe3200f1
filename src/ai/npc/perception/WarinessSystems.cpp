/*
 * Turns what a creature sees and hears this frame into a lasting value per perceived entity, and
 * lets a stealthy target wipe it. The vision and hearing systems follow one path: reserve room,
 * add new ids at 0, move every entry up or down, store the maximum, then replace the component so
 * that others are told. The stealth system reads the maps and maxima these two have written,
 * zeroes one target's entries and starts that target's cooldown.
 */
#include "ai/npc/perception/WarinessSystems.h"

#include "ai/npc/perception/AiConstants.h"
#include "ai/npc/perception/WarinessExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/timers/Timers.h"
#include "platform/engine/Time.h"

#include <span>

namespace Ecs::Npc {

using Games::LastKnown;

namespace {

// The pointer leads into the caller's list, so it holds only while that list is unchanged. Null
// means the id is not perceived now.
const LastKnown* Find(std::span<const LastKnown> list, ::InstanceId id) {
    for (const LastKnown& entry : list) {
        if (entry.Id == id) return &entry;
    }
    return nullptr;
}

// Adds an entry at 0 for everything perceived this frame that has none yet.
void AddPerceived(WarinessMap& wariness, std::span<const LastKnown> list) {
    // Starting at 0 keeps the certainty already built up for known ids, and a repeated id in the
    // list is added once.
    for (const LastKnown& entry : list) {
        if (!wariness.Contains(entry.Id)) wariness.Insert(entry.Id, 0.0f);
    }
}

// The change of one entry: a loss over cooldown when the id is not perceived now, else a gain by
// its significance over the detection time.
float Change(UmpireContext& umpire, std::span<const LastKnown> list, float deltaTime, ::InstanceId id,
             float reactionTime, float cooldownTime) {
    // With a frame of 0.1 s, a significance of 0.5 and a detection time of 2 s, the gain is 0.05 /
    // 2 = 0.025, so 40 such frames lead from 0 to 1. With a cooldown of 5 s an unperceived entry
    // loses 0.1 / 5 = 0.02 per frame.
    const LastKnown* known = Find(list, id);
    if (known == nullptr) return WarinessExtensions::Rate(-deltaTime, cooldownTime);
    // Significance is held to 0..1, so a perceived entity never lowers wariness and never raises
    // it faster than the detection time allows.
    const float significance = WarinessExtensions::Clamp01(known->Significance);
    return WarinessExtensions::Rate(significance * deltaTime, DetectionTime(umpire, id, reactionTime));
}

} // namespace

float DetectionTime(UmpireContext& umpire, ::InstanceId perceived, float reactionTime) {
    const UmpireEntity* sheet = GetEntityWithId(umpire, perceived);
    // A sheet without a buffed character, or with an empty reference, is treated like no sheet at
    // all.
    if (sheet == nullptr || !sheet->hasBuffedCharacter() || !sheet->buffedCharacter().Reference) return reactionTime;
    return reactionTime + (reactionTime + sheet->buffedCharacter().Reference->EnemyDetectionTimeMultiplier);
}

WarinessRoom::WarinessRoom(GameContext& game) : _teamed(game.GetGroup(GameMatcher::Team())) {}

NpcVisionWarinessSystem::NpcVisionWarinessSystem(const NpcVisionWarinessSystemNeeds& needs)
    : Keeps(needs), _seers(needs._game.GetGroup(GameMatcher::VisionList())), _room(needs._game) {}

// Gives Advance its change for one entry. The vision and its list are read unchecked, so the
// caller must know that the agent has both.
float NpcVisionWarinessSystem::GetReactionTime(const GameEntity& agent, float deltaTime, ::InstanceId id) const {
    const Games::VisionComponent& vision = agent.vision();
    return Change(_umpire, agent.visionList().List, deltaTime, id, vision.ReactionTime, vision.CooldownTime);
}

void NpcVisionWarinessSystem::Execute() {
    const float deltaTime = _time.DeltaTime();
    // Room is made before the loop, ahead of the inserts in AddPerceived.
    _room.Make(_seers,
               [](GameEntity& agent) { return agent.hasVisionWariness() ? &agent.visionWariness().List : nullptr; });
    for (GameEntity* agent : _seers) {
        // The group promises only the vision list, so the other two components are checked here
        // before they are read.
        if (!agent->hasVision() || !agent->hasVisionWariness()) continue;
        Games::VisionWarinessComponent& wariness = agent->visionWariness();
        // This must come before Advance, which steps only through entries already in the map. A
        // new id therefore gets its first gain in the frame it is noticed.
        AddPerceived(wariness.List, agent->visionList().List);
        wariness.Maximum = WarinessExtensions::Advance(
            wariness.List, [&](::InstanceId id) { return GetReactionTime(*agent, deltaTime, id); });
        // Announced every run, so readers see a change each frame.
        agent->ReplaceComponent(GameComponentsLookup::VisionWariness, &wariness);
    }
}

NpcHearingWarinessSystem::NpcHearingWarinessSystem(const NpcHearingWarinessSystemNeeds& needs)
    : Keeps(needs), _listeners(needs._game.GetGroup(GameMatcher::HearingList())), _room(needs._game) {}

// Works like its vision counterpart, but with the hearing list and the hearing times, so the two
// senses can gain and cool at different speeds.
float NpcHearingWarinessSystem::GetReactionTime(const GameEntity& agent, float deltaTime, ::InstanceId id) const {
    const Games::HearingComponent& hearing = agent.hearing();
    return Change(_umpire, agent.hearingList().List, deltaTime, id, hearing.ReactionTime, hearing.CooldownTime);
}

void NpcHearingWarinessSystem::Execute() {
    const float deltaTime = _time.DeltaTime();
    _room.Make(_listeners,
               [](GameEntity& agent) { return agent.hasHearingWariness() ? &agent.hearingWariness().List : nullptr; });
    for (GameEntity* agent : _listeners) {
        // Only the hearing list is certain from the group; an agent lacking either of the other
        // components is passed over.
        if (!agent->hasHearing() || !agent->hasHearingWariness()) continue;
        Games::HearingWarinessComponent& wariness = agent->hearingWariness();
        AddPerceived(wariness.List, agent->hearingList().List);
        wariness.Maximum = WarinessExtensions::Advance(
            wariness.List, [&](::InstanceId id) { return GetReactionTime(*agent, deltaTime, id); });
        // This replace is what the pursue weights follow.
        agent->ReplaceComponent(GameComponentsLookup::HearingWariness, &wariness);
    }
}

ResetWarinessStealthBuffSystem::ResetWarinessStealthBuffSystem(const ResetWarinessStealthBuffSystemNeeds& needs)
    : Keeps(needs), _agents(needs._game.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {GameComponentsLookup::HearingWariness, GameComponentsLookup::VisionWariness}))) {}

// Hearing goes first; vision is searched when hearing yields no sheet. Both maps are read
// unchecked, which the group's AllOf matcher allows.
UmpireEntity* ResetWarinessStealthBuffSystem::FindTarget(const GameEntity& agent) const {
    // The first entry past full wariness of one sense; its sheet, if it has one.
    const auto first = [this](const WarinessMap& list) -> UmpireEntity* {
        for (const auto& [id, value] : list.Entries()) {
            if (value > AiConstants::FullWariness) return GetEntityWithId(_umpire, id);
        }
        return nullptr;
    };
    if (UmpireEntity* heard = first(agent.hearingWariness().List)) return heard;
    return first(agent.visionWariness().List);
}

void ResetWarinessStealthBuffSystem::Execute() {
    for (GameEntity* agent : _agents) {
        // A cheap test on the stored maxima spares most agents the search through their maps.
        if (WarinessExtensions::GetWarinessMaximum(*agent) <= AiConstants::FullWariness) continue;
        UmpireEntity* target = FindTarget(*agent);
        // Null covers a perceived thing without a sheet, and a maximum that is past the threshold
        // while no entry is.
        if (target == nullptr) continue;
        const float stealth =
            target->hasCharacter() && target->character().Reference ? target->character().Reference->Stealth : 0.0f;
        // A target without a character counts as having no stealth. The cooldown belongs to the
        // target and not to the agent, so it holds for all agents alike.
        if (stealth == 0.0f || _timers.TimerIsActive(*target, ::Storekeeper::Timers::StealthCooldown)) continue;

        const ::InstanceId id = target->id().Value;
        Games::HearingWarinessComponent& hearing = agent->hearingWariness();
        Games::VisionWarinessComponent& vision = agent->visionWariness();
        // The target is cleared from both senses, since either one alone could keep the creature
        // sure of it. The entry stays at 0 rather than being erased: the next Advance lets it grow
        // again if it gains, and drops it otherwise.
        if (float* value = hearing.List.Find(id)) *value = 0.0f;
        if (float* value = vision.List.Find(id)) *value = 0.0f;
        // The maxima are worked out again by the next sensor run; until then the creature still reads 1.
        hearing.Maximum = 1.0f;
        vision.Maximum = 1.0f;
        agent->ReplaceComponent(GameComponentsLookup::HearingWariness, &hearing);
        agent->ReplaceComponent(GameComponentsLookup::VisionWariness, &vision);
        // The Stealth value itself is the length of the cooldown, so a higher value also means a
        // longer wait.
        _timers.SetTimer(*target, ::Storekeeper::Timers::StealthCooldown, stealth);
        // Sheet and body share one id; with no body to speak, the wipe and the cooldown still
        // stand.
        if (GameEntity* body = GetEntityWithId(_game, id)) {
            Games::GameContextExtensions::Speak(*body, Games::EMessageType::Info, Message, false, MessageDuration);
        }
    }
}

} // namespace Ecs::Npc
