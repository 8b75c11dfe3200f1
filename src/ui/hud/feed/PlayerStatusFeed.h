#pragma once

// The player's status feed: the systems that carry every change of the player's character sheet and
// name to the HUD's listeners, and the HUD's listeners that write them into the panels' presenters.

#include "ecs/Game/GameContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/containers/ContainerListeners.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/hud/feed/PlayerStatusListeners.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Shared {
class SharedContextProvider;
}
namespace Trade {
class IEquipmentProvider;
}

namespace Ui::Hud {

class EquipmentsStatusPanelPresenter;
class ExperiencePanelPresenter;
class HealthBarPresenter;
class PlayerNamePanelPresenter;
class QuickUsePanelPresenter;

// Any change of the player's sheet, experience, health or needs re-sends all of them: experience
// and level, health, then the whole entity to the status listeners. There is one player, so only
// the first entity collected counts.
class RefreshUmpirePlayerSystem final : public Platform::Ecs::ReactiveSystem<UmpireEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    RefreshUmpirePlayerSystem(UmpireContext& umpire, std::vector<IExperienceListener*> experience,
                              std::vector<IHealthListener*> health, std::vector<IStatusListener*> status);

    using ReactiveSystem::Execute;

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCharacter() && entity->isPlayer(); }
    void Execute(std::vector<UmpireEntity*>& entities) override;

private:
    std::vector<IExperienceListener*> _experience;
    std::vector<IHealthListener*> _health;
    std::vector<IStatusListener*> _status;
};

// A changed name list sends the player's stored name to every updater, once per run.
class RefreshNameSystem final : public Platform::Ecs::ReactiveSystem<SharedEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    RefreshNameSystem(::Shared::SharedContextProvider& shared, std::vector<IPlayerNameUpdater*> updaters);

    using ReactiveSystem::Execute;

protected:
    bool Filter(SharedEntity* entity) override { return entity->hasCharacterNames(); }
    void Execute(std::vector<SharedEntity*>& entities) override;

private:
    SharedContext& _shared;
    std::vector<IPlayerNameUpdater*> _updaters;
};

class ExperiencePanelListener final : public IExperienceListener, public ILevelUpListener {
public:
    using Injection = Platform::Di::Interfaces<IExperienceListener, ILevelUpListener>;

    ExperiencePanelListener(ExperiencePanelPresenter& presenter, UmpireContext& umpire)
        : _presenter(presenter), _umpire(umpire) {}

    void OnLevel(std::int32_t level) override;
    // Over the player's experience maximum at this moment; a maximum of 0 or less (or no sheet)
    // reads as no progress rather than dividing by it.
    void OnExperience(float experience) override;
    void OnLevelUp(std::int32_t level) override;

private:
    ExperiencePanelPresenter& _presenter;
    UmpireContext& _umpire;
};

class HealthBarListener final : public IHealthListener {
public:
    using Injection = Platform::Di::Interfaces<IHealthListener>;

    explicit HealthBarListener(HealthBarPresenter& presenter) : _presenter(presenter) {}

    // Maximum and value rounded up, then the unrounded, unclamped share; a maximum of 0 or less
    // reads as no share rather than dividing by it.
    void OnHealth(float value, float maximum) override;

private:
    HealthBarPresenter& _presenter;
};

class PlayerNameUpdateListener final : public IPlayerNameUpdater {
public:
    using Injection = Platform::Di::Interfaces<IPlayerNameUpdater>;

    explicit PlayerNameUpdateListener(PlayerNamePanelPresenter& presenter) : _presenter(presenter) {}

    void RefreshName(const std::string& name) override;

private:
    PlayerNamePanelPresenter& _presenter;
};

// A changed item refreshes the quick-use button, and the equipment figure too when the player
// wears it.
class EquipmentStatusPanelListener final : public Ecs::Storekeeper::IEquipChangeListener {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Storekeeper::IEquipChangeListener>;

    EquipmentStatusPanelListener(EquipmentsStatusPanelPresenter& equipment, QuickUsePanelPresenter& quickUse,
                                 GameContext& game, Trade::IEquipmentProvider& provider)
        : _equipment(equipment), _quickUse(quickUse), _game(game), _provider(provider) {}

    void OnChange(ItemsEntity& item) override;

private:
    EquipmentsStatusPanelPresenter& _equipment;
    QuickUsePanelPresenter& _quickUse;
    GameContext& _game;
    Trade::IEquipmentProvider& _provider;
};

} // namespace Ui::Hud
