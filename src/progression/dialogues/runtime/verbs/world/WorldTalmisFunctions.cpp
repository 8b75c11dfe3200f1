/*
 * Answers or carries out dialogue script verbs that concern rooms, locations and structures. Each
 * Execute takes its arguments by position. The two questions give a truth value, while the three
 * changing verbs write to one entity and return null. A creature or room that cannot be found
 * makes the answer False, but a missing map location or structure stops the verb with an exception
 * that names it.
 */
#include "progression/dialogues/runtime/verbs/world/WorldTalmisFunctions.h"

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"
#include "startup/scenes/MapExtensions.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <string>

namespace Dialogs {

using Ecs::Structures::EStructureOperate;
using Orvantis::Languages::Talmis::Value;

namespace {

// Shared by SetOperate and SetSignal, so both fail alike on an unknown name. The result is a
// reference, so callers need no null check; the verb's name is passed in only for the message.
StructureEntity& NamedStructure(StructureContext& structures, const std::string& name, const std::string& verb) {
    StructureEntity* structure = GetEntityWithName(structures, name);
    if (structure == nullptr) throw Platform::Exception("[" + verb + "] No structure with name " + name + "!");
    return *structure;
}

} // namespace

Value IsInRoomTalmisFunction::Execute(const WorldSceneVerbValues& values) {
    const GameEntity* creature = GetEntityWithName(_game, ArgumentAt(values, 0).AsString());
    const std::string room = ArgumentAt(values, 1).AsString();
    // A creature that stands nowhere yet is in no room.
    if (creature == nullptr || !creature->hasCoordinate()) return Value::False();
    // The coordinate holds a structure's id, not its name, hence the second lookup. An id that
    // finds nothing, or a structure without a name, gives False rather than an error.
    const StructureEntity* structure = GetEntityWithId(_structures, creature->coordinate().Current);
    return Value(structure != nullptr && structure->hasName() && structure->name().Value == room);
}

Value IsCurrentLocationTalmisFunction::Execute(const WorldSceneVerbValues& values) {
    return Value(Ecs::Shared::SharedContextExtensions::CurrentLocationIs(
        _shared.Context(), Plan::LocationId(ArgumentAt(values, 0).AsString())));
}

// The location name goes through ConvertLocation before the lookup, and the exception shows the
// converted name, which may differ from the script's text.
Value ChangePresetTalmisFunction::Execute(const WorldSceneVerbValues& values) {
    const std::string location = Ecs::MapExtensions::ConvertLocation(ArgumentAt(values, 0).AsString());
    const std::string preset = values.size() == 2 ? values[1].AsString() : std::string("Default");
    MapEntity* entity = GetEntityWithName(_map.Context(), location);
    if (entity == nullptr) throw Platform::Exception("[" + Name() + "] No map location " + location + "!");
    entity->ReplaceNextPreset(preset);
    return Value::Null();
}

// The match is exact and case-sensitive: "Locked" is accepted, "locked" throws.
EStructureOperate SetOperateTalmisFunction::GetOperateType(std::string_view word) {
    if (word == "None") return EStructureOperate::None;
    if (word == "Closed") return EStructureOperate::Closed;
    if (word == "Blocked") return EStructureOperate::Blocked;
    if (word == "Locked") return EStructureOperate::Locked;
    if (word == "Broken") return EStructureOperate::Broken;
    if (word == "Used") return EStructureOperate::Used;
    if (word == "Hidden") return EStructureOperate::Hidden;
    throw Platform::Exception("No operate for [" + std::string(word) + "]!");
}

// The structure, the word and the switch are all read before anything is written, so a refused
// word leaves the structure unchanged.
Value SetOperateTalmisFunction::Execute(const WorldSceneVerbValues& values) {
    StructureEntity& structure = NamedStructure(_structures, ArgumentAt(values, 0).AsString(), Name());
    const EStructureOperate operate = GetOperateType(ArgumentAt(values, 1).AsString());
    const bool on = ArgumentAt(values, 2).AsBool();
    // The helper takes the switch before the flag, the reverse of the script's order.
    Ecs::Structures::StructureContextExtension::SetOperate(structure, on, operate);
    return Value::Null();
}

Value SetSignalTalmisFunction::Execute(const WorldSceneVerbValues& values) {
    StructureEntity& structure = NamedStructure(_structures, ArgumentAt(values, 0).AsString(), Name());
    structure.ReplaceSignal(ArgumentAt(values, 1).AsNumber());
    return Value::Null();
}

} // namespace Dialogs
