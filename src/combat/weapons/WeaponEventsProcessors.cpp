/*
 * Turns the named events of weapon animations into combat requests, calls on the weapon model,
 * sounds, hand targets and noise. Each processor compares the key with the ones it knows and lets
 * the others pass without an error. The effects processors offer the key to ProcessEquipFlags
 * first and then look up the model if they need one. Strikes and shells are not resolved here:
 * they become new Combat entities that carry the owner, item, place, direction and target.
 */
#include "combat/weapons/WeaponEventsProcessors.h"

#include "creatures/GameContextExtensions.h"
#include "creatures/NoiseSourceEntry.h"
#include "creatures/sound/ItemSounds.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/engine/Time.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::Games::Weapons {

namespace {

using Combat::ECombatEffectType;

// An agent the player controls counts as the player's here, even though it is not the player
// entity itself.
bool IsPlayers(const GameEntity& agent) { return agent.isPlayer() || agent.isControlledByPlayer(); }

// Hits, shots and shells are made only while the agent attacks a target.
bool Strikes(const GameEntity& agent) { return agent.isAttacks() && agent.hasAttackTarget(); }

} // namespace

// Looks under the item's own id first and under its parent's id second, so a variant without a
// model of its own shows its parent's. The parent is asked only when the own id has no entry at
// all. Null means that the agent has no weapons, the item has no id, or neither id is known.
IWeaponBehaviour* FindWeaponModel(const GameEntity& agent, const ItemsEntity& item) {
    if (!agent.hasWeapons() || !item.hasItemId()) return nullptr;
    const auto& models = agent.weapons().Database;
    const WeaponBehaviourRef* model = models.Find(item.itemId().Id.Value());
    if (model == nullptr && item.hasItemIdParent()) model = models.Find(item.itemIdParent().Id.Value());
    return model != nullptr ? model->Get() : nullptr;
}

// Effects ------------------------------------------------------------------------------------------

bool AEffectsWeaponEventsProcessor::ProcessEquipFlags(GameEntity& agent, const std::string& key) {
    // True tells the caller that the key is used up. The match is exact: plain Equip and Unequip
    // return false and stay with the caller, so the flag changes at the end of the movement, not
    // at its start.
    if (key == "Equip.End") {
        agent.isWeaponEquippedState(true);
        return true;
    }
    if (key == "Unequip.End") {
        agent.isWeaponEquippedState(false);
        return true;
    }
    return false;
}

void AEffectsWeaponEventsProcessor::ProjectileRequest(GameEntity& agent, ItemsEntity& item,
                                                      const Platform::Vector3& position,
                                                      const Platform::Vector3& normal) {
    // This check also guards the end of the method, which reads the attack target without asking
    // whether there is one.
    if (!Strikes(agent)) return;
    // Checked before the entity is created, so a failed strike leaves no half-filled request in
    // the Combat context.
    if (!item.hasWeapon()) {
        D::Error("[WeaponEventsProcessor] The item " + item.itemInstanceId().Value.ToString() + " of " +
                 GameContextExtensions::GetAgentId(&agent) + " has no weapon row to strike with");
        return;
    }
    // From here the agent's id and the item's instance id are read unchecked, so both must be
    // present when a strike event arrives.
    CombatEntity& request = *_combat.CreateEntity();
    request.isPlayerProperty(IsPlayers(agent));
    request.AddOwner(agent.id().Value);
    request.AddItemInstanceId(item.itemInstanceId().Value.Id, item.itemInstanceId().Value.Target);
    request.AddPosition(position);
    request.AddNormal(normal);
    request.AddEffectType(ECombatEffectType::Projectile);
    request.AddProjectile(item.weapon().Item->Projectile);
    // Optional: an agent without hostile teams sends a request that lacks this component, not one
    // with an empty list.
    if (agent.hasHostileTeams()) request.AddHostileTeams(agent.hostileTeams().List);
    request.AddTarget(agent.attackTarget().Id);
}

// Needs no weapon row, unlike a strike, because a shell carries no projectile. It is still bound
// to an attack on a target, so a firing animation played outside an attack throws no shells.
void AEffectsWeaponEventsProcessor::ShellRequest(GameEntity& agent, ItemsEntity& item, const WeaponPoint& ejector) {
    if (!Strikes(agent)) return;
    CombatEntity& request = *_combat.CreateEntity();
    request.isPlayerProperty(agent.isPlayer());
    request.AddOwner(agent.id().Value);
    request.AddItemInstanceId(item.itemInstanceId().Value.Id, item.itemInstanceId().Value.Target);
    request.AddPosition(ejector.Position);
    request.AddNormal(ejector.Forward);
    request.AddEffectType(ECombatEffectType::ShellEjection);
    request.AddTarget(agent.attackTarget().Id);
}

