#pragma once

// What happens around the clean-up of a destroyed item, in the order the items cleaner asks: the
// replacement of a used-up consumable, the switch to fists when a weapon in hand goes, the
// withdrawal of a worn garment's effects, and the destroy sound of gear that wears out in play.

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
namespace Ecs::Sound {
class IItemSounds;
class SoundContextExtensions;
} // namespace Ecs::Sound
namespace Storekeeper::Tools {
class InstrumentsChangeModificators;
}
namespace Storekeeper::PickingUp {
class IGiveStrategy;
}

namespace Ecs::Storekeeper {

class ClothBonusSetsChange;

// A consumable whose row names a replacement leaves one replacement item to its container's owner,
// given after the removal so the freed cell can take it. A container without an owner gets nothing.
class ReplaceableItemDestructor final : public IItemDestructor {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructor>;

    ReplaceableItemDestructor(StorekeeperContext& storekeeper, ::Storekeeper::PickingUp::IGiveStrategy& give)
        : _storekeeper(storekeeper), _give(give) {}

    bool Accepts(const ItemsEntity& item) override;
    void ProcessBeforeDestroy(ItemsEntity& item) override;
    void ProcessAfterDestroy() override;

private:
    void AddReplaceable();

    StorekeeperContext& _storekeeper;
    ::Storekeeper::PickingUp::IGiveStrategy& _give;
    std::optional<Zelk::Storekeeper::ItemId> _replacement;
    Zelk::Storekeeper::ContainerId _container = Zelk::Storekeeper::ContainerId::None();
};

// A weapon that goes while its owner holds it: the owner takes its fists first, then the weapon's
// effects are withdrawn from the owner.
class WeaponItemDestructor final : public IItemDestructor {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructor>;

    WeaponItemDestructor(GameContext& game, Games::Weapons::IWeaponChangeHelper& weapons,
                         ::Storekeeper::Tools::InstrumentsChangeModificators& modificators)
        : _game(game), _weapons(weapons), _modificators(modificators) {}

    bool Accepts(const ItemsEntity& item) override;
    void ProcessBeforeDestroy(ItemsEntity& item) override;
    void ProcessAfterDestroy() override {}

private:
    GameContext& _game;
    Games::Weapons::IWeaponChangeHelper& _weapons;
    ::Storekeeper::Tools::InstrumentsChangeModificators& _modificators;
};

// A worn garment that goes: its bonus-set counts drop, then its effects are withdrawn from the wearer.
class ClothItemDestructor final : public IItemDestructor {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructor>;

    ClothItemDestructor(ClothBonusSetsChange& bonusSets,
                        ::Storekeeper::Tools::InstrumentsChangeModificators& modificators)
        : _bonusSets(bonusSets), _modificators(modificators) {}

    bool Accepts(const ItemsEntity& item) override;
    void ProcessBeforeDestroy(ItemsEntity& item) override;
    void ProcessAfterDestroy() override {}

private:
    ClothBonusSetsChange& _bonusSets;
    ::Storekeeper::Tools::InstrumentsChangeModificators& _modificators;
};

// Gear that wears out during play makes its family's destroy sound; while any other window than the
// main play window is current (an open inventory, say), destroying makes none.
class ItemDestroySound final : public IItemDestructor, public Tarvesk::Windows::IOnWindowChangeListener {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructor, Tarvesk::Windows::IOnWindowChangeListener>;

    ItemDestroySound(::Shared::SoundContextProvider& sound, const Sound::IItemSounds& sounds,
                     Sound::SoundContextExtensions& player)
        : _sound(sound), _sounds(sounds), _player(player) {}

    bool Accepts(const ItemsEntity& item) override;
    void ProcessBeforeDestroy(ItemsEntity& item) override;
    void ProcessAfterDestroy() override {}

    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

private:
    bool _isMainWindow = false;
    ::Shared::SoundContextProvider& _sound;
    const Sound::IItemSounds& _sounds;
    Sound::SoundContextExtensions& _player;
};

} // namespace Ecs::Storekeeper
