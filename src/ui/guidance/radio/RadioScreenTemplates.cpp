/*
 * Builds the object trees of the radio's screens in code and registers the panel builders as asset
 * templates. A builder receives an object, adds its RectTransform and its view or widget, then
 * creates the named children and hands them over. Children that act as elements are listed in the
 * view's Elements, while the others are kept as references or widget parts. The child names
 * matter: they match the ends of the element paths that panels look up, such as Bar in
 * "Root.Radio.Progress.Bar".
 */
#include "ui/guidance/radio/RadioScreenTemplates.h"

#include "core/time/Clock.h"
#include "economy/offers/spinner/SlotMachineItem.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/HintWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/ProgressWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/guidance/radio/QuestRewardNotifications.h"
#include "ui/guidance/radio/RadioPanels.h"
#include "ui/guidance/radio/RadioProgressBarPanel.h"
#include "ui/guidance/radio/RadioRewardWindow.h"
#include "ui/guidance/radio/RadioWidgets.h"

#include <memory>
#include <string>

namespace Ui::Radio {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// Creates the child, puts the widget on it and lists it in the view's Elements. Further arguments
// go to the widget's constructor, as the bar does with its frame loop. The widget is returned
// because its button, label or images are still to be set by the caller.
template <typename TWidget, typename... TArgs>
TWidget& Widget(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object, TArgs&&... args) {
    SceneObject& child = ChildRect(parent, object).Owner();
    auto& widget = child.AddBehaviour<TWidget>(std::forward<TArgs>(args)...);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

// A button that is an element of the view, unlike PlainButton, which is reached only through the
// reference it returns.
void Button(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Dudero::ButtonWidget>(view, parent, object);
    widget.Owner().AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(widget.Owner().AddBehaviour<Platform::Ui::Button>());
}

// An element whose text goes to a label on the same object.
void Localized(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Ecs::Duderos::LocalizedWidget>(view, parent, object);
    widget.SetLabel(widget.Owner().AddBehaviour<Platform::Ui::Label>());
}

// Does not list the timer in a view: the details panel does that itself, and a task button keeps
// its timer as a part.
Dudero::TimerWidget& Timer(SceneObject& parent, const std::string& object, const Ecs::IClock& clock) {
    SceneObject& child = ChildRect(parent, object).Owner();
    auto& timer = child.AddBehaviour<Dudero::TimerWidget>();
    timer.SetClock(clock);
    timer.SetTimer(child.AddBehaviour<Platform::Ui::Label>());
    return timer;
}

// Adds a child with a bare label and lists it nowhere, so the caller has to keep the reference.
Platform::Ui::Label& LabelOn(SceneObject& parent, const std::string& name) {
    return ChildRect(parent, name).Owner().AddBehaviour<Platform::Ui::Label>();
}

Platform::Ui::Image& ImageOn(SceneObject& parent, const std::string& name) {
    return ChildRect(parent, name).Owner().AddBehaviour<Platform::Ui::Image>();
}

// A hidden child object, shown by its widget.
SceneObject& Mark(SceneObject& parent, const std::string& name) {
    SceneObject& child = ChildRect(parent, name).Owner();
    // Templates start with the mark off, so nothing shows before the widget has its first state.
    child.SetActive(false);
    return child;
}

// A colour of the style for the graphic, or none without a style.
Ui::Styles::UiColoredBehaviour* Colored(Platform::Ui::AGraphic& graphic, const Ui::Styles::StyleConfig* style) {
    // The null goes on into the parts as it is, so HeaderColor and TypeIconColor are null when
    // there is no style.
    if (style == nullptr) return nullptr;
    auto& colored = graphic.Owner().AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    // The target and the colour type are filled in before Set passes the style.
    colored.Target = RefTo<Platform::Ui::AGraphic>(graphic);
    colored.Type = Ui::Styles::ETextType::GrayBorder949494;
    colored.Set(*style);
    return &colored;
}

// Builds one task button named by its index, "Quest0" for the first. The children are gathered in
// a Parts struct and handed to the widget in one call at the end, when the pointers are filled.
void TaskButton(Tarvesk::Windows::PanelView& view, SceneObject& parent, int index, const Ecs::IClock& clock,
                const Ui::Styles::StyleConfig* style) {
    auto& widget = Widget<RadioQuestButtonWidget>(view, parent, "Quest" + std::to_string(index));
    SceneObject& object = widget.Owner();
    object.AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(object.AddBehaviour<Platform::Ui::Button>());
    RadioQuestButtonWidget::Parts parts;
    parts.Header = &LabelOn(object, "Header");
    // The header label has to exist first, as the colour is attached to that label's own object.
    parts.HeaderColor = Colored(*parts.Header, style);
    parts.Icon = &ImageOn(object, "Icon");
    SceneObject& cards = ChildRect(object, "Cards").Owner();
    // Three card marks, Card0 to Card2, which start hidden.
    for (int i = 0; i < 3; ++i) parts.Cards.push_back(&Mark(cards, "Card" + std::to_string(i)));
    parts.Selection = &Mark(object, "Selection");
    parts.VipBorder = &Mark(object, "VipBorder");
    SceneObject& types = ChildRect(object, "TypeIcons").Owner();
    // The images below sit under a hidden parent and do not show themselves; TypeIcon, created
    // outside it, is the one that can be seen.
    types.SetActive(false);
    // The order here is the order in parts.TypeIcons, so moving a name changes which index gives
    // which image.
    for (const char* type : {"Killing", "Production", "Mining", "Building"})
        parts.TypeIcons.push_back(&ImageOn(types, type));
    parts.TypeIcon = &ImageOn(object, "TypeIcon");
    parts.TypeIconColor = Colored(*parts.TypeIcon, style);
    parts.BannerNew = &Mark(object, "BannerNew");
    parts.BannerComplete = &Mark(object, "BannerComplete");
    parts.BannerInProgress = &Mark(object, "BannerInProgress");
    // A part of the button, reached through parts.Timer and not through the view's Elements.
    auto& timer = Timer(object, "Timer", clock);
    timer.SetName("Timer");
    parts.Timer = &timer;
    widget.SetParts(parts);
}

// The task's conditions, a row each: its text, its count, a check mark once met, its icon.
void TaskConditions(Tarvesk::Windows::PanelView& view, SceneObject& parent) {
    auto& tasks = Widget<Dudero::ConditionContainerWidget>(view, parent, "Tasks");
    // The rows are all made up front, TaskConditionCount of them, and each is added to the
    // container in order, so condition i is row i.
    for (int i = 0; i < TaskConditionCount; ++i) {
        SceneObject& row = ChildRect(tasks.Owner(), "Condition" + std::to_string(i)).Owner();
        auto& condition = row.AddBehaviour<Dudero::ConditionWidget>();
        condition.SetParts(LabelOn(row, "Label"), LabelOn(row, "Progress"), Mark(row, "Check"), ImageOn(row, "Icon"));
        tasks.AddCondition(condition);
    }
}

// Puts a label and its localization behaviour on one object and returns the behaviour, since
// callers set a key and not a text.
Zelk::Localization::LocalizationBehaviour& LocalizedLabel(SceneObject& parent, const std::string& name) {
    SceneObject& child = ChildRect(parent, name).Owner();
    child.AddBehaviour<Platform::Ui::Label>();
    return child.AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
}

// A button outside the view's Elements. RadioChestRewardPanel subscribes to its click directly.
Platform::Ui::Button& PlainButton(SceneObject& parent, const std::string& name) {
    SceneObject& child = ChildRect(parent, name).Owner();
    child.AddBehaviour<Platform::Ui::Image>();
    return child.AddBehaviour<Platform::Ui::Button>();
}

} // namespace

// Builds the radio window's frame: three empty containers kept as object references, and the
// complete label. No child is listed in the view's Elements.
void BuildRadioPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<RadioPanelView>(tweens, scheduler);
    view.QuestsContainer = ChildRect(object, "QuestsContainer").Owner().GetRef();
    view.ProgressBarContainer = ChildRect(object, "ProgressBarContainer").Owner().GetRef();
    view.DescriptionContainer = ChildRect(object, "DescriptionContainer").Owner().GetRef();
    // Built by hand and not with Localized, because the label belongs in its own CompleteLabel
    // field.
    SceneObject& label = ChildRect(object, "CompleteLabel").Owner();
    auto& widget = label.AddBehaviour<Ecs::Duderos::LocalizedWidget>();
    widget.SetLabel(label.AddBehaviour<Platform::Ui::Label>());
    view.CompleteLabel = RefTo<Dudero::AUiElementBehaviour>(widget);
}

