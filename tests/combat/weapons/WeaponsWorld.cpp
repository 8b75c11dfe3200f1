// The weapon state machine's world, wired once for every weapons test.

#include "WeaponsWorld.h"
#include "support/sound/SoundRows.h"

#include "combat/weapons/WeaponAnimations.h"
#include "combat/weapons/WeaponEventsProcessors.h"
#include "combat/weapons/WeaponFsm.h"
#include "combat/weapons/WeaponStates.h"
#include "combat/weapons/WeaponSystems.h"
#include "core/ids/InstanceIdGenerator.h"
#include "creatures/sound/ItemSounds.h"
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
#include "items/configuration/weapons/WeaponItem.h"
#include "platform/anim/AnimationTable.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"

namespace WeaponsTests {

// Wires a complete weapon state machine for tests and gives them short helpers to drive it. Impl
// owns the contexts, scene host, clock, processors, states and systems, and the fixture exposes
// them as references into it. Row, Item, Agent and Model build the data, Hold and Attacking set
// what the agent holds and attacks, and Fire delivers clip events through the pass system. Row has
// to come before Item when the item should be a weapon. Made and NoiseSources read the results
// back from the contexts. The clip table here is loaded on first use and shared by the worlds,
// while each world loads its own animation sets.
const Platform::Anim::AnimationTable& ShippedClips() {
    static const auto clips =
        Platform::Anim::AnimationTable::LoadFile(std::string(VARNHOLT_CONTENT_DIR) + "/animation/clips.json");
    return clips;
}

// Throws std::out_of_range for an unknown id, so Has comes first where a row may be missing. The
// reference points into a map node and stays valid while other ids are added.
const Weapons::Row& Weapons::Get(const ItemId& id) const { return _rows.at(id.Value()); }
const std::vector<Weapons::Row>& Weapons::All() const { return _all; }
bool Weapons::Has(const ItemId& id) const { return _rows.contains(id.Value()); }
void Weapons::Add(const Row& row) {
    // Adding an id again replaces what Get returns, while All keeps both rows in the order they
    // were added.
    _rows[row->ParentId.Value()] = row;
    _all.push_back(row);
}

const Ecs::Games::NoiseSourceEntry& Noises::Get(const Ecs::Games::NoiseSourceId& id) const {
    const auto found = rows.find(id.Value());
    if (found == rows.end()) throw Platform::Exception("Noise source for Id '" + id.Value() + "' not found!");
    return found->second;
}

const std::vector<ItemId>& RecordingModel::Names() const { return names; }
Platform::Engine::Ref<Platform::Engine::ABehaviour> RecordingModel::Handle() const { return {}; }
void RecordingModel::Equip() { calls.push_back("Equip"); }
void RecordingModel::Unequip() { calls.push_back("Unequip"); }
// The flag is folded into the logged text, so one list shows both the direction of the switch and
// its place among the other calls.
void RecordingModel::SetTrail(bool isOn) { calls.push_back(isOn ? "Trail.On" : "Trail.Off"); }
void RecordingModel::HitEffect() { calls.push_back("Hit"); }
void RecordingModel::GatheringEffect() { calls.push_back("Gather"); }
// These values differ from the ejector's in both position and direction, so a test can tell which
// point an effect was made from.
WeaponPoint RecordingModel::Muzzle() const { return {{1, 2, 3}, {0, 0, 1}}; }
WeaponPoint RecordingModel::ShellEjector() const { return {{4, 5, 6}, {1, 0, 0}}; }

// Members are built from top to bottom and destroyed in reverse, and many initializers use members
// above them. Moving one above something it uses would hand it an object not yet constructed.
struct WeaponsWorld::Impl {
    // The contexts outlive the scene's objects, as in the game: a view lets its entity go first.
    ::Contexts contexts;
    Platform::Engine::SceneHost host;
    GameContext& game = contexts.game();
    ItemsContext& items = contexts.items();
    CombatContext& combat = contexts.combat();
    Platform::Engine::EngineTime time;
    Ui::Controls::SwitchWeaponSettings settings;
    Ecs::Games::AnimationsDatabase asset = Ecs::Games::AnimationsDatabase::LoadFile(
        std::string(VARNHOLT_CONTENT_DIR) + "/animation/animations.json", ShippedClips());
    WeaponAnimations animations{{asset}};
    Weapons weapons;
    Noises noises;
    Ecs::Sound::SoundDatabaseAsset soundAsset;
    Ecs::Sound::ItemSounds sounds{{soundAsset}};
    Support::Sound::SoundRows<Ecs::Sound::ItemSounds> soundRows{sounds};
    Shared::SoundContextProvider soundContext{contexts};

