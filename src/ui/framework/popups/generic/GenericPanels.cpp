/*
 * Runs the centred popup, the fullscreen popup and the message box. The two generic panels share a
 * base that matches the injected parts to the view's slots on the first build, then has every part
 * build its element. A record handed to Open is read at the next showing, when OnShowBegin redraws
 * the parts; Close goes back a window and then runs the record's close action. The message box
 * keeps its caption and text itself, so they outlast a view that is not loaded yet. The view has
 * to be loaded before the first BuildHierarchy, which throws without it.
 */
#include "ui/framework/popups/generic/GenericPanels.h"

#include "core/math/RectExtension.h"
#include "core/ui/UiReactiveExtension.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/popups/generic/GenericWindows.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <utility>

namespace Ui::Windows {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;

// The result points into the given list, so it holds only while that list is unchanged. With two
// slots of one kind the second is never returned.
const PopupItemElement* FindSlot(const PopupSlots& slots, PopupDrawers::EPopupItemType type) {
    for (const PopupItemElement& slot : slots) {
        if (slot.Type == type) return &slot;
    }
    return nullptr;
}

// Starts inactive, so PopupGenericPanel::Tick updates nothing before the first OnShowBegin.
PopupGenericPanelPresenter::PopupGenericPanelPresenter()
    : IsActive(std::make_unique<Dudero::MutableProperty<bool>>(false)) {}

// ---- shared by both generic panels

AGenericPopupPanel::AGenericPopupPanel(const AGenericPopupPanelNeeds& needs) : Keeps(needs) {
    // Room up front only; an eleventh part makes the list grow.
    _currentPanels.reserve(10);
}

// Must run once per panel: a second run would append the same parts again, and Redraw would then
// draw each of them twice. The lookup at the top of BuildHierarchy keeps it to the first build.
void AGenericPopupPanel::Initialize() {
    for (IPopupImageDrawer* part : _drawers) {
        const PopupItemElement* slot = GetPanel(part->Type());
        // A part without a slot is never initialised or redrawn, but BuildHierarchy still makes
        // its element.
        if (slot == nullptr) continue;
        part->Initialize(*slot);
        _currentPanels.push_back(part);
        OnPartInitialized(*part);
        // Parts that can close the popup are found by their interface and handed this panel.
        if (auto* closer = dynamic_cast<PopupDrawers::IPopupCloseHandler*>(part)) closer->SetPanel(*this);
    }
}

DuderoEntity* AGenericPopupPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) throw Platform::Exception("[" + PanelName() + "] the popup panel has no parent element");
    // A repeated build ends here: under a parent named "A" it finds "A.Panel" and returns it, so
    // parts are not initialised twice and the close button gets no second click handler.
    if (DuderoEntity* built = DuderoContextExtensions::Find(context, parent->name().Value + ".Panel")) return built;
    Tarvesk::Windows::IElementsPanelView* view = View();
    if (view == nullptr) throw Platform::Exception("[AGenericPopupPanel] the popup panel's view is not loaded");
    // Has to come before the parts build: a part takes its view here and passes that view's object
    // to its element.
    Initialize();
    DuderoEntity* element = CreateOwnElement(context, parent, &view->GetTransform());
    // Every part builds its element, also one without a slot, so the element tree does not depend
    // on the asset.
    for (IPopupImageDrawer* part : _drawers) part->BuildHierarchy(context, element);
    BuildControls(context, *element);
    return element;
}

const PopupFillData& AGenericPopupPanel::Shown() const {
    // Static because a reference to it is returned; it stands in when Open was given no record or
    // null.
    static const PopupFillData Empty;
    return _data != nullptr ? *_data : Empty;
}

// The close action is copied, so the record keeps its own and showing the same record again arms
// it again. Resetting the closed flag lets the close button work for this showing.
void AGenericPopupPanel::Redraw() {
    const PopupFillData& data = Shown();
    _closeAction = data.CloseAction;
    _closed = false;
    for (IPopupImageDrawer* part : _currentPanels) part->Redraw(data);
}

