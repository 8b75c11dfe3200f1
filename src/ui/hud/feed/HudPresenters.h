#pragma once

// The presenters the player's status feed writes into. The experience and equipment-status ones are
// least forms, only what the feed writes; their panels complete them.

#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ItemsEntity;

namespace Ui::Hud {

class ExperiencePanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<void> OnRefresh;
    Dudero::EventProperty<void> OnShowNextLevel;
    Dudero::EventProperty<void> OnOpenLevelUp;
    Dudero::EventProperty<void> LevelChanged;
    // The new level.
    Dudero::EventProperty<std::int32_t> OnLevelUp;
    // Experience over the level's maximum.
    Dudero::MutableProperty<float> ExperienceProgress;
    Dudero::MutableProperty<std::int32_t> Level;
    // The level-up marker and the next level's preview.
    Dudero::MutableProperty<bool> LevelUpShow;
    Dudero::MutableProperty<bool> NextLevelRewardsShow;
    // The items the shown level's blueprints make, in blueprint order.
    Dudero::MutableProperty<std::vector<::Zelk::Storekeeper::ItemId>> Rewards;

    void Dispose() override {
        OnRefresh.Dispose();
        OnShowNextLevel.Dispose();
        OnOpenLevelUp.Dispose();
        LevelChanged.Dispose();
        OnLevelUp.Dispose();
        ExperienceProgress.Dispose();
        Level.Dispose();
        LevelUpShow.Dispose();
        NextLevelRewardsShow.Dispose();
        Rewards.Dispose();
    }
};

class EquipmentsStatusPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // The slot keys and whether something is equipped there, in slot order.
    using EquippedSlots = std::vector<std::pair<std::string, bool>>;

    Dudero::EventProperty<ItemsEntity*> OnRefresh;
    Dudero::MutableProperty<EquippedSlots> Equipped;

    void Dispose() override {
        OnRefresh.Dispose();
        Equipped.Dispose();
    }
};

// The quick-use button: what lies in the quick slot and the taps on it.
class QuickUsePanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<void> OnUse;
    Dudero::EventProperty<void> OnRefresh;
    Dudero::MutableProperty<std::string> ItemIcon;
    Dudero::MutableProperty<std::int32_t> ItemCount;
    // Something lies in the quick slot.
    Dudero::MutableProperty<bool> Equipped;

    void Dispose() override {
        OnUse.Dispose();
        OnRefresh.Dispose();
        ItemIcon.Dispose();
        ItemCount.Dispose();
        Equipped.Dispose();
    }
};

} // namespace Ui::Hud
