#pragma once

// A headless weapon state machine: every context, the shipped animation sets, the three states
// with their processors, the machine and its four systems over a settable real-time clock, with
// makers of creatures, weapon items and the weapon models' recording stand-ins.

#include "combat/weapons/WeaponAnimations.h"
#include "combat/weapons/WeaponEventsProcessors.h"
#include "combat/weapons/WeaponFsm.h"
#include "combat/weapons/WeaponSettings.h"
#include "combat/weapons/WeaponStates.h"
#include "combat/weapons/WeaponSystems.h"
#include "core/ids/InstanceIdGenerator.h"
#include "creatures/NoiseSourceEntry.h"
#include "creatures/sound/ItemSounds.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameComponentsLookup.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/anim/AnimationTable.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace WeaponsTests {

using namespace Ecs::Games::Weapons;
using Ecs::Combat::ECombatEffectType;
using Ecs::Shared::EWeaponType;
using Platform::Vector3;
using Zelk::Storekeeper::ItemId;

inline const Platform::Anim::AnimationTable& ShippedClips() {
    static const auto clips =
        Platform::Anim::AnimationTable::LoadFile(std::string(VARNHOLT_CONTENT_DIR) + "/animation/clips.json");
    return clips;
}

// The weapon rows by id.
class Weapons final : public ::Storekeeper::Weapons::IWeaponDatabase {
public:
    using Row = ::Zelk::Storekeeper::RecordPtr<::Storekeeper::Weapons::WeaponItem>;
    const Row& Get(const ItemId& id) const override { return _rows.at(id.Value()); }
    const std::vector<Row>& All() const override { return _all; }
    bool Has(const ItemId& id) const override { return _rows.contains(id.Value()); }
    void Add(const Row& row) {
        _rows[row->ParentId.Value()] = row;
        _all.push_back(row);
    }

private:
    std::map<std::string, Row> _rows;
    std::vector<Row> _all;
};

class Noises final : public Ecs::Games::INoiseSourcesDatabase {
public:
    const Ecs::Games::NoiseSourceEntry& Get(const Ecs::Games::NoiseSourceId& id) const override {
        const auto found = rows.find(id.Value());
        if (found == rows.end()) throw Platform::Exception("Noise source for Id '" + id.Value() + "' not found!");
        return found->second;
    }
    std::map<std::string, Ecs::Games::NoiseSourceEntry> rows;
};

// A weapon model that records what it was asked; blade and firearm at once, with its muzzle and
// ejector at fixed poses.
class RecordingModel final : public Platform::Engine::ABehaviour,
                             public IBladeWeaponBehaviour,
                             public IShootingWeaponBehaviour {
public:
    const std::vector<ItemId>& Names() const override { return names; }
    Platform::Engine::Ref<Platform::Engine::ABehaviour> Handle() const override { return {}; }
    void Equip() override { calls.push_back("Equip"); }
    void Unequip() override { calls.push_back("Unequip"); }
    void SetTrail(bool isOn) override { calls.push_back(isOn ? "Trail.On" : "Trail.Off"); }
    void HitEffect() override { calls.push_back("Hit"); }
    void GatheringEffect() override { calls.push_back("Gather"); }
    WeaponPoint Muzzle() const override { return {{1, 2, 3}, {0, 0, 1}}; }
    WeaponPoint ShellEjector() const override { return {{4, 5, 6}, {1, 0, 0}}; }

    std::vector<ItemId> names;
    std::vector<std::string> calls;
};

struct WeaponsWorld : ::testing::Test {
    WeaponsWorld() = default;

    Platform::Engine::SceneHost host;
    ::Contexts contexts;
    GameContext& game = contexts.game();
    ItemsContext& items = contexts.items();
    CombatContext& combat = contexts.combat();
    Platform::Engine::EngineTime time;
    Ui::Controls::SwitchWeaponSettings settings;
    Ecs::Games::AnimationsDatabase asset = Ecs::Games::AnimationsDatabase::LoadFile(
        std::string(VARNHOLT_CONTENT_DIR) + "/animation/animations.json", ShippedClips());
    WeaponAnimations animations{asset};
    Weapons weapons;
    Noises noises;
    Ecs::Sound::ItemSounds sounds;
    Shared::SoundContextProvider soundContext{contexts};
    Ecs::Sound::SoundContextExtensions player;

