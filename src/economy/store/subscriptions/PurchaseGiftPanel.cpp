/*
 * Builds the gift panel's view and ties it to the presenter and model. A button click fires a
 * presenter event, which calls the model; in the other direction the model sets presenter values,
 * whose change events switch the form and redraw the rows. The wiring is made once, with the first
 * hierarchy, and its undo actions are collected in one disposable. Later builds only ask the model
 * to refresh. The functions at the end create the scene objects and register them as a template.
 */
#include "economy/store/subscriptions/PurchaseGiftPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/subscriptions/PurchaseGift.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/AssetSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/framework/windows/common/PanelParts.h"

namespace Ui::PurchaseGift {

namespace Detail = ::Ui::Hud::Detail;

namespace {

void SetShown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool visible) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(visible);
}

template <typename T>
void ShowOwner(const Platform::Engine::Ref<T>& part, bool visible) {
    if (T* live = part.Get()) live->Owner().SetActive(visible);
}

} // namespace

// The click and event handlers capture this panel, so they have to be removed before it goes away.
PurchaseGiftPanel::~PurchaseGiftPanel() { Dispose(); }

DuderoEntity* PurchaseGiftPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Once the element exists, the wiring is skipped. Subscribing again at each showing would make
    // one click run the model several times.
    if (UiElement() == nullptr) {
        // The handlers below keep a reference to this view, so it must live as long as their
        // subscriptions.
        PurchaseGiftPanelView& view = Detail::LoadedView<PurchaseGiftPanelView>(*this);
        namespace UiReactiveExtension = Zelk::Extensions::UiReactiveExtension;
        UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(view.InStoreButton, *this, "InStoreButton"),
                                                        [this] { _presenter.OnStore.Fire(); })
            .AddTo(_disposable);
        UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(view.GetRewardButton, *this, "GetRewardButton"),
                                                        [this] { _presenter.OnGetReward.Fire(); })
            .AddTo(_disposable);
        UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(view.CloseButton, *this, "CloseButton"), [this] {
            _presenter.OnCloseButton.Fire();
        }).AddTo(_disposable);
        // Pairs a subscription with its removal. The stored action refers to the event itself,
        // which belongs to the presenter, so the presenter must still exist when the disposable
        // runs.
        auto subscribe = [this](auto& event, auto handler) {
            const auto token = event.Subscribe(std::move(handler));
            _disposable.Add([&event, token] { event.Unsubscribe(token); });
        };
        // Reacts to the set as such, not to a change: the presenter fires for equal values too, so
        // the form is applied even when the flag was already false.
        subscribe(_presenter.IsPurchaseDoneChanged, [this, &view](bool done) { ShowForm(view, done); });
        subscribe(_presenter.ItemsChanged, [this, &view](const std::vector<Trade::ItemRecord>& rows) {
            DrawPurchaseGiftItems({_items, _icons, _localization}, rows, view.Items,
                                  Trade::ProductIdKeys::PurchaseGift.Value());
        });
        subscribe(_presenter.OnStore, [this] { _model.OnStore(); });
        subscribe(_presenter.OnGetReward, [this] { _model.OnGetReward(); });
        subscribe(_presenter.OnCloseButton, [this] { _model.OnClose(); });
        DuderoEntity* element = CreateOwnElement(context, parent, &view.Owner());
        // The new element takes over its parent's active state; without a parent it starts
        // inactive.
        element->isActive(parent != nullptr && parent->isActive());
        Detail::AddButtonElement(context, *element, "InStoreButton", view.InStoreButton);
        Detail::AddButtonElement(context, *element, "GetRewardButton", view.GetRewardButton);
        Detail::AddButtonElement(context, *element, "CloseButton", view.CloseButton);
        // Falls back to an empty string when the element has no name, so the name component is
        // read only if present.
        _elementName = element->hasName() ? element->name().Value : std::string();
    }
    // Must follow the subscriptions: the model fires the form flag and the rows from here, and on
    // the first build nobody would hear them otherwise.
    _model.OnShow();
    return UiElement();
}

// The two forms are exact opposites, so one flag sets both. With true, the offer texts, store
// button and close button are hidden and the reward texts and get-reward button appear; the reward
// form thus has no close button.
void PurchaseGiftPanel::ShowForm(PurchaseGiftPanelView& view, bool purchaseDone) const {
    SetShown(view.HeaderOffer, !purchaseDone);
    SetShown(view.DescriptionOffer, !purchaseDone);
    ShowOwner(view.InStoreButton, !purchaseDone);
    ShowOwner(view.CloseButton, !purchaseDone);
    SetShown(view.HeaderReward, purchaseDone);
    SetShown(view.DescriptionReward, purchaseDone);
    ShowOwner(view.GetRewardButton, purchaseDone);
}

// Only the presenter's active flag follows show and hide; the rows and the form are refreshed in
// BuildHierarchy.
void PurchaseGiftPanel::OnShowBegin() { _presenter.IsActive(true); }

void PurchaseGiftPanel::OnHideBegin() { _presenter.IsActive(false); }

// The child names are the lookup keys of this template, and each part ends up in the view field
// that ShowForm or the row drawing uses. A part added to one form needs its reference set here as
// well as a line in ShowForm.
PurchaseGiftPanelView& BuildPurchaseGiftPanel(Platform::Engine::SceneObject& object,
                                              Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    using Platform::Ui::TemplateParts::RefTo;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<PurchaseGiftPanelView>(tweens, scheduler);
    view.HeaderOffer = Child(object, "HeaderOffer").GetRef();
    view.DescriptionOffer = Child(object, "DescriptionOffer").GetRef();
    view.InStoreButton = RefTo(Child(object, "InStoreButton").AddBehaviour<Platform::Ui::Button>());
    view.CloseButton = RefTo(Child(object, "CloseButton").AddBehaviour<Platform::Ui::Button>());
    view.HeaderReward = Child(object, "HeaderReward").GetRef();
    view.DescriptionReward = Child(object, "DescriptionReward").GetRef();
    view.GetRewardButton = RefTo(Child(object, "GetRewardButton").AddBehaviour<Platform::Ui::Button>());
    Platform::Engine::SceneObject& list = Child(object, "Items");
    // Names count from one, so four rows become "Item1" to "Item4". The order of insertion is the
    // drawing order, since row j goes to widget j.
    for (std::size_t i = 0; i < PurchaseGiftItemCount; ++i) {
        Platform::Engine::SceneObject& row = Child(list, "Item" + std::to_string(i + 1));
        auto& item = row.AddBehaviour<PurchaseGiftItemBehaviour>();
        item.Picture = RefTo(Child(row, "Picture").AddBehaviour<Platform::Ui::Image>());
        item.Quantity = RefTo(Child(row, "Quantity").AddBehaviour<Platform::Ui::Label>());
        item.Name = RefTo(Child(row, "Name").AddBehaviour<Platform::Ui::Label>());
        // Rows start hidden and are turned on by the drawing code once they have content, so an
        // unfilled row does not appear.
        row.SetActive(false);
        view.Items.push_back(RefTo(item));
    }
    return view;
}

void RegisterPurchaseGiftPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    // The factory holds references to the tween manager and the scheduler, so both must outlive
    // the registered template.
    assets.RegisterTemplate(std::string(PurchaseGiftPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildPurchaseGiftPanel(object, tweens, scheduler);
                            });
}

} // namespace Ui::PurchaseGift
