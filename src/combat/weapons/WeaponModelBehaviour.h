#pragma once

#include "combat/weapons/WeaponBehaviours.h"
#include "items/storekeeper/ItemId.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldPose.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Games::Weapons {

// The model of a shipped weapon template until the weapons view draws real ones: a blade and a
// firearm at once, whose muzzle and shell ejector are where its object stands, facing its forward,
// shown while equipped.
// It keeps the last calls the weapon states made of it, for the debug views and tests.
class WeaponModelBehaviour final : public Platform::Engine::ABehaviour,
                                   public IBladeWeaponBehaviour,
                                   public IShootingWeaponBehaviour {
public:
    static constexpr std::size_t KeptCalls = 16;

    explicit WeaponModelBehaviour(std::vector<::Zelk::Storekeeper::ItemId> names) : _names(std::move(names)) {}

    const std::vector<::Zelk::Storekeeper::ItemId>& Names() const override { return _names; }
    Platform::Engine::Ref<Platform::Engine::ABehaviour> Handle() const override {
        return Owner().GetBehaviourRef(*this);
    }
    // Shown in hand, put away: its object is active or not.
    void Equip() override {
        Record("Equip");
        Owner().SetActive(true);
    }
    void Unequip() override {
        Record("Unequip");
        Owner().SetActive(false);
    }
    void SetTrail(bool isOn) override { Record(isOn ? "SetTrail(true)" : "SetTrail(false)"); }
    void HitEffect() override { Record("HitEffect"); }
    void GatheringEffect() override { Record("GatheringEffect"); }
    WeaponPoint Muzzle() const override { return Pose(); }
    WeaponPoint ShellEjector() const override { return Pose(); }

    // Oldest first.
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    WeaponPoint Pose() const {
        const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(Owner());
        return {pose.position, pose.rotation * Platform::Vector3{0.0f, 0.0f, 1.0f}};
    }
    void Record(const char* call) {
        if (_calls.size() == KeptCalls) _calls.erase(_calls.begin());
        _calls.emplace_back(call);
    }

    std::vector<::Zelk::Storekeeper::ItemId> _names;
    std::vector<std::string> _calls;
};

} // namespace Ecs::Games::Weapons
