#pragma once

#include "ai/npc/NpcEntry.h"
#include "character/Character.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "ecs/Umpire/UmpireValueTypes.h"
#include "items/storekeeper/EConsumableParameter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

// The helpers through which the rest of the game makes and changes characters. Quantities, buffs,
// auras and mutations change through queues: a helper appends to the entity's list and replaces
// the component with that same list, and one rule per queue folds it once a frame.
namespace Ecs::Umpire::UmpireContextExtension {

// A new entity filled from a copy of the sheet (see the overload below).
UmpireEntity& CreateCharacter(UmpireContext& context, const Character& sheet);
// Gives the entity its three sheets, its quantities, their queues and its empty lists. Id, name,
// character id, maximum level and flags are the caller's. Fails on an entity already filled.
UmpireEntity& CreateCharacter(UmpireEntity& entity, const Character& sheet);
// An NPC from its parameter row: the sheet the row converts to, its id, the row and the level of
// the entry's last row. Throws, before creating anything, for an entry without rows.
UmpireEntity& CreateNpc(UmpireContext& context, InstanceId id, const Ecs::Npc::NpcEntry& entry,
                        const std::shared_ptr<Ecs::Npc::NpcParameters>& parameters);

void ApplyHealth(UmpireEntity& entity, float amount);
void ApplyThirst(UmpireEntity& entity, float amount);
void ApplyHunger(UmpireEntity& entity, float amount);
void ApplyPsyche(UmpireEntity& entity, float amount);
void ApplyExperience(UmpireEntity& entity, float amount);
void ApplyImmunity(UmpireEntity& entity, float amount);
void ApplyStamina(UmpireEntity& entity, float amount);

void AddBuff(UmpireEntity& entity, InstanceId applicator, std::shared_ptr<IBuff> buff,
             std::optional<SkillModel> skill = std::nullopt);
void RemoveBuff(UmpireEntity& entity, std::shared_ptr<IBuff> buff);
void AddAura(UmpireEntity& entity, InstanceId applicator, std::shared_ptr<IAura> aura,
             std::optional<SkillModel> skill = std::nullopt);
void RemoveAura(UmpireEntity& entity, std::shared_ptr<IAura> aura);
bool HasAura(const UmpireEntity& entity, std::string_view auraId);

// The current value of a quantity; 0 for a parameter that is no quantity.
float GetParameter(const UmpireEntity& entity, ::Storekeeper::EConsumableParameter parameter);
// The current value over its maximum on the effective sheet (1 = full, not clamped); 0 for a
// parameter that is no quantity. A maximum of 0 gives an infinite or undefined fraction.
float GetParameterPercentage(const UmpireEntity& entity, ::Storekeeper::EConsumableParameter parameter);
// True when one of the item's consumable parameters is below full for the entity; false for an item
// that is no consumable or has no parameters.
bool HasBenefit(const UmpireEntity& entity, const ::ItemsEntity& item);
// The same over the parameters' types alone.
bool HasBenefit(const UmpireEntity& entity, std::span<const ::Storekeeper::EConsumableParameter> itemParameters);
// False without a player entity, whatever the level.
bool HasPlayerSufficientLevel(UmpireContext& context, std::int32_t requiredLevel);

} // namespace Ecs::Umpire::UmpireContextExtension
