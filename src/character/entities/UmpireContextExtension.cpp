/*
 * Builds Umpire entities with their full set of components, then offers free functions to change
 * and read them. Changes are not made directly: the Apply, Add and Remove functions append to a
 * list on the entity and replace its component, which signals the rule that drains it. The reading
 * functions look at current values and held auras, so they do not see a change that is still
 * queued. CreateCharacter has to come first, since it attaches the lists.
 */
#include "character/entities/UmpireContextExtension.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/core/Exception.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Umpire::UmpireContextExtension {

namespace {

// Makes a new list at each call, so no two components or entities share one.
template <typename T>
std::shared_ptr<std::vector<T>> EmptyList() {
    return std::make_shared<std::vector<T>>();
}

// The lists a fight fills hit by hit (the health changes of a frame, the damage records of the
// last half second, the heals of a frame) start with the room of a busy fight, so that a fight
// does not grow them in its frames.
constexpr std::size_t FightListRoom = 8;

template <typename T>
std::shared_ptr<std::vector<T>> FightList() {
    std::shared_ptr<std::vector<T>> list = EmptyList<T>();
    // Reserves room only; the list still starts empty, and a ninth entry would make it grow.
    list->reserve(FightListRoom);
    return list;
}

// Appends to one of the entity's queues and replaces the component with the same list, so the
// rule that drains it runs. The entity must have been made by CreateCharacter.
template <typename TGet, typename TReplace, typename TItem>
void Enqueue(UmpireEntity& entity, TGet get, TReplace replace, TItem item, std::string_view name) {
    // Copies the shared pointer, not the list, so the append reaches the entity's own list and the
    // list stays alive while its component is replaced.
    auto list = (entity.*get)().List;
    if (!list)
        throw Platform::Exception("The Umpire entity has no " + std::string(name) + " list",
                                  "Create the entity with UmpireContextExtension.CreateCharacter first.");
    // The append comes before the replacement, so whatever reacts to the signal already finds the
    // new item.
    list->push_back(std::move(item));
    (entity.*replace)(list);
}

} // namespace

UmpireEntity& CreateCharacter(UmpireContext& context, const Character& sheet) {
    return CreateCharacter(*context.CreateEntity(), sheet);
}

UmpireEntity& CreateCharacter(UmpireEntity& entity, const Character& sheet) {
    // Private copies: the given sheet stays the caller's.
    auto base = std::make_shared<Character>();
    sheet.Duplicate(*base);
    auto buffed = std::make_shared<BuffedCharacter>();
    // The buffed sheet is worked out from the plain sheet, as no buff is held yet.
    sheet.Evaluate(*buffed);
    // A second copy rather than base again: CharacterZeroingSystem restores this sheet from the
    // base one, which works only while they are separate objects.
    auto effective = std::make_shared<Character>();
    sheet.Duplicate(*effective);

    // Quantities start full: a HealthMaximum of 80 gives a health of 80 and a fraction of 1.
    // Psyche and immunity have no separate maximum, so the sheet value serves as both start and
    // maximum. For the player, CharacterCreateSystem then replaces most of these with saved
    // values.
    entity.AddHealth(sheet.HealthMaximum);
    entity.AddThirst(sheet.ThirstMaximum);
    entity.AddHunger(sheet.HungerMaximum);
    entity.AddImmunity(sheet.Immunity);
    entity.AddPsyche(sheet.Psyche);
    entity.AddStamina(sheet.StaminaMaximum);
    entity.AddExperience(0);
    entity.AddThirstTick(0);
    entity.AddHungerTick(0);

    // Every queue is attached even though it is empty, because Enqueue throws when the list is
    // null.
    entity.AddHealthModification(FightList<float>());
    entity.AddThirstModification(EmptyList<float>());
    entity.AddHungerModification(EmptyList<float>());
    entity.AddImmunityModification(EmptyList<float>());
    entity.AddPsycheModification(EmptyList<float>());
    entity.AddStaminaModification(EmptyList<float>());
    entity.AddExperienceModification(EmptyList<float>());

    entity.AddToolMaxDurability(0);
    entity.AddClothMaxDurability(0);
    entity.AddWeaponMaxDurability(0);
    entity.AddWeaponMaxMagazine(0);
    entity.AddAdditionalStackSize(0);
    entity.AddAdditionalStationCraftSpeed(0);

    entity.AddBaseCharacter(std::move(base));
    entity.AddBuffedCharacter(std::move(buffed));
    entity.AddCharacter(std::move(effective));

    // Held effects and requested changes are separate lists: PenaltySystem, for example, reads
    // Auras and writes only to AuraModifications.
    entity.AddAuras(EmptyList<std::shared_ptr<IAura>>());
    entity.AddBuffs(EmptyList<std::shared_ptr<IBuff>>());
    entity.AddMutations(EmptyList<std::shared_ptr<IMutation>>());
    entity.AddSubscriptionBuffs(EmptyList<std::shared_ptr<IBuff>>());
    entity.AddAuraModifications(EmptyList<AuraModification>());
    entity.AddBuffModifications(EmptyList<BuffModification>());
    entity.AddMutationModifications(EmptyList<MutationModification>());
    entity.AddAppliedDamage(FightList<DamageApplied>());
    entity.AddLifesteal(FightList<float>());
    entity.AddImposedMutations(EmptyList<Ecs::Shared::MutationElement>());
    entity.AddCurrentMutations(EmptyList<Ecs::Shared::MutationElement>());
    entity.AddBonusSets(EmptyList<BonusSetElementRef>());
    return entity;
}

