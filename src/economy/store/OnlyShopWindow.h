#pragma once

// Least stand-in of the shop window: prebuilt, an organizer window, opened on a category or a
// product. It has no panels yet; the shop's panels complete it.

#include "economy/store/IOrganizerWindow.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/ProductId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <optional>
#include <string>

namespace Ui::Store {

class OnlyShopWindow final : public Tarvesk::Windows::StandInWindow<Tarvesk::Windows::APrebuildWindow>,
                             public Tarvesk::Windows::IOpenWindow<Trade::EProductCategory>,
                             public Tarvesk::Windows::IOpenWindow<Trade::ProductId>,
                             public Organizers::IOrganizerWindow {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                 Tarvesk::Windows::IOpenWindow<Trade::EProductCategory>,
                                 Tarvesk::Windows::IOpenWindow<Trade::ProductId>, Organizers::IOrganizerWindow>;

    OnlyShopWindow() : Tarvesk::Windows::StandInWindow<Tarvesk::Windows::APrebuildWindow>("OnlyShop") {}

    void Open(const Trade::EProductCategory& category) override {
        OpenedCategory = category;
        OpenedProduct.reset();
    }
    void Open(const Trade::ProductId& product) override {
        OpenedProduct = product;
        OpenedCategory.reset();
    }

    // What the last open asked the shop to show.
    std::optional<Trade::EProductCategory> OpenedCategory;
    std::optional<Trade::ProductId> OpenedProduct;
};

} // namespace Ui::Store
