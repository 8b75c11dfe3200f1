/*
 * Changes an agent's state through its components: path, position, heading, patrol point, speech,
 * pauses, animation events and operate flags. State lives in the entity, so these methods hold
 * none of their own. They read a component, work out the new value and hand it back through an Add
 * or Replace call instead of leaving a silent edit. Pauses and stored vectors share one float
 * table on the agent's blackboard, keyed by integer id. Broken preconditions such as an empty
 * route or a missing clip throw, with the agent described by GetAgentId.
 */
#include "creatures/CreatureMath.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/agents/AgentPathInterpolator.h"

#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Games {

using Platform::Vector2;
using Platform::Vector3;

namespace {

// Two positions are one when their squared distance is below this.
constexpr float SamePointSquared = 1e-10f;

// The reference points at the blackboard behind the agent's link, so writes through it reach
// whoever shares that link. An empty link throws here, which spares the pause and vector methods
// their own check.
Npc::Ai::BehaviourTrees::Blackboard& BlackboardOf(const GameEntity& agent) {
    const auto& link = agent.blackboard().Link;
    if (!link)
        throw Platform::Exception("[GameContextExtensions] " + GameContextExtensions::GetAgentId(&agent) +
                                  " holds an empty blackboard");
    return *link;
}

} // namespace

// Success and interruption are set as opposites, and before the path goes, so both flags describe
// how this path ended. Calling this without a path throws; StopMovement is the form that tolerates
// one missing.
void GameContextExtensions::ReleasePath(GameEntity& agent, bool success) {
    if (!agent.hasPath()) {
        throw Platform::Exception("[GameContextExtensions] " + GetAgentId(&agent) + " has no path to release");
    }
    agent.isDestinationReached(success);
    agent.isMovementInterrupted(!success);
    // A list the pool refuses (one given back twice, or never its own) is a fault of the caller.
    PathPoints& points = agent.path().Points;
    // The interpolator refers to this very list: it must not read it once it is back in the pool.
    if (points.HasList() && agent.hasPathInterpolator() && agent.pathInterpolator().Reference) {
        agent.pathInterpolator().Reference->Forget(*points.List());
    }
    // When the pool refuses the list the throw comes before RemovePath, so the agent still has its
    // path component while both flags are already changed.
    if (points.HasList() && !points.Release()) {
        throw Platform::Exception("[GameContextExtensions] The path of " + GetAgentId(&agent) +
                                  " could not be given back to its pool");
    }
    agent.RemovePath();
}

// Without a path the success argument has no effect and the two movement flags keep their values;
// the desire is set to a default vector either way.
void GameContextExtensions::StopMovement(GameEntity& agent, bool success) {
    if (agent.hasPath()) ReleasePath(agent, success);
    agent.ReplaceMovementDesire(Vector2{});
}

void GameContextExtensions::ApplyMovement(GameEntity& agent, const Vector3& current) {
    // The step must be taken before ReplacePosition, since it is measured from the position still
    // stored on the agent.
    const Vector3 step = current - agent.position().Vector;
    agent.ReplacePosition(current);
    // A step straight up or down has no heading: the facing stays, instead of turning toward
    // the undefined look rotation of a vertical line.
    const float ground = step.x * step.x + step.z * step.z;
    // A climb of (0, 2, 0) has a squared length of 4 but a ground part of 0, so the position
    // changes and the rotation does not. The threshold of 1e-10 corresponds to about 0.00001 units
    // along the ground.
    if (step.SqrMagnitude() < SamePointSquared || ground < SamePointSquared) return;
    const Platform::Quaternion facing = CreatureMath::Yaw(agent.rotation().Angle);
    // The turn is limited per call, not per second: a sharp change of direction is spread over
    // several calls, each starting from the yaw the last one stored.
    const Platform::Quaternion turned =
        CreatureMath::RotateTowards(facing, CreatureMath::LookRotation(step), MaxTurnPerStep);
    // Just the yaw is kept, so a step up a slope does not tilt the agent.
    agent.ReplaceRotation(CreatureMath::YawOf(turned));
}

