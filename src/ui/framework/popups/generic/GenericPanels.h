#pragma once

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "progression/quests/deferred/IDeferredMessageHandler.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/popups/generic/PopupPartInterfaces.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/properties/IMutableProperty.h"
#include "ui/framework/windows/common/PopupController.h"
#include "ui/framework/windows/keys/IWindowsController.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Windows {

using PopupDrawers::IPopupImageDrawer;
using PopupSlots = std::vector<PopupItemElement>;

// The first slot of that kind, in the asset's order; none when the view has none.
const PopupItemElement* FindSlot(const PopupSlots& slots, PopupDrawers::EPopupItemType type);

// The views' fields are set in their assets.
class PopupGenericPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    const PopupItemElement* GetPanel(PopupDrawers::EPopupItemType type) const { return FindSlot(References, type); }

    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    PopupSlots References;
};

class FullscreenGenericPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    const PopupItemElement* GetPanel(PopupDrawers::EPopupItemType type) const { return FindSlot(References, type); }

    PopupSlots References;
};

class PopUpPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::Label> Message;
    Platform::Engine::Ref<Platform::Ui::Label> Reason;
    Platform::Engine::Ref<Platform::Ui::Button> OkButton;
};

// IsActive while the centred popup shows.
class PopupGenericPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    PopupGenericPanelPresenter();
    void Dispose() override { IsActive->Dispose(); }

    std::unique_ptr<Dudero::IMutableProperty<bool>> IsActive;
};

class FullscreenGenericPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override {}
};

// What AGenericPopupPanel keeps.
struct AGenericPopupPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const std::vector<IPopupImageDrawer*> _drawers;
};

// What the centred and the fullscreen popup panels share: every popup part, matched once against
// the view's slots, builds its element under the panel's "Panel"; the parts with a slot redraw from
// the record at each showing; closing goes back and runs the record's close action once.
class AGenericPopupPanel : public Tarvesk::Windows::APanelBuilder,
                           public IClosablePopup,
                           public Platform::Di::IDisposable,
                           protected Platform::Di::Keeps<AGenericPopupPanelNeeds> {
public:
    explicit AGenericPopupPanel(const AGenericPopupPanelNeeds& needs);

    // Its element is "Panel" under its window's.
    std::string PanelName() const override { return "Panel"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The record to show next; a showing without one shows an empty record.
    void Open(std::shared_ptr<PopupFillData> data) { _data = std::move(data); }
    const std::shared_ptr<PopupFillData>& Data() const { return _data; }

    void Close() override;
    bool IsClosed() const override { return _closed; }
    void MarkClosed() override;
    void Dispose() override { _disposable.Dispose(); }

    // The parts that found a slot, in binding order.
    const std::vector<IPopupImageDrawer*>& CurrentPanels() const { return _currentPanels; }

protected:
    // Starts a showing: takes the record's close action and redraws the parts with a slot.
    void Redraw();
    virtual const PopupItemElement* GetPanel(PopupDrawers::EPopupItemType type) const = 0;
    virtual void OnPartInitialized(IPopupImageDrawer&) {}
    virtual void BuildControls(DuderoContext&, DuderoEntity&) {}

    Platform::CompositeDisposable _disposable;

private:
    void Initialize();
    const PopupFillData& Shown() const;

    std::shared_ptr<PopupFillData> _data;
    PopupAction _closeAction;
    bool _closed = false;
    std::vector<IPopupImageDrawer*> _currentPanels;
};

// What PopupGenericPanel keeps.
struct PopupGenericPanelNeeds {
    PopupGenericPanelPresenter& _presenter;
};

// The centred popup's panel; its timer counts down while it shows.
class PopupGenericPanel final : public AGenericPopupPanel,
                                public Platform::Di::ITickable,
                                private Platform::Di::Keeps<PopupGenericPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable, Platform::Di::ITickable>;
    PopupGenericPanel(const PopupGenericPanelNeeds& needs, Tarvesk::Windows::IWindowOpener& windowOpener,
                      std::vector<IPopupImageDrawer*> drawers);

    void Tick() override;

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;
    const PopupItemElement* GetPanel(PopupDrawers::EPopupItemType type) const override;
    void OnPartInitialized(IPopupImageDrawer& part) override;
    void BuildControls(DuderoContext& context, DuderoEntity& panelElement) override;

private:
    const PopupGenericPanelView& GenericView() const;

    std::vector<PopupDrawers::IUpdatableDrawer*> _updatableDrawers;
};

// What FullscreenGenericPanel keeps.
struct FullscreenGenericPanelNeeds {
    FullscreenGenericPanelPresenter& _presenter;
};

// The fullscreen popup's panel, which also shows the fullscreen records of the deferred queue. Its
// parts are drawn when it shows and are not ticked.
class FullscreenGenericPanel final : public AGenericPopupPanel,
                                     public Ecs::DeferredMessage::IDeferredMessageHandler,
                                     public Tarvesk::Windows::IOnWindowChangeListener,
                                     private Platform::Di::Keeps<FullscreenGenericPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable, Ecs::DeferredMessage::IDeferredMessageHandler,
                                               Tarvesk::Windows::IOnWindowChangeListener>;
    FullscreenGenericPanel(const FullscreenGenericPanelNeeds& needs, Tarvesk::Windows::IWindowOpener& windowOpener,
                           std::vector<IPopupImageDrawer*> drawers);

    Ecs::DeferredMessage::EDeferredMessageType Type() const override {
        return Ecs::DeferredMessage::EDeferredMessageType::PopupGenericFullscreen;
    }
    bool InProgress() const override { return _inProgress; }
    // Only a fullscreen record.
    bool Accept(DeferredMessageEntity& message) override;
    void Apply(DeferredMessageEntity& message) override;
    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;
    const PopupItemElement* GetPanel(PopupDrawers::EPopupItemType type) const override;

private:
    bool _inProgress = false;
};

// What PopUpPanel keeps.
struct PopUpPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// The message box of the scene's popup signal: a caption, a text and an OK button that goes back.
class PopUpPanel final : public Tarvesk::Windows::APanelBuilder,
                         public Ui::Hud::IPopupListener,
                         public Platform::Di::IDisposable,
                         private Platform::Di::Keeps<PopUpPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable, Ui::Hud::IPopupListener>;
    using Keeps::Keeps;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }
    // A signal without a picture.
    bool IsAccept(const Ui::Hud::OnPopUpSignal& signal) override { return signal.Image.empty(); }
    void Show(const Ui::Hud::OnPopUpSignal& signal) override;
    // The window still shows the panel through the base one.
    using APanelBuilder::Show;

protected:
    void OnShowBegin() override { WriteTexts(); }

private:
    void WriteTexts();

    Platform::CompositeDisposable _disposable;
    std::string _caption;
    std::string _text;
};

} // namespace Ui::Windows
