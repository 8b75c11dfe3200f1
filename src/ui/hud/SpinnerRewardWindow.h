#pragma once

// The advert spinner's offer pop-up ("SpinnerReward"), opened with the product whose purchase turns
// the spinner and the loot box it turns for, by the HUD's advert-crate button and the shop's daily
// deal. Those open it by its class from below the spinner, so the class lives here while its
// panels come from above: the bound content adds them and takes the product and the loot box. A
// scene without the content gets a window with no panels that only records what it was opened with.

#include "economy/store/keys/ProductId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AContentWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <optional>
#include <string>
#include <vector>

namespace Ui {

// The product whose purchase turns the spinner, and the loot box it turns for.
struct SpinnerRewardData {
    Trade::ProductId ProductId;
    Ecs::Lootbox::LootBoxId LootBoxId;
};

class ISpinnerRewardWindowContent;

class SpinnerRewardWindow final
    : public Tarvesk::Windows::AContentWindow<Tarvesk::Windows::AWindow, ISpinnerRewardWindowContent>,
      public Tarvesk::Windows::IPopUp,
      public Tarvesk::Windows::IOpenWindow<SpinnerRewardData> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<SpinnerRewardData>>;

    explicit SpinnerRewardWindow(const std::vector<ISpinnerRewardWindowContent*>& content) : AContentWindow(content) {}
    SpinnerRewardWindow() : SpinnerRewardWindow(std::vector<ISpinnerRewardWindowContent*>{}) {}

    const std::string& Name() const override { return _name; }

    void Open(const SpinnerRewardData& data) override;

    // What the last open asked for.
    std::optional<SpinnerRewardData> Opened;

private:
    std::string _name = "SpinnerReward";
};

// What the advert spinner adds to its offer window.
class ISpinnerRewardWindowContent {
public:
    virtual ~ISpinnerRewardWindowContent() = default;
    // The window's panels, in drawing order.
    virtual void AddControllers(SpinnerRewardWindow::Panels& panels) = 0;
    // Before the window shows.
    virtual void OnWindowOpen(const SpinnerRewardData& data) = 0;
};

inline void SpinnerRewardWindow::Open(const SpinnerRewardData& data) {
    Opened = data;
    if (ISpinnerRewardWindowContent* content = Content(); content != nullptr) content->OnWindowOpen(data);
}

} // namespace Ui
