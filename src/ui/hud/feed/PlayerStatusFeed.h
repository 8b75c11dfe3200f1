#pragma once

// The player's status feed: the systems that carry every change of the player's character sheet and
// name to the HUD's listeners, and the HUD's listeners that write them into the panels' presenters.

#include "ecs/Game/GameContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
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

// What RefreshUmpirePlayerSystem keeps.
struct RefreshUmpirePlayerSystemNeeds {
    std::vector<IExperienceListener*> _experience;
    std::vector<IHealthListener*> _health;
    std::vector<IStatusListener*> _status;
};

// Any change of the player's sheet, experience, health or needs re-sends all of them: experience
// and level, health, then the whole entity to the status listeners. There is one player, so only
// the first entity collected counts.
class RefreshUmpirePlayerSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                        private Platform::Di::Keeps<RefreshUmpirePlayerSystemNeeds> {
public:
    RefreshUmpirePlayerSystem(const RefreshUmpirePlayerSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCharacter() && entity->isPlayer(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What RefreshNameSystem keeps.
struct RefreshNameSystemNeeds {
    std::vector<IPlayerNameUpdater*> _updaters;
};

// A changed name list sends the player's stored name to every updater, once per run.
class RefreshNameSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                private Platform::Di::Keeps<RefreshNameSystemNeeds> {
public:
    RefreshNameSystem(const RefreshNameSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override { return entity->hasCharacterNames(); }
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SharedContext& _shared;
};

// What ExperiencePanelListener keeps.
struct ExperiencePanelListenerNeeds {
    ExperiencePanelPresenter& _presenter;
    UmpireContext& _umpire;
};

class ExperiencePanelListener final : public IExperienceListener,
                                      public ILevelUpListener,
                                      private Platform::Di::Keeps<ExperiencePanelListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IExperienceListener, ILevelUpListener>;

    using Keeps::Keeps;

    void OnLevel(std::int32_t level) override;
    // Over the player's experience maximum at this moment; a maximum of 0 or less (or no sheet)
    // reads as no progress rather than dividing by it.
    void OnExperience(float experience) override;
    void OnLevelUp(std::int32_t level) override;
};

// What HealthBarListener keeps.
struct HealthBarListenerNeeds {
    HealthBarPresenter& _presenter;
};

class HealthBarListener final : public IHealthListener, private Platform::Di::Keeps<HealthBarListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHealthListener>;

    using Keeps::Keeps;

    // Maximum and value rounded up, then the unrounded, unclamped share; a maximum of 0 or less
    // reads as no share rather than dividing by it.
    void OnHealth(float value, float maximum) override;
};

// What PlayerNameUpdateListener keeps.
struct PlayerNameUpdateListenerNeeds {
    PlayerNamePanelPresenter& _presenter;
};

class PlayerNameUpdateListener final : public IPlayerNameUpdater,
                                       private Platform::Di::Keeps<PlayerNameUpdateListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlayerNameUpdater>;

    using Keeps::Keeps;

    void RefreshName(const std::string& name) override;
};

// What EquipmentStatusPanelListener keeps.
struct EquipmentStatusPanelListenerNeeds {
    EquipmentsStatusPanelPresenter& _equipment;
    QuickUsePanelPresenter& _quickUse;
    GameContext& _game;
    Trade::IEquipmentProvider& _provider;
};

// A changed item refreshes the quick-use button, and the equipment figure too when the player
// wears it.
class EquipmentStatusPanelListener final : public Ecs::Storekeeper::IEquipChangeListener,
                                           private Platform::Di::Keeps<EquipmentStatusPanelListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Storekeeper::IEquipChangeListener>;

    using Keeps::Keeps;

    void OnChange(ItemsEntity& item) override;
};

} // namespace Ui::Hud