template <class TModel>
TModel* AEffectsWeaponEventsProcessor::ModelOf(const GameEntity& agent, const ItemsEntity& item,
                                               std::string_view kind) {
    // The cast gives null both for a missing model and for one of another kind, so both are logged
    // the same way and callers must be ready for null.
    auto* model = dynamic_cast<TModel*>(FindWeaponModel(agent, item));
    if (model == nullptr) ReportMissingModel(agent, item, kind);
    return model;
}

void AEffectsWeaponEventsProcessor::ReportMissingModel(const GameEntity& agent, const ItemsEntity& item,
                                                       std::string_view kind) {
    D::Error("[WeaponEventsProcessor] " + GameContextExtensions::GetAgentId(&agent) + " has no " + std::string(kind) +
             " model of the item " + (item.hasItemId() ? item.itemId().Id.ToString() : std::string("N/A")) +
             " among its weapons");
}

void FistsEffectsWeaponEventsProcessor::ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) {
    if (ProcessEquipFlags(agent, key)) return;
    if (key == "Unequip") {
        // Fists have no model to call, so this processor itself empties the hand targets, and no
        // hand keeps reaching for points set earlier.
        agent.ReplaceIkHandTargets(TransformRef(), TransformRef());
        agent.ReplaceIkActiveFists(EIKFists::None);
    } else if (key == "Contact") {
        // With no muzzle to start from, the strike leaves from the agent's own position along its
        // front.
        ProjectileRequest(agent, item, agent.position().Vector, GameContextExtensions::GetFrontVector(agent));
    } else if (key == "Impact" || key == "Impact.Right.Hand") {
        // An impact that names no limb counts as one of the right hand.
        Punch(agent, "RightHand");
    } else if (key == "Impact.Left.Hand") {
        Punch(agent, "LeftHand");
    } else if (key == "Impact.Right.Leg") {
        Punch(agent, "RightToes");
    } else if (key == "Impact.Left.Leg") {
        Punch(agent, "LeftToes");
    }
}

void FistsEffectsWeaponEventsProcessor::Punch(const GameEntity& /*agent*/, std::string_view /*bone*/) {
    // The punch shows at the named bone of the animated body. Our animation clock has no humanoid
    // rigs, so no body has the bone and no punch is shown; _effects holds the template and scale
    // for when bodies get their bones.
    (void)_effects;
}

void MeleeEffectsWeaponEventsProcessor::ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) {
    if (ProcessEquipFlags(agent, key)) return;
    // The model is looked up only for keys that use it, because a failed lookup logs an error;
    // Gather.End, for one, must not cause it. A new branch that uses the model needs its key in
    // this list, or it will find null.
    const bool usesModel = key == "Equip" || key == "Unequip" || key == "Contact" || key == "Recovery" ||
                           key == "Gather.Hit" || key == "Execution.Dealer.Hit";
    IBladeWeaponBehaviour* model = usesModel ? ModelOf<IBladeWeaponBehaviour>(agent, item, "blade") : nullptr;
    if (key == "Equip") {
        if (model != nullptr) model->Equip();
    } else if (key == "Unequip") {
        if (model != nullptr) model->Unequip();
    } else if (key == "Contact") {
        // The model only adds the visible part. Without it the strike below is still requested, so
        // a missing blade costs the effect and not the hit.
        if (model != nullptr) {
            model->SetTrail(true);
            model->HitEffect();
        }
        ProjectileRequest(agent, item, agent.position().Vector, GameContextExtensions::GetFrontVector(agent));
    } else if (key == "Recovery") {
        // Ends the trail that Contact switched on; an animation with Contact but no Recovery
        // leaves it on.
        if (model != nullptr) model->SetTrail(false);
    } else if (key == "Gather.Hit") {
        if (model != nullptr) model->GatheringEffect();
        // Stays set until Gather.End clears it, and is set even when the blade model is missing.
        agent.isGatherHit(true);
    } else if (key == "Gather.End") {
        agent.isGatherHit(false);
    } else if (key == "Execution.Dealer.Hit") {
        if (model != nullptr) model->HitEffect();
    }
}

void FirearmEffectsWeaponEventsProcessor::ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) {
    if (ProcessEquipFlags(agent, key)) return;
    const bool usesModel = key == "Equip" || key == "Unequip" || key == "Shoot" || key == "Shoot.Shell";
    if (!usesModel) return;
    IShootingWeaponBehaviour* model = ModelOf<IShootingWeaponBehaviour>(agent, item, "firearm");
    // Without a model nothing is fired, unlike with a blade, because the muzzle gives the
    // projectile its place and direction.
    if (model == nullptr) return;
    if (key == "Equip") {
        model->Equip();
    } else if (key == "Unequip") {
        model->Unequip();
    } else if (key == "Shoot") {
        const WeaponPoint muzzle = model->Muzzle();
        ProjectileRequest(agent, item, muzzle.Position, muzzle.Forward);
    } else {
        // Only Shoot.Shell gets this far, as usesModel has turned the other keys away. A key added
        // there without a branch of its own would throw a shell.
        ShellRequest(agent, item, model->ShellEjector());
    }
}

