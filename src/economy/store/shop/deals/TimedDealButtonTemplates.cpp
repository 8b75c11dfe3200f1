/*
 * Builds the views of the timed deal buttons in code. Each builder gives the object a rect and its
 * view behaviour, wires the parts of its own kind, and ends with DealParts, which adds what the
 * kinds share and hides the whole object. The views keep refs to the named child objects. Cells,
 * calendar days and the ribbon are hidden on their own as well, so code that fills a view must
 * show what it uses.
 */
#include "economy/store/shop/deals/TimedDealButtonTemplates.h"

#include "economy/store/shop/deals/DailyDropDealButton.h"
#include "economy/store/shop/deals/TimedDealButtonViews.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"

#include <string>
#include <vector>

namespace Ui::Store {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Label;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// The timer runs from white to red as it pulses.
Platform::Tween::Gradient TimerGradient() {
    // Position 0 is white, the colour TimerPulse puts back when the pulse stops; position 1 is
    // red, with green and blue at 0.2.
    return Platform::Tween::Gradient({{{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f}, {{1.0f, 0.2f, 0.2f, 1.0f}, 1.0f}}, {});
}

Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> LocalizedText(SceneObject& parent,
                                                                               std::string_view name) {
    // The localisation behaviour sits on the label's own object, and the ref returned is to that
    // behaviour, not to the label.
    Label& text = Part<Label>(parent, name);
    return RefTo(text.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
}

Ui::Hud::IconCountableViewBehaviour& Cell(SceneObject& parent, int index) {
    // The index counts from 0, so three cells are Cell0 to Cell2.
    SceneObject& object = Child(parent, "Cell" + std::to_string(index));
    auto& icon = object.AddBehaviour<Ui::Hud::IconCountableViewBehaviour>();
    Image& picture = Part<Image>(object, "Image");
    Label& count = Part<Label>(object, "Count");
    Label& label = Part<Label>(object, "Label");
    Image& background = Part<Image>(object, "Background");
    icon.SetParts(RefTo(picture), RefTo(count), RefTo(label));
    icon.Background(RefTo(background));
    // The picture and count stay active inside the hidden cell and appear with it; the label and
    // background must be switched on separately.
    for (SceneObject* part : {&label.Owner(), &background.Owner()}) part->SetActive(false);
    object.SetActive(false);
    return icon;
}

// The parts every deal view has; the view starts hidden until its pool hands it out.
void DealParts(SceneObject& object, ADealButtonBehaviour& view, const Ui::Styles::StyleConfig& style, int cells) {
    view._button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    view._offerImage = RefTo(Part<Image>(object, "Image"));
    Platform::Ui::RectTransform& namesRect = ChildRect(object, "NameContainer");
    view._offerNameContainer = RefTo(namesRect);
    SceneObject& names = namesRect.Owner();
    view._offerName = LocalizedText(names, "Name");
    view._offerNameText = RefTo(Part<Label>(names, "NameText"));
    Image& line = Part<Image>(object, "Line");
    view._offerLineImage = RefTo(line);
    view._offerLineText = RefTo(Part<Label>(line.Owner(), "Text"));
    // The ribbon shows once a type is set.
    line.Owner().SetActive(false);
    view._price = RefTo(Part<Label>(object, "Price"));
    // Kept as a bare pointer, so the style config must outlive the view.
    view._style = &style;
    if (cells > 0) {
        SceneObject& items = Child(object, "Items");
        // Cells are appended, so DealParts may run only once per view: a second run would leave 6
        // entries in _items instead of 3.
        for (int i = 0; i < cells; ++i) view._items.push_back(RefTo(Cell(items, i)));
    }
    object.SetActive(false);
}

std::vector<Platform::Engine::Ref<SceneObject>> Elements(SceneObject& parent, std::string_view name) {
    // The list has exactly one entry, which is why the builders can use front() without checking
    // for an empty list.
    return {Child(parent, name).GetRef()};
}

} // namespace

void BuildSpecialDealButtonView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                Platform::Engine::FrameLoop& loop, const Ui::Styles::StyleConfig& style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The loop drives the view's per-frame callback, and the tween manager its timer pulse.
    auto& view = object.AddBehaviour<SpecialDealButtonBehaviour>(SpecialDealButtonBehaviourNeeds{loop}, tweens);
    view._fakePrice = RefTo(Part<Label>(object, "FakePrice"));
    view.DiscountImage = RefTo(Part<Image>(object, "Discount"));
    view.Timer = RefTo(Part<Label>(object, "Timer"));
    view._timerGradient = TimerGradient();
    DealParts(object, view, style, TimedDealCellCount);
}

void BuildPetSpecialDealButtonView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                   const Ui::Styles::StyleConfig& style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<PetSpecialDealButtonBehaviour>(tweens);
    view._fakePrice = RefTo(Part<Label>(object, "FakePrice"));
    view.DiscountImage = RefTo(Part<Image>(object, "Discount"));
    view.DiscountElements = Elements(object, "TimedPrice");
    // The timer lies inside TimedPrice, so hiding the discount elements hides it too.
    // DiscountElements must be set before this line.
    view.Timer = RefTo(Part<Label>(*view.DiscountElements.front().Get(), "Timer"));
    view.NonDiscountElements = Elements(object, "PlainPrice");
    // Lies under PlainPrice and is separate from the shared _price, which DealParts puts directly
    // under the root.
    view.NonDiscountPrice = RefTo(Part<Label>(*view.NonDiscountElements.front().Get(), "Price"));
    view.CoinsLabel = RefTo(Part<Label>(object, "Coins"));
    view._timerGradient = TimerGradient();
    DealParts(object, view, style, TimedDealCellCount);
}

