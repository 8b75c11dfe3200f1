#include "creatures/views/GameTemplates.h"

#include "creatures/views/AnimationPlayerVariants.h"
#include "creatures/views/CharacterAnimationPlayerBehaviour.h"
#include "creatures/views/CharacterEventReceiverBehaviour.h"
#include "creatures/views/CharacterTriggerCollider.h"
#include "creatures/views/FieldOfViewBehaviour.h"
#include "creatures/views/GameBehaviours.h"
#include "creatures/views/skins/SkinBehaviours.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Mesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Views {

namespace {

using Platform::Engine::SceneObject;

constexpr std::string_view CreaturesLayer = "Creatures";

struct GameTemplate {
    const char* Name;
    const char* Key;
    void (*Build)(SceneObject&);
};

// A camera on an object of its own under the view, so the view can hold it by handle. The main
// camera carries the rig's brain, which hands it the pose of the live virtual camera.
Platform::Cameras::Camera& AddCamera(SceneObject& view, bool isMain) {
    SceneObject& lens = view.CreateChild("Camera");
    auto& camera = lens.AddBehaviour<Platform::Cameras::Camera>();
    camera.IsMain = isMain;
    if (isMain) lens.AddBehaviour<Platform::Cameras::CameraBrain>();
    return camera;
}

// One of the gameplay camera's rig cameras: behind and above the view, looking at it, so it turns and
// moves with the view. The view itself follows what the camera targets.
Games::VirtualCameraRef AddRigCamera(SceneObject& view, const GameplayCameraShot& shot) {
    SceneObject& lens = view.CreateChild(shot.Name);
    lens.LocalPosition(shot.Offset);
    auto& camera = lens.AddBehaviour<Platform::Cameras::VirtualCamera>();
    camera.LookAt = view.GetRef();
    camera.Priority(shot.Priority);
    return lens.GetBehaviourRefTo(camera);
}

void BuildGameplayCamera(SceneObject& object) {
    auto& view = object.AddBehaviour<Games::Behaviours::CameraViewBehaviour>();
    view.Far = AddRigCamera(object, GameplayCameraFar);
    view.Near = AddRigCamera(object, GameplayCameraNear);
    view.Building = AddRigCamera(object, GameplayCameraBuilding);
}

constexpr GameTemplate Templates[] = {
    {"CameraMain", "Prefabs/CameraMain",
     [](SceneObject& object) {
         auto& view = object.AddBehaviour<Games::Behaviours::CameraBehaviour>();
         view.SetCamera(AddCamera(object, true));
     }},
    {"Camera", "Prefabs/Camera", &BuildGameplayCamera},
    {"Player", "Prefabs/Player",
     [](SceneObject& object) { object.AddBehaviour<Games::Behaviours::PlayerBehaviour>(); }},
    {"InventoryCamera", "Prefabs/InventoryCamera",
     [](SceneObject& object) {
         object.AddBehaviour<Games::Behaviours::GameBehaviour>();
         AddCamera(object, false);
     }},
    // The glow over the player when a level is reached.
    {"PlayerLevelUpEffect", "Prefabs/Effects/PlayerLevelUp",
     [](SceneObject& object) {
         object.AddBehaviour<Games::Behaviours::GameBehaviour>();
         object.AddBehaviour<Platform::Render::ParticleSystem>().Play();
     }},
};

// How a kind of body animates: its driver, the type its clip events go by, and its death mixer.
// Humans die by the clip they are given ("DeathMixer" is empty); an animal is told only "Death"
// (the injured dog lies so) and plays the mixer that holds its death clip.
struct ModelKind {
    Games::Behaviours::CharacterAnimationPlayerBehaviour& (*AddDriver)(SceneObject&, const PlayerAnimation&);
    Games::ECharacterAnimationType Type;
    const char* DeathMixer;
    // Humans hold their weapons in their hands; the others strike with their bodies.
    bool Hands = false;
};

// A model under the view: its animation player, its rig, the receiver of its clips' own events (the
// feet, a landing, a hit) and the driver that plays the creature's components on it. The driver's Link
// hands the player to the entity, whose root motion then moves the creature.
SceneObject& AddModel(SceneObject& view, const PlayerAnimation& animation, const ModelKind& kind) {
    SceneObject& model = view.CreateChild("Model");
    auto& player = model.AddBehaviour<Platform::Anim::AnimationPlayer>(
        animation.Clock, std::vector<Platform::Anim::AnimationClipPtr>{}, false);
    // The rig, whose pivot weight the walking clips' events set (the player's steps sound by it); every
    // kind plays those clips, so every model has one to take them.
    model.AddBehaviour<Platform::Anim::Animator>(animation.Clock, std::vector<Platform::Anim::AnimatorParameter>{});
    model.AddBehaviour<::Behaviours::CharacterEventReceiverBehaviour>();
    Games::Behaviours::CharacterAnimationPlayerBehaviour& driver = kind.AddDriver(model, animation);
    driver._animationType = kind.Type;
    driver._animationPlayer = model.GetBehaviourRefTo(player);
    const Platform::Anim::AnimationTable& clips = *animation.Clips;
    driver._walkMixer = clips.Mixer("WalkMixer");
    driver._crouchMixer = clips.Mixer("CrouchMixer");
    driver._punching = clips.Mixer("Punching");
    driver._deathMixer = clips.Mixer(kind.DeathMixer);
    driver._spawning = clips.Mixer("Spawning");
    driver.Create();
    if (kind.Hands) {
        model.CreateChild(RightHandBone).LocalPosition(RightHandPosition);
        model.CreateChild(LeftHandBone).LocalPosition(LeftHandPosition);
    }
    return model;
}

Games::Behaviours::CharacterAnimationPlayerBehaviour& AddHumanDriver(SceneObject& model,
                                                                     const PlayerAnimation& animation) {
    return model.AddBehaviour<Games::Behaviours::CharacterAnimationPlayerBehaviour>(animation.Scheduler);
}

Games::Behaviours::CharacterAnimationPlayerBehaviour& AddAnimalDriver(SceneObject& model,
                                                                      const PlayerAnimation& animation) {
    return model.AddBehaviour<Games::Behaviours::AnimalAnimationPlayerBehaviour>(animation.Scheduler);
}

Games::Behaviours::CharacterAnimationPlayerBehaviour& AddTurretDriver(SceneObject& model,
                                                                      const PlayerAnimation& animation) {
    return model.AddBehaviour<Games::Behaviours::TurretAnimationPlayerBehaviour>(animation.Scheduler);
}

constexpr ModelKind Human{&AddHumanDriver, Games::ECharacterAnimationType::Player, "DeathMixer", true};
constexpr ModelKind Animal{&AddAnimalDriver, Games::ECharacterAnimationType::Animal, "AnimalDeathMixer"};
constexpr ModelKind Turret{&AddTurretDriver, Games::ECharacterAnimationType::None, "AnimalDeathMixer"};

struct CreatureTemplate {
    const char* Key;
    Sound::EAgentSoundType SoundType;
    const ModelKind* Model;
    bool VisionCone = false;
};

// Humans animate as the player does; animals with a whole-body hit reaction; a turret on the base
// layers only, and it does not flinch.
constexpr CreatureTemplate Creatures[] = {
    {"Prefabs/Creatures/Walker", Sound::EAgentSoundType::Crazy, &Animal, true},
    {"Prefabs/Creatures/Wolf", Sound::EAgentSoundType::Dog, &Animal},
    {"Prefabs/Creatures/Dog", Sound::EAgentSoundType::Dog, &Animal},
    {"Prefabs/Creatures/Human", Sound::EAgentSoundType::None, &Human},
    {"Prefabs/Creatures/Turret", Sound::EAgentSoundType::None, &Turret},
};

void BuildCreature(SceneObject& object, const CreatureTemplate& creature, const PlayerAnimation* animation,
                   const CreatureViewParts& parts, Platform::Physics::PhysicsWorld* physics) {
    auto& view = object.AddBehaviour<Games::Behaviours::AnimalBehaviour>();
    view.SetAgentSoundType(creature.SoundType);
    view.AddMesh(object.CreateChild("Mesh"));
    if (animation != nullptr) view.AddChild(AddModel(object, *animation, *creature.Model));
    if (creature.VisionCone && physics != nullptr && animation != nullptr && animation->Loop != nullptr)
        AddVisionCone(object, *physics, *animation->Loop);
    if (parts) parts(object);
}

// The player's body pieces and variants, named as the skin reads them: a gender suffix ("_M", "_F",
// both for a piece either wears), a variant's two-digit index last, groups under "_Root" objects.
constexpr const char* PlayerBodyPieces[] = {"Head_M",    "Head_F",    "Eyes_M_F", "Arms_M_F",   "Elbow_M_F",
                                            "Palms_M_F", "Torso_M",   "Torso_F",  "Crotch_M_F", "Legs_M",
                                            "Legs_F",    "Knees_M_F", "Feet_M_F"};
constexpr const char* PlayerHairPieces[] = {"Hair_M01", "Hair_M02",       "Hair_F01",
                                            "Hair_F02", "FacialHair_M01", "FacialHair_M02"};
constexpr const char* PlayerClothPieces[] = {"Hat_M_F01",      "Jacket_M_F01", "Jacket_M_F02",
                                             "Trousers_M_F01", "Boots_M_F01",  "Bag_M_F01",
                                             "Straps_M_F01",   "Glass_M_F01",  "Gloves_M_F01"};

void AddPieces(SceneObject& group, std::span<const char* const> names,
               const std::shared_ptr<Platform::Render::Material>& material) {
    for (const char* name : names) {
        auto& renderer = group.CreateChild(name).AddBehaviour<Platform::Render::MeshRenderer>();
        if (material) renderer.SharedMaterial(material);
    }
}

// The look under the player's model: an object holding the skin's view with its pieces below it.
SceneObject& AddPlayerSkin(SceneObject& model) {
    SceneObject& root = model.CreateChild("Skin");
    auto& view = root.AddBehaviour<Games::Behaviours::SkinApplyBehaviour>();
    ::Storekeeper::Clothes::CharacterSkin& skin = view._skin;
    skin._skinMaterial = std::make_shared<Platform::Render::Material>("PlayerSkin");
    skin._headMaterial = std::make_shared<Platform::Render::Material>("PlayerHead");
    skin._hairMaterial = std::make_shared<Platform::Render::Material>("PlayerHair");
    AddPieces(root.CreateChild("Body_Root"), PlayerBodyPieces, skin._skinMaterial);
    AddPieces(root.CreateChild("Hair_Root"), PlayerHairPieces, skin._hairMaterial);
    AddPieces(root.CreateChild("Clothes_Root"), PlayerClothPieces, nullptr);
    skin.Root = root.GetRef();
    skin.CreateSkinForBothGenders();
    return root;
}

} // namespace