    FistsEffectsWeaponEventsProcessor fistsEffects{combat};
    MeleeEffectsWeaponEventsProcessor meleeEffects{combat};
    FirearmEffectsWeaponEventsProcessor firearmEffects{combat};
    FistsSoundWeaponEventsProcessor fistsSound{sounds, soundContext, player};
    MeleeSoundWeaponEventsProcessor meleeSound{sounds, soundContext, player};
    FirearmSoundWeaponEventsProcessor firearmSound{sounds, soundContext, player};
    IkWeaponEventsProcessor ik;
    WeaponEventsMakeNoiseProcessor noise{game, weapons, noises, time};
    MeleeWeaponState melee{animations, items, meleeEffects, meleeSound, ik, noise, settings, time};
    FistsWeaponState fists{animations, items, fistsEffects, fistsSound, ik, noise, settings, time};
    FirearmWeaponState firearm{animations, items, firearmEffects, firearmSound, ik, noise, settings, time};
    WeaponParametersSetter parameters{weapons};
    WeaponFsm fsm{{&melee, &fists, &firearm}, parameters};
    AnimationExecuteTriggerEventProcessor triggers;

    AgentChangeWeaponStateSystem change{game, fsm};
    AgentApplyAnimationEventsSystem apply{game, time};
    AgentPassAnimationExecuteEventToStateSystem pass{game, {&fsm, &triggers}};
    AgentWeaponFsmSystem refresh{game, fsm};

    int nextItem = 500;

    // A weapon row of that id and slot, shooting that kind and making that noise.
    const Weapons::Row& Row(const std::string& id, EWeaponType type, const std::string& projectile,
                            const std::string& noiseId = "") {
        auto row = std::make_shared<::Storekeeper::Weapons::WeaponItem>();
        row->ParentId = ItemId(id);
        row->TypeId = type;
        row->Projectile = Ecs::Combat::ProjectileId(projectile);
        row->NoiseSourceId = noiseId;
        row->Range = 2.5f;
        row->DamageRange = 1.5f;
        row->Duration = 0.6f;
        weapons.Add(row);
        return weapons.Get(ItemId(id));
    }

    ItemsEntity& Item(const std::string& id) {
        ItemsEntity& item = *items.CreateEntity();
        item.AddItemInstanceId(++nextItem, ItemId(id));
        item.AddItemId(ItemId(id));
        if (weapons.Has(ItemId(id))) item.AddWeapon(weapons.Get(ItemId(id)));
        return item;
    }

    // A creature as the body assembly leaves it: fists drawn, nothing scheduled.
    GameEntity& Agent(const Vector3& position = {}) {
        GameEntity& agent = *game.CreateEntity();
        agent.AddId(Gaming::InstanceIdGenerator::GetNext());
        agent.AddPosition(position);
        agent.AddRotation(0.0f);
        agent.AddAnimationWeapon(Ecs::Games::EWeaponAnimationType::Fists);
        agent.AddAnimationWeaponState(EWeaponType::Fists, EWeaponType::None);
        agent.AddAnimationExecuteEvent({});
        agent.AddTeam(Ecs::Umpire::ETeam::Survivors);
        agent.AddHostileTeams({Ecs::Umpire::ETeam::Mutants});
        return agent;
    }

    static void Hold(GameEntity& agent, const ItemsEntity& item, EWeaponType type) {
        agent.ReplaceWeaponActive(item.itemInstanceId().Value.Id, item.itemInstanceId().Value.Target, type);
    }

    static void Attacking(GameEntity& agent, InstanceId target) {
        agent.isAttacks(true);
        agent.ReplaceAttackTarget(target);
    }

    // The model table of the agent with one model under that id.
    RecordingModel& Model(GameEntity& agent, const std::string& id) {
        Platform::Engine::SceneObject& object = host.CreateObject(id);
        RecordingModel& model = object.AddBehaviour<RecordingModel>();
        Platform::InsertionOrderedMap<std::string, Ecs::Games::WeaponBehaviourRef> table;
        if (agent.hasWeapons()) table = agent.weapons().Database;
        const Platform::Engine::Ref<RecordingModel> ref = object.GetBehaviourRefTo(model);
        table.Insert(id, ref);
        agent.ReplaceWeapons(table);
        return model;
    }

    // The events reach the agent as its clip callback would bring them, and are delivered.
    void Fire(GameEntity& agent, std::initializer_list<const char*> keys) {
        auto& events = agent.animationExecuteEvent();
        for (const char* key : keys) events.List.emplace_back(key);
        agent.ReplaceComponent(GameComponentsLookup::AnimationExecuteEvent, &events);
        pass.Execute();
    }

    std::vector<CombatEntity*> Made(ECombatEffectType type) {
        std::vector<CombatEntity*> found;
        for (CombatEntity* entity : combat.GetEntities()) {
            if (entity->hasEffectType() && entity->effectType().Value == type) found.push_back(entity);
        }
        return found;
    }

    std::size_t NoiseSources() {
        std::size_t count = 0;
        for (GameEntity* entity : game.GetEntities()) count += entity->hasNoiseSource() ? 1 : 0;
        return count;
    }
};

} // namespace WeaponsTests
