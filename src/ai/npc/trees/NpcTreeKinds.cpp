/*
 * Fills a table that maps node kind names to factories building configured tree nodes from JSON
 * entries. Each registration pairs a node type with a reader function that copies JSON fields into
 * the node's public members. Scene registrations also attach the shared scene object before
 * reading, while Plain ones do not. Small helpers supply defaults for absent fields, check ranges
 * and report bad input through the field reader's Fail. Registering parses nothing: the factories
 * run later, so the scene object has to outlive the table.
 */
#include "ai/npc/trees/NpcTreeKinds.h"
#include "platform/core/Exception.h"

#include "ai/npc/trees/CombatTasks.h"
#include "ai/npc/trees/ComponentTasks.h"
#include "ai/npc/trees/MovementTasks.h"
#include "ai/npc/trees/NpcTasks.h"
#include "platform/anim/AnimationClip.h"

#include <string>
#include <vector>

namespace Ecs::Npc::Ai::BehaviourTrees {

namespace {

using Json = nlohmann::json;
using Fields = Platform::Json::FieldReader;
using Arbolet::Core::NodeKinds;

// The fallback applies only when the field is absent. With OwnerKey as fallback, an entry without
// "Owner" gets the owner's key, while "Owner": "Leader" gets the key "Leader". With no fallback
// given, an absent field yields an id built from an empty string and is not reported here.
BlackboardId Key(const Json& entry, const Fields& fields, const char* name, const char* fallback = "") {
    return BlackboardId(entry.contains(name) ? fields.Text(entry, name, false) : std::string(fallback));
}

// Absence is decided here, so the field reader is asked only about fields that exist. An optional
// flag is false unless the caller passes another fallback.
bool Flag(const Json& entry, const Fields& fields, const char* name, bool fallback = false) {
    return entry.contains(name) ? fields.Flag(entry, name) : fallback;
}

std::string Text(const Json& entry, const Fields& fields, const char* name) {
    return entry.contains(name) ? fields.Text(entry, name, false) : std::string();
}

// Bounds a number that callers then cast to an enum, since static_cast would accept an
// out-of-range value without complaint. Both ends are inclusive, so an enumerator added above last
// is refused until the literal at the call site is raised.
int Choice(const Json& entry, const Fields& fields, const char* name, int fallback, int last) {
    const int value = fields.Integer(entry, name, fallback);
    // With last 5, a value of 5 passes and 6 fails with the text "ConditionType" 6 is not 0 to 5.
    // The fallback goes through the same test.
    if (value < 0 || value > last)
        fields.Fail(std::string("\"") + name + "\" " + std::to_string(value) + " is not 0 to " + std::to_string(last));
    return value;
}

// Turns a component name into its index while the tree is being read, so a misspelt name is
// refused at that point and not when the node runs.
int ComponentIndex(const Fields& fields, const std::string& name) {
    const std::optional<int> index = GameComponentIndex(name);
    if (!index.has_value()) fields.Fail("\"ComponentName\" \"" + name + "\" is no Game component");
    // The optional is dereferenced without another test, which relies on Fail not returning.
    return *index;
}

// [[time, value], ...] or [{"time", "value", "inTangent", "outTangent"}, ...].
Platform::Tween::AnimationCurve Curve(const Json& entry, const Fields& fields, const char* name) {
    // Keys are collected in the order the entry lists them; nothing here sorts them by time.
    std::vector<Platform::Tween::Keyframe> keys;
    for (const Json& point : fields.List(entry, name)) {
        Platform::Tween::Keyframe key;
        // The order of these tests matters: size and the two elements may be looked at only once
        // the point is known to be an array of two. [0.5, 2] becomes time 0.5 and value 2 with the
        // tangents left as Keyframe initialises them, while [1, 2, 3] falls through to the failure
        // below.
        if (point.is_array() && point.size() == 2 && point[0].is_number() && point[1].is_number()) {
            key.time = point[0].get<float>();
            key.value = point[1].get<float>();
        } else if (point.is_object()) {
            key.time = fields.Number(point, "time");
            key.value = fields.Number(point, "value");
            // Tangents are optional in the object form and default to 0. The form is chosen point
            // by point, so one list may mix pairs and objects.
            key.inTangent = fields.Number(point, "inTangent", 0.0f);
            key.outTangent = fields.Number(point, "outTangent", 0.0f);
        } else {
            fields.Fail(std::string("\"") + name + "\" holds a point that is neither [time, value] nor a key");
        }
        keys.push_back(key);
    }
    return Platform::Tween::AnimationCurve(std::move(keys));
}

// {"name", "length", "events": [{"time", "function", "parameter"}]}: the clip the node plays.
Games::AnimationClipRef Clip(const Json& entry, const Fields& fields, const char* name) {
    // A missing clip is not an error; the node simply receives a null reference.
    if (!entry.contains(name)) return nullptr;
    const Json& clip = fields.Object(entry[name], name);
    Platform::Anim::AnimationClipData data;
    data.name = fields.Text(clip, "name");
    data.length = fields.Number(clip, "length");
    data.isLooping = Flag(clip, fields, "loop");
    for (const Json& event : fields.List(clip, "events")) {
        Platform::Anim::AnimationEvent added;
        added.time = fields.Number(event, "time");
        added.functionName = fields.Text(event, "function");
        // The parameter is optional and empty when absent, whereas time and function are read
        // without a fallback.
        added.stringParameter = Text(event, fields, "parameter");
        data.events.push_back(std::move(added));
    }
    // The clip's constructor may reject the data. Its error is passed on through Fail so the
    // message also carries the field name. The message must not use data, which has already been
    // moved from, and the handler has no return of its own, so Fail has to leave by throwing.
    try {
        return std::make_shared<const Platform::Anim::AnimationClip>(std::move(data));
    } catch (const Platform::Exception& error) {
        fields.Fail(std::string("\"") + name + "\": " + error.what());
    }
}

// Registers a kind whose node works with the scene. T must be default constructible and offer
// UseScene. It is named explicitly at each call because it cannot be deduced from a lambda reader.
template <typename T>
void Scene(NodeKinds& kinds, Ecs::Fsm::FsmDependencies& scene, const char* kind,
           void (*read)(T& node, const Json& entry, const Fields& fields)) {
    // The two captures differ on purpose: read is a parameter of this function and has to be
    // copied to survive the return, while scene refers to the caller's object, so that every node
    // made shares the same one.
    kinds.Register(kind, [&scene, read](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<T>();
        // Attached before the fields are read, so a reader may already count on the scene being
        // there.
        node->UseScene(scene);
        read(*node, entry, fields);
        return node;
    });
}

// The counterpart for nodes that take no scene, such as IsDestinationReachedCondition, which
// derives from ConditionalAbort alone. The factory is otherwise the same.
template <typename T>
void Plain(NodeKinds& kinds, const char* kind, void (*read)(T& node, const Json& entry, const Fields& fields)) {
    kinds.Register(kind, [read](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<T>();
        read(*node, entry, fields);
        return node;
    });
}

// Reads the part shared by the go-to kinds. Those with a destination field call it first and then
// read their own field.
template <typename T>
void ReadGoTo(T& node, const Json& entry, const Fields& fields) {
    node.Owner = Key(entry, fields, "Owner", OwnerKey);
}

// Shared by the component tasks that carry a plain on/off Value. Without a "Target" they act on
// the owner's key, and without a "Value" they get false.
template <typename T>
void ReadFlag(T& node, const Json& entry, const Fields& fields) {
    node.Target = Key(entry, fields, "Target", OwnerKey);
    node.Value = Flag(entry, fields, "Value");
}

template <typename T>
void ReadOwner(T& node, const Json& entry, const Fields& fields) {
    node.Owner = Key(entry, fields, "Owner", OwnerKey);
}

// Serves kinds without fields. The factory calls its reader unconditionally, so an empty function
// is needed where a null pointer would crash.
template <typename T>
void ReadNothing(T&, const Json&, const Fields&) {}

} // namespace

// The strings are the kind names that tree entries use, so renaming one breaks the trees that
// mention it. Readers written as lambdas must stay free of captures, because they are converted to
// plain function pointers.
void RegisterNpcTreeKinds(NodeKinds& kinds, Ecs::Fsm::FsmDependencies& scene) {
    // Movement and targeting.
    Scene<PursueToAttackRangeTask>(kinds, scene, "PursueToAttackRangeTask",
                                   [](auto& node, const Json& entry, const Fields& fields) {
                                       node.Owner = Key(entry, fields, "Owner", OwnerKey);
                                       // "Target" has no fallback here, unlike "Owner": a missing
                                       // one leaves the node with an empty key instead of pointing
                                       // it at the creature itself.
                                       node.Target = Key(entry, fields, "Target");
                                   });
    Scene<RunAwayFromTargetTask>(kinds, scene, "RunAwayFromTargetTask",
                                 [](auto& node, const Json& entry, const Fields& fields) {
                                     node.Owner = Key(entry, fields, "Owner", OwnerKey);
                                     node.Target = Key(entry, fields, "Target");
                                 });
    Scene<GoToPositionTask>(kinds, scene, "GoToPositionTask", [](auto& node, const Json& entry, const Fields& fields) {
        ReadGoTo(node, entry, fields);
        // Position is a fixed vector from the entry, not a blackboard key, so it stays the same
        // for the life of the tree.
        node.Position = fields.Vector(entry, "Position");
    });
    Scene<GotoStructureTask>(kinds, scene, "GotoStructureTask",
                             [](auto& node, const Json& entry, const Fields& fields) {
                                 ReadGoTo(node, entry, fields);
                                 node.StructureName = fields.Text(entry, "StructureName");
                             });
    Scene<GoToExitTask>(kinds, scene, "GoToExitTask", ReadGoTo<GoToExitTask>);
    Scene<LookAtTargetTask>(kinds, scene, "LookAtTargetTask", [](auto& node, const Json& entry, const Fields& fields) {
        node.IsInstant = Flag(entry, fields, "IsInstant");
        node.RotationSpeed = fields.Number(entry, "RotationSpeed", 1.0f);
        node.Owner = Key(entry, fields, "Owner", OwnerKey);
        node.Target = Key(entry, fields, "Target");
    });
    Scene<LookAtPositionTask>(kinds, scene, "LookAtPositionTask",
                              [](auto& node, const Json& entry, const Fields& fields) {
                                  node.IsInstant = Flag(entry, fields, "IsInstant");
                                  node.RotationSpeed = fields.Number(entry, "RotationSpeed", 1.0f);
                                  // The position is named by a blackboard key, so its value can
                                  // change while the tree runs. No "Owner" field is read for this
                                  // kind.
                                  node.PositionId = Key(entry, fields, "PositionId");
                              });
    Scene<SetTargetPositionTask>(kinds, scene, "SetTargetPositionTask",
                                 [](auto& node, const Json& entry, const Fields& fields) {
                                     node.Target = Key(entry, fields, "Target");
                                     node.Variable = Key(entry, fields, "Variable");
                                 });
    Scene<FindTargetWithMostWeightTask>(kinds, scene, "FindTargetWithMostWeightTask",
                                        [](auto& node, const Json& entry, const Fields& fields) {
                                            node.Owner = Key(entry, fields, "Owner", OwnerKey);
                                            node.Variable = Key(entry, fields, "Variable");
                                        });
    Scene<DistanceToAgentCondition>(kinds, scene, "DistanceToAgentCondition",
                                    [](auto& node, const Json& entry, const Fields& fields) {
                                        node.Owner = Key(entry, fields, "Owner", OwnerKey);
                                        // Variable is read as plain text here, while the other
                                        // kinds with a "Variable" field build a blackboard id
                                        // through Key.
                                        node.Variable = Text(entry, fields, "Variable");
                                        node.GreaterThan = Flag(entry, fields, "GreaterThan");
                                        node.Distance = fields.Number(entry, "Distance", 0.0f);
                                    });
    Scene<HookToTargetPositionState>(kinds, scene, "HookToTargetPositionState",
                                     [](auto& node, const Json& entry, const Fields& fields) {
                                         node.TargetPosition = Key(entry, fields, "TargetPosition");
                                         node.Duration = fields.Number(entry, "Duration", 1.0f);
                                         // Accepts either point form that Curve understands; a
                                         // malformed point refuses the node while it is being
                                         // built.
                                         node.HeightCurve = Curve(entry, fields, "HeightCurve");
                                     });
    Scene<RemovePathTask>(kinds, scene, "RemovePathTask", ReadOwner<RemovePathTask>);

    // Combat and effects.
    Scene<AttackTask>(kinds, scene, "AttackTask", [](auto& node, const Json& entry, const Fields& fields) {
        node.Owner = Key(entry, fields, "Owner", OwnerKey);
        node.Target = Key(entry, fields, "Target");
    });
    Scene<SpawnProjectileTask>(kinds, scene, "SpawnProjectileTask",
                               [](auto& node, const Json& entry, const Fields& fields) {
                                   // The id is built straight from the text. No check that such a
                                   // projectile exists is made at this point.
                                   node.Projectile = Combat::ProjectileId(fields.Text(entry, "Projectile"));
                                   node.Offset = fields.Vector(entry, "Offset");
                                   // HasTarget and Target are read independently. An entry that
                                   // sets the flag but omits the key is accepted, and Target is
                                   // then empty; the same goes for IsMovementPrecalculated and its
                                   // velocity key.
                                   node.HasTarget = Flag(entry, fields, "HasTarget");
                                   node.Target = Key(entry, fields, "Target");
                                   node.IgnoreSelf = Flag(entry, fields, "IgnoreSelf");
                                   node.IsMovementPrecalculated = Flag(entry, fields, "IsMovementPrecalculated");
                                   node.PrecalculatedVelocity = Key(entry, fields, "PrecalculatedVelocity");
                                   node.TargetPosition = Key(entry, fields, "TargetPosition");
                               });
    Scene<PrecalculateProjectileMovementTask>(
        kinds, scene, "PrecalculateProjectileMovementTask", [](auto& node, const Json& entry, const Fields& fields) {
            node.Projectile = Combat::ProjectileId(fields.Text(entry, "Projectile"));
            node.Offset = fields.Vector(entry, "Offset");
            node.Target = Key(entry, fields, "Target");
            // These three ids have no fallback, so each has to be spelled out in the entry to name
            // a real blackboard key.
            node.PositionId = Key(entry, fields, "PositionId");
            node.VelocityId = Key(entry, fields, "VelocityId");
            node.DurationId = Key(entry, fields, "DurationId");
        });
    Scene<SpawnCountdownTask>(kinds, scene, "SpawnCountdownTask",
                              [](auto& node, const Json& entry, const Fields& fields) {
                                  node.PrefabName = fields.Text(entry, "PrefabName");
                                  // The flag, the fixed duration and the duration key are all read
                                  // whatever the flag says, so an entry may hold both sources at
                                  // once. Without "Duration" the fixed value is 1.
                                  node.UseDurationFromBlackboard = Flag(entry, fields, "UseDurationFromBlackboard");
                                  node.Duration = fields.Number(entry, "Duration", 1.0f);
                                  node.DurationId = Key(entry, fields, "DurationId");
                                  node.Offset = fields.Vector(entry, "Offset");
                                  node.Radius = fields.Number(entry, "Radius", 1.0f);
                                  node.IsCone = Flag(entry, fields, "IsCone");
                                  node.ConeAngle = fields.Number(entry, "ConeAngle", 0.0f);
                                  node.IsInTargetPosition = Flag(entry, fields, "IsInTargetPosition");
                                  node.TargetPosition = Key(entry, fields, "TargetPosition");
                              });
    Scene<CreateNoiseSourceTask>(kinds, scene, "CreateNoiseSourceTask",
                                 [](auto& node, const Json& entry, const Fields& fields) {
                                     node.Owner = Key(entry, fields, "Owner", OwnerKey);
                                     // Radius, Loudness and Lifetime each default to 1, so an
                                     // entry with no fields still describes a noise with non-zero
                                     // values.
                                     node.Radius = fields.Number(entry, "Radius", 1.0f);
                                     node.Loudness = fields.Number(entry, "Loudness", 1.0f);
                                     node.Lifetime = fields.Number(entry, "Lifetime", 1.0f);
                                 });
    Scene<CreatePrefabTask>(kinds, scene, "CreatePrefabTask", [](auto& node, const Json& entry, const Fields& fields) {
        node.Target = Key(entry, fields, "Target");
    });
    Scene<PlayAnimationTask>(kinds, scene, "PlayAnimationTask",
                             [](auto& node, const Json& entry, const Fields& fields) {
                                 // Despite the field name, "Target" holds a clip object here and
                                 // not a blackboard key; a plain string does not fit.
                                 node.Target = Clip(entry, fields, "Target");
                                 // The one flag in these readers that defaults to true: an entry
                                 // has to say false to turn waiting off.
                                 node.AwaitComplete = Flag(entry, fields, "AwaitComplete", true);
                             });
    Scene<WaitForAnimationEventTask>(
        kinds, scene, "WaitForAnimationEventTask",
        [](auto& node, const Json& entry, const Fields& fields) { node.Name = fields.Text(entry, "Name"); });
    Plain<WaitFramesTask>(kinds, "WaitFramesTask", [](auto& node, const Json& entry, const Fields& fields) {
        node.FramesCount = fields.Integer(entry, "FramesCount", 0);
        // Only a lower bound applies, so Choice does not fit. The default of 0 passes, and -1
        // refuses the node.
        if (node.FramesCount < 0) fields.Fail("\"FramesCount\" is below 0");
    });
    Plain<ChronometerTask>(kinds, "ChronometerTask", [](auto& node, const Json& entry, const Fields& fields) {
        node._id = Text(entry, fields, "_id");
        // The four flags are independent and default to false, so one node may combine several of
        // them, and an entry naming none leaves them all off.
        node._start = Flag(entry, fields, "_start");
        node._stop = Flag(entry, fields, "_stop");
        node._report = Flag(entry, fields, "_report");
        node._clear = Flag(entry, fields, "_clear");
    });
    Scene<AddStateCooldownTask>(kinds, scene, "AddStateCooldownTask",
                                [](auto& node, const Json& entry, const Fields& fields) {
                                    node.Cooldown = fields.Number(entry, "Cooldown", 0.0f);
                                });
    Scene<GetWarinessTask>(kinds, scene, "GetWarinessTask", [](auto& node, const Json& entry, const Fields& fields) {
        node.Owner = Key(entry, fields, "Owner", OwnerKey);
        node.Variable = Key(entry, fields, "Variable");
    });
    Plain<CompareFloatsCondition>(
        kinds, "CompareFloatsCondition", [](auto& node, const Json& entry, const Fields& fields) {
            node.A = Key(entry, fields, "A");
            node.B = Key(entry, fields, "B");
            // An absent field picks the enumerator with value 0. The limit of 5 admits six
            // comparisons.
            node.ConditionType = static_cast<Fsm::ECondition>(Choice(entry, fields, "ConditionType", 0, 5));
            node.Inverse = Flag(entry, fields, "Inverse");
        });
    Plain<HasComponentCondition>(kinds, "HasComponentCondition",
                                 [](auto& node, const Json& entry, const Fields& fields) {
                                     node.Owner = Key(entry, fields, "Owner", OwnerKey);
                                     node.ComponentName = Text(entry, fields, "ComponentName");
                                     // Must follow the line that sets ComponentName, because it
                                     // looks up that stored text. Both members then describe the
                                     // same component.
                                     node.ComponentIndex = ComponentIndex(fields, node.ComponentName);
                                     node.Invert = Flag(entry, fields, "Invert");
                                 });

    // Component tasks.
    Scene<SetDeadComponentTask>(kinds, scene, "SetDeadComponentTask", ReadFlag<SetDeadComponentTask>);
    // Like its neighbours, this kind shares ReadFlag, so a new field added there would reach every
    // one of these tasks.
    Scene<SetHostileComponentTask>(kinds, scene, "SetHostileComponentTask", ReadFlag<SetHostileComponentTask>);
    Scene<SetNavigationAgentComponentTask>(kinds, scene, "SetNavigationAgentComponentTask",
                                           ReadFlag<SetNavigationAgentComponentTask>);
    Scene<SetScaredComponentTask>(kinds, scene, "SetScaredComponentTask", ReadFlag<SetScaredComponentTask>);
    Scene<SetVigilantComponentTask>(kinds, scene, "SetVigilantComponentTask", ReadFlag<SetVigilantComponentTask>);
    Scene<SetUmpireDeadComponentTask>(kinds, scene, "SetUmpireDeadComponentTask", ReadFlag<SetUmpireDeadComponentTask>);
    Scene<SetPushForceComponentTask>(
        kinds, scene, "SetPushForceComponentTask", [](auto& node, const Json& entry, const Fields& fields) {
            node.Target = Key(entry, fields, "Target", OwnerKey);
            // Value is a three-way choice here, 0 to 2, which is why this task has its own reader
            // instead of ReadFlag.
            node.Value = static_cast<EPushForceChange>(Choice(entry, fields, "Value", 0, 2));
        });
    Scene<SetTeamTask>(kinds, scene, "SetTeamTask", [](auto& node, const Json& entry, const Fields& fields) {
        node.Owner = Key(entry, fields, "Owner", OwnerKey);
        node.Team = static_cast<Umpire::ETeam>(fields.Integer(entry, "Team", 0));
    });
    Scene<RemoveComponentTask>(
        kinds, scene, "RemoveComponentTask", [](auto& node, const Json& entry, const Fields& fields) {
            node.Target = Key(entry, fields, "Target", OwnerKey);
            node.ComponentName = Text(entry, fields, "ComponentName");
            // Resolved after the name is stored, as in HasComponentCondition, so an unknown
            // component stops the tree from being built.
            node.ComponentIndex = ComponentIndex(fields, node.ComponentName);
            // Absent means the status with value 1. Numbers from 0 to 2 are accepted and cast
            // directly, so the values written in tree entries depend on the numbering of
            // BehaviourNode::Status.
            node.ReturnStatusIfDoesNotHaveComponent =
                static_cast<BehaviourNode::Status>(Choice(entry, fields, "ReturnStatusIfDoesNotHaveComponent", 1, 2));
        });
    // Takes no fields at all, so whatever else the entry holds is not looked at by this reader.
    Scene<SetDeadTask>(kinds, scene, "SetDeadTask", ReadNothing<SetDeadTask>);
    Scene<SetHiddenForeverTask>(kinds, scene, "SetHiddenForeverTask", ReadOwner<SetHiddenForeverTask>);
    Scene<SetAgentHiddenForeverTask>(kinds, scene, "SetAgentHiddenForeverTask", ReadOwner<SetAgentHiddenForeverTask>);
    Scene<PickUpStructureTask>(kinds, scene, "PickUpStructureTask",
                               [](auto& node, const Json& entry, const Fields& fields) {
                                   node.StructureName = fields.Text(entry, "StructureName");
                               });

    // The tasks and conditions on the creature world.
    Scene<PlaySoundTask>(kinds, scene, "PlaySoundTask", [](auto& node, const Json& entry, const Fields& fields) {
        // An absent field becomes the text "None", while a present one is passed on as written,
        // with no check here that the sound exists.
        node._soundId = ::Audio::SoundId(entry.contains("_soundId") ? fields.Text(entry, "_soundId") : "None");
        node._usePosition = Flag(entry, fields, "_usePosition");
        // Falls back to the owner's key, so a positioned sound without a "_target" plays at the
        // creature's own position.
        node._target = Key(entry, fields, "_target", OwnerKey);
    });
    // Needs the scene because its Condition takes the attack context from there.
    Scene<IsAttackedCondition>(kinds, scene, "IsAttackedCondition", ReadOwner<IsAttackedCondition>);
    // Plain is enough: the condition asks only the agent entity and never touches a scene context.
    Plain<IsDestinationReachedCondition>(kinds, "IsDestinationReachedCondition",
                                         ReadOwner<IsDestinationReachedCondition>);
    Plain<IsTargetInRadiusCondition>(kinds, "IsTargetInRadiusCondition",
                                     [](auto& node, const Json& entry, const Fields& fields) {
                                         node.Owner = Key(entry, fields, "Owner", OwnerKey);
                                         node.Target = Key(entry, fields, "Target");
                                         // The default of 0 is very strict: the condition then
                                         // holds only when both positions coincide, so a useful
                                         // entry has to give a radius.
                                         node.Radius = fields.Number(entry, "Radius", 0.0f);
                                     });
}

} // namespace Ecs::Npc::Ai::BehaviourTrees
