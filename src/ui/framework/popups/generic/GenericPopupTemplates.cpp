/*
 * Builds the object trees of the three popup panels in code and registers a builder for each under
 * its panel's address. Both generic panels get one slot per part kind, listed in their view's
 * References, where the panel looks a part's slot up by kind. Each listed object must be the one
 * that carries the part's view, because the part searches that object for it. The style table
 * reaches the styled buttons through every builder on the way, and the registered templates keep
 * it alive.
 */
#include "ui/framework/popups/generic/GenericPopupTemplates.h"

#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/popups/generic/GenericPanels.h"
#include "ui/framework/popups/generic/PopupClosingParts.h"
#include "ui/framework/popups/generic/PopupParts.h"
#include "ui/framework/styles/StyledButtonTemplate.h"

#include <string>

namespace Ui::Windows {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Label;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;
using PopupDrawers::EPopupItemType;
namespace Parts = PopupDrawers;

// Counts on Reward being the last kind and on the values running from 0 without gaps: were Reward
// 12, there would be 13 kinds, 0 to 12. A kind added after Reward gets no slot until this line
// names it.
constexpr int PartKinds = static_cast<int>(EPopupItemType::Reward) + 1;

// Makes all four buttons whatever a record will ask for, since the tree is built before any record
// is known.
void BuildButtons(SceneObject& slot, const Ui::Styles::StyleConfig& style) {
    using Ui::Styles::MakeStyledButton;
    using Ui::Styles::UiButtonBehaviour;
    using Ui::Styles::UiButtonLocalizedBehaviour;
    auto& view = slot.AddBehaviour<Parts::ButtonsPopupPartView>();
    view.Button = RefTo(MakeStyledButton<UiButtonLocalizedBehaviour>(slot, "Button", &style));
    view.PriceButton = RefTo(MakeStyledButton<UiButtonLocalizedBehaviour>(slot, "PriceButton", &style));
    // Takes the plain button behaviour, while the two above take the localized one.
    view.OfferButton = RefTo(MakeStyledButton<UiButtonBehaviour>(slot, "OfferButton", &style));
    SceneObject& advertObject = Child(slot, "AdvertiseButton");
    auto& advert = advertObject.AddBehaviour<Ecs::Duderos::AdvertiseButtonBehaviour>();
    // The styled button is a child of the advert object, so the advert behaviour and the button's
    // own behaviour sit on separate objects.
    auto& inner = MakeStyledButton<UiButtonBehaviour>(advertObject, "Styled", &style);
    advert._uiButton = RefTo(inner);
    // Both behaviours refer to the same button. It is copied from the styled button, so that one
    // has to be made first.
    advert.Button = inner.Button;
    view.AdvertiseButton = RefTo(advert);
}

// The timer sits in its own object, moved under the top or the bottom place.
SceneObject& BuildTimer(SceneObject& slot) {
    // The places are beside the timer, not inside it: the timer's object is moved under one of
    // them, which could not be done with its own descendant.
    SceneObject& places = Child(slot, "Places");
    SceneObject& top = Child(places, "Top");
    SceneObject& bottom = Child(places, "Bottom");
    // The view sits on the Timer object and not on the slot, so that object is returned for the
    // panel's slot list.
    auto& view = Child(slot, "Timer").AddBehaviour<Parts::TimeRemainPopupPartView>();
    view.Types = {{Parts::ETimeRemainType::Top, top.GetRef()}, {Parts::ETimeRemainType::Bottom, bottom.GetRef()}};
    // The view holds lists of labels; this template gives each list one.
    view.Caption = {RefTo(Part<Label>(view.Owner(), "Caption"))};
    view.Timer = {RefTo(Part<Label>(view.Owner(), "Time"))};
    return view.Owner();
}

// The item, the experience and the coins each have an object and a reference of their own, so one
// can be shown without the others, while the outer container holds the whole block.
void BuildReward(SceneObject& slot) {
    auto& view = slot.AddBehaviour<Parts::RewardBlockPopupPartView>();
    SceneObject& container = Child(slot, "Container");
    view.Container = container.GetRef();
    view.Text = RefTo(Part<Label>(container, "Text"));
    SceneObject& item = Child(container, "Item");
    view.ItemContainer = item.GetRef();
    view.Item = RefTo(Part<Image>(item, "Icon"));
    // The name "Count" is used three times below the container, each under a different parent:
    // Item, Xp and Coins.
    view.ItemCount = RefTo(Part<Label>(item, "Count"));
    SceneObject& experience = Child(container, "Xp");
    view.XpContainer = experience.GetRef();
    view.XpCount = RefTo(Part<Label>(experience, "Count"));
    SceneObject& coins = Child(container, "Coins");
    view.CoinsContainer = coins.GetRef();
    view.CoinsCount = RefTo(Part<Label>(coins, "Count"));
}

// One slot of every part kind under the view's object, in the kinds' order.
template <typename TView>
void BuildSlots(TView& view, const Ui::Styles::StyleConfig& style) {
    for (int kind = 0; kind < PartKinds; ++kind) {
        const auto type = static_cast<EPopupItemType>(kind);
        // The number is the kind's value, so the first slot is "Slot0".
        SceneObject& slot = Child(view.Owner(), "Slot" + std::to_string(kind));
        // Lists the object BuildPopupSlot returns, not the slot passed in: for TimeRemain they
        // differ, and the part would not find its view on the slot. With one entry per kind,
        // FindSlot's first match is the only one.
        view.References.push_back({type, BuildPopupSlot(slot, type, style).GetRef()});
    }
}

} // namespace