// An agent already on patrol goes on to the next point of the route; one without a patrol starts
// at the nearest point. Both ways set the destination, and the position held now is recorded as
// the previous one.
void GameContextExtensions::NextWaypoint(GameEntity& agent) {
    const std::vector<Npc::Behaviours::WaypointPointEntry>& route = agent.waypoint().List;
    if (route.empty()) {
        throw Platform::Exception("[GameContextExtensions] " + GetAgentId(&agent) + " has an empty patrol route");
    }
    const Vector3 position = agent.position().Vector;
    agent.ReplacePreviousPosition(position, 0.0f);
    if (agent.hasPatrol()) {
        // On a route of 4, point 3 gives 4 % 4 = 0 and the patrol starts over. The sum is made in
        // 64 bits so that the largest 32-bit point cannot overflow. C++ keeps the sign in a
        // remainder, so point -3 gives -2, which the next line lifts to 2.
        const std::int64_t next =
            (static_cast<std::int64_t>(agent.patrol().Point) + 1) % static_cast<std::int64_t>(route.size());
        // A point left outside the route by a shorter one counts from the start again.
        const auto index = static_cast<std::size_t>(next < 0 ? next + static_cast<std::int64_t>(route.size()) : next);
        agent.ReplacePatrol(static_cast<std::int32_t>(index));
        agent.ReplaceDestination(route[index].Position);
        agent.isMovementInterrupted(false);
        return;
    }
    std::size_t nearest = 0;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < route.size(); ++i) {
        const float distance = (route[i].Position - position).SqrMagnitude();
        // The strict comparison keeps the earliest of equally near points. Index 0 stands if no
        // distance compares below infinity.
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    agent.AddPatrol(static_cast<std::int32_t>(nearest));
    agent.ReplaceDestination(route[nearest].Position);
}

// Messages queue up in call order: a new one joins those still on the agent instead of replacing
// them.
void GameContextExtensions::Speak(GameEntity& agent, EMessageType type, const std::string& message, bool localized,
                                  float duration) {
    std::vector<SpeakMessage> list;
    if (agent.hasSpeak()) {
        // The list is moved out to avoid copying the strings, which leaves the component without
        // its messages until ReplaceSpeak below puts them back.
        list = std::move(agent.speak().Messages);
    } else {
        list.reserve(SpeakListCapacity);
    }
    list.push_back(SpeakMessage{type, message, localized, duration});
    agent.ReplaceSpeak(list);
}

// Works as Speak does, on a separate list whose entries also carry an item id and a target.
void GameContextExtensions::SpeakLoot(GameEntity& agent, EMessageType type, const std::string& message,
                                      const std::string& itemId, InstanceId target) {
    std::vector<SpeakLootMessage> list;
    if (agent.hasSpeakLoot()) {
        list = std::move(agent.speakLoot().Messages);
    } else {
        list.reserve(SpeakListCapacity);
    }
    list.push_back(SpeakLootMessage{type, message, Zelk::Storekeeper::ItemId(itemId), target, true});
    agent.ReplaceSpeakLoot(list);
}

// True means the caller may act now, and that same call starts the next wait. With duration 2 and
// firstTimeImmediate false, a first call at 10 stores 12 and returns false, a call at 11 returns
// false, and a call at 12 stores 14 and returns true. A refused call does not extend the wait.
bool GameContextExtensions::Pause(GameEntity& agent, std::int32_t id, float duration, bool firstTimeImmediate,
                                  float now) {
    auto& floats = BlackboardOf(agent).Floats;
    const float* opensAt = floats.Find(id);
    if (opensAt != nullptr && *opensAt - now > 0.0f) return false;
    // Noted before Set, so the result does not depend on a pointer into a table that has since
    // been written.
    const bool existed = opensAt != nullptr;
    floats.Set(id, now + duration);
    return existed || firstTimeImmediate;
}

// Forgets the stored time, so the next Pause with this id counts as a first one and
// firstTimeImmediate decides its result again.
void GameContextExtensions::RemovePause(GameEntity& agent, std::int32_t id) { BlackboardOf(agent).Floats.Erase(id); }

