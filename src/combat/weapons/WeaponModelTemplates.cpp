/*
 * Registers one builder per reference key, which gives a scene object a firearm or a blade model.
 * RegisterWeaponModelTemplates first indexes the weapon rows and groups the item ids by key, then
 * Describe settles the kind and the grip once per key. The builders keep their own copy of that
 * description, so they need neither the rows nor the references when they run. Both kinds go
 * through Fill, which adds the handle first because the hand points are taken from its grips.
 */
#include "combat/weapons/WeaponModelTemplates.h"

#include "combat/weapons/WeaponModels.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "platform/core/Assert.h"
#include "startup/pools/AssetReferencesDatabase.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace Ecs::Games::Weapons {

namespace WeaponModelTemplates {

using Platform::Vector3;
using Platform::Engine::SceneObject;
using ::Zelk::Storekeeper::ItemId;

struct Model {
    std::vector<ItemId> Items;
    bool IsPistol = false;
    EWeaponTypeHandle Handle = EWeaponTypeHandle::RightHand;
};

using WeaponRows = std::map<std::string, const ::Storekeeper::Weapons::WeaponItem*>;

// Types not listed count as one-handed, so a new two-handed type has to be added here or its
// models get no left grip.
bool HeldWithTwoHands(EWeaponAnimationType type) {
    switch (type) {
    case EWeaponAnimationType::BladeTwoHands:
    case EWeaponAnimationType::BluntTwoHands:
    case EWeaponAnimationType::AxeTwoHands:
    case EWeaponAnimationType::Shotgun:
    case EWeaponAnimationType::Rifle:
    case EWeaponAnimationType::Sniper:
        return true;
    default:
        return false;
    }
}

// An item the weapon table lacks is neither a firearm nor two-handed.
Model Describe(std::vector<ItemId> items, const WeaponRows& rows) {
    // Null for an item without a row, which makes both tests below fail for the whole list.
    const auto row = [&rows](const ItemId& id) -> const ::Storekeeper::Weapons::WeaponItem* {
        const auto at = rows.find(id.Value());
        return at != rows.end() ? at->second : nullptr;
    };
    // all_of is true for an empty list, so without this a key with no items would become a pistol
    // held in both hands.
    const bool any = !items.empty();
    const bool ranged = std::ranges::all_of(items, [&](const ItemId& id) {
        const auto* weapon = row(id);
        return weapon != nullptr && weapon->Type() == Shared::EWeaponType::Ranged;
    });
    // One exception decides for the whole model. Two Ranged items, one with the Rifle animation
    // type and one with a type not listed above, still give IsPistol true, but the handle falls
    // back to RightHand.
    const bool twoHands = std::ranges::all_of(items, [&](const ItemId& id) {
        const auto* weapon = row(id);
        return weapon != nullptr && HeldWithTwoHands(weapon->AnimationType);
    });
    const EWeaponTypeHandle handle =
        any && twoHands ? EWeaponTypeHandle::BothHandsRightLead : EWeaponTypeHandle::RightHand;
    // The items are moved only here, after both tests have read them.
    return {std::move(items), any && ranged, handle};
}

TransformRef Point(SceneObject& parent, const char* name, const Vector3& position) {
    SceneObject& point = parent.CreateChild(name);
    point.LocalPosition(position);
    return point.GetRef();
}

// The grip under the model's root at its origin; a two-handed model is held again further along.
WeaponHandleBehaviour& AddHandle(SceneObject& object, EWeaponTypeHandle kind) {
    auto& handle = object.AddBehaviour<WeaponHandleBehaviour>();
    handle.Handle = kind;
    // The root is the model's own object, so moving it carries the grips and the other child
    // points along.
    handle.Root = object.GetRef();
    handle.RightHandHandle = Point(object, "RightHandHandle", Vector3(0.0f, 0.0f, 0.0f));
    // Other kinds leave LeftHandHandle empty, and Fill passes that on as an empty left hand point.
    if (kind == EWeaponTypeHandle::BothHandsRightLead)
        handle.LeftHandHandle = Point(object, "LeftHandHandle", Vector3(0.0f, 0.0f, 0.35f));
    return handle;
}

void Fill(AWeaponModelBehaviour& model, SceneObject& object, const Model& description) {
    // Copied rather than moved, since one description serves every object built from its key.
    model._items = description.Items;
    WeaponHandleBehaviour& handle = AddHandle(object, description.Handle);
    model._handle = object.GetBehaviourRefTo(handle);
    model._rightHandPoint = handle.RightHandHandle;
    model._leftHandPoint = handle.LeftHandHandle;
}

Platform::Engine::Ref<Platform::Render::ParticleSystem> Particles(SceneObject& parent, const char* name) {
    SceneObject& object = parent.CreateChild(name);
    return object.GetBehaviourRefTo(object.AddBehaviour<Platform::Render::ParticleSystem>());
}

void BuildPistol(SceneObject& object, const Model& description) {
    auto& pistol = object.AddBehaviour<PistolWeaponBehaviour>();
    Fill(pistol, object, description);
    pistol._muzzle = Point(object, "Muzzle", Vector3(0.0f, 0.1f, 0.25f));
    pistol._shellEjector = Point(object, "ShellEjector", Vector3(0.0f, 0.12f, 0.05f));
    pistol._clipEjector = Point(object, "ClipEjector", Vector3(0.0f, -0.1f, 0.0f));
}

// A blade sparks sideways on a hit, a random share of a quarter turn either way.
void BuildBlade(SceneObject& object, const Model& description, Platform::IRandom& random,
                Platform::Engine::FrameLoop* loop) {
    // The blade keeps random by reference and loop as a bare pointer, so both must outlive it. A
    // null loop is accepted, but then no frame update reaches the blade and its trail emits
    // nothing.
    auto& blade = object.AddBehaviour<BladeWeaponBehaviour>(random, loop);
    Fill(blade, object, description);
    blade._trail = Particles(object, "Trail");
    blade._gatheringEffect = Particles(object, "Gathering");
    HitEffectElement hit;
    hit.ParticleSystem = Particles(object, "Hit");
    hit.RotationDispersion = Vector3(0.0f, 90.0f, 0.0f);
    blade._hitEffects.push_back(std::move(hit));
}

} // namespace WeaponModelTemplates

