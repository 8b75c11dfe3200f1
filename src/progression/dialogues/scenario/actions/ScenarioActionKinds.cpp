/*
 * Builds the table that turns written scenario settings into action objects.
 * RegisterScenarioActionReaders calls Kind once per action class, passing a small function that
 * fills that class's fields. Kind stores a reader under the action's own name, and each run of
 * that reader makes a new action, fills it and returns it. The helpers above it convert the shapes
 * that need more than a plain read: variable references, vectors, lists of vectors and the
 * settings shared by two teleports. No action is executed here.
 */
#include "progression/dialogues/scenario/actions/ScenarioActionKinds.h"

#include "core/text/EnumText.h"
#include "progression/dialogues/scenario/actions/CreatureScenarioActions.h"
#include "progression/dialogues/scenario/actions/InterfaceScenarioActions.h"
#include "progression/dialogues/scenario/actions/TeleportScenarioActions.h"
#include "progression/dialogues/scenario/actions/ValueScenarioActions.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Scenario {

namespace {

using ::Databases::Content::Fields;
using Fsm::FsmFieldsReading;

// Pairs each number of the message type with its written name, so "Scream" stands for 6. The
// result is stored in a Games::EMessageType, so the numbers here have to stay in step with that
// enum.
constexpr Keys::EnumMember MessageTypeMembers[] = {
    {0, "None"},     {1, "Info"},   {2, "Warning"},    {3, "Error"},     {4, "Debug"}, {5, "Dialogue"}, {6, "Scream"},
    {7, "FreeLoot"}, {8, "Damage"}, {9, "Experience"}, {10, "Messages"}, {11, "Heal"}, {12, "Reward"}};

// Mirrors ATeleportNpcBySpawnGroupOrPointToScenarioAction::ESearchBy number for number. A new way
// to search needs a row here, a value in the enum and a case in GetNpcs, which throws for a value
// it has no case for.
constexpr Keys::EnumMember SearchByMembers[] = {{0, "SpawnGroupAndPoint"}, {1, "SpawnGroup"}, {2, "SpawnPoint"}};

// Stores only the variable's name. The variable itself is looked up when the action executes, so
// the same action sees whatever value the brain holds at that moment.
void Reference(Fields& fields, std::string_view name, Fsm::BlackboardReference& out) {
    fields.Read(name, out.Variable);
}

// The size is checked before the three elements are indexed, which depends on Refuse not
// returning. Two numbers, for example, are refused under the setting's name with "expected three
// numbers, found 2".
Platform::Vector3 VectorOf(Fields& fields, std::string_view name, const std::vector<float>& xyz) {
    if (xyz.size() != 3) fields.Refuse(name, "expected three numbers, found " + std::to_string(xyz.size()));
    return {xyz[0], xyz[1], xyz[2]};
}

void Vector(Fields& fields, std::string_view name, Platform::Vector3& out) {
    // The list starts as the current value of out, so if Read leaves it untouched the size is
    // still 3 and the vector keeps its default. Starting from an empty list would make that case a
    // refusal.
    std::vector<float> xyz{out.x, out.y, out.z};
    fields.Read(name, xyz);
    out = VectorOf(fields, name, xyz);
}

void Vectors(Fields& fields, std::string_view name, std::vector<Platform::Vector3>& out) {
    std::vector<std::vector<float>> list;
    fields.Read(name, list);
    // Each entry is checked on its own, so one entry of the wrong length refuses the setting.
    // Entries are appended to out rather than replacing it; the list ends up exactly as written
    // because Kind passes in a newly made action.
    for (const auto& xyz : list) out.push_back(VectorOf(fields, name, xyz));
}

// The reader of an action kind whose settings fill reads.
template <typename TAction, typename TFill>
void Kind(ScenarioActionReaders& readers, Fsm::FsmDependencies& dependencies, TFill fill) {
    // A temporary action is built only to ask for its name, which makes the name given in the
    // class's constructor the lookup key. Changing that string changes what the settings must say,
    // while renaming the C++ class alone does not. The name is copied into a string because the
    // temporary is gone after this statement.
    const std::string name(TAction(dependencies).Name());
    // The reader holds the dependencies by reference, so they must outlive the readers as well as
    // the actions made from them. The fill function is copied into the reader and may be run many
    // times.
    readers.Add(name, [&dependencies, fill](FsmFieldsReading& reading) {
        // A new action for each reading keeps two nodes of the same kind from sharing settings.
        // Its fields begin at their class defaults, such as Count = 1 for a spawn.
        auto action = std::make_shared<TAction>(dependencies);
        fill(reading.Fields(), *action);
        return action;
    });
}

// Both names are read whatever the search is, but GetNpcs uses only those the search needs. With
// "SpawnGroup", for instance, a written _spawnPoint has no effect.
void ReadTeleportBase(Fields& fields, ATeleportNpcBySpawnGroupOrPointToScenarioAction& action) {
    fields.Enum("_searchBy", action._searchBy, SearchByMembers, "search");
    fields.Read("_spawnGroup", action._spawnGroup);
    fields.Read("_spawnPoint", action._spawnPoint);
}

} // namespace