// Checks its input and builds the sheet before the entity is created, so bad input leaves no
// half-made entity behind.
UmpireEntity& CreateNpc(UmpireContext& context, InstanceId id, const Ecs::Npc::NpcEntry& entry,
                        const std::shared_ptr<Ecs::Npc::NpcParameters>& parameters) {
    // The empty test has to come first, since back() on an empty vector is undefined.
    if (entry.Settings.empty() || !entry.Settings.back())
        throw Platform::Exception("The NPC \"" + entry.Id.ToString() + "\" has no settings rows",
                                  "Give every NPC entry at least one parameter row.");
    if (!parameters) throw Platform::Exception("No parameters were given for the NPC \"" + entry.Id.ToString() + "\"");
    UmpireEntity& entity = CreateCharacter(context, parameters->ToCharacter());
    entity.AddId(id);
    entity.AddNpcCharacter(parameters);
    // The last row's level is taken as the highest, so rows have to be in ascending order: levels
    // 1, 2 and 5 give 5.
    entity.AddMaxLevel(entry.Settings.back()->Level);
    return entity;
}

// Leaves the health untouched and clamps nothing: amounts of 5 and then 3 wait as two entries, not
// as a sum.
void ApplyHealth(UmpireEntity& entity, float amount) {
    Enqueue(entity, &UmpireEntity::healthModification, &UmpireEntity::ReplaceHealthModification, amount,
            "HealthModification");
}

void ApplyThirst(UmpireEntity& entity, float amount) {
    Enqueue(entity, &UmpireEntity::thirstModification, &UmpireEntity::ReplaceThirstModification, amount,
            "ThirstModification");
}

void ApplyHunger(UmpireEntity& entity, float amount) {
    Enqueue(entity, &UmpireEntity::hungerModification, &UmpireEntity::ReplaceHungerModification, amount,
            "HungerModification");
}

void ApplyPsyche(UmpireEntity& entity, float amount) {
    Enqueue(entity, &UmpireEntity::psycheModification, &UmpireEntity::ReplacePsycheModification, amount,
            "PsycheModification");
}

void ApplyExperience(UmpireEntity& entity, float amount) {
    Enqueue(entity, &UmpireEntity::experienceModification, &UmpireEntity::ReplaceExperienceModification, amount,
            "ExperienceModification");
}

void ApplyImmunity(UmpireEntity& entity, float amount) {
    Enqueue(entity, &UmpireEntity::immunityModification, &UmpireEntity::ReplaceImmunityModification, amount,
            "ImmunityModification");
}

void ApplyStamina(UmpireEntity& entity, float amount) {
    Enqueue(entity, &UmpireEntity::staminaModification, &UmpireEntity::ReplaceStaminaModification, amount,
            "StaminaModification");
}

// The applicator and the optional skill travel with the request, so whoever applies it can tell
// where the buff came from.
void AddBuff(UmpireEntity& entity, InstanceId applicator, std::shared_ptr<IBuff> buff,
             std::optional<SkillModel> skill) {
    Enqueue(entity, &UmpireEntity::buffModifications, &UmpireEntity::ReplaceBuffModifications,
            BuffModification(applicator, std::move(buff), EModification::Add, std::move(skill)), "BuffModifications");
}

// Names the buff by its pointer rather than by an id, so the caller must pass the held object. A
// removal has no applicator.
void RemoveBuff(UmpireEntity& entity, std::shared_ptr<IBuff> buff) {
    Enqueue(entity, &UmpireEntity::buffModifications, &UmpireEntity::ReplaceBuffModifications,
            BuffModification(InstanceId::None(), std::move(buff), EModification::Remove, std::nullopt),
            "BuffModifications");
}

