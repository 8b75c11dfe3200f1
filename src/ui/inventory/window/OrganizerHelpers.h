#pragma once

// Small pieces of the organizer windows: the size fitter of vertical stacks and the listener that
// tells the inventory when the player's backpack changes.

#include "ecs/Game/GameFwd.h"
#include "items/entities/containers/ContainerListeners.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Ui {
class RectTransform;
}
namespace Ui::Hud {
class HudBackpackOfferButton;
}

namespace Ui::Organizers {

class InventoryPresenter;

// Sizes a vertical stack to the sum of its shown children's heights, and an outer frame to that
// plus its extras. Layout settles over a few frames, so a refresh fits again shortly after.
class RectSizeFitter final : public Platform::Engine::ABehaviour {
public:
    // The first wait is in real time, the fittings' waits in game time.
    static constexpr std::int64_t FirstWaitMilliseconds = 40;
    static constexpr std::int64_t FittingWaitMilliseconds = 75;
    static constexpr std::int32_t Fittings = 3;

    explicit RectSizeFitter(Platform::Tasks::MainThreadScheduler& scheduler) : _scheduler(scheduler) {}

    Platform::Engine::Ref<Platform::Ui::RectTransform> Rect;
    Platform::Engine::Ref<Platform::Ui::RectTransform> Parent;
    std::vector<Platform::Engine::Ref<Platform::Ui::RectTransform>> Children;
    std::int32_t Delta = 0;
    Platform::Engine::Ref<Platform::Ui::RectTransform> deltaTransform;

    // Rebuilds its own layout now, and fits three times after the waits while its object stays
    // active.
    void Refresh();
    // One fitting, at once.
    void Fit();

protected:
    void OnDestroy() override { _lifetime.Cancel(); }

private:
    Platform::Tasks::Task<> DelayedRefresh(Platform::Tasks::CancellationToken token);
    void RebuildOwnLayout();
    // Checked at each turn of the delayed fittings: an object gone or inactive meanwhile stops them.
    bool StillShown(const Platform::Tasks::CancellationToken& token) const;

    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::Tasks::CancellationSource _lifetime;
};

// What OnBackpackChangeListener keeps.
struct OnBackpackChangeListenerNeeds {
    InventoryPresenter& _presenter;
    ::Ui::Hud::HudBackpackOfferButton& _offerButton;
    GameContext& _game;
};

// A bag the player owns changed: the inventory shows its new cells and the HUD asks again whether
// to offer a backpack. Every other item, the dog's bag too, is left alone.
class OnBackpackChangeListener final : public Ecs::Storekeeper::IEquipChangeListener,
                                       private Platform::Di::Keeps<OnBackpackChangeListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Storekeeper::IEquipChangeListener>;

    using Keeps::Keeps;

    void OnChange(ItemsEntity& item) override;
};

} // namespace Ui::Organizers
