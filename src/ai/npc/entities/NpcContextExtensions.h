#pragma once

#include "ai/npc/CreatureSpawn.h"
#include "ai/npc/SerializableValue.h"
#include "ai/npc/keys/NpcId.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"

#include <string>

namespace Ecs::Npc::NpcContextExtensions {

using ValueType = ::Orvantis::Languages::Talmis::Value::EType;

// A new record: its id, its name (the id's text), no variables and level 1.
NpcEntity& Create(NpcContext& context, const NpcId& id);

// The variable of that name, which must hold the asked type; an absent name is stored as a new
// value of that type. The reference lasts until Variables is next replaced.
SerializableValue& GetVariable(NpcEntity& record, const std::string& name, ValueType type);

// Set the variable and replace Variables, so that its listeners see the change.
NpcEntity& SetNumber(NpcEntity& record, const std::string& name, double value);
NpcEntity& SetBoolean(NpcEntity& record, const std::string& name, bool value);
NpcEntity& SetString(NpcEntity& record, const std::string& name, const std::string& value);

// Copies the content of the value's type into the variable, without replacing Variables.
void SetVariable(NpcEntity& record, const std::string& name, const SerializableValue& value);

// Sends the pet home: it stays at its default point on the base.
void ReturnPetNpcToBase(NpcEntity& record);

// The spawn order of a named character.
::Ecs::Games::CreatureSpawn CreateSpawn(const NpcEntity& record);

} // namespace Ecs::Npc::NpcContextExtensions
