/*
 * Builds the hint drawers' object trees in code and registers a builder for each address. Small
 * helpers make a child, add its behaviours and return the one that matters, and the view builders
 * store references to these in the view's fields. The row counts are fixed here at build time, so
 * code filling a view works with the rows it finds. Parts that depend on data, such as condition
 * rows, the timer and the ready mark, start inactive. Item, plain and quest bodies each have their
 * own builder, the last two being templates over the view type.
 */
#include "ui/guidance/hints/HintDrawerTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/guidance/hints/HintDrawerViews.h"
#include "ui/guidance/keys/LabelTimerBehaviour.h"
#include "ui/hud/shared/TaskEntries.h"
#include "ui/hud/shared/ViewRecords.h"
#include "ui/inventory/keys/ItemParameterBehaviour.h"
#include "ui/inventory/keys/ParameterListBehaviour.h"

#include <string>

namespace Ui::Hints {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Label;
using Platform::Ui::RectTransform;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// An upper bound built in advance: the rows are named Parameter.0 to Parameter.7.
constexpr int ItemParameterRows = 8;
constexpr int BonusSetBuffRows = 4;

// A column that grows with what it holds.
RectTransform& Column(SceneObject& object, float spacing) {
    // Children made through ChildRect already have a rect, while a template's root may not, so one
    // is added just when missing.
    auto* rect = object.GetBehaviour<RectTransform>();
    if (rect == nullptr) rect = &object.AddBehaviour<RectTransform>();
    object.AddBehaviour<Platform::Ui::VerticalLayoutGroup>().Spacing(spacing);
    object.AddBehaviour<Platform::Ui::ContentSizeFitter>().VerticalFit(Platform::Ui::EFitMode::PreferredSize);
    return *rect;
}

// A text only to read: it catches no touches.
Label& Text(SceneObject& parent, const std::string& name) {
    Label& label = ChildRect(parent, name).Owner().AddBehaviour<Label>();
    label.RaycastTarget(false);
    return label;
}

// The localization sits on the same object as its label, so the returned behaviour's owner also
// holds the text.
Zelk::Localization::LocalizationBehaviour& LocalizedText(SceneObject& parent, const std::string& name) {
    Label& label = Text(parent, name);
    return label.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
}

// Like Text, this leaves touches to whatever lies beneath it.
Platform::Ui::Image& Picture(SceneObject& parent, const std::string& name) {
    auto& image = ChildRect(parent, name).Owner().AddBehaviour<Platform::Ui::Image>();
    image.RaycastTarget(false);
    return image;
}

// Builds one row with its text, progress, tick and icon. The index only makes the child's name
// distinct; the row's place comes from the order in which the caller adds it.
Ui::Hud::TaskConditionBehaviour& ConditionRow(SceneObject& parent, int index) {
    SceneObject& row = ChildRect(parent, "Condition." + std::to_string(index)).Owner();
    auto& condition = row.AddBehaviour<Ui::Hud::TaskConditionBehaviour>();
    condition.Text = RefTo(LocalizedText(row, "Text"));
    condition.Progress = RefTo(Text(row, "Progress"));
    SceneObject& check = ChildRect(row, "Check").Owner();
    // Unticked until a fill marks the condition complete.
    check.SetActive(false);
    condition.Check = check.GetRef();
    condition.Icon = RefTo(Picture(row, "Icon"));
    // Switched off last, once the children are wired, so that rows without a condition do not
    // appear blank.
    row.SetActive(false);
    return condition;
}

// The image is left open to touches, unlike those from Picture, so the button has a graphic that
// can be hit.
Platform::Ui::Button& Button(SceneObject& parent, const std::string& name) {
    SceneObject& object = ChildRect(parent, name).Owner();
    object.AddBehaviour<Platform::Ui::Image>();
    return object.AddBehaviour<Platform::Ui::Button>();
}

// Shared by the cell and equipment addresses. Children are made in reading order, from header to
// bonus set, and the root column stacks them in that order.
CellHintDrawerView& BuildItemView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    RectTransform& root = Column(object, 8.0f);
    auto& view = object.AddBehaviour<CellHintDrawerView>(tweens, scheduler);
    view.Transform = RefTo(root);
    // The root is also listed among the layouts, so it is reachable both as the view's transform
    // and as a layout.
    view.Layouts.push_back(RefTo(root));
    view.Header = RefTo(Text(object, "Header"));
    SceneObject& type = ChildRect(object, "TypeContainer").Owner();
    view.TypeContainer = type.GetRef();
    view.TypeValue = RefTo(Text(type, "TypeValue"));
    view.Description = RefTo(Text(object, "Description"));
    // A column inside the root column: the list grows with its rows, and the root grows with the
    // list.
    SceneObject& parameters = Column(ChildRect(object, "ParametersList").Owner(), 2.0f).Owner();
    auto& list = parameters.AddBehaviour<Ui::Inventory::ParameterListBehaviour>();
    for (int i = 0; i < ItemParameterRows; ++i) {
        SceneObject& rowObject = ChildRect(parameters, "Parameter." + std::to_string(i)).Owner();
        auto& row = rowObject.AddBehaviour<Ui::Inventory::ItemParameterBehaviour>();
        row.Parameter = RefTo(Text(rowObject, "Name"));
        row.Value = RefTo(Text(rowObject, "Value"));
        // The list's order is the rows' order, so index 0 refers to Parameter.0.
        list._parameters.push_back(RefTo(row));
    }
    view.ParametersList = RefTo(list);
    SceneObject& sets = Column(ChildRect(object, "BonusSet").Owner(), 2.0f).Owner();
    auto& setView = sets.AddBehaviour<Ui::Hud::OrganizerBonusSetPanelView>();
    setView.Icon = RefTo(Picture(sets, "Icon"));
    setView.Label = RefTo(Text(sets, "Label"));
    setView.CountItems = RefTo(Text(sets, "CountItems"));
    for (int i = 0; i < BonusSetBuffRows; ++i) {
        SceneObject& rowObject = ChildRect(sets, "Buff." + std::to_string(i)).Owner();
        auto& row = rowObject.AddBehaviour<Ui::Hud::OrganizerBonusSetBuffView>();
        row.CountItems = RefTo(Text(rowObject, "CountItems"));
        row.Label = RefTo(Text(rowObject, "Label"));
        row.Icon = RefTo(Picture(rowObject, "Icon"));
        // One object carries both the label and its localization, and the row keeps a reference to
        // each, so the text can be reached directly or by key.
        Label& active = Text(rowObject, "Active");
        row.ActiveLabel = RefTo(active);
        row.ActiveLocalization = RefTo(active.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
        setView.Buffs.push_back(RefTo(row));
    }
    // The whole set block starts hidden, its buff rows included, as an inactive parent hides its
    // children.
    sets.SetActive(false);
    view.BonusSetPanelView = RefTo(setView);
    return view;
}

// Fits any view that is constructed from the tween manager and scheduler and has Transform, Header
// and Description references. These texts are plain labels, with no localization behaviour.
template <typename TView>
TView& BuildPlainView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                      Platform::Tasks::MainThreadScheduler& scheduler) {
    RectTransform& root = Column(object, 8.0f);
    auto& view = object.AddBehaviour<TView>(tweens, scheduler);
    view.Transform = RefTo(root);
    view.Header = RefTo(Text(object, "Header"));
    view.Description = RefTo(Text(object, "Description"));
    return view;
}

} // namespace

