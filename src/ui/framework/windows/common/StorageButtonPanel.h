#pragma once

// The mailbox button many full-screen windows carry: a tap opens the shop on its mail category,
// where bought and delivered items wait to be claimed.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

namespace Ui::Hud {

// Whether the storage button is blocked (the drop box screens block it while a box opens).
class StorageButtonPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<bool> StorageButtonBlocked{false};

    void Dispose() override { StorageButtonBlocked.Dispose(); }
};

class StorageButtonPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<Platform::Engine::SceneObject> NewMark;
};

// What StorageButtonPanel keeps.
struct StorageButtonPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    StorageButtonPresenter& _presenter;
};

// Its hierarchy is the short one: its element only, built once; the button works from the first
// show on and can be pressed exactly while the presenter does not block it.
class StorageButtonPanel final : public Tarvesk::Windows::APanelBuilder,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<StorageButtonPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    using Keeps::Keeps;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    void OnStorage();

    Platform::CompositeDisposable _disposable;
};

} // namespace Ui::Hud
