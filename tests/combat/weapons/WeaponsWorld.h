#pragma once

// Hand-wired: four systems of a larger area, over stand-ins for the weapon tables, sounds and models.

// A headless weapon state machine: every context, the shipped animation sets, the three states
// with their processors, the machine and its four systems over a settable real-time clock, with
// makers of creatures, weapon items and the weapon models' recording stand-ins.
//
// The world is wired once in the weapons tests' fixture library; this header names only what tests
// reach, so a test includes the world and the parts it checks, not every system the world wires.

#include "combat/keys/EWeaponType.h"
#include "combat/weapons/WeaponBehaviours.h"
#include "combat/weapons/WeaponSettings.h"
#include "core/ids/InstanceId.h"
#include "creatures/NoiseSourceEntry.h"
#include "ecs/Combat/CombatFwd.h"
#include "ecs/Combat/ECombatEffectType.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ItemExtensionDatabases.h"
#include "items/storekeeper/ItemId.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "support/sound/SoundRows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Contexts;
namespace Ecs::Games {
struct AnimationsDatabase;
}
namespace Ecs::Sound {
class ItemSounds;
}
namespace Platform::Anim {
class AnimationTable;
}
namespace Platform::Engine {
class EngineTime;
class SceneHost;
} // namespace Platform::Engine
namespace Shared {
class SoundContextProvider;
}
namespace Storekeeper::Weapons {
class WeaponItem;
}
namespace Ecs::Games::Weapons {
class AgentApplyAnimationEventsSystem;
class AgentChangeWeaponStateSystem;
class AgentPassAnimationExecuteEventToStateSystem;
class AgentWeaponFsmSystem;
class AnimationExecuteTriggerEventProcessor;
class FirearmEffectsWeaponEventsProcessor;
class FirearmSoundWeaponEventsProcessor;
class FirearmWeaponState;
class FistsEffectsWeaponEventsProcessor;
class FistsSoundWeaponEventsProcessor;
class FistsWeaponState;
class IkWeaponEventsProcessor;
class MeleeEffectsWeaponEventsProcessor;
class MeleeSoundWeaponEventsProcessor;
class MeleeWeaponState;
class WeaponAnimations;
class WeaponEventsMakeNoiseProcessor;
class WeaponFsm;
class WeaponParametersSetter;
} // namespace Ecs::Games::Weapons

namespace WeaponsTests {

using namespace Ecs::Games::Weapons;
using Ecs::Combat::ECombatEffectType;
using Ecs::Shared::EWeaponType;
using Platform::Vector3;
using Zelk::Storekeeper::ItemId;

const Platform::Anim::AnimationTable& ShippedClips();

// The weapon rows by id.
class Weapons final : public ::Zelk::Storekeeper::IInventoryItemsDatabase<::Storekeeper::Weapons::WeaponItem> {
public:
    using Row = ::Zelk::Storekeeper::RecordPtr<::Storekeeper::Weapons::WeaponItem>;
    const Row& Get(const ItemId& id) const override;
    const std::vector<Row>& All() const override;
    bool Has(const ItemId& id) const override;
    void Add(const Row& row);

private:
    std::map<std::string, Row> _rows;
    std::vector<Row> _all;
};

class Noises final : public Ecs::Games::INoiseSourcesDatabase {
public:
    const Ecs::Games::NoiseSourceEntry& Get(const Ecs::Games::NoiseSourceId& id) const override;
    std::map<std::string, Ecs::Games::NoiseSourceEntry> rows;
};

// A weapon model that records what it was asked; blade and firearm at once, with its muzzle and
// ejector at fixed poses.
class RecordingModel final : public Platform::Engine::ABehaviour,
                             public IBladeWeaponBehaviour,
                             public IShootingWeaponBehaviour {
public:
    const std::vector<ItemId>& Names() const override;
    Platform::Engine::Ref<Platform::Engine::ABehaviour> Handle() const override;
    void Equip() override;
    void Unequip() override;
    void SetTrail(bool isOn) override;
    void HitEffect() override;
    void GatheringEffect() override;
    WeaponPoint Muzzle() const override;
    WeaponPoint ShellEjector() const override;

    std::vector<ItemId> names;
    std::vector<std::string> calls;
};

struct WeaponsWorld : ::testing::Test {
    WeaponsWorld();
    ~WeaponsWorld() override;

private:
    // Declared before the parts below, which refer into it.
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    Platform::Engine::SceneHost& host;
    ::Contexts& contexts;
    GameContext& game;
    ItemsContext& items;
    CombatContext& combat;
    Platform::Engine::EngineTime& time;
    Ui::Controls::SwitchWeaponSettings& settings;
    Ecs::Games::AnimationsDatabase& asset;
    WeaponAnimations& animations;
    Weapons& weapons;
    Noises& noises;
    Ecs::Sound::ItemSounds& sounds;
    Support::Sound::SoundRows<Ecs::Sound::ItemSounds>& soundRows;
    Shared::SoundContextProvider& soundContext;

    FistsEffectsWeaponEventsProcessor& fistsEffects;
    MeleeEffectsWeaponEventsProcessor& meleeEffects;
    FirearmEffectsWeaponEventsProcessor& firearmEffects;
    FistsSoundWeaponEventsProcessor& fistsSound;
    MeleeSoundWeaponEventsProcessor& meleeSound;
    FirearmSoundWeaponEventsProcessor& firearmSound;
    IkWeaponEventsProcessor& ik;
    WeaponEventsMakeNoiseProcessor& noise;
    MeleeWeaponState& melee;
    FistsWeaponState& fists;
    FirearmWeaponState& firearm;
    WeaponParametersSetter& parameters;
    WeaponFsm& fsm;
    AnimationExecuteTriggerEventProcessor& triggers;

    AgentChangeWeaponStateSystem& change;
    AgentApplyAnimationEventsSystem& apply;
    AgentPassAnimationExecuteEventToStateSystem& pass;
    AgentWeaponFsmSystem& refresh;

    int nextItem = 500;

    // A weapon row of that id and slot, shooting that kind and making that noise.
    const Weapons::Row& Row(const std::string& id, EWeaponType type, const std::string& projectile,
                            const std::string& noiseId = "");

    ItemsEntity& Item(const std::string& id);

    // A creature as the body assembly leaves it: fists drawn, nothing scheduled.
    GameEntity& Agent(const Vector3& position = {});

    static void Hold(GameEntity& agent, const ItemsEntity& item, EWeaponType type);

    static void Attacking(GameEntity& agent, InstanceId target);

    // The model table of the agent with one model under that id.
    RecordingModel& Model(GameEntity& agent, const std::string& id);

    // The events reach the agent as its clip callback would bring them, and are delivered.
    void Fire(GameEntity& agent, std::initializer_list<const char*> keys);

    std::vector<CombatEntity*> Made(ECombatEffectType type);

    std::size_t NoiseSources();
};

} // namespace WeaponsTests
