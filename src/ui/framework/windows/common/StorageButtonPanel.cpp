/*
 * Wires the storage button to the presenter and the window opener on the first build, then hands
 * out the same element on later calls. Taps go from the button to OnStorage; blocked changes go
 * from the presenter to the button. The panel must be loaded first, because the build reaches into
 * its view.
 */
#include "ui/framework/windows/common/StorageButtonPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "economy/store/OnlyShopWindow.h"
#include "economy/store/keys/EProductCategory.h"
#include "ui/framework/windows/common/PanelParts.h"

namespace Ui::Hud {

DuderoEntity* StorageButtonPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Leaving early here keeps a repeated build from adding a second click handler, which would
    // open the shop twice per tap.
    if (DuderoEntity* built = UiElement()) return built;
    StorageButtonPanelView& view = Detail::LoadedView<StorageButtonPanelView>(*this);
    Detail::Part(view.NewMark, *this, "NewMark").SetActive(false);
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(view.Button, *this, "Button"),
                                                                      [this] { OnStorage(); })
        .AddTo(_disposable);
    // A value set before this first build shows only at its next change.
    _presenter.StorageButtonBlocked.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(
            *this,
            [this](const bool& blocked) {
                StorageButtonPanelView& current = Detail::LoadedView<StorageButtonPanelView>(*this);
                // The flag is inverted: blocked = true gives Interactable(false).
                Detail::Part(current.Button, *this, "Button").Interactable(!blocked);
            }),
        false);
    return CreateOwnElement(context, parent);
}

void StorageButtonPanel::OnStorage() {
    _windowOpener.OpenWindow<Ui::Store::OnlyShopWindow, Trade::EProductCategory>(
        Trade::EProductCategory::Mail, Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ui::Hud
