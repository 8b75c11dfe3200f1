/*
 * Runs the subscription window's panel, from building its objects to paging, buying and closing.
 * Open picks the entry, product, sheet and callback and must come before the showing, because
 * Redraw draws nothing without an entry. OnShowBegin draws the sheet and fires the presenter's
 * event, through which the model reports the showing and hides the version label. Continue pages
 * forward until the last sheet and buys there; the store's answer comes back through OnPurchase.
 * Both a successful purchase and Close run the callback, whose presence also decides which window
 * comes next.
 */
#include "economy/store/subscriptions/SubscriptionPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "economy/store/IProduct.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "economy/store/subscriptions/SubscriptionDatabase.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <utility>

namespace Ui::Subscriptions {

namespace Detail = ::Ui::Hud::Detail;
using Ecs::Subscriptions::SubscriptionSheet;
using Ecs::Subscriptions::SubscriptionSheetElement;

namespace {

void SetShown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool visible) {
    // An unset or already destroyed object is skipped, so a view may lack the part.
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(visible);
}

template <typename T>
void ShowOwner(const Platform::Engine::Ref<T>& part, bool visible) {
    // Switches the whole scene object that carries the part, children included.
    if (T* live = part.Get()) live->Owner().SetActive(visible);
}

void SetText(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::string text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(std::move(text));
}

// The first "{0}" of the format replaced by the value.
std::string Format(std::string format, const std::string& value) {
    // Only the first placeholder is filled, and a format without one comes back unchanged: "{0} a
    // month" with "5.00" gives "5.00 a month".
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

} // namespace

void SubscriptionPanelModel::OnShow() {
    _analytics.OnShow();
    _versionOpener.Hide();
}

// Called from the panel's OnHide, to undo what OnShow did to the version label.
void SubscriptionPanelModel::OnHidden() { _versionOpener.Show(); }

SubscriptionPanel::~SubscriptionPanel() { Dispose(); }

std::string SubscriptionPanel::Text(std::string_view key) const { return _localization.Find(key).Str(); }

DuderoEntity* SubscriptionPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A repeated call stops here, before the subscriptions below, so one click never runs its
    // handler twice.
    if (DuderoEntity* built = UiElement()) return built;
    SubscriptionPanelView& view = Detail::LoadedView<SubscriptionPanelView>(*this);
    namespace UiReactiveExtension = Zelk::Extensions::UiReactiveExtension;
    // The handlers capture the bare panel pointer. They are kept in _disposable, which Dispose and
    // the destructor empty, so they end no later than the panel.
    UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(view.ContinueButton, *this, "ContinueButton"), [this] {
        Continue();
    }).AddTo(_disposable);
    UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(view.CloseButton, *this, "CloseButton"), [this] {
        Close();
    }).AddTo(_disposable);
    // The policy parts start hidden; Redraw shows the Android text and its background on the last
    // sheet.
    SetShown(view.AndroidPolicyContainer, false);
    SetShown(view.IOSPolicyContainer, false);
    ShowOwner(view.PolicyBackground, false);
    // Set once, because the button keeps this text on every sheet, the buying one included.
    SetText(view.ButtonText, Text(SubscribeKey));
    const auto token = _presenter.OnShow.Subscribe([this] { _model.OnShow(); });
    // The presenter is not owned by the panel, so the listener has to be taken off explicitly;
    // left there, it would call into a destroyed panel.
    _disposable.Add([this, token] { _presenter.OnShow.Unsubscribe(token); });
    DuderoEntity* element = CreateOwnElement(context, parent, &view.Owner());
    // Without a parent the element starts inactive.
    element->isActive(parent != nullptr && parent->isActive());
    Detail::AddButtonElement(context, *element, "ContinueButton", view.ContinueButton);
    Detail::AddButtonElement(context, *element, "CloseButton", view.CloseButton);
    return element;
}

void SubscriptionPanel::Open(const std::string& subscriptionId, std::int32_t sheet, std::function<void()> callback) {
    // Only the address is kept, so the database must outlive the panel's use of it and its rows
    // must not move.
    _entry = &_database.Get(subscriptionId);
    _product = _products.Get(_entry->ProductId);
    if (_product == nullptr)
        throw Platform::Exception("[SubscriptionPanel] No product " + _entry->ProductId.Value() + " sells " +
                                  subscriptionId);
    const auto last = static_cast<std::int32_t>(_entry->Sheets.size()) - 1;
    // With three sheets, 7 becomes 2 and -1 becomes 0. std::clamp needs the upper bound to be no
    // less than the lower, which holds because reading the table refuses an entry without sheets.
    _sheet = std::clamp(sheet, 0, last);
    _callback = std::move(callback);
    _analytics.SetSheet(_sheet);
}

bool SubscriptionPanel::IsLastSheet() const {
    // False before the first Open. An entry with a single sheet is on its last one at once.
    return _entry != nullptr && _sheet >= static_cast<std::int32_t>(_entry->Sheets.size()) - 1;
}

