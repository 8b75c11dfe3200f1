/*
 * Plays the equip and unequip clips of a weapon change and hands weapon events to the processors.
 * Exit raises the changing flag and Enter lowers it together with the equipped flag; Refresh reads
 * both to tell when a state may be left. ProcessEquip is the path shared by Enter and Exit: it
 * gives the hands their clip and schedules the clip's events.
 */
#include "combat/weapons/WeaponStates.h"

#include "combat/weapons/WeaponEventsProcessors.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/engine/Time.h"

namespace Ecs::Games::Weapons {

AWeaponState::AWeaponState(IWeaponAnimations& animations, ItemsContext& items,
                           std::array<IWeaponEventsProcessor*, ProcessorCount> processors,
                           const Ui::Controls::SwitchWeaponSettings& settings, Platform::Engine::ITime& time)
    : _animations(animations), _items(items), _processors(processors), _settings(settings), _time(time) {}

// Done needs both: a change has begun and the weapon no longer counts as equipped. While the
// equipped flag is still up, a changing agent stays Active.
EWeaponState AWeaponState::Refresh(GameEntity& agent) {
    return agent.isWeaponChangingState() && !agent.isWeaponEquippedState() ? EWeaponState::Done : EWeaponState::Active;
}

void AWeaponState::Exit(GameEntity& agent) {
    agent.isWeaponChangingState(true);
    const WeaponAnimationRecordRef record = RecordOf(agent);
    // Without a record the clip is null and ProcessEquip does nothing, but the changing flag and
    // the cleared crouch stance still take effect.
    ProcessEquip(agent, record ? record->Unequip : nullptr);
    agent.ReplaceCharacterStance(nullptr, ECharacterStanceType::Crouch);
}

void AWeaponState::Enter(GameEntity& agent) {
    // AgentAfterWeaponChangeSystem collects the removal of this flag and then swaps the visible
    // models.
    agent.isWeaponChangingState(false);
    agent.isWeaponEquippedState(false);
    const WeaponAnimationRecordRef record = RecordOf(agent);
    ProcessEquip(agent, record ? record->Equip : nullptr);
    agent.ReplaceCharacterStance(record ? record->CrouchStance : nullptr, ECharacterStanceType::Crouch);
}

void AWeaponState::ProcessEvent(GameEntity& agent, const std::string& key) {
    // An event is dropped when no weapon is active or its item is gone, so the processors can take
    // the item by reference.
    if (!agent.hasWeaponActive()) return;
    ItemsEntity* item = GetEntityWithItemInstanceId(_items, agent.weaponActive().Id);
    if (item == nullptr) return;
    for (IWeaponEventsProcessor* processor : _processors) processor->ProcessEvent(agent, *item, key);
}

WeaponAnimationRecordRef AWeaponState::RecordOf(const GameEntity& agent) const {
    // Every creature is made with an animation set; one without has none to play.
    if (!agent.hasAnimationWeapon()) return nullptr;
    return _animations.Get(agent.animationWeapon().Current);
}

// With no clip or no active weapon, nothing is played or scheduled and the blocked flag keeps its
// value. The schedule starts at the real-time clock, the same one AgentApplyAnimationEventsSystem
// measures progress with.
void AWeaponState::ProcessEquip(GameEntity& agent, const AnimationClipRef& clip) {
    if (!clip || !agent.hasWeaponActive()) return;
    if (_settings.UseAnimation || !agent.isAnimationBlocked()) agent.ReplaceAnimationClip(HandsClip, clip);
    // The events run on schedule whether or not the clip played.
    GameContextExtensions::AddAnimationEventsFromClip(agent, *clip, -1.0f,
                                                      static_cast<float>(_time.RealtimeSinceStartup()));
    // With UseAnimation off, the first call finds the agent unblocked, plays the clip and sets the
    // flag here; the second call skips the clip. With UseAnimation on, the flag keeps its value.
    agent.isAnimationBlocked(!_settings.UseAnimation || agent.isAnimationBlocked());
}

FistsWeaponState::FistsWeaponState(IWeaponAnimations& animations, ItemsContext& items,
                                   FistsEffectsWeaponEventsProcessor& effects, FistsSoundWeaponEventsProcessor& sound,
                                   IkWeaponEventsProcessor& ik, WeaponEventsMakeNoiseProcessor& noise,
                                   const Ui::Controls::SwitchWeaponSettings& settings, Platform::Engine::ITime& time)
    : AWeaponState(animations, items, {&effects, &sound, &ik, &noise}, settings, time) {}

MeleeWeaponState::MeleeWeaponState(IWeaponAnimations& animations, ItemsContext& items,
                                   MeleeEffectsWeaponEventsProcessor& effects, MeleeSoundWeaponEventsProcessor& sound,
                                   IkWeaponEventsProcessor& ik, WeaponEventsMakeNoiseProcessor& noise,
                                   const Ui::Controls::SwitchWeaponSettings& settings, Platform::Engine::ITime& time)
    : AWeaponState(animations, items, {&effects, &sound, &ik, &noise}, settings, time) {}

FirearmWeaponState::FirearmWeaponState(IWeaponAnimations& animations, ItemsContext& items,
                                       FirearmEffectsWeaponEventsProcessor& effects,
                                       FirearmSoundWeaponEventsProcessor& sound, IkWeaponEventsProcessor& ik,
                                       WeaponEventsMakeNoiseProcessor& noise,
                                       const Ui::Controls::SwitchWeaponSettings& settings,
                                       Platform::Engine::ITime& time)
    : AWeaponState(animations, items, {&effects, &sound, &ik, &noise}, settings, time) {}

} // namespace Ecs::Games::Weapons
