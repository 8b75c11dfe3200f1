#pragma once

#include "economy/store/keys/ProductId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <string>

namespace Ui::PurchaseGift {

class PurchaseGiftPanelPresenter;

// What PurchaseGiftWindow keeps.
struct PurchaseGiftWindowNeeds {
    PurchaseGiftPanelPresenter& _presenter;
};

// The gift's popup: the common background, then the gift's panel. Opened with the paid product that
// earned the gift, or with where it was opened from ("Hud", "Shop"), which changes nothing.
class PurchaseGiftWindow final : public Tarvesk::Windows::AWindow,
                                 public Tarvesk::Windows::IPopUp,
                                 public Tarvesk::Windows::IOpenWindow<Trade::ProductId>,
                                 public Tarvesk::Windows::IOpenWindow<std::string>,
                                 private Platform::Di::Keeps<PurchaseGiftWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<Trade::ProductId>,
                                               Tarvesk::Windows::IOpenWindow<std::string>>;
    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }
    void Open(const Trade::ProductId& product) override;
    void Open(const std::string&) override {}

protected:
    void AddControllers() override;

private:
    std::string _name = "PurchaseGift";
};

} // namespace Ui::PurchaseGift