void SubscriptionPanel::OnShowBegin() {
    _analytics.SetOpen(true);
    // Drawn before the presenter's events fire, so their listeners find the current sheet in the
    // view.
    if (SubscriptionPanelView* view = GetView<SubscriptionPanelView>()) Redraw(*view);
    _presenter.IsActive(true);
    _presenter.OnShow.Fire();
}

void SubscriptionPanel::Redraw(SubscriptionPanelView& view) const {
    if (_entry == nullptr) return;
    const SubscriptionSheet& sheet = _entry->Sheets[static_cast<std::size_t>(_sheet)];
    const bool last = IsLastSheet();
    // The close button appears on the last sheet only; earlier sheets offer just the continue
    // button.
    ShowOwner(view.CloseButton, last);
    // The headless assets have no animated backgrounds: an animation's name is kept and the picture
    // hidden, a picture's name is looked up as an icon.
    _background = sheet.Background;
    if (Platform::Ui::Image* background = view.Background.Get()) {
        // The match is case-sensitive and may be anywhere in the name.
        const bool animated = sheet.Background.find("Animation") != std::string::npos;
        background->SetSprite(animated ? nullptr : _icons.Find(sheet.Background));
        background->Owner().SetActive(!animated);
    }
    SetText(view.Header, Text(sheet.Header));
    // Pairs a fixed set of row widgets with the sheet's elements by index. Of the template's five
    // rows, three elements fill the first three and hide the other two; a sixth element would have
    // no row to appear in.
    auto rows = [this, &sheet](const std::vector<Platform::Engine::Ref<SubscriptionDescriptionBehaviour>>& widgets,
                               const std::vector<SubscriptionSheetElement>& elements, const char* kind) {
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            SubscriptionDescriptionBehaviour* row = widgets[i].Get();
            if (row == nullptr) continue;
            const bool visible = i < elements.size();
            row->Owner().SetActive(visible);
            if (!visible) continue;
            // The index counts from 0: the second bonus row of a sheet "Main" in
            // "Subscription.Default" reads "Ui.Subscription.Default.Main.Bonus.Description.1".
            // Reordering the elements in the table therefore changes which text goes with which
            // icon.
            const std::string key =
                "Ui." + _entry->Id + "." + sheet.Id + "." + std::string(kind) + "." + std::to_string(i);
            SetText(row->Text, Text(key));
            if (Platform::Ui::Image* icon = row->Icon.Get()) icon->SetSprite(_icons.Find(elements[i].Icon));
        }
    };
    rows(view.DescriptionElements, sheet.DescriptionElements, "Description");
    rows(view.BonusElements, sheet.BonusElements, "Bonus.Description");
    const std::string price = _product->Price().Text();
    // The terms' markup is applied before the price goes in.
    const std::string shortKey =
        sheet.ShortDescription == PolicyShortMarker ? std::string(AndroidShortKey) : sheet.ShortDescription;
    // A sheet that carries the marker gets the shared Android terms; any other value is itself
    // used as the localization key.
    SetText(view.ShortPolicy, Format(_formatter.Localize(shortKey), price));
    ShowOwner(view.PolicyBackground, last);
    SetShown(view.AndroidPolicyContainer, last);
    // Hidden on every sheet, as only the Android policy is filled in here.
    SetShown(view.IOSPolicyContainer, false);
    if (last) SetText(view.AndroidPolicy, Format(_formatter.Localize(AndroidPolicyKey), price));
    // Comes last, so the animation restarts with the new texts already in place.
    view.RestartTextAnimation();
}

void SubscriptionPanel::Continue() {
    if (_entry == nullptr) return;
    if (!IsLastSheet()) {
        // Moved before the report, so analytics gets the sheet just reached with offset 0. Going
        // from sheet 1 to a last sheet 2 reports (2, 0), and pressing again there reports (2, 1).
        ++_sheet;
        if (SubscriptionPanelView* view = GetView<SubscriptionPanelView>()) Redraw(*view);
        _analytics.OnContinue(_sheet, 0);
        return;
    }
    // The answer may arrive after the panel is gone. The weak pointer expires with the panel's
    // _alive member, and the handler then does nothing. Hiding alone does not expire it.
    _store.Buy(_entry->ProductId,
               [this, alive = std::weak_ptr<int>(_alive)](const Trade::ProductId&, Trade::EPurchaseResult result) {
                   if (alive.lock()) OnPurchase(result);
               });
    _analytics.OnContinue(_sheet, 1);
}

void SubscriptionPanel::OnPurchase(Trade::EPurchaseResult result) {
    if (result != Trade::EPurchaseResult::Success) return; // the window stays for another try or a close
    _analytics.OnComplete();
    // Noted before the call, so the choice of window below does not depend on what the callback
    // changes.
    const bool hadCallback = static_cast<bool>(_callback);
    if (_callback) _callback();
    // The callback or the player may have hidden the panel by now; navigating then would move away
    // from some other window.
    if (!IsVisible()) return;
    if (hadCallback) {
        // With a callback the flow returns to the root window, without one just a step back, the
        // same choice as in Close.
        _windows.RootWindow();
    } else {
        _windows.BackWindow();
    }
}