// A vector takes two neighbouring float ids. Id + 1 must not serve another value or a pause, or
// the two overwrite each other.
void GameContextExtensions::BlackboardSetVector2(GameEntity& agent, std::int32_t id, const Vector2& value) {
    auto& floats = BlackboardOf(agent).Floats;
    floats.Set(id, value.x);
    floats.Set(id + 1, value.y);
}

Vector2 GameContextExtensions::BlackboardGetVector2(const GameEntity& agent, std::int32_t id) {
    const auto& floats = BlackboardOf(agent).Floats;
    const float* x = floats.Find(id);
    // A missing x means no vector was stored and y is not looked at; a missing y alone reads as 0.
    if (x == nullptr) return {};
    const float* y = floats.Find(id + 1);
    return {*x, y != nullptr ? *y : 0.0f};
}

// Registers the trigger in its lowered state. This has to come first, because OnAnimationTrigger
// and OffAnimationTrigger ignore names that are not in the dictionary.
void GameContextExtensions::AddAnimationTrigger(GameEntity& agent, const std::string& name) {
    if (!agent.hasAnimationTriggerEvents()) agent.AddAnimationTriggerEvents({});
    agent.animationTriggerEvents().Dictionary.Insert(name, false);
}

void GameContextExtensions::OnAnimationTrigger(GameEntity& agent, const std::string& name) {
    if (!agent.hasAnimationTriggerEvents()) return;
    if (bool* raised = agent.animationTriggerEvents().Dictionary.Find(name)) *raised = true;
}

void GameContextExtensions::OffAnimationTrigger(GameEntity& agent, const std::string& name) {
    if (!agent.hasAnimationTriggerEvents()) return;
    if (bool* raised = agent.animationTriggerEvents().Dictionary.Find(name)) *raised = false;
}

// An unregistered trigger and a lowered one both read as false.
bool GameContextExtensions::HasAnimationTrigger(const GameEntity& agent, const std::string& name) {
    if (!agent.hasAnimationTriggerEvents()) return false;
    const bool* raised = agent.animationTriggerEvents().Dictionary.Find(name);
    return raised != nullptr && *raised;
}

// A negative duration means the clip's own length. Event times are stored as fractions of the
// clip, not of the duration: an event at 0.5 in a clip of length 2 becomes 0.25, even when the
// duration given is 4.
void GameContextExtensions::AddAnimationEventsFromClip(GameEntity& agent, const AnimationClip& clip, float duration,
                                                       float now) {
    const float length = duration >= 0.0f ? duration : clip.Length();
    // A clip's length is positive by construction, so the normalised times are finite.
    const auto fill = [&clip](std::vector<std::pair<std::string, float>>& list) {
        // Resizing keeps the entries that exist, so assign below can reuse their strings; it also
        // drops leftovers from a longer clip.
        list.resize(clip.Events().size());
        std::size_t i = 0;
        for (const Platform::Anim::AnimationEvent& event : clip.Events()) {
            list[i].first.assign(event.stringParameter);
            list[i++].second = event.time / clip.Length();
        }
    };
    if (!agent.hasAnimationEvents()) {
        std::vector<std::pair<std::string, float>> list;
        fill(list);
        agent.AddAnimationEvents(now, length, list);
        return;
    }
    // Written in place and announced as replaced: an attack's clip every few seconds keeps its
    // list's and its names' storage.
    auto& events = agent.animationEvents();
    fill(events.List);
    events.StartAt = now;
    events.Duration = length;
    agent.ReplaceComponent(GameComponentsLookup::AnimationEvents, &events);
}

void GameContextExtensions::SetAnimationClip(GameEntity& agent, const std::string& name, const AnimationClipRef& clip,
                                             float now) {
    // Checked before the component is replaced, so a missing clip leaves the agent's current
    // animation in place.
    if (!clip) {
        throw Platform::Exception("[GameContextExtensions] No clip given for animation " + name + " of " +
                                  GetAgentId(&agent));
    }
    agent.ReplaceAnimationClip(name, clip);
    AddAnimationEventsFromClip(agent, *clip, -1.0f, now);
}