void AddPlayerModel(SceneObject& view, const PlayerAnimation& animation) {
    SceneObject& model = AddModel(view, animation, Human);
    SceneObject& skin = AddPlayerSkin(model);
    if (auto* creature = view.GetBehaviour<Games::Behaviours::PlayerBehaviour>()) {
        creature->AddChild(model);
        creature->AddChild(skin);
    }
}

void AddPlayerBody(SceneObject& view, Platform::Physics::PhysicsWorld& physics) {
    // On the creatures' layer, which lines of sight and the camera's rays look through.
    if (const int layer = physics.Layers().NameToLayer(CreaturesLayer); layer >= 0) view.Layer(layer);
    auto& body = view.AddBehaviour<Platform::Physics::RigidBody>(physics);
    body.isKinematic(true);
    body.Constraints(Platform::Physics::FreezeRotationX | Platform::Physics::FreezeRotationZ);
    constexpr float Height = 1.8f;
    view.AddBehaviour<Platform::Physics::CapsuleCollider>(physics, Platform::Vector3{0.0f, Height * 0.5f, 0.0f}, 0.35f,
                                                          Height);
    auto& trigger = view.AddBehaviour<::Behaviours::CharacterTriggerCollider>();
    if (auto* player = view.GetBehaviour<Games::Behaviours::PlayerBehaviour>()) player->SetTrigger(trigger);
}