void SubscriptionPanel::Close() {
    _analytics.OnClose(_sheet);
    if (_callback) {
        // The callback takes no argument, so it cannot tell closing from buying.
        _callback();
        _windows.RootWindow();
    } else {
        _windows.BackWindow();
    }
}

// Entry, product and callback stay set after hiding, so a purchase confirmed later is still
// reported and still runs the callback.
void SubscriptionPanel::OnHideBegin() {
    _analytics.SetOpen(false);
    if (SubscriptionPanelView* view = GetView<SubscriptionPanelView>()) {
        view->ResetContinueButton();
        // Drops the picture from the hidden view; the next showing sets it again through Redraw.
        if (Platform::Ui::Image* background = view->Background.Get()) background->SetSprite(nullptr);
    }
    _background.clear();
    _presenter.IsActive(false);
}

void SubscriptionPanelView::RestartTextAnimation() const {
    Platform::Anim::AnimationPlayer* player = TextAnimationPlayer.Get();
    // The code-built template sets neither the player nor the clip, so nothing happens there.
    if (player == nullptr || TextAnimation == nullptr) return;
    player->Stop();
    player->Play(TextAnimation, 0.0f);
}

void SubscriptionPanelView::ResetContinueButton() const {
    Platform::Ui::Button* button = ContinueButton.Get();
    if (button == nullptr) return;
    button->Owner().LocalScale(Platform::Vector3{1.0f, 1.0f, 1.0f});
    // Resetting the scale is not enough: a tween still running on the button would overwrite it.
    // Tweens are found by the address of the button's scene object, so they must be started with
    // that same target.
    _tweens.KillTarget(&button->Owner());
}

SubscriptionPanelView& BuildSubscriptionPanel(Platform::Engine::SceneObject& object,
                                              Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    using Platform::Ui::TemplateParts::RefTo;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<SubscriptionPanelView>(tweens, scheduler);
    view.Background = RefTo(Child(object, "Background").AddBehaviour<Platform::Ui::Image>());
    view.PolicyBackground = RefTo(Child(object, "PolicyBackground").AddBehaviour<Platform::Ui::Image>());
    view.AnimationContainer = Child(object, "AnimationContainer").GetRef();
    view.LeftContainer = Child(object, "LeftContainer").GetRef();
    view.Header = RefTo(Child(object, "Header").AddBehaviour<Platform::Ui::Label>());
    Platform::Engine::SceneObject& android = Child(object, "AndroidPolicyContainer");
    // The policy label is a child of this container, so hiding the container hides the text too.
    view.AndroidPolicyContainer = android.GetRef();
    view.AndroidPolicy = RefTo(Child(android, "AndroidPolicy").AddBehaviour<Platform::Ui::Label>());
    Platform::Engine::SceneObject& ios = Child(object, "IOSPolicyContainer");
    view.IOSPolicyContainer = ios.GetRef();
    view.IOSPolicy = RefTo(Child(ios, "IOSPolicy").AddBehaviour<Platform::Ui::Label>());
    view.ShortPolicy = RefTo(Child(object, "ShortPolicy").AddBehaviour<Platform::Ui::Label>());
    auto rows = [](Platform::Engine::SceneObject& list,
                   std::vector<Platform::Engine::Ref<SubscriptionDescriptionBehaviour>>& out) {
        for (std::size_t i = 0; i < SubscriptionRowCount; ++i) {
            // Objects are named from Row1 to Row5, one above the index used in the text keys.
            Platform::Engine::SceneObject& row = Child(list, "Row" + std::to_string(i + 1));
            auto& behaviour = row.AddBehaviour<SubscriptionDescriptionBehaviour>();
            behaviour.Icon = RefTo(Child(row, "Icon").AddBehaviour<Platform::Ui::Image>());
            behaviour.Text = RefTo(Child(row, "Text").AddBehaviour<Platform::Ui::Label>());
            // The order of adding is the order in which Redraw matches widgets to elements.
            out.push_back(RefTo(behaviour));
        }
    };
    rows(Child(object, "DescriptionElements"), view.DescriptionElements);
    rows(Child(object, "BonusElements"), view.BonusElements);
    Platform::Engine::SceneObject& button = Child(object, "ContinueButton");
    view.ContinueButton = RefTo(button.AddBehaviour<Platform::Ui::Button>());
    view.ButtonText = RefTo(Child(button, "Text").AddBehaviour<Platform::Ui::Label>());
    view.CloseButton = RefTo(Child(object, "CloseButton").AddBehaviour<Platform::Ui::Button>());
    return view;
}

void RegisterSubscriptionPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    // The stored builder keeps references to both services, so they must live for as long as the
    // template can be instantiated.
    assets.RegisterTemplate(std::string(SubscriptionPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildSubscriptionPanel(object, tweens, scheduler);
                            });
}

} // namespace Ui::Subscriptions