// Does not look at the closed flag itself; a caller that may fire twice checks IsClosed first, or
// a second window would be gone back from. The flag is set before the action runs, so if the
// action shows this panel again, the state Redraw sets for the new showing is not overwritten
// afterwards.
void AGenericPopupPanel::Close() {
    _windowOpener.BackWindow();
    _closed = true;
    // Taken before it runs, so a close from inside the action does not run it again.
    PopupAction action = std::move(_closeAction);
    // Moving from a callable does not promise to leave it empty, so it is cleared explicitly.
    _closeAction = nullptr;
    if (action) action();
}

// Ends the showing without going back a window, and drops the close action instead of running it.
void AGenericPopupPanel::MarkClosed() {
    _closed = true;
    _closeAction = nullptr;
}

// ---- the centred popup

PopupGenericPanel::PopupGenericPanel(const PopupGenericPanelNeeds& needs, Tarvesk::Windows::IWindowOpener& windowOpener,
                                     std::vector<IPopupImageDrawer*> drawers)
    : AGenericPopupPanel({windowOpener, std::move(drawers)}), Keeps<PopupGenericPanelNeeds>(needs) {}

// Throws rather than returning null, so callers use the view unchecked; a view that is not loaded
// and one of another type fail alike.
const PopupGenericPanelView& PopupGenericPanel::GenericView() const {
    const PopupGenericPanelView* view = GetView<PopupGenericPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[PopupGenericPanel] The panel's view is not a PopupGenericPanelView",
                                  "Load the panel first, from an asset whose view is a PopupGenericPanelView");
    }
    return *view;
}

const PopupItemElement* PopupGenericPanel::GetPanel(PopupDrawers::EPopupItemType type) const {
    return GenericView().GetPanel(type);
}

void PopupGenericPanel::OnPartInitialized(IPopupImageDrawer& part) {
    // Called from Initialize for parts with a slot, so a part without one is never ticked.
    if (auto* updatable = dynamic_cast<PopupDrawers::IUpdatableDrawer*>(&part)) _updatableDrawers.push_back(updatable);
}

void PopupGenericPanel::BuildControls(DuderoContext& context, DuderoEntity& panelElement) {
    Platform::Ui::Button* button = GenericView().CloseButton.Get();
    // The element is made even when the view has no button, then without an object and without a
    // click handler.
    DuderoEntity* close = DuderoContextExtensions::Create(context, panelElement, "CloseButton", EUiType::Button, {},
                                                          button != nullptr ? &button->Owner() : nullptr);
    close->AddJoint("Root.Hud");
    close->AddQuadrant(Zelk::Extensions::EQuadrant::Backward, 90.0f);
    close->ReplacePointerType(Ecs::Duderos::EPointerType::Arrow);
    // The button this element stands for closes the popup as the close part's own button does.
    if (button != nullptr) {
        // Close goes back a window on each call, so the check makes a second click in the same
        // showing do nothing. The handler captures this panel and is held by _disposable until
        // Dispose.
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [this] {
            if (!IsClosed()) Close();
        }).AddTo(_disposable);
    }
}

void PopupGenericPanel::OnShowBegin() {
    // Drawn before the flag goes up, so a Tick that sees the popup active finds its parts already
    // on the new record.
    Redraw();
    _presenter.IsActive->Value(true);
}

void PopupGenericPanel::OnHideBegin() { _presenter.IsActive->Value(false); }

void PopupGenericPanel::Tick() {
    if (!_presenter.IsActive->Value()) return;
    for (PopupDrawers::IUpdatableDrawer* part : _updatableDrawers) part->Update();
}

// ---- the fullscreen popup

FullscreenGenericPanel::FullscreenGenericPanel(const FullscreenGenericPanelNeeds& needs,
                                               Tarvesk::Windows::IWindowOpener& windowOpener,
                                               std::vector<IPopupImageDrawer*> drawers)
    : AGenericPopupPanel({windowOpener, std::move(drawers)}), Keeps<FullscreenGenericPanelNeeds>(needs) {}