void RegisterGameTemplates(Platform::Engine::AssetSystem& assets, const PlayerAnimation* animation,
                           CreatureViewParts parts, Platform::Physics::PhysicsWorld* physics) {
    for (const GameTemplate& entry : Templates) {
        if (std::string_view(entry.Name) == "Player" && (animation != nullptr || parts || physics != nullptr)) {
            std::optional<PlayerAnimation> copy;
            if (animation != nullptr) copy.emplace(*animation);
            assets.RegisterTemplate(entry.Key, [entry, copy, parts, physics](SceneObject& object) {
                entry.Build(object);
                if (physics != nullptr) AddPlayerBody(object, *physics);
                if (copy) AddPlayerModel(object, *copy);
                if (parts) parts(object);
            });
            continue;
        }
        assets.RegisterTemplate(entry.Key, entry.Build);
    }
    std::optional<PlayerAnimation> creatureAnimation;
    if (animation != nullptr) creatureAnimation.emplace(*animation);
    for (const CreatureTemplate& creature : Creatures) {
        assets.RegisterTemplate(creature.Key, [creature, creatureAnimation, parts, physics](SceneObject& object) {
            BuildCreature(object, creature, creatureAnimation ? &*creatureAnimation : nullptr, parts, physics);
        });
    }
}

void AddVisionCone(SceneObject& view, Platform::Physics::PhysicsWorld& physics, Platform::Engine::FrameLoop& loop) {
    // Above the floor, so the rays run along it rather than into it.
    constexpr float ConeHeight = 0.5f;
    SceneObject& cone = view.CreateChild("FieldOfView");
    cone.LocalPosition({0.0f, ConeHeight, 0.0f});
    cone.AddBehaviour<Platform::Engine::MeshFilter>();
    cone.AddBehaviour<Platform::Render::MeshRenderer>();
    auto& fieldOfView = cone.AddBehaviour<::Behaviours::FieldOfViewBehaviour>(physics, loop);
    // What blocks a creature's line of sight blocks its cone; a world without one of them skips it.
    for (const char* layer : {"Default", "Buildings", "BuildingPlatform", "IgnoreNavmeshNotIgnoreVisible"}) {
        if (const int index = physics.Layers().NameToLayer(layer); index >= 0)
            fieldOfView._obstacleMask |= Platform::Physics::LayerMask{1} << index;
    }
    fieldOfView._meshFilter = cone.GetBehaviourRef<Platform::Engine::MeshFilter>();
}

PrefabRecordArray GameTemplateRecords() {
    PrefabRecordArray records;
    for (const GameTemplate& entry : Templates) records.push_back({entry.Name, {entry.Key}});
    return records;
}

std::vector<std::string_view> CreatureTemplateKeys() {
    std::vector<std::string_view> keys;
    for (const CreatureTemplate& creature : Creatures) keys.emplace_back(creature.Key);
    return keys;
}

} // namespace Ecs::Views