// Turns the bits of one value on or off and leaves the others. Flags 5 with value 4 turned off
// give 5 & ~4 = 1. The component is added first if missing, so the read below has something to
// read.
void GameContextExtensions::SetOperate(GameEntity& agent, EGameOperate value, bool isTurnOn) {
    if (!agent.hasOperate()) agent.AddOperate(EGameOperate::None);
    const auto flags = static_cast<std::int32_t>(agent.operate().Type);
    const auto bits = static_cast<std::int32_t>(value);
    agent.ReplaceOperate(static_cast<EGameOperate>(isTurnOn ? (flags | bits) : (flags & ~bits)));
}

// The match is exact and case-sensitive, and an unknown word throws instead of falling back to
// None.
EGameOperate GameContextExtensions::GetOperateType(const GameContext& /*game*/, std::string_view word) {
    static constexpr std::pair<std::string_view, EGameOperate> table[] = {
        {"None", EGameOperate::None},       {"Idle", EGameOperate::Idle},         {"Quest", EGameOperate::Quest},
        {"Hostile", EGameOperate::Hostile}, {"InBattle", EGameOperate::InBattle}, {"Dead", EGameOperate::Dead},
    };
    for (const auto& [name, value] : table) {
        if (name == word) return value;
    }
    throw Platform::Exception("No operate for [" + std::string(word) + "]!");
}

// Made for error texts: a null agent or a missing component yields a placeholder, so describing a
// broken agent does not fail in turn.
std::string GameContextExtensions::GetAgentId(const GameEntity* agent) {
    if (agent == nullptr) return "NULL AGENT";
    const std::string id = agent->hasId() ? agent->id().Value.ToString() : "N/A";
    const std::string name = agent->hasName() ? agent->name().Value : "N/A";
    const std::string npc = agent->hasNpc() ? agent->npc().Id.Value() : "N/A";
    return "[" + id + "] Name:" + name + ", Npc:" + npc;
}

std::string GameContextExtensions::PersonalId(const GameEntity& agent) {
    return agent.hasNpc() ? agent.npc().Id.Value() : "NoId";
}

// The list comes from a pool and is handed out by reference, filled with the group's members at
// the time of the call.
GamePooledList& GameContextExtensions::GetPooledEntities(Platform::Ecs::Group<GameEntity>& group) {
    GamePooledList& list = GamePooledList::Spawn();
    group.GetEntities(list.List());
    return list;
}

GamePooledList& GameContextExtensions::GetEntitiesPooledList(Platform::Ecs::Group<GameEntity>& group) {
    return GetPooledEntities(group);
}

// No check is made for duplicates: a listener subscribed twice is listed twice, and
// RemoveOnSkinChanged takes out one entry per call.
void GameContextExtensions::SubscribeOnSkinChanged(GameEntity& agent,
                                                   const ListenerRef<IOnSkinChangedListener>& listener) {
    std::vector<ListenerRef<IOnSkinChangedListener>> list;
    if (agent.hasOnSkinChangedListeners()) list = std::move(agent.onSkinChangedListeners().List);
    list.push_back(listener);
    agent.ReplaceOnSkinChangedListeners(list);
}

void GameContextExtensions::RemoveOnSkinChanged(GameEntity& agent, const IOnSkinChangedListener* listener) {
    if (!agent.hasOnSkinChangedListeners()) return;
    std::vector<ListenerRef<IOnSkinChangedListener>> list = std::move(agent.onSkinChangedListeners().List);
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Is(listener); });
    if (found != list.end()) list.erase(found);
    // The list was moved out of the component, so it has to go back even when the listener was not
    // found. After the last removal the component stays, with an empty list.
    agent.ReplaceOnSkinChangedListeners(list);
}

// The pet lives in one context and its health in another; the shared id links them. No pet, or no
// character under its id, means nothing to heal, while a character without a sheet throws.
void GameContextExtensions::HealPet(GameContext& game, UmpireContext& umpire) {
    GameEntity* pet = FindPet(game);
    if (pet == nullptr) return;
    UmpireEntity* character = GetEntityWithId(umpire, pet->id().Value);
    if (character == nullptr) return;
    const auto& sheet = character->character().Reference;
    if (!sheet) throw Platform::Exception("[GameContextExtensions] The pet's character holds an empty sheet");
    character->ReplaceHealth(sheet->HealthMaximum);
}

} // namespace Ecs::Games