// Like the centred panel's lookup, throws when the view is missing or of another type; null means
// only that the view has no such slot.
const PopupItemElement* FullscreenGenericPanel::GetPanel(PopupDrawers::EPopupItemType type) const {
    const FullscreenGenericPanelView* view = GetView<FullscreenGenericPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[FullscreenGenericPanel] The panel's view is not a FullscreenGenericPanelView",
                                  "Load the panel first, from an asset whose view is a FullscreenGenericPanelView");
    }
    return view->GetPanel(type);
}

// A message without a record, with a null record or with a record of another window type is turned
// down.
bool FullscreenGenericPanel::Accept(DeferredMessageEntity& message) {
    if (!message.hasPopupFillData()) return false;
    const std::shared_ptr<PopupFillData>& data = message.popupFillData().Value;
    return data != nullptr && data->Type == PopupDrawers::EPopupWindowType::Fullscreen;
}

void FullscreenGenericPanel::Apply(DeferredMessageEntity& message) {
    // Stored before the window opens, because the showing draws whatever record is held at that
    // moment. A null record shows as an empty one.
    Open(message.hasPopupFillData() ? message.popupFillData().Value : nullptr);
    _windowOpener.OpenWindow<FullscreenGenericWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

void FullscreenGenericPanel::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    // Follows the window passed in: true for the fullscreen popup's window, false for any other
    // and for null, since casting null gives null.
    _inProgress = dynamic_cast<FullscreenGenericWindow*>(window) != nullptr;
}

void FullscreenGenericPanel::OnShowBegin() {
    _presenter.IsActive->Value(true);
    Redraw();
}

void FullscreenGenericPanel::OnHideBegin() { _presenter.IsActive->Value(false); }

// ---- the message box

DuderoEntity* PopUpPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) throw Platform::Exception("[PopUpPanel] the panel has no parent element");
    // Returning the element already built also keeps the OK button from being subscribed twice,
    // which would go back two windows on one click.
    if (DuderoEntity* built = DuderoContextExtensions::Find(context, parent->name().Value + ".PopUpPanel"))
        return built;
    const PopUpPanelView* view = GetView<PopUpPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[PopUpPanel] The panel's view is not a PopUpPanelView",
                                  "Load the panel first, from an asset whose view is a PopUpPanelView");
    }
    Platform::Ui::Button* ok = view->OkButton.Get();
    if (ok != nullptr) {
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*ok, [this] {
            _windowOpener.BackWindow();
        }).AddTo(_disposable);
    }
    DuderoEntity* element = CreateOwnElement(context, parent, &view->Owner());
    DuderoEntity* close = DuderoContextExtensions::Create(context, *element, "Close", EUiType::Button, {},
                                                          ok != nullptr ? &ok->Owner() : nullptr);
    close->AddJoint("Root.Map");
    return element;
}

void PopUpPanel::Show(const Ui::Hud::OnPopUpSignal& signal) {
    _windowOpener.OpenWindow<PopUpWindow>(Tarvesk::Windows::EOpenWindowType::Default);
    _caption = signal.Caption;
    _text = signal.Text;
    // Written here as well as in OnShowBegin: the window is opened before the new texts are
    // stored, so a showing begun inside that call would have written the previous ones.
    WriteTexts();
}

// Also when the panel shows: the first signal comes before the view is loaded.
void PopUpPanel::WriteTexts() {
    const PopUpPanelView* view = GetView<PopUpPanelView>();
    // Nothing is lost without a view: the texts stay in the fields and OnShowBegin writes them
    // later.
    if (view == nullptr) return;
    // The signal's caption goes to the Message label and its text to the Reason label.
    if (Platform::Ui::Label* message = view->Message.Get()) message->Text(_caption);
    if (Platform::Ui::Label* reason = view->Reason.Get()) reason->Text(_text);
}

} // namespace Ui::Windows
