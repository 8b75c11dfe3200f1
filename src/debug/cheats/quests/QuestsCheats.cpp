/*
 * Drives quests from the cheat panel by changing their flags and condition values or by calling
 * the factory, the reset processor and the radio manager. The completing buttons work on the
 * quests on screen and treat them in stages: a press on an unfinished quest advances it and fills
 * its conditions, while a later press on an Npc or Radio quest asks for confirmation first. The
 * quest list is built in the shared cheats popup before its window opens. Callbacks carry quest
 * ids rather than entities, because a quest can vanish between drawing and clicking.
 */
#include "debug/cheats/quests/QuestsCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/CheatsPopup.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/saves/IQuestResetProcessor.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/popups/PopupFillDataExtension.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/radio/QuestRewardNotifications.h"
#include "ui/guidance/radio/RadioQuestManager.h"

#include <memory>
#include <utility>
#include <vector>

namespace Ui::Cheats {

using ::Ecs::Quests::EQuestType;
using ::Ecs::Quests::QuestId;

namespace QuestsCheatsDrawing {

constexpr float CellWidth = 512.0f;
constexpr float CellHeight = 120.0f;
constexpr float CellSpacing = 2.0f;
constexpr float QuestFont = 40.0f;
constexpr float ButtonFont = 28.0f;
constexpr std::string_view YesKey = "Ui.Buttons.Yes";

// A yes-or-close question whose yes runs the action; closing it changes nothing.
std::shared_ptr<Windows::PopupFillData> Confirmation(std::string top, std::string bottom, bool isLocalized,
                                                     Windows::PopupAction yes) {
    namespace Fill = Windows::PopupFillDataExtension;
    auto data = std::make_shared<Windows::PopupFillData>();
    Fill::AddText(*data, std::move(top), std::move(bottom), isLocalized);
    Fill::AddButton(*data, Windows::PopupDrawers::EPopupFillButtonType::Regular, std::string(YesKey), std::move(yes),
                    "", "", false, Styles::EUiButtonType::Orange);
    // Closing runs an empty action, so refusing leaves the quest exactly as it was.
    Fill::AddCloseAction(
        *data, [] {}, true, Organizers::ECloseType::Back);
    return data;
}

} // namespace QuestsCheatsDrawing

// The context is fetched from its provider once, here, and the reference serves all later lookups.
QuestsCheats::QuestsCheats(const QuestsCheatsNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

void QuestsCheats::Create(CheatPanelDrawer& drawer) {
    using namespace QuestsCheatsDrawing;
    drawer.BeginHorizontalGroup("Quests");
    drawer.AddButton("Quests", std::string(Icon), [this] { Quests(); });
    drawer.BuildButton([this] { CompleteQuests(); }).SetLabel("Complete\nQuest").SetFontSize(ButtonFont).Apply();
    drawer.BuildButton([this] { ResetQuests(); }).SetLabel("Reset\nQuest").SetFontSize(ButtonFont).Apply();
    drawer.EndGroup();
    // The condition is passed as a callable, not as a value worked out now, so it can be asked
    // again as quests change.
    drawer.BuildButton([this] { CompleteRadioQuests(); })
        .SetLabel("Complete radio quest")
        .SetFontSize(ButtonFont)
        .SetCondition([this] { return HasOpenRadioQuest(); })
        .Apply();
}

// The name's key is the id with ".Name" appended: an id "Q1" is looked up as "Q1.Name".
std::string QuestsCheats::QuestName(const QuestId& id) const {
    return std::string(_localization.Find(id.Value() + ".Name").View());
}

void QuestsCheats::Quests() {
    using namespace QuestsCheatsDrawing;
    // The group opened here has to be closed by EndGroup after the last button, and the popup is
    // filled before its window opens.
    _popup.Layout()
        .BeginGroup("Quests", std::string_view(), -1.0f)
        .AddContentSizeFitter(Platform::Ui::EFitMode::Unconstrained, Platform::Ui::EFitMode::PreferredSize)
        .SetGridAndSpacing(CellWidth, CellHeight, CellSpacing);
    for (const ::Ecs::Quests::Quest& quest : _database.Quests) {
        // This affects the colour alone: a quest that already exists still gets a button that
        // calls the factory.
        const bool exists = GetEntityWithQuestId(_quests, quest.Id) != nullptr;
        // The id is copied into the callback, so a click does not rely on the loop's reference.
        _popup.BuildButton([this, id = quest.Id] { _factory.Create(::Ecs::Quests::CreateQuestEntry(id, true)); })
            .SetStyle(exists ? Styles::EUiButtonType::Orange : Styles::EUiButtonType::BlackOrange)
            .SetLabel("<sup><#FFFFFF>[" + quest.Id.Value() + "]</color></sup> " + QuestName(quest.Id))
            .SetIcon(quest.Icon)
            .SetFontSize(QuestFont)
            .Apply();
    }
    _popup.EndGroup();
    _windowOpener.OpenWindow<CheatsPopupWindow, std::pair<std::string, std::string>>(
        {"Quests", std::string(Icon)}, Tarvesk::Windows::EOpenWindowType::Default);
}

void QuestsCheats::FillConditions(const QuestId& id) {
    // A snapshot: replacing a value wakes systems that may change the set.
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(_quests, id).ToVector()) {
        // A missing start or demand counts as 0. A start of 3 with a demand of 5 sets the value to
        // 8; with neither present it becomes 0.
        const double start = condition->hasStartValue() ? condition->startValue().Value : 0.0;
        const double demand = condition->hasDemand() ? condition->demand().Value : 0.0;
        condition->ReplaceValue(start + demand);
    }
}

void QuestsCheats::CompleteQuests() {
    for (QuestEntity* quest : _quests.GetGroup(QuestMatcher::OnScreen()).GetEntities()) {
        // The type is optional on a quest entity, so it is checked before being read; quests
        // without one are skipped.
        if (!quest->hasQuestType()) continue;
        const EQuestType type = quest->questType().Type;
        // An Npc quest goes through its own two stages, and each one already ready sends its own
        // question. An Incident quest has a single stage, and its complete flag keeps a second
        // press from filling the conditions again.
        if (type == EQuestType::Npc) {
            CompleteNpc(*quest);
        } else if (type == EQuestType::Incident && !quest->isComplete()) {
            quest->isComplete(true);
            FillConditions(quest->questId().Value);
        }
    }
}

void QuestsCheats::CompleteNpc(QuestEntity& quest) {
    using namespace QuestsCheatsDrawing;
    const QuestId id = quest.questId().Value;
    // The first press ends here with the quest ready but not complete; the question below is
    // reached on a later press.
    if (!quest.isReadyToComplete()) {
        quest.isReadyToComplete(true);
        FillConditions(id);
        return;
    }
    // The quest may be gone by the time the tester answers, so the answer looks it up again.
    _popupFiller.Send(Confirmation("Завершить квест [" + QuestName(id) + "]?",
                                   "Квест просто закроется и исчезнет из списка квестов", false, [this, id] {
                                       // A quest that no longer exists when the answer comes is
                                       // passed over without a message.
                                       if (QuestEntity* found = GetEntityWithQuestId(_quests, id))
                                           found->isComplete(true);
                                   }));
}

void QuestsCheats::CompleteRadioQuests() {
    // Each radio quest on screen is handled by itself, so one press may complete some and ask
    // about others.
    for (QuestEntity* quest : _quests.GetGroup(QuestMatcher::OnScreen()).GetEntities())
        if (quest->hasQuestType() && quest->questType().Type == EQuestType::Radio) CompleteRadio(*quest);
}

void QuestsCheats::CompleteRadio(QuestEntity& quest) {
    using namespace QuestsCheatsDrawing;
    const QuestId id = quest.questId().Value;
    // Completing comes first and claiming second: the reward is not claimed until the quest is
    // already complete and the question has been answered with yes.
    if (!quest.isComplete()) {
        quest.isComplete(true);
        FillConditions(id);
        return;
    }
    _popupFiller.Send(Confirmation("Завершить радио-квест [" + QuestName(id) + "]?",
                                   "Квест отдаст награду и пройдёт по цепочке квестов", true,
                                   [this, id] { _radio.ClaimRewardFor(id); }));
}

void QuestsCheats::ResetQuests() {
    // Quests are chosen by IsQuest on their type, not by a list of types here, and no confirmation
    // is asked before the reset.
    for (QuestEntity* quest : _quests.GetGroup(QuestMatcher::OnScreen()).GetEntities())
        if (quest->hasQuestType() && quest->questType().IsQuest()) _reset.Reset(quest->questId().Value);
}

bool QuestsCheats::HasOpenRadioQuest() const {
    // One match is enough to answer yes; with no radio quests, or with all of them complete or off
    // screen, the answer is no.
    for (QuestEntity* quest : GetEntitiesWithQuestType(_quests, EQuestType::Radio))
        if (quest->isOnScreen() && !quest->isComplete()) return true;
    return false;
}

void QuestRewardNotificationCheats::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton("Show QuestR Not", [this] { ShowNotification(); });
}

void QuestRewardNotificationCheats::ShowNotification() {
    using Zelk::Storekeeper::ItemId;
    // A fixed sample of three items with amounts 10, 1 and 5. It goes to the notification's opener
    // alone; nothing here adds the items to an inventory.
    _opener.Open({{ItemId(std::string("Currency.Coins")), 10},
                  {ItemId(std::string("Ammo.12")), 1},
                  {ItemId(std::string("Ammo.9mm")), 5}});
}

} // namespace Ui::Cheats
