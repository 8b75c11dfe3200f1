// The shipped weapon templates: which model each reference makes from the weapon table, and what
// it is held by.

#include "combat/weapons/WeaponModelTemplates.h"
#include "combat/weapons/WeaponModels.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneHost.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace WeaponModelTemplatesTest {

using Ecs::Games::EWeaponAnimationType;
using Ecs::Games::Weapons::BladeWeaponBehaviour;
using Ecs::Games::Weapons::EWeaponTypeHandle;
using Ecs::Games::Weapons::PistolWeaponBehaviour;
using Ecs::Games::Weapons::WeaponHandleBehaviour;
using Ecs::Shared::EWeaponType;
using Platform::Engine::SceneObject;
using Row = Zelk::Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>;

// Fills only the id, the weapon type and the animation type; the other fields keep the defaults of
// WeaponItem. Type and animation are separate arguments because the cases below need them apart:
// the Rifle and the Axe differ in type yet share the two-handed grip, while the Pistol and the
// Rifle share a type and differ in grip.
Row Weapon(const char* id, EWeaponType type, EWeaponAnimationType animation) {
    auto row = std::make_shared<Storekeeper::Weapons::WeaponItem>();
    row->ParentId = Zelk::Storekeeper::ItemId(id);
    row->TypeId = type;
    row->AnimationType = animation;
    return row;
}

struct Templates : ::testing::Test {
    Templates() {
        host.AddScene("Gameplay");
        // The Slingshot that the references name has no row here. That gap is needed by the
        // W/Unknown case, so don't complete the table.
        const std::vector<Row> weapons{Weapon("Pistol", EWeaponType::Ranged, EWeaponAnimationType::Pistol),
                                       Weapon("Rifle", EWeaponType::Ranged, EWeaponAnimationType::Rifle),
                                       Weapon("Machete", EWeaponType::Melee, EWeaponAnimationType::Blade),
                                       Weapon("Axe", EWeaponType::Melee, EWeaponAnimationType::AxeTwoHands)};
        // Eight entries make seven keys, since W/Shared stands twice and the model has to carry
        // the names of both entries. The id Pistol is repeated under several references, which an
        // AssetReferencesDatabase would refuse with an exception, so the asset as read is handed
        // to the registration without building a database from it.
        const auto references = Ecs::RemoteContent::AssetReferencesDatabaseAsset::Read(R"({"Items": [
            {"Ids": ["Pistol"], "Reference": "W/Pistol"},
            {"Ids": ["Rifle"], "Reference": "W/Rifle"},
            {"Ids": ["Machete"], "Reference": "W/Machete"},
            {"Ids": ["Axe"], "Reference": "W/Axe"},
            {"Ids": ["Pistol", "Machete"], "Reference": "W/Mixed"},
            {"Ids": ["Pistol"], "Reference": "W/Shared"},
            {"Ids": ["Rifle"], "Reference": "W/Shared"},
            {"Ids": ["Slingshot"], "Reference": "W/Unknown"}]})",
                                                                                       "references.json");
        Ecs::Games::Weapons::RegisterWeaponModelTemplates(assets, *references, weapons, random, nullptr);
    }

    // Instantiates a template and drives the asset system until the load ends. The checks are
    // EXPECTs because a gtest ASSERT can only stand in a function that returns void.
    SceneObject& Make(const std::string& key) {
        auto handle = assets.InstantiateAsync(key);
        // Loading takes frames, and only Advance moves it on. The limit of ten makes a load that
        // never ends fail the test where it would otherwise hang it.
        for (int frame = 0; frame < 10 && !handle.IsDone(); ++frame) assets.Advance();
        EXPECT_TRUE(handle.IsDone());
        SceneObject* object = handle.Result().Get();
        EXPECT_NE(object, nullptr);
        return *object;
    }

    Platform::Engine::SceneHost host;
    // Built on the host, so it must be declared after it: members are constructed in the order of
    // declaration and destroyed in reverse.
    Platform::Engine::AssetSystem assets{host};
    // Shared with the registered templates, so that a test can script the next draw and count the
    // calls on the very source the blades use.
    std::shared_ptr<Support::Core::ScriptedRandom> random = std::make_shared<Support::Core::ScriptedRandom>();
};