// Fills the panel with TaskButtonCount task buttons. The style may be null, which leaves the
// headers and type icons without a colour behaviour.
void BuildRadioElementsPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler, const Ecs::IClock& clock,
                                 const Ui::Styles::StyleConfig* style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<RadioElementsPanelView>(tweens, scheduler);
    for (int i = 0; i < TaskButtonCount; ++i) TaskButton(view, object, i, clock, style);
}

// Builds the details of a task: texts, conditions, rewards container, timer and action buttons.
void BuildRadioDescriptionPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler, const Ecs::IClock& clock) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<RadioDescriptionPanelView>(tweens, scheduler);
    Localized(view, object, "Header");
    Localized(view, object, "Description");
    TaskConditions(view, object);
    Widget<Dudero::VisibleWidget>(view, object, "Rewards");
    auto& timer = Timer(object, "Timer", clock);
    // Timer does not list what it makes, so the timer is added to the elements here.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(timer));
    // All eight buttons are created together; this builder does not choose which of them to show.
    for (const char* button :
         {"Update", "InProgress", "Accept", "GetReward", "DonateResources", "Open", "Start", "SelectTask"})
        Button(view, object, button);
}

// One mark of the card bar: a small and a large look, and the place a chest sits on.
ASliderDelimiterBehaviour& CardBarDelimiter(SceneObject& parent) {
    // The mark is square, with the one width constant used for both sides, and so are its two
    // looks.
    Platform::Ui::RectTransform& rect = ChildRect(parent, "Delimiter");
    rect.SizeDelta({CardBarDelimiterWidth, CardBarDelimiterWidth});
    SceneObject& object = rect.Owner();
    auto& delimiter = object.AddBehaviour<SlideDelimiterBehaviour>();
    // Makes one look as a child the size of the mark. Its image takes no touch, so it cannot catch
    // a tap meant for something else.
    const auto look = [&object](const char* name) -> SceneObject& {
        Platform::Ui::RectTransform& mark = ChildRect(object, name);
        mark.SizeDelta({CardBarDelimiterWidth, CardBarDelimiterWidth});
        mark.Owner().AddBehaviour<Platform::Ui::Image>().RaycastTarget(false);
        return mark.Owner();
    };
    delimiter.Small = look("Small").GetRef();
    delimiter.Large = look("Large").GetRef();
    // The place for a chest is a child of the mark, so a chest put there moves with it.
    delimiter.SetContainer(ChildRect(object, "Container").Owner());
    return delimiter;
}

void BuildRadioProgressBarPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler,
                                    Platform::Engine::FrameLoop& loop) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<RadioProgressBarPanelView>(tweens, scheduler);
    // The card bar: a chest every CardsPerChest cards sits on the large mark ending its group.
    auto& bar = Widget<Dudero::ProgressBarWithDelimitersWidget>(view, object, "Bar", loop);
    // The count and the spacing are set before OnValidate below. RadioProgressBarPanel starts its
    // chests at 3, 7 and 11, which are the ends of groups of four when counted from zero.
    bar.DelimitersCount(CardBarDelimiters);
    bar.DelimitersEvery(CardsPerChest);
    Platform::Ui::Image& fill = ImageOn(bar.Owner(), "Slider");
    Platform::Ui::Image& additional = ImageOn(bar.Owner(), "Additional");
    // Both images are of the filled type, so they can be drawn in part to show progress, and
    // neither takes touches.
    for (Platform::Ui::Image* image : {&fill, &additional}) {
        image->RaycastTarget(false);
        image->Type(Platform::Ui::EImageType::Filled);
    }
    bar.SetImages(fill, additional);
    Platform::Ui::RectTransform& row = ChildRect(bar.Owner(), "Delimiters");
    // Wide enough for all marks side by side with no gap: 12 marks of width 10 would need 120 by
    // 10.
    row.SizeDelta({CardBarDelimiterWidth * static_cast<float>(CardBarDelimiters), CardBarDelimiterWidth});
    auto& layout = row.Owner().AddBehaviour<Platform::Ui::HorizontalLayoutGroup>();
    // The layout only places the marks. With size control or expansion on, it would override the
    // square size that CardBarDelimiter gives them.
    layout.ChildControlWidth(false);
    layout.ChildControlHeight(false);
    layout.ChildForceExpandWidth(false);
    layout.ChildForceExpandHeight(false);
    // Hands over the function that makes a mark, not finished marks, so the bar can create them
    // under the row.
    bar.SetDelimiters(row.Owner(), &CardBarDelimiter);
    // Comes last, once the count, spacing, images and row of the bar are in place.
    bar.OnValidate();
    // The counter is an element of its own: RadioProgressBarPanel finds it by path and replaces
    // its index with the card count.
    auto& cards = Widget<RadioCardsWidget>(view, object, "Cards");
    cards.SetParts(ImageOn(cards.Owner(), "Icon"), LabelOn(cards.Owner(), "Amount"));
}