void BuildBackpackDealButtonView(SceneObject& object, const Ui::Styles::StyleConfig& style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // This view has no pulse, so it needs neither a tween manager nor a timer gradient.
    auto& view = object.AddBehaviour<BackpackDealButtonBehaviour>();
    view.DiscountImage = RefTo(Part<Image>(object, "Discount"));
    view.DiscountElements = Elements(object, "TimedPrice");
    view.Timer = RefTo(Part<Label>(*view.DiscountElements.front().Get(), "Timer"));
    view.NonDiscountElements = Elements(object, "PlainPrice");
    DealParts(object, view, style, TimedDealCellCount);
}

void BuildDailyDropDealButtonView(SceneObject& object, Platform::Engine::FrameLoop& loop,
                                  const Ui::Styles::StyleConfig& style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<DailyDropDealButtonBehaviour>(loop);
    view.Timer = RefTo(Part<Label>(object, "Timer"));
    view.DailyReady = Child(object, "Ready").GetRef();
    view.DailyNotReady = Child(object, "NotReady").GetRef();
    SceneObject& days = Child(object, "Days");
    // Deals is filled in day order, so Deals[0] is Day0 and Deals[6] is Day6.
    for (int i = 0; i < DailyDropDayCount; ++i) {
        SceneObject& day = Child(days, "Day" + std::to_string(i));
        auto& deal = day.AddBehaviour<Ui::Hud::PackRewardBehaviour>();
        deal.Icon = RefTo(Part<Image>(day, "Icon"));
        Label& caption = Part<Label>(day, "Label");
        deal.Label = RefTo(caption);
        // Day is the caption's own object: switching it shows or hides the text that Label writes.
        deal.Day = caption.Owner().GetRef();
        SceneObject& claimed = Child(day, "Claimed");
        deal.Claimed = claimed.GetRef();
        claimed.SetActive(false);
        day.SetActive(false);
        view.Deals.push_back(RefTo(deal));
    }
    // No item cells, so no Items child is asked for and _items stays empty; the days above hold
    // the rewards.
    DealParts(object, view, style, 0);
}

void BuildFreeDealButtonView(SceneObject& object, Platform::Engine::FrameLoop& loop,
                             const Ui::Styles::StyleConfig& style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // _panel is still null here, so the view's frame step does nothing until a FreeDealButton is
    // set.
    auto& view = object.AddBehaviour<DailyDealButtonBehaviour>(style, loop);
    SceneObject& timer = Child(object, "Timer");
    view._timer = timer.GetRef();
    view.TimerText = RefTo(Part<Label>(timer, "Text"));
    Image& buttonImage = Part<Image>(object, "ButtonImage");
    view.ButtonImage = RefTo(buttonImage);
    // The claim text lies under the button picture, as the timer text lies under Timer, so
    // SetClaimButton switches each text along with its parent.
    view.ClaimText = LocalizedText(buttonImage.Owner(), "Claim");
    DealParts(object, view, style, TimedDealCellCount);
}

} // namespace Ui::Store
