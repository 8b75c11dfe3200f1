#include "ui/framework/windows/common/ShopPreOpener.h"

#include "economy/store/IOrganizerWindow.h"
#include "economy/store/OnlyShopWindow.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"

#include <utility>

namespace Ui {

using Tarvesk::Windows::EOpenWindowType;

void ShopPreOpener::Remember(Callback callback) {
    _callback = std::move(callback);
    // Transitions run in request order, so the shop opens over the window below the organizer.
    if (_alreadyOpen) _windowOpener.BackWindow();
}

void ShopPreOpener::Open(Callback callback, Trade::EProductCategory category) {
    Remember(std::move(callback));
    Open(category);
}

void ShopPreOpener::OpenQueued(Callback callback, Trade::EProductCategory category) {
    Remember(std::move(callback));
    OpenQueued(category);
}

void ShopPreOpener::Open(Callback callback, const Trade::ProductId& product, EOpenWindowType openType) {
    Remember(std::move(callback));
    Open(product, openType);
}

void ShopPreOpener::OpenQueued(Callback callback, const Trade::ProductId& product, EOpenWindowType openType) {
    Remember(std::move(callback));
    Open(product, openType);
}

void ShopPreOpener::Back() {
    _windowOpener.BackWindow();
    // Taken out first: the callback may open the shop again and store a new one.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

void ShopPreOpener::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    _alreadyOpen = dynamic_cast<Organizers::IOrganizerWindow*>(window) != nullptr;
}

void ASceneShopPreOpener::Open(Trade::EProductCategory category) {
    WindowOpener().OpenWindow<Store::OnlyShopWindow, Trade::EProductCategory>(category, EOpenWindowType::Default);
}

// One waiting shop message at most: a second request while one waits does nothing.
void ASceneShopPreOpener::OpenQueued(Trade::EProductCategory category) {
    DeferredMessageEntity* message = nullptr;
    if (!Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueueFirst(
            _deferredMessage, Ecs::DeferredMessage::EDeferredMessageType::Shop, message, true)) {
        return;
    }
    message->AddProductCategory(category);
}

void ASceneShopPreOpener::OpenProduct(const Trade::ProductId& product, EOpenWindowType openType) {
    WindowOpener().OpenWindow<Store::OnlyShopWindow, Trade::ProductId>(product, openType);
}

} // namespace Ui