// The quoted names are the keys of the written settings and are independent of the C++ members
// they fill. Renaming a member leaves existing settings readable; changing a quoted name does not.
void RegisterScenarioActionReaders(ScenarioActionReaders& readers, Fsm::FsmDependencies& dependencies) {
    Kind<AttackScenarioAction>(readers, dependencies, [](Fields& fields, AttackScenarioAction& action) {
        Reference(fields, "Agent", action.Agent);
        Reference(fields, "Targets", action.Targets);
    });
    Kind<BackWindowScenarioAction>(readers, dependencies, [](Fields& fields, BackWindowScenarioAction& action) {
        fields.Read("_isRoot", action._isRoot);
    });
    Kind<EntitySetActiveScenarioAction>(readers, dependencies,
                                        [](Fields& fields, EntitySetActiveScenarioAction& action) {
                                            Reference(fields, "_target", action._target);
                                            Reference(fields, "_value", action._value);
                                        });
    Kind<GotoStructureScenarioAction>(readers, dependencies, [](Fields& fields, GotoStructureScenarioAction& action) {
        Reference(fields, "Target", action.Target);
        Reference(fields, "Destination", action.Destination);
    });
    Kind<LogScenarioAction>(readers, dependencies, [](Fields& fields, LogScenarioAction& action) {
        fields.Read("_message", action._message);
    });
    Kind<MeasureDistanceBetweeEntitiesValueAction>(
        readers, dependencies, [](Fields& fields, MeasureDistanceBetweeEntitiesValueAction& action) {
            Reference(fields, "SaveTo", action.SaveTo);
            Reference(fields, "A", action.A);
            Reference(fields, "B", action.B);
        });
    Kind<MovieModeScenarioAction>(readers, dependencies, [](Fields& fields, MovieModeScenarioAction& action) {
        fields.Read("_isPause", action._isPause);
    });
    Kind<OpenDialogScenarioAction>(readers, dependencies, [](Fields& fields, OpenDialogScenarioAction& action) {
        // Only the variable's name is known at this stage. Whether its text can be split into a
        // dialogue and a node is found out when the action executes.
        Reference(fields, "_name", action._name);
    });
    Kind<PlaySoundScenarioAction>(readers, dependencies, [](Fields& fields, PlaySoundScenarioAction& action) {
        fields.Read("_soundId", action._soundId);
    });
    Kind<PlayTimelineScenarioAction>(readers, dependencies, [](Fields& fields, PlayTimelineScenarioAction& action) {
        // Kept as a plain name and not as a variable reference, so the structure is fixed by the
        // settings. It is looked up at each execution.
        fields.Read("_structureWithDirector", action._structureWithDirector);
    });
    Kind<RememberTimeScenarioAction>(readers, dependencies, [](Fields& fields, RememberTimeScenarioAction& action) {
        fields.Read("_variable", action._variable);
    });
    Kind<ReplaceNpcWhereaboutsScenarioAction>(readers, dependencies,
                                              [](Fields& fields, ReplaceNpcWhereaboutsScenarioAction& action) {
                                                  fields.Read("NpcId", action.NpcId);
                                                  fields.Read("LocationId", action.LocationId);
                                                  fields.Read("Point", action.Point);
                                              });
    Kind<SetCameraActiveScenarioAction>(readers, dependencies,
                                        [](Fields& fields, SetCameraActiveScenarioAction& action) {
                                            // The name matters only while _isActive is true, since
                                            // switching the camera off returns before using it.
                                            fields.Read("_structureCameraName", action._structureCameraName);
                                            fields.Read("_isActive", action._isActive);
                                        });
    Kind<SetDoubleValueAction>(readers, dependencies, [](Fields& fields, SetDoubleValueAction& action) {
        Reference(fields, "Target", action.Target);
        fields.Read("Value", action.Value);
        fields.Read("Add", action.Add);
    });
    Kind<SetInputStateScenarioAction>(readers, dependencies, [](Fields& fields, SetInputStateScenarioAction& action) {
        fields.Read("_isEnabled", action._isEnabled);
    });
    Kind<SpawnNpcScenarioAction>(readers, dependencies, [](Fields& fields, SpawnNpcScenarioAction& action) {
        fields.Read("SpawnGroup", action.SpawnGroup);
        fields.Read("NpcId", action.NpcId);
        fields.Enum("Team", action.Team, Umpire::TeamMembers, "team");
        fields.Read("Count", action.Count);
        fields.Read("IsUnique", action.IsUnique);
    });
    Kind<SpeakScenarioAction>(readers, dependencies, [](Fields& fields, SpeakScenarioAction& action) {
        Reference(fields, "Target", action.Target);
        fields.Enum("MessageType", action.MessageType, MessageTypeMembers, "message type");
        fields.Read("Message", action.Message);
        fields.Read("IsLocalized", action.IsLocalized);
        fields.Read("Duration", action.Duration);
    });
    Kind<TeleportGameEntityScenarioAction>(readers, dependencies,
                                           [](Fields& fields, TeleportGameEntityScenarioAction& action) {
                                               Reference(fields, "_target", action._target);
                                               Reference(fields, "_position", action._position);
                                               Reference(fields, "_rotation", action._rotation);
                                           });
    Kind<TeleportGameEntityToStructureEntityScenarioAction>(
        readers, dependencies, [](Fields& fields, TeleportGameEntityToStructureEntityScenarioAction& action) {
            Reference(fields, "_target", action._target);
            Reference(fields, "_destination", action._destination);
        });
    Kind<TeleportPlayerScenarioAction>(readers, dependencies, [](Fields& fields, TeleportPlayerScenarioAction& action) {
        // One vector and one angle, as there is a single player to place. The NPC teleport below
        // uses the same two setting names for lists.
        Vector(fields, "_position", action._position);
        fields.Read("_rotation", action._rotation);
    });
    Kind<TeleportNpcBySpawnGroupOrPointToPositionScenarioAction>(
        readers, dependencies, [](Fields& fields, TeleportNpcBySpawnGroupOrPointToPositionScenarioAction& action) {
            ReadTeleportBase(fields, action);
            // The positions and rotations are separate lists and need not be equally long, because
            // each one is cycled by its own length.
            Vectors(fields, "_position", action._position);
            fields.Read("_rotation", action._rotation);
        });
    Kind<TeleportNpcBySpawnGroupOrPointToStructureScenarioAction>(
        readers, dependencies, [](Fields& fields, TeleportNpcBySpawnGroupOrPointToStructureScenarioAction& action) {
            ReadTeleportBase(fields, action);
            // One list of structure names supplies both place and facing, so here the two stay
            // paired for each NPC.
            fields.Read("_structure", action._structure);
        });
}

} // namespace Ecs::Scenario
