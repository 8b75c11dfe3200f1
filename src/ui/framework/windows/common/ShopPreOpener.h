#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/IWindowsController.h"

class DeferredMessageContext;

namespace Ui {

// The shop opener both scenes share: it remembers the return callback, leaves an organizer window
// first so the shop is never stacked over one, then lets the scene open the shop. A product is
// always shown at once, never deferred.
class ShopPreOpener : public IShopOpener, public Tarvesk::Windows::IOnWindowChangeListener {
public:
    void Open(Callback callback, Trade::EProductCategory category) override;
    void OpenQueued(Callback callback, Trade::EProductCategory category) override;
    void Open(Callback callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType openType) override;
    void OpenQueued(Callback callback, const Trade::ProductId& product,
                    Tarvesk::Windows::EOpenWindowType openType) override;
    // Goes back, then calls the stored callback once.
    void Back() override;
    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

    bool AlreadyOpen() const { return _alreadyOpen; }

protected:
    explicit ShopPreOpener(Tarvesk::Windows::IWindowOpener& windowOpener) : _windowOpener(windowOpener) {}

    // The scene's part; the base does nothing.
    virtual void Open(Trade::EProductCategory) {}
    virtual void OpenQueued(Trade::EProductCategory) {}
    virtual void Open(const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) {}
    virtual void OpenQueued(const Trade::ProductId&) {}

    Tarvesk::Windows::IWindowOpener& WindowOpener() const { return _windowOpener; }

private:
    void Remember(Callback callback);

    Callback _callback;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    bool _alreadyOpen = false;
};

// What the two scenes' openers share: a category opens the shop window at once or through one
// waiting `Shop` message; a queued product is never deferred.
class ASceneShopPreOpener : public ShopPreOpener {
public:
    using ShopPreOpener::Open;
    using ShopPreOpener::OpenQueued;

protected:
    ASceneShopPreOpener(Tarvesk::Windows::IWindowOpener& windowOpener, DeferredMessageContext& deferredMessage)
        : ShopPreOpener(windowOpener), _deferredMessage(deferredMessage) {}

    void Open(Trade::EProductCategory category) override;
    void OpenQueued(Trade::EProductCategory category) override;
    void OpenQueued(const Trade::ProductId&) override {}
    // Opens the shop window on a product.
    void OpenProduct(const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType openType);

private:
    DeferredMessageContext& _deferredMessage;
};

// A location's shop opener.
class GameShopPreOpener final : public ASceneShopPreOpener {
public:
    using Injection = Platform::Di::Interfaces<IShopOpener, Tarvesk::Windows::IOnWindowChangeListener>;
    GameShopPreOpener(Tarvesk::Windows::IWindowOpener& windowOpener, DeferredMessageContext& deferredMessage)
        : ASceneShopPreOpener(windowOpener, deferredMessage) {}

protected:
    void Open(const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType openType) override {
        OpenProduct(product, openType);
    }
};

// The world map's: a product always opens over the current window.
class MapShopPreOpener final : public ASceneShopPreOpener {
public:
    using Injection = Platform::Di::Interfaces<IShopOpener, Tarvesk::Windows::IOnWindowChangeListener>;
    MapShopPreOpener(Tarvesk::Windows::IWindowOpener& windowOpener, DeferredMessageContext& deferredMessage)
        : ASceneShopPreOpener(windowOpener, deferredMessage) {}

protected:
    void Open(const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) override {
        OpenProduct(product, Tarvesk::Windows::EOpenWindowType::Default);
    }
};

} // namespace Ui