// Sounds -------------------------------------------------------------------------------------------

void ASoundWeaponEventsProcessor::Play(const ItemsEntity& item, EItemSoundName slot) {
    // An item without a sound type is looked up as None, and a type without a row stays silent.
    const EItemSoundType type = item.hasItemSoundType() ? item.itemSoundType().Type : EItemSoundType::None;
    const Sound::ItemSounds::Entry* row = nullptr;
    if (!_sounds.TryGet(type, row)) return;
    const ::Audio::SoundId& sound = row->Get(slot);
    // A row need not fill every slot; an empty id or None plays nothing.
    if (sound.Value().empty() || sound == ::Audio::SoundId::None()) return;
    Sound::SoundContextExtensions::Play(_context.Context(), sound, Sound::ESoundType::Sound, 0.0f);
}

void FistsSoundWeaponEventsProcessor::ProcessEvent(GameEntity& /*agent*/, ItemsEntity& item, const std::string& key) {
    if (key == "Contact") Play(item, EItemSoundName::Damage);
}

EItemSoundName MeleeSoundWeaponEventsProcessor::SlotOf(EAgentSoundParameter parameter) {
    switch (parameter) {
    case EAgentSoundParameter::Execution:
        return EItemSoundName::Execution;
    case EAgentSoundParameter::Gather:
        return EItemSoundName::GatherHit;
    case EAgentSoundParameter::Damage:
        // Damage leaves the switch to share the return below with values outside the enum.
        break;
    }
    return EItemSoundName::Damage;
}

void MeleeSoundWeaponEventsProcessor::ProcessEvent(GameEntity& /*agent*/, ItemsEntity& item, const std::string& key) {
    // The blow of an execution sounds like a common hit; the execution sound belongs to its
    // beginning, in the next branch.
    if (key == "Contact" || key == "Execution.Dealer.Hit") {
        Play(item, SlotOf(EAgentSoundParameter::Damage));
    } else if (key == "Execution.Dealer.Begin") {
        Play(item, SlotOf(EAgentSoundParameter::Execution));
    } else if (key == "Gather.Hit") {
        Play(item, SlotOf(EAgentSoundParameter::Gather));
    }
}

void FirearmSoundWeaponEventsProcessor::ProcessEvent(GameEntity& /*agent*/, ItemsEntity& item, const std::string& key) {
    // The sound hangs on Shoot.Begin, while the projectile waits for Shoot, so the two follow
    // separate events of the animation.
    if (key == "Shoot.Begin") {
        Play(item, EItemSoundName::Damage);
    } else if (key == "Reload.Begin") {
        Play(item, EItemSoundName::Reloading);
    }
}

// Hands and noise ----------------------------------------------------------------------------------

void IkWeaponEventsProcessor::ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) {
    if (!agent.hasIkHands()) return;
    if (key == "Equip") {
        // The interface is not a base of the weapon model's, so the cast asks the object itself
        // whether it offers hand points. If it does not, the hands keep their former targets and
        // nothing is logged.
        auto* targets = dynamic_cast<IHandsIkTargetBehaviour*>(FindWeaponModel(agent, item));
        if (targets == nullptr) return;
        agent.ReplaceIkHandTargets(targets->LeftHandPoint(), targets->RightHandPoint());
        agent.ReplaceIkActiveFists(targets->Fists());
    } else if (key == "Unequip") {
        // Both targets and the fists are cleared together, so the hands do not go on holding
        // points of a weapon that is put away.
        agent.ReplaceIkHandTargets(TransformRef(), TransformRef());
        agent.ReplaceIkActiveFists(EIKFists::None);
    } else if (key == "IKHands.Activate") {
        // Switches only the flag: the targets come from Equip and survive being turned off and on
        // again.
        agent.isActiveIK(true);
    } else if (key == "IKHands.Deactivate") {
        agent.isActiveIK(false);
    }
}

void WeaponEventsMakeNoiseProcessor::ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) {
    // Only the player entity makes noise, on the same two keys that request strikes; an agent it
    // merely controls stays quiet.
    if (!agent.isPlayer() || (key != "Contact" && key != "Shoot") || !item.hasItemId()) return;
    const ::Zelk::Storekeeper::ItemId& id = item.itemId().Id;
    const std::string& noise = _weapons.Get(id)->NoiseSourceId;
    if (noise.empty()) return;
    // A row naming a noise the table lacks throws: the table and the item rows disagree.
    const NoiseSourceEntry& entry = _noises.Get(NoiseSourceId(noise));
    // An agent without a team makes its noise as Any.
    const Umpire::ETeam team = agent.hasTeam() ? agent.team().Value : Umpire::ETeam::Any;
    // The noise starts at the agent's position, not at the muzzle, and is stamped with real time
    // since startup.
    GameContextExtensions::CreateNoiseSource(_game, entry, agent.position().Vector, team,
                                             static_cast<float>(_time.RealtimeSinceStartup()));
}

} // namespace Ecs::Games::Weapons
