#pragma once

#include "combat/keys/Weapons/EItemSoundName.h"
#include "combat/weapons/IWeaponState.h"
#include "combat/weapons/WeaponBehaviours.h"
#include "combat/weapons/WeaponSettings.h"
#include "creatures/sound/ItemSounds.h"
#include "ecs/Combat/CombatFwd.h"
#include "ecs/Game/GameFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"

#include <string>
#include <string_view>

namespace Platform::Engine {
class ITime;
}

namespace Shared {
class SoundContextProvider;
}

namespace Ecs::Games {
class INoiseSourcesDatabase;
}

namespace Ecs::Games::Weapons {

using WeaponEventsProcessorInterfaces = Platform::Di::Interfaces<IWeaponEventsProcessor>;

// The model of the item among the agent's weapon models: under the item's id, else under its
// parent's; null when the table holds neither (or the agent has no table).
IWeaponBehaviour* FindWeaponModel(const GameEntity& agent, const ItemsEntity& item);

// What the effects processors share: the weapon flags every state sets the same way and the
// projectile and shell requests they make in the Combat context.
class AEffectsWeaponEventsProcessor : public IWeaponEventsProcessor {
protected:
    explicit AEffectsWeaponEventsProcessor(CombatContext& combat) : _combat(combat) {}

    // "Equip.End" and "Unequip.End"; true when the key was one of them.
    static bool ProcessEquipFlags(GameEntity& agent, const std::string& key);
    // A projectile request of the weapon's kind, when the agent attacks a target; for the player or
    // a creature the player controls it is the player's.
    void ProjectileRequest(GameEntity& agent, ItemsEntity& item, const Platform::Vector3& position,
                           const Platform::Vector3& normal);
    // A shell thrown out of the weapon, when the agent attacks a target; only the player's own is
    // the player's.
    void ShellRequest(GameEntity& agent, ItemsEntity& item, const WeaponPoint& ejector);
    // The model the agent's table holds for the item, of the kind the processor needs; null, with
    // an error naming the agent and the item, when there is none or it is of another kind.
    template <class TModel>
    static TModel* ModelOf(const GameEntity& agent, const ItemsEntity& item, std::string_view kind);

private:
    static void ReportMissingModel(const GameEntity& agent, const ItemsEntity& item, std::string_view kind);

    CombatContext& _combat;
};

class FistsEffectsWeaponEventsProcessor final : public AEffectsWeaponEventsProcessor {
public:
    using Injection = WeaponEventsProcessorInterfaces;
    explicit FistsEffectsWeaponEventsProcessor(CombatContext& combat) : AEffectsWeaponEventsProcessor(combat) {}

    void ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) override;

private:
    void Punch(const GameEntity& agent, std::string_view bone);

    FistsWeaponEffects _effects;
};

class MeleeEffectsWeaponEventsProcessor final : public AEffectsWeaponEventsProcessor {
public:
    using Injection = WeaponEventsProcessorInterfaces;
    explicit MeleeEffectsWeaponEventsProcessor(CombatContext& combat) : AEffectsWeaponEventsProcessor(combat) {}

    void ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) override;
};

class FirearmEffectsWeaponEventsProcessor final : public AEffectsWeaponEventsProcessor {
public:
    using Injection = WeaponEventsProcessorInterfaces;
    explicit FirearmEffectsWeaponEventsProcessor(CombatContext& combat) : AEffectsWeaponEventsProcessor(combat) {}

    void ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) override;
};

// What the sound processors share: the slot's first sound of the item's sound family, played as an
// ordinary sound.
class ASoundWeaponEventsProcessor : public IWeaponEventsProcessor {
public:
    ASoundWeaponEventsProcessor(const Sound::IItemSounds& sounds, ::Shared::SoundContextProvider& context)
        : _sounds(sounds), _context(context) {}

protected:
    void Play(const ItemsEntity& item, EItemSoundName slot);

private:
    const Sound::IItemSounds& _sounds;
    ::Shared::SoundContextProvider& _context;
};

using SoundProcessorInjection = WeaponEventsProcessorInterfaces;

class FistsSoundWeaponEventsProcessor final : public ASoundWeaponEventsProcessor {
public:
    using Injection = SoundProcessorInjection;
    using ASoundWeaponEventsProcessor::ASoundWeaponEventsProcessor;
    void ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) override;
};

class MeleeSoundWeaponEventsProcessor final : public ASoundWeaponEventsProcessor {
public:
    using Injection = SoundProcessorInjection;
    using ASoundWeaponEventsProcessor::ASoundWeaponEventsProcessor;
    void ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) override;

    static EItemSoundName SlotOf(EAgentSoundParameter parameter);
};

class FirearmSoundWeaponEventsProcessor final : public ASoundWeaponEventsProcessor {
public:
    using Injection = SoundProcessorInjection;
    using ASoundWeaponEventsProcessor::ASoundWeaponEventsProcessor;
    void ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) override;
};

// The hands' inverse-kinematics targets on the weapon, for agents with hand rigs.
class IkWeaponEventsProcessor final : public IWeaponEventsProcessor {
public:
    using Injection = WeaponEventsProcessorInterfaces;

    void ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) override;
};

// What WeaponEventsMakeNoiseProcessor keeps.
struct WeaponEventsMakeNoiseProcessorNeeds {
    GameContext& _game;
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
    const INoiseSourcesDatabase& _noises;
    Platform::Engine::ITime& _time;
};

// The player's strikes and shots make noise that perception hears.
class WeaponEventsMakeNoiseProcessor final : public IWeaponEventsProcessor,
                                             private Platform::Di::Keeps<WeaponEventsMakeNoiseProcessorNeeds> {
public:
    using Injection = WeaponEventsProcessorInterfaces;

    using Keeps::Keeps;

    void ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) override;
};

} // namespace Ecs::Games::Weapons