void RegisterWeaponModelTemplates(
    Platform::Engine::AssetSystem& assets, const RemoteContent::AssetReferencesDatabaseAsset& references,
    const std::vector<::Zelk::Storekeeper::RecordPtr<::Storekeeper::Weapons::WeaponItem>>& weapons,
    std::shared_ptr<Platform::IRandom> cosmetic, Platform::Engine::FrameLoop* loop) {
    using namespace WeaponModelTemplates;
    // The blade builder dereferences cosmetic only when it runs, so the check is made here, at
    // registration.
    VARNHOLT_ASSERT(cosmetic != nullptr, "the weapon models need a random source for their particles");
    WeaponRows rows;
    for (const auto& weapon : weapons) {
        // Rows are found by their parent's id, and the first one stays when several share it. The
        // map holds bare pointers, which are read only during this call.
        if (weapon) rows.emplace(weapon->Parent().Value(), weapon.get());
    }
    // Entries that share a template make one model named by all their items.
    std::map<std::string, std::vector<ItemId>> names;
    // Keeps the order in which keys first appear, which the sorted map loses. Entries A with item
    // 1, B with item 2 and A with item 3 give the keys A, B, and A is named by items 1 and 3.
    std::vector<std::string> keys;
    for (const RemoteContent::ItemAssetReferenceEntry& entry : references.Items) {
        auto [at, added] = names.try_emplace(entry.Reference.Key);
        if (added) keys.push_back(entry.Reference.Key);
        for (const std::string& id : entry.Ids) at->second.emplace_back(id);
    }
    for (const std::string& key : keys) {
        // Every key was listed when it was added to the names.
        const auto named = names.find(key);
        VARNHOLT_ASSERT(named != names.end(), "a listed key has its names");
        Model description = Describe(named->second, rows);
        assets.RegisterTemplate(
            key, [description = std::move(description), cosmetic, loop](Platform::Engine::SceneObject& object) {
                if (description.IsPistol) {
                    BuildPistol(object, description);
                } else {
                    BuildBlade(object, description, *cosmetic, loop);
                }
            });
    }
}

} // namespace Ecs::Games::Weapons
