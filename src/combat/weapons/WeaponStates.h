/*
 * Declares the weapon states for fists, melee and firearms over a shared base. Type tells which
 * weapon type a state stands for, while entering, leaving, refreshing and event handling are all
 * written once in AWeaponState. The three classes add no data; they differ in their type and in
 * the effects and sound processors they pass down.
 */
#pragma once

#include "combat/weapons/IWeaponState.h"
#include "combat/weapons/WeaponAnimations.h"
#include "combat/weapons/WeaponSettings.h"
#include "creatures/keys/ViewReferences.h"
#include "ecs/Items/ItemsFwd.h"
#include "platform/di/Injection.h"

#include <array>
#include <cstddef>
#include <string>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Games::Weapons {

// Names are enough here because the header only takes references to these classes. The
// constructors' source needs the full types to turn them into IWeaponEventsProcessor pointers.
class FistsEffectsWeaponEventsProcessor;
class FistsSoundWeaponEventsProcessor;
class MeleeEffectsWeaponEventsProcessor;
class MeleeSoundWeaponEventsProcessor;
class FirearmEffectsWeaponEventsProcessor;
class FirearmSoundWeaponEventsProcessor;
class IkWeaponEventsProcessor;
class WeaponEventsMakeNoiseProcessor;

// What the three weapon states share: the equip and unequip clips of the agent's animation set on
// entering and leaving, and the four event processors (effects, sound, inverse kinematics, noise),
// always called in that order with the Items entity of the weapon in hand.
class AWeaponState : public IWeaponState {
public:
    // A braced list with fewer processors than this would still compile and leave null pointers,
    // which ProcessEvent calls without a check.
    static constexpr std::size_t ProcessorCount = 4;
    // The slot the equip and unequip clips play under; for the player it is the hands-only layer.
    static constexpr const char* HandsClip = "Hands";

    EWeaponState Refresh(GameEntity& agent) override;
    void Enter(GameEntity& agent) override;
    void Exit(GameEntity& agent) override;
    void ProcessEvent(GameEntity& agent, const std::string& key) override;

protected:
    AWeaponState(IWeaponAnimations& animations, ItemsContext& items,
                 std::array<IWeaponEventsProcessor*, ProcessorCount> processors,
                 const Ui::Controls::SwitchWeaponSettings& settings, Platform::Engine::ITime& time);

private:
    // Looks up the set the agent carries at the moment of the call and stores nothing. The result
    // can be null, so callers test it before reading a clip.
    WeaponAnimationRecordRef RecordOf(const GameEntity& agent) const;
    void ProcessEquip(GameEntity& agent, const AnimationClipRef& clip);

    // The references and processor pointers below are not owned; what they point to must outlive
    // the state.
    IWeaponAnimations& _animations;
    ItemsContext& _items;
    std::array<IWeaponEventsProcessor*, ProcessorCount> _processors;
    // Read at each equip and unequip, so a changed setting counts from the next clip on.
    const Ui::Controls::SwitchWeaponSettings& _settings;
    Platform::Engine::ITime& _time;
};

using WeaponStateInterfaces = Platform::Di::Interfaces<IWeaponState>;

// The effects and sound processors are taken by their concrete types, so those of another weapon
// kind do not fit.
class FistsWeaponState final : public AWeaponState {
public:
    using Injection = WeaponStateInterfaces;

    FistsWeaponState(IWeaponAnimations& animations, ItemsContext& items, FistsEffectsWeaponEventsProcessor& effects,
                     FistsSoundWeaponEventsProcessor& sound, IkWeaponEventsProcessor& ik,
                     WeaponEventsMakeNoiseProcessor& noise, const Ui::Controls::SwitchWeaponSettings& settings,
                     Platform::Engine::ITime& time);

    Shared::EWeaponType Type() const override { return Shared::EWeaponType::Fists; }
};

class MeleeWeaponState final : public AWeaponState {
public:
    using Injection = WeaponStateInterfaces;

    MeleeWeaponState(IWeaponAnimations& animations, ItemsContext& items, MeleeEffectsWeaponEventsProcessor& effects,
                     MeleeSoundWeaponEventsProcessor& sound, IkWeaponEventsProcessor& ik,
                     WeaponEventsMakeNoiseProcessor& noise, const Ui::Controls::SwitchWeaponSettings& settings,
                     Platform::Engine::ITime& time);

    Shared::EWeaponType Type() const override { return Shared::EWeaponType::Melee; }
};

class FirearmWeaponState final : public AWeaponState {
public:
    using Injection = WeaponStateInterfaces;

    FirearmWeaponState(IWeaponAnimations& animations, ItemsContext& items, FirearmEffectsWeaponEventsProcessor& effects,
                       FirearmSoundWeaponEventsProcessor& sound, IkWeaponEventsProcessor& ik,
                       WeaponEventsMakeNoiseProcessor& noise, const Ui::Controls::SwitchWeaponSettings& settings,
                       Platform::Engine::ITime& time);

    // Firearms are known to the rest of the code by the type Ranged.
    Shared::EWeaponType Type() const override { return Shared::EWeaponType::Ranged; }
};

} // namespace Ecs::Games::Weapons
