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
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <optional>
#include <string>
#include <vector>

namespace Ui::Store {

class IOnlyShopWindowContent;

class OnlyShopWindow final : public Tarvesk::Windows::APrebuildWindow,
                             public Tarvesk::Windows::IOpenWindow<Trade::EProductCategory>,
                             public Tarvesk::Windows::IOpenWindow<Trade::ProductId>,
                             public Organizers::IOrganizerWindow {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                 Tarvesk::Windows::IOpenWindow<Trade::EProductCategory>,
                                 Tarvesk::Windows::IOpenWindow<Trade::ProductId>, Organizers::IOrganizerWindow>;

    // Appends the scene's builder of a class to the window's panels, for the content.
    class Panels {
    public:
        template <typename TBuilder>
        TBuilder& Add() {
            return _window.AddController<TBuilder>();
        }

    private:
        friend class OnlyShopWindow;
        explicit Panels(OnlyShopWindow& window) : _window(window) {}

        OnlyShopWindow& _window;
    };

    // At most one content is bound in a scene; none leaves the window empty.
    explicit OnlyShopWindow(std::vector<IOnlyShopWindowContent*> content)
        : _content(content.empty() ? nullptr : content.front()) {}
    OnlyShopWindow() : OnlyShopWindow(std::vector<IOnlyShopWindowContent*>{}) {}

    const std::string& Name() const override { return _name; }

    void Open(const Trade::EProductCategory& category) override;
    void Open(const Trade::ProductId& product) override;

    // What the last open asked the shop to show.
    std::optional<Trade::EProductCategory> OpenedCategory;
    std::optional<Trade::ProductId> OpenedProduct;

protected:
    void AddControllers() override;
    void Open() override;

private:
    IOnlyShopWindowContent* _content;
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
    if (_content != nullptr) _content->Open(category);
}

inline void OnlyShopWindow::Open(const Trade::ProductId& product) {
    OpenedProduct = product;
    OpenedCategory.reset();
    if (_content != nullptr) _content->Open(product);
}

inline void OnlyShopWindow::AddControllers() {
    if (_content == nullptr) return;
    Panels panels{*this};
    _content->AddControllers(panels);
}

inline void OnlyShopWindow::Open() {
    if (_content != nullptr) _content->Open();
    APrebuildWindow::Open();
}

} // namespace Ui::Store
