/*
 * Builds the dialogue panel's object in code: it hangs named children on the object, adds their
 * behaviours and stores references to the parts in DialoguePanelView, through which the running
 * panel reaches them. RegisterDialoguePanel hands the asset system a callback that calls
 * BuildDialoguePanel on an object; that function lays out the photos and texts, then the item
 * lists, the replies and the prompt. The order matters for the prompt, which takes the message
 * label's object from the view, so the label has to be there first.
 */
#include "progression/dialogues/runtime/window/DialoguePanelTemplate.h"

#include "creatures/sound/AudioButtonBehaviour.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "progression/dialogues/runtime/window/DialogueItemViews.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/framework/styles/StyledButtonTemplate.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"

#include <string>
#include <utility>

namespace Dialogs {

BuildStationCellDrawerView& BuildIngredientCell(Platform::Engine::SceneObject& object) {
    using Platform::Ui::TemplateParts::Part;
    using Platform::Ui::TemplateParts::RefTo;
    auto& cell = object.AddBehaviour<BuildStationCellDrawerView>();
    cell.Icon = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
    cell.Amount = RefTo(Part<Platform::Ui::Label>(object, "Amount"));
    cell.Demand = RefTo(Part<Platform::Ui::Label>(object, "Demand"));
    object.SetActive(false);
    return cell;
}

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// A reward: its picture, "+" and the amount, and the corner mark with its level; hidden until used.
IconCountableMarkedViewBehaviour& MakeReward(SceneObject& parent, const std::string& name) {
    SceneObject& object = Child(parent, name);
    auto& reward = object.AddBehaviour<IconCountableMarkedViewBehaviour>();
    reward.Icon = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
    reward.Count = RefTo(Part<Platform::Ui::Label>(object, "Count"));
    // The level is an object with its own Text child, so SetParts gets both and the level can be
    // switched apart from the mark's icon.
    SceneObject& markObject = Child(object, "Mark");
    auto& mark = markObject.AddBehaviour<Ecs::Duderos::MarkIconWidget>();
    SceneObject& level = Child(markObject, "Level");
    mark.SetParts(level, Part<Platform::Ui::Label>(level, "Text"), Part<Platform::Ui::Image>(markObject, "Icon"));
    reward.Mark = RefTo(mark);
    object.SetActive(false);
    return reward;
}

BuildStationCellDrawerView& MakeCell(SceneObject& parent, const std::string& name) {
    return BuildIngredientCell(Child(parent, name));
}

// Rewards, experience, ingredient cells and heading all hang under the one Rewards object, so
// DialoguePanel::Redraw can hide them together by switching that object off.
void BuildItems(SceneObject& object, DialoguePanelView& view, const Ui::Styles::StyleConfig& style) {
    SceneObject& rewards = Child(object, "Rewards");
    view.RewardContainer = rewards.GetRef();
    // Filled in order, Reward0 to Reward3; DialoguePanelView::GetEmptyReward searches from the
    // front, so the lowest free one is used first.
    for (std::size_t i = 0; i < DialogueRewardIcons; ++i)
        view.Rewards.push_back(RefTo(MakeReward(rewards, "Reward" + std::to_string(i))));
    // Kept out of view.Rewards, so ClearRewards does not hide it and GetEmptyReward does not hand
    // it out for an item.
    view.ExperienceReward = RefTo(MakeReward(rewards, "Experience"));
    for (std::size_t i = 0; i < DialogueIngredientCells; ++i)
        view.Counters.push_back(RefTo(MakeCell(rewards, "Counter" + std::to_string(i))));

    Platform::Ui::Label& heading = Part<Platform::Ui::Label>(rewards, "ItemsBlock");
    view.ItemsBlockLabel = RefTo(heading.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    auto& color = heading.Owner().AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    color.Target = heading.Owner().GetBehaviourRef<Platform::Ui::AGraphic>();
    // No role until a list asks for one: the style is only kept.
    color.Type = Ui::Styles::ETextType::None;
    color.Set(style);
    view.ItemsBlockColor = RefTo(color);
    heading.Owner().SetActive(false);
}

void BuildPrompt(SceneObject& object, DialoguePanelView& view, const Ui::Styles::StyleConfig& style) {
    SceneObject& promptObject = Child(object, "EnterName");
    auto& prompt = promptObject.AddBehaviour<DialogueEnterNameBehaviour>();
    prompt._group = RefTo(promptObject.AddBehaviour<Platform::Ui::CanvasGroup>());
    prompt._input = RefTo(Part<Platform::Ui::InputField>(promptObject, "Input"));
    prompt._placeholder = RefTo(Part<Platform::Ui::Label>(promptObject, "Placeholder"));
    prompt.Accept = RefTo(Ui::Styles::MakeStyledButton(promptObject, "Accept", &style));
    prompt.Close = RefTo(Ui::Styles::MakeStyledButton(promptObject, "Close", &style));
    prompt._header = RefTo(Part<Platform::Ui::Label>(promptObject, "Header"));
    prompt._subheader = RefTo(Part<Platform::Ui::Label>(promptObject, "Subheader"));
    prompt._buttonLabel = RefTo(Part<Platform::Ui::Label>(promptObject, "ButtonLabel"));
    // Read without a null check, so view.Message must be set before BuildPrompt runs. The prompt
    // keeps the object because its Show hides the node text and its Hide brings it back.
    prompt._messageText = view.Message.Get()->Owner().GetRef();
    promptObject.SetActive(false);
    view.EnterName = RefTo(prompt);
}

} // namespace

void BuildDialoguePanel(SceneObject& object, const DialoguePanelServices& services) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<DialoguePanelView>(services.Tweens, services.Scheduler);
    view.Photo = RefTo(Part<Platform::Ui::Image>(object, "Photo"));
    view.SmallPhoto = RefTo(Part<Platform::Ui::Image>(object, "SmallPhoto"));
    view.Name = RefTo(Part<Platform::Ui::Label>(object, "Name"));
    view.NameIcon = RefTo(Part<Platform::Ui::Image>(object, "NameIcon"));
    view.Message = RefTo(Part<Platform::Ui::Label>(object, "Message"));
    BuildItems(object, view, services.Style);
    // The place in view.Options equals the number in the name: UiButton2 is Options[2], which
    // SetOption(2, ...) fills. DialogueOptionPointHolder::ButtonNames lists the same four names,
    // so the count and the names have to change together.
    for (std::size_t i = 0; i < DialogueReplyButtons; ++i) {
        Ui::Styles::UiButtonBehaviour& button =
            Ui::Styles::MakeStyledButton(object, "UiButton" + std::to_string(i), &services.Style);
        // A reply clicks as it is tapped; the panel's builders wire the sound.
        button.Owner().AddBehaviour<Audio::AudioButtonBehaviour>(Audio::SoundId("SimpleBtn"));
        // The option sits on the button's own object, so OptionBehaviour::Clear, which switches
        // its owner off, hides the entire button with its label.
        auto& option = button.Owner().AddBehaviour<OptionBehaviour>(services.Loop);
        option._button = RefTo(button);
        // The reply's own label, apart from the styled button text the holders paint.
        option._label = RefTo(Part<Platform::Ui::Label>(button.Owner(), "Reply"));
        // Offered replies white, replies that cannot be taken grey.
        option._textColor = Platform::Tween::Gradient(
            {{Platform::Color{0.5f, 0.5f, 0.5f, 1.0f}, 0.0f}, {Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, 1.0f}},
            {{1.0f, 0.0f}, {1.0f, 1.0f}});
        view.Options.push_back(RefTo(option));
    }
    view.SkipButton = RefTo(Part<Platform::Ui::Button>(object, "Skip"));
    // Container and button are one object: showing the container for a full-screen reply also
    // brings up the tap area, and ClearOptions turns both off.
    SceneObject& fullScreen = Child(object, "FullScreen");
    view.FullScreenContainer = fullScreen.GetRef();
    view.FullScreenButton = RefTo(fullScreen.AddBehaviour<Platform::Ui::Button>());
    view.FullScreenText = RefTo(Part<Platform::Ui::Label>(fullScreen, "Text"));
    BuildPrompt(object, view, services.Style);
}

// Tweens, scheduler and loop are captured by reference and must outlive the registered template;
// the style table is shared, so the callback itself keeps it alive.
void RegisterDialoguePanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                           std::shared_ptr<const Ui::Styles::StyleConfig> style) {
    // Checked here because the callback dereferences the table: a missing one fails at
    // registration and not when a panel is first built.
    if (!style) throw Platform::Exception("[DialoguePanel] The interface's style table was not given");
    assets.RegisterTemplate(std::string(DialoguePanelAddress),
                            [&tweens, &scheduler, &loop, style = std::move(style)](SceneObject& object) {
                                // The services struct lasts for this call alone; what the parts
                                // get from it are the objects it refers to.
                                BuildDialoguePanel(object, {tweens, scheduler, loop, *style});
                            });
}

} // namespace Dialogs