TEST_F(Templates, AllFirearmsMakeAPistolAnythingElseABladeEachHeldByItsHandleAndPoints) {
    struct Case {
        const char* key;
        bool pistol;
        EWeaponTypeHandle handle;
        std::vector<std::string> names;
    };
    // The first four rows cross the two model classes with the two grips. The other three cover
    // ids that disagree: one item that is no firearm is enough for a blade, and one that is held
    // in one hand is enough for RightHand.
    const Case cases[] = {
        {"W/Pistol", true, EWeaponTypeHandle::RightHand, {"Pistol"}},
        {"W/Rifle", true, EWeaponTypeHandle::BothHandsRightLead, {"Rifle"}},
        {"W/Machete", false, EWeaponTypeHandle::RightHand, {"Machete"}},
        {"W/Axe", false, EWeaponTypeHandle::BothHandsRightLead, {"Axe"}},
        // One item that is not a firearm, or one the table lacks, makes a blade.
        {"W/Mixed", false, EWeaponTypeHandle::RightHand, {"Pistol", "Machete"}},
        {"W/Unknown", false, EWeaponTypeHandle::RightHand, {"Slingshot"}},
        // A pistol and a rifle on one template: firearms, but not all held with two hands.
        {"W/Shared", true, EWeaponTypeHandle::RightHand, {"Pistol", "Rifle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SceneObject& object = Make(c.key);
        auto* pistol = object.GetBehaviour<PistolWeaponBehaviour>();
        auto* blade = object.GetBehaviour<BladeWeaponBehaviour>();
        ASSERT_EQ(pistol != nullptr, c.pistol);
        ASSERT_EQ(blade != nullptr, !c.pistol);
        // The two branches of the conditional have unrelated pointer targets, so one is cast to
        // the common base and the other then converts to it.
        const Ecs::Games::Weapons::AWeaponModelBehaviour& model =
            pistol != nullptr ? static_cast<const Ecs::Games::Weapons::AWeaponModelBehaviour&>(*pistol) : *blade;
        std::vector<std::string> names;
        for (const auto& id : model.Names()) names.push_back(id.Value());
        EXPECT_EQ(names, c.names);
        const WeaponHandleBehaviour* handle = model._handle.Get();
        ASSERT_NE(handle, nullptr);
        // The accessor and the field must give the same object, since other code reads the handle
        // through Handle().
        EXPECT_EQ(model.Handle().Get(), handle);
        EXPECT_EQ(handle->Handle, c.handle);
        EXPECT_EQ(handle->Root.Get(), &object);
        ASSERT_NE(handle->RightHandHandle.Get(), nullptr);
        EXPECT_EQ(handle->RightHandHandle.Get()->Parent(), &object);
        // A left grip exists just for the two-handed templates. For the others both this handle
        // and LeftHandPoint() are null, which the last comparison of the loop relies on.
        EXPECT_EQ(handle->LeftHandHandle.Get() != nullptr, c.handle == EWeaponTypeHandle::BothHandsRightLead);
        EXPECT_EQ(model.RightHandPoint().Get(), handle->RightHandHandle.Get());
        EXPECT_EQ(model.LeftHandPoint().Get(), handle->LeftHandHandle.Get());
    }
}

TEST_F(Templates, APistolShootsFromItsMuzzleAheadOfItsGripAndABladeHasItsParticles) {
    SceneObject& pistolObject = Make("W/Pistol");
    // Moves the model after it was made, so the x of 2 expected below shows that the muzzle is
    // worked out from the current place of the model and not stored at creation.
    pistolObject.LocalPosition({2, 0, 0});
    const auto& pistol = *pistolObject.GetBehaviour<PistolWeaponBehaviour>();
    EXPECT_GT(pistol.Muzzle().Position.z, 0.0f) << "ahead of the grip";
    EXPECT_FLOAT_EQ(pistol.Muzzle().Position.x, 2.0f);
    EXPECT_EQ(pistol.Muzzle().Forward, (Platform::Vector3{0, 0, 1}));
    EXPECT_NE(pistol._shellEjector.Get(), nullptr);
    EXPECT_NE(pistol._clipEjector.Get(), nullptr);

    auto& blade = *Make("W/Machete").GetBehaviour<BladeWeaponBehaviour>();
    // SetTrail has an effect only on a blade that has a trail particle system, so an active trail
    // shows that the template supplied one.
    blade.SetTrail(true);
    EXPECT_TRUE(blade.TrailIsActive()) << "the trail has its particles";
    blade.Update();
    EXPECT_EQ(blade._trail.Get()->EmitLog().size(), 1u);
    ASSERT_EQ(blade._hitEffects.size(), 1u);
    // The draw is scripted before the hit. The blade has a single hit effect with a particle
    // system, so exactly one value is taken.
    random->PushFloat(1.0f);
    blade.HitEffect();
    EXPECT_EQ(random->FloatCalls(), 1) << "the hit draws from the source it was given";
    EXPECT_EQ(blade._hitEffects[0].ParticleSystem.Get()->EmitLog().size(), 1u);
    ASSERT_NE(blade._gatheringEffect.Get(), nullptr);
    blade.GatheringEffect();
    EXPECT_TRUE(blade._gatheringEffect.Get()->IsPlaying());
}

} // namespace WeaponModelTemplatesTest
