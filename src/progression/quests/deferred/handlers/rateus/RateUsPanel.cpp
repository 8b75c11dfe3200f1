/*
 * Builds the rating panel's object tree, binds its view to click handlers and reports openings and
 * ratings to analytics. RegisterRateUsPanel supplies the template, BuildRateUsPanel fills the
 * view's references, and BuildHierarchy later loads that view, initializes it and creates the
 * elements for it. The star count chosen by the player is held in _selected, which OnStarClick
 * writes and OnRate sends. Layouts are data: SetState goes through the view's list and shows the
 * parts of the one that matches.
 */
#include "progression/quests/deferred/handlers/rateus/RateUsPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "progression/quests/deferred/handlers/rateus/RateUsProviders.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyledButtonTemplate.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"

namespace Ui::RateUs {

using Ecs::Duderos::DuderoContextExtensions;

// The result is used as the localization key of the header and description, so changing a string
// here also changes which texts are looked up.
std::string_view ToString(ERatePanelType type) {
    switch (type) {
    case ERatePanelType::Default:
        return "Default";
    case ERatePanelType::Confirm:
        return "Confirm";
    }
    return "Unknown";
}

void StarButtonBehaviour::SetState(bool active) {
    Platform::Engine::SceneObject* shadow = Shadow.Get();
    if (shadow == nullptr) return;
    // The shadow is the inverse of the star: an active star hides it and an inactive one shows it.
    // SetActive is called only when the shadow is in the wrong state, so repeated calls with the
    // same value change nothing.
    if (shadow->ActiveSelf() == active) shadow->SetActive(!active);
}

RateUsPanelPresenter::~RateUsPanelPresenter() { Dispose(); }

RateUsPanel::~RateUsPanel() { Dispose(); }

DuderoEntity* RateUsPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) throw Platform::Exception("[RateUsPanel] has no parent element");
    // Under a parent named "RateUs" the element sought is "RateUs.RateUsPanel". Returning the one
    // already built keeps a second call from subscribing the click handlers twice.
    if (DuderoEntity* built = DuderoContextExtensions::Find(context, parent->name().Value + ".RateUsPanel"))
        return built;
    RateUsPanelView& view = Ui::Hud::Detail::LoadedView<RateUsPanelView>(*this);
    Initialize(view);
    DuderoEntity* element = CreateOwnElement(context, parent, &view.Owner());
    // The new element takes over the parent's active state as it is at this moment.
    element->isActive(parent->isActive());
    Platform::Ui::Button& close = Ui::Hud::Detail::Part(view.CloseButton, *this, "CloseButton");
    Platform::Ui::RectTransform* closeRect = close.Owner().GetBehaviour<Platform::Ui::RectTransform>();
    DuderoEntity* closeElement =
        DuderoContextExtensions::Create(context, *element, "CloseButton", Ecs::Duderos::EUiType::Button, {}, closeRect);
    closeElement->ReplacePointerType(Ecs::Duderos::EPointerType::Arrow);
    return element;
}

// Puts the view into its default layout and subscribes the buttons. Part is given this panel and
// the part's name along with each reference. The handlers capture this, and their subscriptions go
// into _disposable, which ties them to the panel's disposal.
void RateUsPanel::Initialize(RateUsPanelView& view) {
    SetState(view, ERatePanelType::Default);
    namespace UiReactiveExtension = Zelk::Extensions::UiReactiveExtension;
    UiReactiveExtension::OnClickSubscribeDisposable(Ui::Hud::Detail::Part(view.CloseButton, *this, "CloseButton"),
                                                    [this] { _windowOpener.BackWindow(); })
        .AddTo(_disposable);
    Styles::UiButtonBehaviour& rate = Ui::Hud::Detail::Part(view.RateButton, *this, "RateButton");
    UiReactiveExtension::OnClickSubscribeDisposable(Ui::Hud::Detail::Part(rate.Button, *this, "RateButton.Button"),
                                                    [this] { OnRate(); })
        .AddTo(_disposable);
    for (std::size_t i = 0; i < view.StarButtonBehaviours.size(); ++i) {
        StarButtonBehaviour& star = Ui::Hud::Detail::Part(view.StarButtonBehaviours[i], *this, "StarButtonBehaviours");
        // Indexes start at 0 and ratings at 1, so the third star, index 2, reports 3. The value is
        // captured by copy because i keeps changing.
        const auto stars = static_cast<std::int32_t>(i + 1);
        UiReactiveExtension::OnClickSubscribeDisposable(Ui::Hud::Detail::Part(star.Button, *this, "Star.Button"),
                                                        [this, stars] { OnStarClick(stars); })
            .AddTo(_disposable);
    }
    // Every star starts selected, so a player who presses rate without touching a star sends the
    // full number.
    OnStarClick(static_cast<std::int32_t>(view.StarButtonBehaviours.size()));
}

// Visits every layout, not just the requested one, because the parts of the others have to be
// switched off. With the layouts built below, Default moves the icon to (0, 120), shows the star
// row and the rate button, and hides the confirm layout. The icon, header, description and listed
// parts are each optional here and are skipped when their reference is empty.
void RateUsPanel::SetState(RateUsPanelView& view, ERatePanelType type) const {
    for (const RateWindowElement& layout : view.RateElements()) {
        const bool shown = layout.Type == type;
        if (shown) {
            if (Platform::Ui::Image* icon = view.MainIcon.Get()) {
                if (auto* rect = icon->Owner().GetBehaviour<Platform::Ui::RectTransform>())
                    rect->AnchoredPosition(layout.IconPosition);
                icon->SetSprite(_icons.Find(layout.IconId));
            }
            if (auto* header = view.Header.Get()) header->SetKey(HeaderDomain, ToString(type));
            if (auto* description = view.Description.Get()) description->SetKey(DescriptionDomain, ToString(type));
        }
        for (const auto& part : layout.Elements)
            if (Platform::Engine::SceneObject* object = part.Get()) object->SetActive(shown);
    }
}

