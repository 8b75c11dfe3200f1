/*
 * Wires the quest book's panels to scene objects built in code, and gives tests short ways to set
 * up and read quest state. The constructor goes from data to views: player and styles, the
 * container with its button binding, then the pool, the panels and the list view. Quest,
 * Condition, Row and TutorialAt write the contexts and the table that the panels read when they
 * draw. Listed and Button look at the list panel's current buttons, so they reflect the last draw
 * and not later changes to the data.
 */
#include "QuestBookWorld.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/IconWidgets.h"

namespace QuestBook {

using Ui::Styles::ETextType;

World::World() {
    // The player stands at Location.Base, and TutorialAt names its tutorial after the same
    // location. The two strings have to stay in step.
    SharedEntity* player = contexts.shared().CreateEntity();
    player->isPlayer(true);
    player->AddCurrentLocation(Plan::LocationId(std::string("Location.Base")));
    // Every colour here is different, Black and Black192 by their alpha alone. A test that
    // compares a label's colour can thus tell which style was applied.
    style.WindowStyle.LabelStyles = {{ETextType::Orange, {1, 0.5f, 0, 1}},
                                     {ETextType::GrayB7B7B7, {0.7f, 0.7f, 0.7f, 1}},
                                     {ETextType::Black, {0, 0, 0, 1}},
                                     {ETextType::Black192, {0, 0, 0, 0.75f}},
                                     {ETextType::GrayBorder949494, {0.5f, 0.5f, 0.5f, 1}},
                                     {ETextType::LightGreen, {0.3f, 0.9f, 0.3f, 1}},
                                     {ETextType::Red, {0.9f, 0.1f, 0.1f, 1}},
                                     {ETextType::Lightblue, {0.4f, 0.6f, 1, 1}}};
    container.BindInstance(engine.host);
    auto binding = container.Bind<Ui::Hud::QuestListButtonBehaviour>();
    // Captures this because the template needs the world's style and key writers. Both are
    // members, so they outlive the container, which is declared after them.
    Platform::Di::FromComponentInNewTemplate(binding, [this](SceneObject& object) { MakeButtonView(object); });
    // Transient gives each button a view of its own; with one shared instance all rows of the list
    // would draw onto the same object.
    binding.AsTransient();
    container.Build();
    // The factory follows Build, so that it makes buttons from a container whose bindings are
    // complete.
    factory = std::make_unique<Ui::Hud::QuestListButton::Factory>(container);
    pool = std::make_unique<Ui::Hud::QuestListButton::Pool>(*factory);
    setter = std::make_unique<Ui::Quests::QuestsOrganizerAdditionalInfoSetter>(database, icons);
    // The list takes the pool and the setter by dereferencing their pointers, so both must have
    // been created above.
    list = std::make_unique<Ui::Quests::QuestsListOrganizerPanel>(
        Ui::Quests::QuestsListOrganizerPanelNeeds{questProvider, database, statistics, *pool, *setter, icons});
    noQuests = std::make_unique<Ui::Quests::NoQuestsPanel>(statistics, icons);
    details = std::make_unique<Ui::Quests::QuestsDetailsOrganizerPanel>(
        Ui::Quests::AQuestsDetailsPanelNeeds{texts, questProvider, icons},
        Ui::Quests::QuestsDetailsOrganizerPanelNeeds{experience, sharedProvider, database});
    listObject = &engine.host.CreateObject("List");
    listView = &listObject->AddBehaviour<Ui::Quests::QuestsListOrganizerPanelView>();
    listView->TasksContainer = listObject->CreateChild("TasksContainer").GetRef();
    // This handler just records the tapped id, because the world has no organizer of its own to
    // select a quest.
    list->SetView(*listView, [this](const QuestId& quest) { clicked.push_back(quest); });
}

// Every reference a button draws through is filled here. A part added to the button's view needs a
// line here too, or it stays empty in all buttons.
Ui::Hud::QuestListButtonBehaviour& World::MakeButtonView(SceneObject& object) {
    auto& view = object.AddBehaviour<Ui::Hud::QuestListButtonBehaviour>();
    view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    view._styleConfig = &style;
    view._completeMark = object.CreateChild("CompleteMark").GetRef();
    view._unavailableMark = object.CreateChild("UnavailableMark").GetRef();
    view._noticeMark = object.CreateChild("NoticeMark").GetRef();
    view._select = object.CreateChild("Select").GetRef();
    view._trackMark = object.CreateChild("TrackMark").GetRef();
    view._background = RefTo(object.CreateChild("Background").AddBehaviour<Platform::Ui::Image>());
    view._backgroundUnavailable =
        RefTo(object.CreateChild("BackgroundUnavailable").AddBehaviour<Platform::Ui::Image>());
    view._border = RefTo(object.CreateChild("Border").AddBehaviour<Platform::Ui::Image>());
    view.Icon = RefTo(object.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>());
    // Label and localization sit on the same object, here and for the two additional labels:
    // colour is read from the label and the text key from the localization.
    SceneObject& caption = object.CreateChild("Caption");
    view._captionLabel = RefTo(caption.AddBehaviour<Platform::Ui::Label>());
    view.Caption = RefTo(Localized(caption));
    // The icon and both labels are children of the group, so switching off that one object hides
    // the whole additional row.
    SceneObject& add = object.CreateChild("AddGroup");
    view._addGroup = add.GetRef();
    view._addIcon = RefTo(add.CreateChild("AddIcon").AddBehaviour<Platform::Ui::Image>());
    SceneObject& label1 = add.CreateChild("AddLabel1");
    view._addLabel1 = RefTo(label1.AddBehaviour<Platform::Ui::Label>());
    view._label1Localization = RefTo(Localized(label1));
    SceneObject& label2 = add.CreateChild("AddLabel2");
    view._addLabel2 = RefTo(label2.AddBehaviour<Platform::Ui::Label>());
    view._label2Localization = RefTo(Localized(label2));
    return view;
}

// The two counts set how many reward icons and condition lines the view offers. Zero is allowed
// and gives a view that has none.
Ui::Quests::QuestsDetailsOrganizerPanelView& World::MakeDetailsView(SceneObject& object, std::size_t rewardSlots,
                                                                    std::size_t lines) {
    using Platform::Ui::Button;
    using Platform::Ui::Label;
    auto& view = object.AddBehaviour<Ui::Quests::QuestsDetailsOrganizerPanelView>();
    const auto label = [&object](const char* name) { return RefTo(object.CreateChild(name).AddBehaviour<Label>()); };
    const auto button = [&object](const char* name) { return RefTo(object.CreateChild(name).AddBehaviour<Button>()); };
    // Builds a reward icon with its count and a corner mark. The details tests find Count, Mark
    // and Text by these names, so renaming a child here breaks them.
    const auto icon = [&object](const std::string& name) {
        SceneObject& child = object.CreateChild(name);
        auto& item = child.AddBehaviour<Ui::Hud::IconCountableMarkedViewBehaviour>();
        item.SetParts(RefTo(child.CreateChild("Image").AddBehaviour<Platform::Ui::Image>()),
                      RefTo(child.CreateChild("Count").AddBehaviour<Label>()), {});
        SceneObject& markObject = child.CreateChild("Mark");
        auto& mark = markObject.AddBehaviour<Ecs::Duderos::MarkIconWidget>();
        SceneObject& text = markObject.CreateChild("Text");
        mark.SetParts(text, text.AddBehaviour<Label>(),
                      markObject.CreateChild("MarkIcon").AddBehaviour<Platform::Ui::Image>());
        item.SetMark(RefTo(mark));
        return RefTo(item);
    };
    view.Caption = label("Caption");
    view.Icon = RefTo(object.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>());
    view.Container = object.CreateChild("Container").GetRef();
    view.CompleteLabel = object.CreateChild("CompleteLabel").GetRef();
    view.RewardLabel = label("RewardLabel");
    for (std::size_t i = 0; i < rewardSlots; ++i) view.RewardItems.push_back(icon("Reward" + std::to_string(i)));
    view.Experience = icon("Experience");
    view.Coins = icon("Coins");
    view.TaskDescriptionLine = object.CreateChild("TaskDescriptionLine").GetRef();
    view.Description = label("Description");
    view.TrackButton = button("TrackButton");
    view.UntrackButton = button("UntrackButton");
    view.ClaimRewardButton = button("ClaimRewardButton");
    view.RelatedQuestBlock = object.CreateChild("RelatedQuestBlock").GetRef();
    view.RelatedQuestButton = button("RelatedQuestButton");
    view.CompleteQuestLabel = label("CompleteQuestLabel");
    view.RelatedQuestLabel = label("RelatedQuestLabel");
    view.CantUntrackLabel = RefTo(Localized(object.CreateChild("CantUntrackLabel")));
    for (std::size_t i = 0; i < lines; ++i) {
        SceneObject& line = object.CreateChild("Line" + std::to_string(i));
        auto& behaviour = line.AddBehaviour<Ui::Hud::QuestConditionLineBehaviour>();
        behaviour.CompleteMark = line.CreateChild("CompleteMark").GetRef();
        behaviour.Label = RefTo(line.CreateChild("Label").AddBehaviour<Label>());
        behaviour.Progress = RefTo(line.CreateChild("Progress").AddBehaviour<Label>());
        // Lines start inactive, so a test that counts visible lines sees just those a panel has
        // switched on.
        line.SetActive(false);
        view.ConditionLineBehaviours.push_back(RefTo(behaviour));
    }
    view.GoToNpcLabel = RefTo(Localized(object.CreateChild("GoToNpcLabel")));
    view.Timer = RefTo(object.CreateChild("Timer").AddBehaviour<Ui::Guidance::LabelTimerBehaviour>());
    return view;
}

// Gives the entity its id and type and no flags. The type component already exists afterwards, so
// a test that wants another type replaces it instead of adding one.
QuestEntity& World::Quest(const std::string& id, EQuestType type) {
    QuestEntity& quest = *contexts.quest().CreateEntity();
    quest.AddQuestId(QuestId(id));
    quest.AddQuestType(type);
    return quest;
}

// The link to the quest is its id, not a pointer. Conditions of one quest share a text key, such
// as Condition.Quest.One, so tests tell them apart by progress. With demand 10, value 7 and start
// 3 the line reads 4/10, as progress counts from the start value.
QuestEntity& World::Condition(const std::string& quest, double demand, double value, double start) {
    QuestEntity& condition = *contexts.quest().CreateEntity();
    condition.AddConditionOwner(QuestId(quest));
    condition.AddLocalization("Condition." + quest);
    condition.AddDemand(demand);
    condition.AddValue(value);
    condition.AddStartValue(start);
    return condition;
}

// Use the returned reference before adding another row, since growing the table may move the rows
// it holds.
Ecs::Quests::Quest& World::Row(const std::string& id, EQuestType type, const std::string& previous) {
    Ecs::Quests::Quest& row = database.Quests.emplace_back();
    row.Id = QuestId(id);
    row.Type = type;
    row.Icon = "Icon." + id;
    row.Previous = QuestId(previous);
    return row;
}

void World::TutorialAt(bool complete) {
    SharedEntity* tutorial = contexts.shared().CreateEntity();
    tutorial->AddName(std::string("Tutorial.Location.Base"));
    // A finished tutorial has the largest int as its index, an unfinished one a small number.
    const int index = complete ? std::numeric_limits<int>::max() : 3;
    tutorial->AddTutorial(index, index, std::string(), false);
}

// The panel's button slots can be null; those are skipped, so the result has one id per real
// button.
std::vector<std::string> World::Listed() const {
    std::vector<std::string> ids;
    for (Ui::Hud::QuestListButton* button : list->Buttons())
        if (button != nullptr) ids.push_back(button->Id.Value());
    return ids;
}

// Gives null when the quest has no button. Ask again after each redraw: buttons are pooled, and
// one kept from before may serve another quest by then.
Ui::Hud::QuestListButton* World::Button(const std::string& quest) const {
    for (Ui::Hud::QuestListButton* button : list->Buttons())
        if (button != nullptr && button->Id.Value() == quest) return button;
    return nullptr;
}

} // namespace QuestBook
