/*
 * Builds the quest book's scene objects in code and stores references to their parts in the views,
 * which the book's presenters and panels then fill. Small helpers create one named child each, and
 * the larger builders combine them into the details, the organizer panel, the tab row and a tab
 * button. Parts that depend on the chosen quest or tab start hidden, so whoever fills them must
 * also show them. The two panel builders run through templates registered under their addresses.
 */
#include "ui/guidance/quests/book/QuestBookTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "progression/dialogues/runtime/window/DialogueItemViews.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/guidance/keys/LabelTimerBehaviour.h"
#include "ui/guidance/quests/book/QuestBookViews.h"
#include "ui/guidance/quests/book/QuestTypeSelector.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"
#include "ui/hud/shared/QuestConditionLine.h"

#include <string>

namespace Ui::Quests {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Label;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// A picture that only shows: taps go through it.
Image& Picture(SceneObject& parent, std::string_view name) {
    // With the raycast target off, a picture lying over a button, such as a tab's icon, does not
    // take the tap meant for that button.
    Image& image = Part<Image>(parent, name);
    image.RaycastTarget(false);
    return image;
}

Label& Text(SceneObject& parent, std::string_view name) { return Part<Label>(parent, name); }

Zelk::Localization::LocalizationBehaviour& LocalizedText(SceneObject& parent, std::string_view name) {
    // Returns the localization behaviour, not the label; both sit on the same object, so callers
    // set a key where Text would have them set a string.
    return Text(parent, name).Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
}

Platform::Ui::Button& PlainButton(SceneObject& parent, std::string_view name) {
    SceneObject& object = Child(parent, name);
    // The image sits on the button's own object and, unlike one made by Picture, does not have its
    // raycast target turned off.
    object.AddBehaviour<Image>();
    return object.AddBehaviour<Platform::Ui::Button>();
}

// A reward's picture and "+" count.
Hud::IconCountableMarkedViewBehaviour& RewardIcon(SceneObject& parent, std::string_view name) {
    SceneObject& object = Child(parent, name);
    auto& icon = object.AddBehaviour<Hud::IconCountableMarkedViewBehaviour>();
    icon.SetParts(RefTo(Picture(object, "Image")), RefTo(Text(object, "Count")), RefTo(Text(object, "Label")));
    // Hidden from the start, so a slot without a reward shows nothing until it is filled and
    // activated.
    object.SetActive(false);
    return icon;
}

// Everything visible goes under Container, while the view sits on the outer object. Hiding the
// container thus blanks the details and leaves the view's own object active.
QuestsDetailsOrganizerPanelView& BuildDetails(SceneObject& object) {
    auto& view = object.AddBehaviour<QuestsDetailsOrganizerPanelView>();
    SceneObject& container = Child(object, "Container");
    view.Container = container.GetRef();
    view.Caption = RefTo(Text(container, "Caption"));
    view.Icon = RefTo(Picture(container, "Icon"));
    view.CompleteLabel = Child(container, "CompleteLabel").GetRef();
    view.TaskDescriptionLine = Child(container, "TaskDescriptionLine").GetRef();
    view.Description = RefTo(Text(container, "Description"));
    SceneObject& lines = Child(container, "Conditions");
    lines.AddBehaviour<Platform::Ui::VerticalLayoutGroup>();
    // Creates a fixed set of lines, Condition0 to Condition3, and pushes them in that order, so
    // index i in ConditionLineBehaviours is the object with suffix i. Code that fills them can
    // show at most ConditionLineCount conditions.
    for (std::size_t i = 0; i < ConditionLineCount; ++i) {
        SceneObject& line = Child(lines, "Condition" + std::to_string(i));
        auto& behaviour = line.AddBehaviour<Hud::QuestConditionLineBehaviour>();
        behaviour.CompleteMark = Child(line, "CompleteMark").GetRef();
        behaviour.Label = RefTo(Text(line, "Label"));
        behaviour.Progress = RefTo(Text(line, "Progress"));
        line.SetActive(false);
        view.ConditionLineBehaviours.push_back(RefTo(behaviour));
    }
    view.GoToNpcLabel = RefTo(LocalizedText(container, "GoToNpcLabel"));
    view.Timer = RefTo(Text(container, "Timer").Owner().AddBehaviour<Guidance::LabelTimerBehaviour>());
    view.RewardLabel = RefTo(Text(container, "RewardLabel"));
    SceneObject& rewards = Child(container, "Rewards");
    rewards.AddBehaviour<Platform::Ui::HorizontalLayoutGroup>();
    // Reward0 to Reward2 come first, then Experience and Coins join the same row, which makes five
    // children in all. Only the first three are in RewardItems; the other two have their own
    // fields, so code that clears the row has to hide those as well.
    for (std::size_t i = 0; i < RewardSlotCount; ++i)
        view.RewardItems.push_back(RefTo(RewardIcon(rewards, "Reward" + std::to_string(i))));
    view.Experience = RefTo(RewardIcon(rewards, "Experience"));
    view.Coins = RefTo(RewardIcon(rewards, "Coins"));
    view.TrackButton = RefTo(PlainButton(container, "TrackButton"));
    view.UntrackButton = RefTo(PlainButton(container, "UntrackButton"));
    view.ClaimRewardButton = RefTo(PlainButton(container, "ClaimRewardButton"));
    view.CantUntrackLabel = RefTo(LocalizedText(container, "CantUntrackLabel"));
    // The button and both labels are children of this block, so showing or hiding the block
    // through its reference covers all three.
    SceneObject& related = Child(container, "RelatedQuestBlock");
    view.RelatedQuestBlock = related.GetRef();
    view.RelatedQuestButton = RefTo(PlainButton(related, "RelatedQuestButton"));
    view.CompleteQuestLabel = RefTo(Text(related, "CompleteQuestLabel"));
    view.RelatedQuestLabel = RefTo(Text(related, "RelatedQuestLabel"));
    // Starts hidden, so the empty captions and buttons are not seen before a quest is chosen.
    container.SetActive(false);
    return view;
}

} // namespace

