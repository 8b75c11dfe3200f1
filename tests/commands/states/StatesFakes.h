#pragma once

// The human states' fakes that need the equipment and passage interfaces, apart from the world's
// header so only the tests that reach them include those interfaces.

#include "combat/keys/EWeaponType.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/entities/durability/WearServices.h"
#include "platform/engine/SceneObject.h"
#include "world/structures/creatures/Doors.h"

#include <vector>

namespace StatesTest {

// Answers one ranged weapon, or none.
struct FakeEquipment final : Trade::IEquipmentProvider {
    ItemsEntity* GetEquippedCloth(InstanceId, Ecs::Shared::ECloth) override { return nullptr; }
    bool IsEquipped(InstanceId, const Zelk::Storekeeper::ItemInstanceId&) override { return false; }
    ItemsEntity* GetEquippedWeapon(InstanceId, Ecs::Shared::EWeaponType type) override {
        return type == Ecs::Shared::EWeaponType::Ranged ? ranged : nullptr;
    }
    ItemsEntity* GetCurrentWeapon(InstanceId) override { return nullptr; }
    ItemsEntity* GetEquippedQuickSlot(InstanceId) override { return nullptr; }
    ItemsEntity* ranged = nullptr;
};

// A passage's scene behaviour that records how its cut was switched.
class FakeCut final : public Platform::Engine::ABehaviour, public Ecs::Structures::ICutBehaviour {
public:
    void SetCut(bool isEnabled) override { cuts.push_back(isEnabled); }
    std::vector<bool> cuts;
};

} // namespace StatesTest
