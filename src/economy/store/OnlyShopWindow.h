#pragma once

// The shop window ("OnlyShop"): prebuilt, an organizer window, opened on a category or a product.
// Much of the game opens it by its class from below the shop, so the class lives here while its
// panels come from the shop above: the bound content adds them in drawing order and takes the
// window's argument. A scene without the shop's content (a lower area's test) gets a window with no
// panels that only records what it was opened on.

#include "economy/store/IOrganizerWindow.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/ProductId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AContentWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <optional>
#include <string>
#include <vector>

namespace Ui::Store {

class IOnlyShopWindowContent;

class OnlyShopWindow final
    : public Tarvesk::Windows::AContentWindow<Tarvesk::Windows::APrebuildWindow, IOnlyShopWindowContent>,
      public Tarvesk::Windows::IOpenWindow<Trade::EProductCategory>,
      public Tarvesk::Windows::IOpenWindow<Trade::ProductId>,
      public Organizers::IOrganizerWindow {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                 Tarvesk::Windows::IOpenWindow<Trade::EProductCategory>,
                                 Tarvesk::Windows::IOpenWindow<Trade::ProductId>, Organizers::IOrganizerWindow>;

    explicit OnlyShopWindow(const std::vector<IOnlyShopWindowContent*>& content) : AContentWindow(content) {}
    OnlyShopWindow() : OnlyShopWindow(std::vector<IOnlyShopWindowContent*>{}) {}

    const std::string& Name() const override { return _name; }

    void Open(const Trade::EProductCategory& category) override;
    void Open(const Trade::ProductId& product) override;

    // What the last open asked the shop to show.
    std::optional<Trade::EProductCategory> OpenedCategory;
    std::optional<Trade::ProductId> OpenedProduct;

protected:
    void Open() override;

private:
    std::string _name = "OnlyShop";
};

// What the shop adds to its window.
class IOnlyShopWindowContent {
public:
    virtual ~IOnlyShopWindowContent() = default;
    // The window's panels, in drawing order.
    virtual void AddControllers(OnlyShopWindow::Panels& panels) = 0;
    // Every show, before the panels show.
    virtual void Open() = 0;
    virtual void Open(Trade::EProductCategory category) = 0;
    virtual void Open(const Trade::ProductId& product) = 0;
};

inline void OnlyShopWindow::Open(const Trade::EProductCategory& category) {
    OpenedCategory = category;
    OpenedProduct.reset();
    if (IOnlyShopWindowContent* content = Content(); content != nullptr) content->Open(category);
}

inline void OnlyShopWindow::Open(const Trade::ProductId& product) {
    OpenedProduct = product;
    OpenedCategory.reset();
    if (IOnlyShopWindowContent* content = Content(); content != nullptr) content->Open(product);
}

inline void OnlyShopWindow::Open() {
    if (IOnlyShopWindowContent* content = Content(); content != nullptr) content->Open();
    AContentWindow::Open();
}

} // namespace Ui::Store