    FistsEffectsWeaponEventsProcessor fistsEffects{combat};
    MeleeEffectsWeaponEventsProcessor meleeEffects{combat};
    FirearmEffectsWeaponEventsProcessor firearmEffects{combat};
    FistsSoundWeaponEventsProcessor fistsSound{sounds, soundContext};
    MeleeSoundWeaponEventsProcessor meleeSound{sounds, soundContext};
    FirearmSoundWeaponEventsProcessor firearmSound{sounds, soundContext};
    IkWeaponEventsProcessor ik;
    WeaponEventsMakeNoiseProcessor noise{game, weapons, noises, time};
    // Each state has its own effects and sound processors, but all three share ik, noise, settings
    // and time, so a change to the clock or settings is not confined to one state.
    MeleeWeaponState melee{animations, items, meleeEffects, meleeSound, ik, noise, settings, time};
    FistsWeaponState fists{animations, items, fistsEffects, fistsSound, ik, noise, settings, time};
    FirearmWeaponState firearm{animations, items, firearmEffects, firearmSound, ik, noise, settings, time};
    WeaponParametersSetter parameters{weapons};
    WeaponFsm fsm{{parameters}, {&melee, &fists, &firearm}};
    AnimationExecuteTriggerEventProcessor triggers;

    AgentChangeWeaponStateSystem change{{fsm}, game};
    AgentApplyAnimationEventsSystem apply{{game, time}};
    // Both the machine and the trigger processor are listed as receivers of the events.
    AgentPassAnimationExecuteEventToStateSystem pass{{{&fsm, &triggers}}, game};
    AgentWeaponFsmSystem refresh{{game, fsm}};
};

// The header declares _impl ahead of the references, so it exists before they bind. Impl sits on
// the heap, so their targets keep their addresses.
WeaponsWorld::WeaponsWorld()
    : _impl(std::make_unique<Impl>()), host(_impl->host), contexts(_impl->contexts), game(_impl->game),
      items(_impl->items), combat(_impl->combat), time(_impl->time), settings(_impl->settings), asset(_impl->asset),
      animations(_impl->animations), weapons(_impl->weapons), noises(_impl->noises), sounds(_impl->sounds),
      soundRows(_impl->soundRows), soundContext(_impl->soundContext), fistsEffects(_impl->fistsEffects),
      meleeEffects(_impl->meleeEffects), firearmEffects(_impl->firearmEffects), fistsSound(_impl->fistsSound),
      meleeSound(_impl->meleeSound), firearmSound(_impl->firearmSound), ik(_impl->ik), noise(_impl->noise),
      melee(_impl->melee), fists(_impl->fists), firearm(_impl->firearm), parameters(_impl->parameters), fsm(_impl->fsm),
      triggers(_impl->triggers), change(_impl->change), apply(_impl->apply), pass(_impl->pass),
      refresh(_impl->refresh) {}

// Defaulted here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
WeaponsWorld::~WeaponsWorld() = default;

const Weapons::Row& WeaponsWorld::Row(const std::string& id, EWeaponType type, const std::string& projectile,
                                      const std::string& noiseId) {
    auto row = std::make_shared<::Storekeeper::Weapons::WeaponItem>();
    row->ParentId = ItemId(id);
    row->TypeId = type;
    row->Projectile = Ecs::Combat::ProjectileId(projectile);
    row->NoiseSourceId = noiseId;
    // Rows made here share these three numbers, so a test can place a target against them: at
    // distance 2 it is inside Range but beyond DamageRange.
    row->Range = 2.5f;
    row->DamageRange = 1.5f;
    row->Duration = 0.6f;
    weapons.Add(row);
    // Returns the stored entry, since the local pointer ends with this call.
    return weapons.Get(ItemId(id));
}

ItemsEntity& WeaponsWorld::Item(const std::string& id) {
    ItemsEntity& item = *items.CreateEntity();
    // The counter is raised before use: from 500, the first item gets 501 and the next 502.
    item.AddItemInstanceId(++nextItem, ItemId(id));
    item.AddItemId(ItemId(id));
    // Without a row for the id, the item is still made but carries no weapon component.
    if (weapons.Has(ItemId(id))) item.AddWeapon(weapons.Get(ItemId(id)));
    return item;
}

GameEntity& WeaponsWorld::Agent(const Vector3& position) {
    GameEntity& agent = *game.CreateEntity();
    // This id comes from a static generator, not from nextItem, so read it off the entity instead
    // of expecting a fixed number.
    agent.AddId(Gaming::InstanceIdGenerator::GetNext());
    agent.AddPosition(position);
    agent.AddRotation(0.0f);
    agent.AddAnimationWeapon(Ecs::Games::EWeaponAnimationType::Fists);
    agent.AddAnimationWeaponState(EWeaponType::Fists, EWeaponType::None);
    // Starts empty but must be present, because Fire appends to this component.
    agent.AddAnimationExecuteEvent({});
    agent.AddTeam(Ecs::Umpire::ETeam::Survivors);
    agent.AddHostileTeams({Ecs::Umpire::ETeam::Mutants});
    return agent;
}

void WeaponsWorld::Hold(GameEntity& agent, const ItemsEntity& item, EWeaponType type) {
    // The slot type comes from the caller, not from the item's row. This sets the component and
    // runs no system, so the test executes the ones it needs afterwards.
    agent.ReplaceWeaponActive(item.itemInstanceId().Value.Id, item.itemInstanceId().Value.Target, type);
}

void WeaponsWorld::Attacking(GameEntity& agent, InstanceId target) {
    agent.isAttacks(true);
    agent.ReplaceAttackTarget(target);
}

RecordingModel& WeaponsWorld::Model(GameEntity& agent, const std::string& id) {
    Platform::Engine::SceneObject& object = host.CreateObject(id);
    RecordingModel& model = object.AddBehaviour<RecordingModel>();
    Platform::InsertionOrderedMap<std::string, Ecs::Games::WeaponBehaviourRef> table;
    // Starting from the agent's current table keeps models added earlier under other ids.
    if (agent.hasWeapons()) table = agent.weapons().Database;
    const Platform::Engine::Ref<RecordingModel> ref = object.GetBehaviourRefTo(model);
    table.Insert(id, ref);
    agent.ReplaceWeapons(table);
    return model;
}

void WeaponsWorld::Fire(GameEntity& agent, std::initializer_list<const char*> keys) {
    auto& events = agent.animationExecuteEvent();
    for (const char* key : keys) events.List.emplace_back(key);
    // The keys were appended in place, so the component is replaced with itself to announce the
    // change to whatever watches it.
    agent.ReplaceComponent(GameComponentsLookup::AnimationExecuteEvent, &events);
    // Runs once after the whole list is in, so two keys arrive as one batch. The change, apply and
    // refresh systems are left for the test to run.
    pass.Execute();
}

std::vector<CombatEntity*> WeaponsWorld::Made(ECombatEffectType type) {
    std::vector<CombatEntity*> found;
    for (CombatEntity* entity : combat.GetEntities()) {
        // The presence check comes first because combat entities without an effect type may be in
        // the context too. Effects from earlier steps are counted as long as their entities
        // remain.
        if (entity->hasEffectType() && entity->effectType().Value == type) found.push_back(entity);
    }
    return found;
}

std::size_t WeaponsWorld::NoiseSources() {
    std::size_t count = 0;
    // Counts across the whole game context, not per agent: three entities of which two have a
    // noise source give 2.
    for (GameEntity* entity : game.GetEntities()) count += entity->hasNoiseSource() ? 1 : 0;
    return count;
}

} // namespace WeaponsTests