// Puts the panel's view on the root and gives each of its three parts a child object with a view
// of its own. The root view refers to the parts' views, not to their objects, which is why the
// Show overload for behaviours goes through Owner.
void BuildQuestsOrganizerPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<QuestsOrganizerPanelView>(tweens, scheduler);
    SceneObject& list = Child(object, "List");
    auto& listView = list.AddBehaviour<QuestsListOrganizerPanelView>();
    SceneObject& tasks = Child(list, "TasksContainer");
    tasks.AddBehaviour<Platform::Ui::VerticalLayoutGroup>();
    listView.TasksContainer = tasks.GetRef();
    view.List = RefTo(listView);
    SceneObject& details = Child(object, "QuestDetails");
    view.QuestDetails = RefTo(BuildDetails(details));
    SceneObject& none = Child(object, "NoQuests");
    auto& noQuests = none.AddBehaviour<NoQuestsPanelView>();
    noQuests.Icon = RefTo(Picture(none, "Icon"));
    noQuests.Description = RefTo(LocalizedText(none, "Description"));
    // The no-quests part starts hidden while the list stays active; the two stand in for each
    // other depending on whether the tab has quests.
    none.SetActive(false);
    view.NoQuests = RefTo(noQuests);
}

void BuildQuestTypeSelectorPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler) {
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    // Both anchors lie on the parent's top edge, at its left and right ends, so the row stretches
    // with the parent. The size delta adds nothing to the width and sets the height: under a
    // parent 1000 wide the row is 1000 by 120.
    rect.AnchorMin({0.0f, 1.0f});
    rect.AnchorMax({1.0f, 1.0f});
    rect.SizeDelta({0.0f, 120.0f});
    auto& view = object.AddBehaviour<QuestTypeSelectorPanelView>(tweens, scheduler);
    // The name comes from the panel class because QuestTypeSelectorPanel::BindViews looks the row
    // up by that same constant. A name that differed would leave the presenter without a
    // container, and no tabs would be made.
    SceneObject& row = Child(object, QuestTypeSelectorPanel::ContainerName);
    row.AddBehaviour<Platform::Ui::HorizontalLayoutGroup>().Spacing(8.0f);
    // RefTo is given the base type explicitly, because Elements takes widgets as
    // AUiElementBehaviour and not as VisibleWidget.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(row.AddBehaviour<Dudero::VisibleWidget>()));
}

// Lays out one tab; its texts, icon and mark are left unset here, as QuestTypeSelectorModel
// supplies them for each tab.
void BuildQuestTypeButton(SceneObject& object, Platform::Tween::TweenManager& tweens) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    Platform::Ui::Button& button = object.AddBehaviour<Platform::Ui::Button>();
    auto& tab = object.AddBehaviour<QuestTypeButtonBehaviour>(tweens);
    tab.SetButton(button);
    // Made with Part and not Picture, so its raycast target is not turned off as the icon's is.
    tab.Background = RefTo(Part<Image>(object, "Background"));
    tab.Icon = RefTo(Picture(object, "Icon"));
    tab.Label = RefTo(Text(object, "Label"));
    tab.NewMark = Child(object, "NewMark").GetRef();
    tab.QuestCount = RefTo(Text(object, "QuestCount"));
}

// The templates capture both services by reference and use them whenever a panel is built, so the
// tween manager and the scheduler must outlive the registrations. Only the two panels are
// registered here, not the tab button.
void RegisterQuestBookScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler) {
    assets.RegisterTemplate(std::string(QuestsOrganizerPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildQuestsOrganizerPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(QuestTypeSelectorPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildQuestTypeSelectorPanel(object, tweens, scheduler);
    });
}

} // namespace Ui::Quests
