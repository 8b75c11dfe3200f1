#pragma once

// The two slot-machine panels: the crate's (its reels fill a container from one item list per
// reel) and the loot crate's full-screen one (one reel per loot box of the crate, titled by its
// grade). Each roll is given once per opening: a panel shown again without a new opening (a window
// above it went back) keeps its result on screen and gives nothing more.

#include "economy/offers/spinner/AHolderSlotMachinePanelView.h"
#include "economy/offers/spinner/SlotMachineData.h"
#include "economy/offers/spinner/SpinResult.h"
#include "items/storekeeper/ContainerId.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/inventory/crate/HolderSlotMachineWindow.h"
#include "world/structures/keys/Lootbox/LootCrateId.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
} // namespace Platform::Engine
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class ILootBoxDatabase;
class ILootCrateDatabase;
} // namespace Trade
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Offers {

class SlotMachineProcessor;

// The element every spinner and slot-machine panel builds under its window.
inline constexpr const char* SpinnerPanelElementName = "AdvertiseSpinnerRewardPanel";

class HolderSlotMachinePanelView final : public AHolderSlotMachinePanelView {
public:
    static constexpr const char* StartHeaderKey = "Ui.LootBox.Searching";
    static constexpr const char* StartDescriptionKey = "Ui.LootBox.FindingThreeRandomItem";
    static constexpr const char* EndHeaderKey = "Ui.LootBox.SearchComplete";
    static constexpr const char* EndDescriptionKey = "Ui.LootBox.ItemsAvailable";

    using AHolderSlotMachinePanelView::AHolderSlotMachinePanelView;

    void SetTextStart() override { SetText(StartHeaderKey, StartDescriptionKey); }
    void SetTextEnd() override { SetText(EndHeaderKey, EndDescriptionKey); }
    void SetText(std::string_view headerKey, std::string_view descriptionKey);
};

class FullscreenSlotMachinePanelView final : public AHolderSlotMachinePanelView {
public:
    using AHolderSlotMachinePanelView::AHolderSlotMachinePanelView;

    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> CaseNameLabel;
    Platform::Engine::Ref<Platform::Ui::Label> CaseNameText;
    Platform::Engine::Ref<Platform::Engine::SceneObject> SearchText;

    void SetTextStart() override;
    void SetTextEnd() override;
    // The description's key.
    void SetKey(std::string_view key);
};

// What the two have in common: the element, the reward button's close, the roll at show time.
class ASlotMachinePanel : public Tarvesk::Windows::APanelBuilder, public Platform::Di::IDisposable {
public:
    ASlotMachinePanel(Tarvesk::Windows::IWindowOpener& windowOpener, SlotMachineProcessor& processor)
        : _windowOpener(windowOpener), _processor(processor) {}

    std::string PanelName() const override { return SpinnerPanelElementName; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

    const SlotMachineData& Data() const { return _data; }
    // Whether the next show rolls: set by each opening, cleared by its roll.
    bool RollPending() const { return _rollPending; }

protected:
    void OnShow() override;
    // The reward button: the callback dropped, the reels cleared, the window gone back.
    virtual void OnClose();
    // The window the panel stands in, for its errors.
    virtual std::string_view WindowName() const = 0;
    AHolderSlotMachinePanelView& SlotView() const;

    SlotMachineData _data;
    bool _rollPending = false;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    SlotMachineProcessor& _processor;
    Platform::CompositeDisposable _disposable;
};

class HolderSlotMachinePanel final : public ASlotMachinePanel, public IHolderSlotMachineWindowContent {
public:
    using Injection = Platform::Di::Interfaces<IHolderSlotMachineWindowContent, Platform::Di::IDisposable>;
    using ASlotMachinePanel::ASlotMachinePanel;

    void AddControllers(HolderSlotMachineWindow::Panels& panels) override;
    void OnWindowOpen(const HolderSlotMachineArguments& arguments) override;
    void Open(Zelk::Storekeeper::ContainerId container, std::vector<std::vector<Trade::LootBoxItem>> reels,
              SpinResult callback = {});

protected:
    std::string_view WindowName() const override { return "HolderSlotMachineWindow"; }
};

class FullscreenSlotMachinePanel final : public ASlotMachinePanel {
public:
    static constexpr const char* GradeKeyFormat = "Ui.Burglar.Grade.{0}";
    static constexpr const char* SearchKeyFormat = "Ui.Burglar.Search{0}";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    FullscreenSlotMachinePanel(Tarvesk::Windows::IWindowOpener& windowOpener, SlotMachineProcessor& processor,
                               const Trade::ILootCrateDatabase& lootCrates, const Trade::ILootBoxDatabase& lootBoxes,
                               const Styles::StyleConfig& style)
        : ASlotMachinePanel(windowOpener, processor), _lootCrates(lootCrates), _lootBoxes(lootBoxes), _style(style) {}

    void Open(Zelk::Storekeeper::ContainerId container, const Ecs::Lootbox::LootCrateId& crate, SpinResult callback,
              std::function<void()> onClose);
    void Dispose() override;

protected:
    void OnShowBegin() override;
    void OnClose() override;
    std::string_view WindowName() const override { return "FullscreenSlotMachineWindow"; }

private:
    // One item list per loot box of the crate, in its order.
    std::vector<std::vector<Trade::LootBoxItem>> GetItems(const Ecs::Lootbox::LootCrateId& crate) const;

    const Trade::ILootCrateDatabase& _lootCrates;
    const Trade::ILootBoxDatabase& _lootBoxes;
    const Styles::StyleConfig& _style;
    Zelk::Storekeeper::ContainerId _containerId = Zelk::Storekeeper::ContainerId::None();
    Ecs::Lootbox::LootCrateId _crateId;
    SpinResult _spinResult;
    std::function<void()> _onClose;
};

inline constexpr std::string_view HolderSlotMachinePanelAddress = "Ui/HolderSlotMachinePanel";
inline constexpr std::string_view FullscreenSlotMachinePanelAddress = "Ui/FullscreenSlotMachinePanel";

// The slot machines' layouts: three reels, each a frame, a strip and a spacer, the two texts and
// the reward button ("GetRewardButton"); the full-screen one also its crate's name and search line.
HolderSlotMachinePanelView& BuildHolderSlotMachinePanelView(Platform::Engine::SceneObject& object,
                                                            Platform::Tween::TweenManager& tweens,
                                                            Platform::Tasks::MainThreadScheduler& scheduler,
                                                            const Platform::Engine::ITime& time);
FullscreenSlotMachinePanelView& BuildFullscreenSlotMachinePanelView(Platform::Engine::SceneObject& object,
                                                                    Platform::Tween::TweenManager& tweens,
                                                                    Platform::Tasks::MainThreadScheduler& scheduler,
                                                                    const Platform::Engine::ITime& time);

} // namespace Ui::Offers