// Builds the parts of the chest popup. They are stored in the view's named references and not in
// Elements, because RadioChestRewardPanel fills them directly. Both descriptions, both action
// buttons and the count exist from the start; OpenReady and OpenNotReady decide which are active.
void BuildRadioChestRewardPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler,
                                    const Ui::Styles::StyleConfig* style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<RadioChestRewardPanelView>(tweens, scheduler);
    view.Caption = RefTo(LocalizedLabel(object, "Caption"));
    view.Description1L = RefTo(LocalizedLabel(object, "Description1"));
    view.Description2L = RefTo(LocalizedLabel(object, "Description2"));
    // The count label is a child of this container, so switching the container hides both.
    SceneObject& count = ChildRect(object, "CountContainer").Owner();
    view.CountContainer = count.GetRef();
    view.Count = RefTo(LabelOn(count, "Count"));
    view.ClaimButton = RefTo(PlainButton(object, "ClaimButton"));
    view.OkButton = RefTo(PlainButton(object, "OkButton"));
    view.CloseButton = RefTo(PlainButton(object, "CloseButton"));
    view.Icon = RefTo(ImageOn(object, "Icon"));
    SceneObject& items = ChildRect(object, "Items").Owner();
    // RewardSlotCount is the most rewards the popup can draw, since BuildItems goes by the slots
    // made here.
    for (int i = 0; i < RewardSlotCount; ++i) {
        SceneObject& slot = ChildRect(items, "Item" + std::to_string(i)).Owner();
        view.Items.push_back(RefTo(Ui::Offers::BuildSlotMachineItemView(slot, tweens, style)));
    }
}

// Builds one chest of the card bar. The frame loop is passed by reference in the widget's needs
// and must outlive the widget.
void BuildRadioChestWidget(SceneObject& object, Platform::Engine::FrameLoop& loop) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& widget = object.AddBehaviour<RadioChestWidget>(RadioChestWidgetNeeds{loop});
    object.AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(object.AddBehaviour<Platform::Ui::Button>());
    Platform::Ui::Image& icon = ImageOn(object, "Icon");
    Platform::Ui::Image& check = ImageOn(object, "CheckMark");
    // Off at the start, so a new chest shows no check mark until its widget turns it on.
    check.Owner().SetActive(false);
    widget.SetParts(icon, check);
}

void BuildQuestRewardNotificationPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                           Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<QuestRewardNotificationPanelView>(tweens, scheduler);
    // The container is an element, so its visibility can be driven apart from that of the panel
    // object, which is switched off below.
    Widget<Dudero::VisibleWidget>(view, object, "ElementsContainer");
    // Off until a notice shows: it takes no touch and draws nothing at the start of a game.
    object.SetActive(false);
}

// Builds a single reward of a notice: an icon and a count, with no view and no button.
void BuildQuestRewardWidget(SceneObject& object) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& widget = object.AddBehaviour<QuestRewardWidget>();
    // The notice only shows: it stands over the middle of the play screen, where the move stick is,
    // so a finger on it goes through to what lies below.
    Platform::Ui::Image& icon = ImageOn(object, "Icon");
    Platform::Ui::Label& count = LabelOn(object, "Count");
    // Both graphics need this, since either one alone would still catch the finger.
    icon.RaycastTarget(false);
    count.RaycastTarget(false);
    widget.SetParts(icon, count);
}

// Registers six templates; BuildRadioChestWidget and BuildQuestRewardWidget are not among them.
// The lambdas capture tweens, scheduler and loop by reference, so these must live as long as the
// templates can be used. The style may be null.
void RegisterRadioScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                          std::shared_ptr<const Ui::Styles::StyleConfig> style) {
    // The task and details timers count down on the loop's UTC clock.
    auto clock = std::make_shared<Ecs::Clock>(Ecs::ClockNeeds{loop.Time()});
    assets.RegisterTemplate(std::string(RadioPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildRadioPanelView(object, tweens, scheduler);
    });
    // The clock and the style are captured as shared pointers and so outlive this function. The
    // timers receive a plain reference to the clock, which stays valid while a template holds it.
    assets.RegisterTemplate(std::string(RadioElementsPanelAddress),
                            [&tweens, &scheduler, clock, style](SceneObject& object) {
                                BuildRadioElementsPanelView(object, tweens, scheduler, *clock, style.get());
                            });
    // Shares the one clock with the task buttons, so both timers count against the same time.
    assets.RegisterTemplate(std::string(RadioDescriptionPanelAddress),
                            [&tweens, &scheduler, clock](SceneObject& object) {
                                BuildRadioDescriptionPanelView(object, tweens, scheduler, *clock);
                            });
    // Needs the loop as well, which the bar widget takes in its constructor.
    assets.RegisterTemplate(std::string(RadioProgressBarPanelAddress),
                            [&tweens, &scheduler, &loop](SceneObject& object) {
                                BuildRadioProgressBarPanelView(object, tweens, scheduler, loop);
                            });
    // Takes the style but no clock: the popup has no timer, and the style goes to its reward
    // slots.
    assets.RegisterTemplate(std::string(RadioChestRewardPanelAddress),
                            [&tweens, &scheduler, style](SceneObject& object) {
                                BuildRadioChestRewardPanelView(object, tweens, scheduler, style.get());
                            });
    assets.RegisterTemplate(std::string(QuestRewardNotificationPanelAddress),
                            [&tweens, &scheduler](SceneObject& object) {
                                BuildQuestRewardNotificationPanelView(object, tweens, scheduler);
                            });
}

} // namespace Ui::Radio