// Gives task and tracking hints the same tree. The view type must have the fields filled here,
// which the hint processors later read through their base view.
template <typename TView>
TView& BuildQuestHintDrawerView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler, const Ui::Styles::StyleConfig* style) {
    RectTransform& root = Column(object, 6.0f);
    auto& view = object.AddBehaviour<TView>(tweens, scheduler);
    view.Transform = RefTo(root);
    // Built by hand rather than with LocalizedText, because the label itself is needed below as
    // the colouring's target.
    SceneObject& header = ChildRect(object, "Header").Owner();
    Label& headerText = header.AddBehaviour<Label>();
    headerText.RaycastTarget(false);
    view.Header = RefTo(header.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    auto& colored = header.AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    colored.Target = RefTo<Platform::Ui::AGraphic>(headerText);
    // Without a style configuration the colouring keeps its target but gets no configuration here.
    if (style != nullptr) colored.Set(*style);
    view.Colored = RefTo(colored);
    view.Description = RefTo(LocalizedText(object, "Description"));
    SceneObject& conditions = Column(ChildRect(object, "Conditions").Owner(), 2.0f).Owner();
    // The number of rows caps the conditions a hint can show, since the processors stop filling at
    // the end of this list.
    for (int i = 0; i < HintConditionRows; ++i)
        view.Conditions.push_back(RefTo<Ui::Guidance::AConditionBehaviour>(ConditionRow(conditions, i)));
    SceneObject& timerObject = ChildRect(object, "Timer").Owner();
    auto& timer = timerObject.AddBehaviour<Ui::Guidance::LabelTimerBehaviour>();
    timer.Label = RefTo(LocalizedText(timerObject, "Label"));
    timer.Timer = RefTo(Text(timerObject, "Time"));
    timer.Icon = RefTo(Picture(timerObject, "Icon"));
    // Off by default; the timer's sub-processor makes it visible for an incident that has a
    // timestamp.
    timerObject.SetActive(false);
    view.Timer = RefTo(timer);
    view.ReturnToNPC = RefTo(LocalizedText(object, "ReturnToNPC"));
    SceneObject& ready = ChildRect(object, "IsReadyToComplete").Owner();
    ready.SetActive(false);
    view.IsReadyToComplete = ready.GetRef();
    view.Button = RefTo(Button(object, "Button"));
    return view;
}

// The template's body is in a source file, so other source files can link only to the types
// instantiated here. Another quest view type needs its own line.
template TaskHintDrawerView& BuildQuestHintDrawerView<TaskHintDrawerView>(SceneObject&, Platform::Tween::TweenManager&,
                                                                          Platform::Tasks::MainThreadScheduler&,
                                                                          const Ui::Styles::StyleConfig*);
template TrackingHintDrawerView& BuildQuestHintDrawerView<TrackingHintDrawerView>(SceneObject&,
                                                                                  Platform::Tween::TweenManager&,
                                                                                  Platform::Tasks::MainThreadScheduler&,
                                                                                  const Ui::Styles::StyleConfig*);

// Nothing is built at this point; each builder runs later on the object handed to it. The tween
// manager and scheduler are held by reference and must therefore outlive the registered templates.
void RegisterHintDrawers(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler,
                         std::shared_ptr<const Ui::Styles::StyleConfig> style) {
    // The same builder is registered under two addresses, so a change to the item body affects
    // both.
    const auto item = [&tweens, &scheduler](SceneObject& object) { BuildItemView(object, tweens, scheduler); };
    assets.RegisterTemplate(std::string(CellHintDrawerAddress), item);
    assets.RegisterTemplate(std::string(EquipmentHintDrawerAddress), item);
    assets.RegisterTemplate(std::string(LabelHintDrawerAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildPlainView<LabelHintDrawerView>(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(AuraHintDrawerAddress), [&tweens, &scheduler](SceneObject& object) {
        AuraHintDrawerView& view = BuildPlainView<AuraHintDrawerView>(object, tweens, scheduler);
        // The button is added after the plain view is complete, which places it below the
        // description in the column.
        view.Button = RefTo(Button(object, "Button"));
    });
    // The shared pointer is captured by value, so the configuration lives as long as the builder
    // does, and the raw pointer passed on stays valid during the build.
    assets.RegisterTemplate(std::string(TaskHintDrawerAddress), [&tweens, &scheduler, style](SceneObject& object) {
        BuildQuestHintDrawerView<TaskHintDrawerView>(object, tweens, scheduler, style.get());
    });
    assets.RegisterTemplate(std::string(TrackingHintDrawerAddress), [&tweens, &scheduler, style](SceneObject& object) {
        BuildQuestHintDrawerView<TrackingHintDrawerView>(object, tweens, scheduler, style.get());
    });
}

} // namespace Ui::Hints