// Adds the view and the child objects for one part kind to an empty slot and returns the object
// that carries the view. A value outside the listed kinds matches no case and returns the slot
// without a view, on which APopupPart::Initialize throws.
SceneObject& BuildPopupSlot(SceneObject& slot, EPopupItemType type, const Ui::Styles::StyleConfig& style) {
    switch (type) {
    case EPopupItemType::ImageBlock:
        // Only an empty container is made for an image block, and likewise for a text block below;
        // neither view gets an image or a label here.
        slot.AddBehaviour<Parts::ImageBlockPopupPartView>().Container = Child(slot, "Container").GetRef();
        break;
    case EPopupItemType::TextBlock:
        slot.AddBehaviour<Parts::TextBlockPopupPartView>().Container = Child(slot, "Container").GetRef();
        break;
    case EPopupItemType::Icon: {
        auto& view = slot.AddBehaviour<Parts::IconPopupPartView>();
        view.Icon = RefTo(Part<Image>(slot, "Icon"));
        view.Item = RefTo(Part<Label>(slot, "Item"));
        view.Coins = RefTo(Part<Label>(slot, "Coins"));
        break;
    }
    case EPopupItemType::Photo: {
        auto& view = slot.AddBehaviour<Parts::PhotoPopupPartView>();
        // The photo is a child of the container, so hiding the container hides the photo with it.
        SceneObject& container = Child(slot, "Container");
        view.Container = container.GetRef();
        view.Photo = RefTo(Part<Image>(container, "Photo"));
        break;
    }
    case EPopupItemType::Text: {
        auto& view = slot.AddBehaviour<Parts::TextPopupPartView>();
        view.Caption = {RefTo(Part<Label>(slot, "Caption"))};
        // Two labels for the description against one for the caption; both fields are lists.
        view.Description = {RefTo(Part<Label>(slot, "Description")), RefTo(Part<Label>(slot, "Description2"))};
        break;
    }
    case EPopupItemType::Background:
        slot.AddBehaviour<Parts::BackgroundPopupPartView>().Background = RefTo(Part<Image>(slot, "Background"));
        break;
    case EPopupItemType::Buttons:
        BuildButtons(slot, style);
        break;
    case EPopupItemType::TimeRemain:
        // Returns at once instead of breaking: this is the one kind whose view is not on the slot
        // itself.
        return BuildTimer(slot);
    case EPopupItemType::CloseButton: {
        auto& view = slot.AddBehaviour<Parts::CloseButtonPopupPartView>();
        view.CloseButton = RefTo(Part<Platform::Ui::Button>(slot, "Close"));
        // A second button beside the close button, with its own reference in the view.
        view.CloseBackground = RefTo(Part<Platform::Ui::Button>(slot, "CloseBackground"));
        break;
    }
    case EPopupItemType::Header: {
        auto& view = slot.AddBehaviour<Parts::HeaderPopupPartView>();
        view.Text = RefTo(Part<Label>(slot, "Text"));
        view.Icon = RefTo(Part<Image>(slot, "Icon"));
        break;
    }
    case EPopupItemType::Dialogue: {
        auto& view = slot.AddBehaviour<Parts::DialogueBlockPopupPartView>();
        SceneObject& container = Child(slot, "Container");
        view.Container = container.GetRef();
        view.Image = RefTo(Part<Image>(container, "Image"));
        view.Text = RefTo(Part<Label>(container, "Text"));
        break;
    }
    case EPopupItemType::TaskList: {
        auto& view = slot.AddBehaviour<Parts::TaskListBlockPopupPartView>();
        // The container starts empty and the header is its sibling, so whatever is done to the
        // container's children leaves the header in place.
        view.Container = Child(slot, "Container").GetRef();
        view.Header = RefTo(Part<Label>(slot, "Header"));
        break;
    }
    case EPopupItemType::Reward:
        BuildReward(slot);
        break;
    }
    return slot;
}

