#pragma once

// The stash screen's panel: what a locked stash may hold and the advert that spins it open, or,
// once opened, what it holds and the claim that moves it into the pockets and the backpack.

#include "core/ids/InstanceId.h"
#include "economy/store/keys/Advertising/EShowResult.h"
#include "economy/store/keys/TradeItemId.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Ecs::Duderos {
class AdvertiseButtonBehaviour;
}
namespace Ecs::Storekeeper {
class ITakeAllController;
}
namespace Platform::Ui {
class Button;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class ILootBoxDatabase;
struct LootBoxItem;
} // namespace Trade
namespace Ui {
class IIconDatabase;
}
namespace Ui::Hud {
class IconCountableViewBehaviour;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Offers {

inline constexpr std::string_view StashSlotsPanelAddress = "Ui/StashSlotsPanel";

class StashSlotsPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    // Spin mode shows the spin and close buttons, reward mode the claim button; the error hides.
    void Show(bool isSpin, Platform::Ui::SpriteRef icon);
    void SetText(std::string_view headerKey, std::string_view descriptionKey);

    Platform::Engine::Ref<::Ecs::Duderos::AdvertiseButtonBehaviour> SpinButton;
    Platform::Engine::Ref<Platform::Ui::Button> ClaimButton;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    std::vector<Platform::Engine::Ref<::Ui::Hud::IconCountableViewBehaviour>> Items;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> ErrorDescription;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Description;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> ItemsHeader;
};

// One listed item.
struct SlotElement {
    ::Trade::TradeItemId Item;
    std::int32_t Quantity = 0;
};

// What StashSlotsPanel keeps.
struct StashSlotsPanelNeeds {
    const ::Trade::ILootBoxDatabase& _lootBoxes;
    const ::Ui::IIconDatabase& _icons;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    StructureContext& _structures;
    ::Ecs::Storekeeper::ITakeAllController& _takeAll;
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    ::Zelk::Statistics::IStatistics& _statistics;
    ::Zelk::Analytics::IAnalytics& _analytics;
};

class StashSlotsPanel final : public Tarvesk::Windows::APanelBuilder,
                              public Platform::Di::IDisposable,
                              private Platform::Di::Keeps<StashSlotsPanelNeeds> {
public:
    static constexpr const char* CanBeFoundKey = "Ui.LootBox.CanBeFound";
    static constexpr const char* SpinDescriptionKey = "Ui.LootBox.Spin.{0}.Description";
    static constexpr const char* YouFoundKey = "Ui.LootBox.YouFound";
    static constexpr const char* RewardDescriptionKey = "Ui.LootBox.Reward.{0}.Description";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit StashSlotsPanel(const StashSlotsPanelNeeds& needs);
    ~StashSlotsPanel() override;

    std::string PanelName() const override { return "Panel"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    // Keeps the stash the window was opened for.
    void Open(StructureEntity& stash);
    // Redraws the mode and the list from the stash and its container.
    void RefreshUi();

    // The spin button's advert answer: a watched advert spins the slot machine.
    void OnComplete(::Advertising::EShowResult result);
    // The slot machine's answer: a complete roll opens the stash for good.
    void OnResult(const std::vector<::Trade::LootBoxItem>& items, bool isComplete);
    void OnClaim();
    void OnClose();

    const InstanceId& Target() const { return _id; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    StashSlotsPanelView& View() const;
    void Initialize(StashSlotsPanelView& view);
    StructureEntity* FindStash(const char* step) const;
    void ShowMode(StructureEntity& stash, bool isSpin);
    void ShowSpin(StructureEntity& stash);
    void ShowReward(StructureEntity& stash);
    void ShowItems();

    InstanceId _id = InstanceId::None();
    std::vector<SlotElement> _buffer;
    const std::array<::Ecs::Storekeeper::EContainerType, 2> _containerTypes{
        ::Ecs::Storekeeper::EContainerType::Pockets, ::Ecs::Storekeeper::EContainerType::Backpack};
    Platform::CompositeDisposable _disposable;
    bool _initialized = false;
};

} // namespace Ui::Offers