void AddAura(UmpireEntity& entity, InstanceId applicator, std::shared_ptr<IAura> aura,
             std::optional<SkillModel> skill) {
    Enqueue(entity, &UmpireEntity::auraModifications, &UmpireEntity::ReplaceAuraModifications,
            AuraModification(applicator, std::move(aura), EModification::Add, std::move(skill)), "AuraModifications");
}

// Signals once per call. PenaltySystem::End builds the same kind of entry itself so that several
// removals share one signal.
void RemoveAura(UmpireEntity& entity, std::shared_ptr<IAura> aura) {
    Enqueue(entity, &UmpireEntity::auraModifications, &UmpireEntity::ReplaceAuraModifications,
            AuraModification(InstanceId::None(), std::move(aura), EModification::Remove, std::nullopt),
            "AuraModifications");
}

bool HasAura(const UmpireEntity& entity, std::string_view auraId) { return entity.auras().Contains(auraId); }

// Keep these cases in step with GetParameterPercentage: a case added only here would still give a
// fraction of 0 there.
float GetParameter(const UmpireEntity& entity, ::Storekeeper::EConsumableParameter parameter) {
    using ::Storekeeper::EConsumableParameter;
    switch (parameter) {
    case EConsumableParameter::Health:
        return entity.health().Value;
    case EConsumableParameter::Thirst:
        return entity.thirst().Value;
    case EConsumableParameter::Hunger:
        return entity.hunger().Value;
    case EConsumableParameter::Psyche:
        return entity.psyche().Value;
    case EConsumableParameter::Immunity:
        return entity.immunity().Value;
    case EConsumableParameter::Experience:
        return entity.experience().Value;
    case EConsumableParameter::Stamina:
        return entity.stamina().Value;
    // CreateCharacter adds no inventory weight, so this case needs an entity that was given one,
    // as CharacterCreateSystem does for the player.
    case EConsumableParameter::InventoryWeight:
        return entity.inventoryWeight().Current;
    default:
        return 0;
    }
}

// Measures against the effective sheet, so a buff that raises a maximum lowers the fraction: 60 of
// 120 is 0.5, and 60 of 150 is 0.4. The result is not capped at 1.
float GetParameterPercentage(const UmpireEntity& entity, ::Storekeeper::EConsumableParameter parameter) {
    using ::Storekeeper::EConsumableParameter;
    float maximum = 0;
    switch (parameter) {
    case EConsumableParameter::Health:
        maximum = entity.character().Reference->HealthMaximum;
        break;
    case EConsumableParameter::Thirst:
        maximum = entity.character().Reference->ThirstMaximum;
        break;
    case EConsumableParameter::Hunger:
        maximum = entity.character().Reference->HungerMaximum;
        break;
    case EConsumableParameter::Psyche:
        maximum = entity.character().Reference->Psyche;
        break;
    case EConsumableParameter::Immunity:
        maximum = entity.character().Reference->Immunity;
        break;
    case EConsumableParameter::Experience:
        maximum = entity.character().Reference->ExperienceMaximum;
        break;
    case EConsumableParameter::Stamina:
        maximum = entity.character().Reference->StaminaMaximum;
        break;
    case EConsumableParameter::InventoryWeight:
        maximum = entity.character().Reference->LoadCapacity;
        break;
    default:
        // Returns before the division. HasBenefit reads this 0 as below 1, so a parameter without
        // a case counts as a benefit.
        return 0;
    }
    return GetParameter(entity, parameter) / maximum;
}

// One parameter below its maximum is enough: fractions of 1 and 0.4 give true. An empty span gives
// false.
bool HasBenefit(const UmpireEntity& entity, std::span<const ::Storekeeper::EConsumableParameter> itemParameters) {
    // A fraction that is infinite or undefined (a maximum of 0) is not below 1.
    for (::Storekeeper::EConsumableParameter parameter : itemParameters)
        if (GetParameterPercentage(entity, parameter) < 1) return true;
    return false;
}

// An item that is not consumable brings no benefit. Once Item is set, its Parameters pointer must
// be set too, as it is dereferenced unchecked.
bool HasBenefit(const UmpireEntity& entity, const ::ItemsEntity& item) {
    if (!item.hasConsumable() || !item.consumable().Item) return false;
    for (const ::Storekeeper::ConsumableParameter& parameter : *item.consumable().Item->Parameters)
        if (GetParameterPercentage(entity, parameter.Type) < 1) return true;
    return false;
}

// The required level itself is enough, so level 5 meets 5. Without a player entity the answer is
// false.
bool HasPlayerSufficientLevel(UmpireContext& context, std::int32_t requiredLevel) {
    UmpireEntity* player = context.playerEntity();
    return player && player->character().Reference->Level >= requiredLevel;
}

} // namespace Ecs::Umpire::UmpireContextExtension
