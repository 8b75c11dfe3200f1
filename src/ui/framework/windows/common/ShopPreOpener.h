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

private:
    void Remember(Callback callback);

    Callback _callback;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    bool _alreadyOpen = false;
};

// A location's shop opener.
class GameShopPreOpener final : public ShopPreOpener {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<IShopOpener, Tarvesk::Windows::IOnWindowChangeListener>,
                                Tarvesk::Windows::IWindowOpener&, DeferredMessageContext&>;
    GameShopPreOpener(Tarvesk::Windows::IWindowOpener& windowOpener, DeferredMessageContext& deferredMessage)
        : ShopPreOpener(windowOpener), _windowOpener(windowOpener), _deferredMessage(deferredMessage) {}

    using ShopPreOpener::Open;
    using ShopPreOpener::OpenQueued;

protected:
    void Open(Trade::EProductCategory category) override;
    void OpenQueued(Trade::EProductCategory category) override;
    void Open(const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType openType) override;
    void OpenQueued(const Trade::ProductId& product) override;

private:
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    DeferredMessageContext& _deferredMessage;
};

// The world map's: a product always opens over the current window.
class MapShopPreOpener final : public ShopPreOpener {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<IShopOpener, Tarvesk::Windows::IOnWindowChangeListener>,
                                Tarvesk::Windows::IWindowOpener&, DeferredMessageContext&>;
    MapShopPreOpener(Tarvesk::Windows::IWindowOpener& windowOpener, DeferredMessageContext& deferredMessage)
        : ShopPreOpener(windowOpener), _windowOpener(windowOpener), _deferredMessage(deferredMessage) {}

    using ShopPreOpener::Open;
    using ShopPreOpener::OpenQueued;

protected:
    void Open(Trade::EProductCategory category) override;
    void OpenQueued(Trade::EProductCategory category) override;
    void Open(const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType openType) override;
    void OpenQueued(const Trade::ProductId& product) override;

private:
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    DeferredMessageContext& _deferredMessage;
};

} // namespace Ui
