#pragma once

// What happens around the clean-up of a destroyed item, in the order the items cleaner asks: the
// replacement of a used-up consumable, the switch to fists when a weapon in hand goes, the
// withdrawal of a worn garment's effects, and the destroy sound of gear that wears out in play.

#include "creatures/sound/ItemSounds.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/entities/cells/IItemDestructor.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IWindowsController.h"

#include <optional>

namespace Ecs::Games::Weapons {
class IWeaponChangeHelper;
}
namespace Storekeeper::Tools {
class InstrumentsChangeModificators;
}
namespace Storekeeper::PickingUp {
class IGiveStrategy;
}

namespace Ecs::Storekeeper {

class ClothBonusSetsChange;

// What ReplaceableItemDestructor keeps.
struct ReplaceableItemDestructorNeeds {
    StorekeeperContext& _storekeeper;
    ::Storekeeper::PickingUp::IGiveStrategy& _give;
};

// A consumable whose row names a replacement leaves one replacement item to its container's owner,
// given after the removal so the freed cell can take it. A container without an owner gets nothing.
class ReplaceableItemDestructor final : public IItemDestructor,
                                        private Platform::Di::Keeps<ReplaceableItemDestructorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructor>;

    using Keeps::Keeps;

    bool Accepts(const ItemsEntity& item) override;
    void ProcessBeforeDestroy(ItemsEntity& item) override;
    void ProcessAfterDestroy() override;

private:
    void AddReplaceable();

    std::optional<Zelk::Storekeeper::ItemId> _replacement;
    Zelk::Storekeeper::ContainerId _container = Zelk::Storekeeper::ContainerId::None();
};

// What WeaponItemDestructor keeps.
struct WeaponItemDestructorNeeds {
    GameContext& _game;
    Games::Weapons::IWeaponChangeHelper& _weapons;
    ::Storekeeper::Tools::InstrumentsChangeModificators& _modificators;
};

// A weapon that goes while its owner holds it: the owner takes its fists first, then the weapon's
// effects are withdrawn from the owner.
class WeaponItemDestructor final : public IItemDestructor, private Platform::Di::Keeps<WeaponItemDestructorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructor>;

    using Keeps::Keeps;

    bool Accepts(const ItemsEntity& item) override;
    void ProcessBeforeDestroy(ItemsEntity& item) override;
    void ProcessAfterDestroy() override {}
};

// What ClothItemDestructor keeps.
struct ClothItemDestructorNeeds {
    ClothBonusSetsChange& _bonusSets;
    ::Storekeeper::Tools::InstrumentsChangeModificators& _modificators;
};

// A worn garment that goes: its bonus-set counts drop, then its effects are withdrawn from the wearer.
class ClothItemDestructor final : public IItemDestructor, private Platform::Di::Keeps<ClothItemDestructorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructor>;

    using Keeps::Keeps;

    bool Accepts(const ItemsEntity& item) override;
    void ProcessBeforeDestroy(ItemsEntity& item) override;
    void ProcessAfterDestroy() override {}
};

// What ItemDestroySound keeps.
struct ItemDestroySoundNeeds {
    ::Shared::SoundContextProvider& _sound;
    const Sound::IItemSounds& _sounds;
};

// Gear that wears out during play makes its family's destroy sound; while any other window than the
// main play window is current (an open inventory, say), destroying makes none.
class ItemDestroySound final : public IItemDestructor,
                               public Tarvesk::Windows::IOnWindowChangeListener,
                               private Platform::Di::Keeps<ItemDestroySoundNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructor, Tarvesk::Windows::IOnWindowChangeListener>;

    using Keeps::Keeps;

    bool Accepts(const ItemsEntity& item) override;
    void ProcessBeforeDestroy(ItemsEntity& item) override;
    void ProcessAfterDestroy() override {}

    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

private:
    bool _isMainWindow = false;
};

} // namespace Ecs::Storekeeper