// The view has to be added before the slots are built, since BuildSlots hangs them under the
// view's object and fills the view's list.
void BuildPopupGenericPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler, const Ui::Styles::StyleConfig& style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<PopupGenericPanelView>(tweens, scheduler);
    // This is the panel's own button, apart from the one in the CloseButton slot;
    // PopupGenericPanel::BuildControls subscribes to it.
    view.CloseButton = RefTo(Part<Platform::Ui::Button>(object, "CloseButton"));
    BuildSlots(view, style);
}

void BuildFullscreenGenericPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler,
                                 const Ui::Styles::StyleConfig& style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The fullscreen view has no close button field, so the only close buttons made here are those
    // in the CloseButton slot.
    BuildSlots(object.AddBehaviour<FullscreenGenericPanelView>(tweens, scheduler), style);
}

// Takes no style and makes no slots: two labels and a plain button, which PopUpPanel reads
// straight from the view's fields.
void BuildPopUpPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                     Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<PopUpPanelView>(tweens, scheduler);
    view.Message = RefTo(Part<Label>(object, "Message"));
    view.Reason = RefTo(Part<Label>(object, "Reason"));
    view.OkButton = RefTo(Part<Platform::Ui::Button>(object, "OkButton"));
}

void RegisterGenericPopupPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler,
                                std::shared_ptr<const Ui::Styles::StyleConfig> style) {
    // Checked at registration, because the builders below dereference the table without a check
    // and would otherwise fail only when a panel is built.
    if (!style) throw Platform::Exception("[PopupGenericPanel] The interface's style table was not given");
    // The template holds its own share of the style table, so the caller may let go of it. The
    // tween manager and the scheduler are captured by reference and must outlive the registered
    // templates.
    assets.RegisterTemplate(std::string(PopupGenericPanelAddress), [&tweens, &scheduler, style](SceneObject& object) {
        BuildPopupGenericPanel(object, tweens, scheduler, *style);
    });
    assets.RegisterTemplate(std::string(FullscreenGenericPanelAddress),
                            [&tweens, &scheduler, style](SceneObject& object) {
                                BuildFullscreenGenericPanel(object, tweens, scheduler, *style);
                            });
    // No style is captured, since the message box has no styled buttons; the two references carry
    // the same lifetime rule as above.
    assets.RegisterTemplate(std::string(PopUpPanelAddress),
                            [&tweens, &scheduler](SceneObject& object) { BuildPopUpPanel(object, tweens, scheduler); });
}

} // namespace Ui::Windows