void RateUsPanel::OnStarClick(std::int32_t stars) {
    // Stored before the view is looked up, so the choice is kept even when there is no view to
    // redraw.
    _selected = stars;
    RateUsPanelView* view = GetView<RateUsPanelView>();
    if (view == nullptr) return;
    // Redraws the whole row: for 3 stars, indexes 0 to 2 become active and the rest inactive,
    // which also clears stars left over from a higher choice.
    for (std::size_t i = 0; i < view->StarButtonBehaviours.size(); ++i)
        if (StarButtonBehaviour* star = view->StarButtonBehaviours[i].Get())
            star->SetState(static_cast<std::int32_t>(i) < stars);
}

// The sub-event carries the counter's current count, so a count of 2 gives "Show2". Opening and
// rating share this name as long as the count has not changed between them.
std::string RateUsPanel::ShowEvent() const { return "Show" + std::to_string(_statistics.GetEntry(CounterKey).Count); }

// The event is flushed before the provider is told and the presenter is activated. OnHideBegin
// turns the presenter off again but sends no event.
void RateUsPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    _analytics.Create(EventName).SubEvent(ShowEvent()).SetParameter("Open", std::int32_t{1}).Flush();
    _provider.OnOpened();
    _presenter.IsActive->Value(true);
}

void RateUsPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _presenter.IsActive->Value(false);
}

void RateUsPanel::OnRate() {
    // The counter is read before the rating's own count.
    _analytics.Create(EventName).SubEvent(ShowEvent()).SetParameter("Rate", _selected).Flush();
    // The window is sent back before the rating is counted and the review requested, so the review
    // request is the last step.
    _windowOpener.BackWindow();
    _statistics.IncrementValue(CounterKey, RatedValue);
    _provider.RequestReview();
}

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;

// Adds a graphic that is only looked at: with its raycast target off it does not catch pointer
// hits meant for a button around or behind it.
template <typename TGraphic>
TGraphic& Shown(SceneObject& object) {
    auto& graphic = object.AddBehaviour<TGraphic>();
    graphic.RaycastTarget(false);
    return graphic;
}

// Returns the localization behaviour, not the label, since SetState sets these texts by key.
Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Localized(SceneObject& parent, const char* name) {
    SceneObject& object = Child(parent, name);
    Shown<Platform::Ui::Label>(object);
    return RefTo(object.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
}

} // namespace

// Creates the objects and fills the view's references, but subscribes nothing and picks no layout;
// Initialize does both once the template is loaded. The order matters near the end, where the
// layout list refers to the star row, the rate button and the confirm object made earlier.
RateUsPanelView& BuildRateUsPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<RateUsPanelView>(tweens, scheduler);
    view.MainIcon = RefTo(Shown<Platform::Ui::Image>(Child(object, "MainIcon")));
    view.Header = Localized(object, "Header");
    view.Description = Localized(object, "Description");
    view.StarSelected = RefTo(Shown<Platform::Ui::Label>(Child(object, "StarSelected")));
    view.CloseButton = RefTo(Child(object, "CloseButton").AddBehaviour<Platform::Ui::Button>());
    view.RateButton = RefTo(Styles::MakeStyledButton(object, "RateButton"));
    SceneObject& confirm = Child(object, "ConfirmLayout");
    view.ConfirmButton = RefTo(Styles::MakeStyledButton(confirm, "ConfirmButton"));
    view.DismissButton = RefTo(Styles::MakeStyledButton(confirm, "DismissButton"));
    SceneObject& row = Child(object, "Stars");
    for (std::size_t i = 0; i < RateUsStarCount; ++i) {
        // Child names count from 1, so index 0 becomes "Star1", in step with the rating that
        // Initialize gives the same star.
        SceneObject& starObject = Child(row, "Star" + std::to_string(i + 1));
        auto& star = starObject.AddBehaviour<StarButtonBehaviour>();
        star.Button = RefTo(starObject.AddBehaviour<Platform::Ui::Button>());
        SceneObject& shadow = Child(starObject, "Shadow");
        Shown<Platform::Ui::Image>(shadow);
        star.Shadow = shadow.GetRef();
        // The push order fixes the rating, since Initialize derives each star's value from its
        // position in this list.
        view.StarButtonBehaviours.push_back(RefTo(star));
    }
    // The two layouts share no part. That matters because SetState switches parts layout by
    // layout, and a part listed in both would end up in the state set by the later entry.
    view._elements.push_back({ERatePanelType::Default,
                              {row.GetRef(), view.RateButton.Get()->Owner().GetRef()},
                              {0.0f, 120.0f},
                              std::string(RateUsIconId)});
    view._elements.push_back({ERatePanelType::Confirm, {confirm.GetRef()}, {0.0f, 60.0f}, std::string(RateUsIconId)});
    return view;
}

void RegisterRateUsPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    // The factory runs whenever the template is built, which can be after this function has
    // returned. It holds references to the tween manager and the scheduler, so both must outlive
    // the registration.
    assets.RegisterTemplate(std::string(RateUsPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildRateUsPanel(object, tweens, scheduler);
    });
}

} // namespace Ui::RateUs
