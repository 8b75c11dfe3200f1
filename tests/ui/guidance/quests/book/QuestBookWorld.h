#pragma once

// The quest book over its real parts: a quest context, a quest table, statistics, texts and icons,
// and the list buttons made from copies of a full view template, with the organizer's views laid out
// as the shipped template does.

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "progression/dialogues/runtime/items/IExperienceProvider.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/guidance/keys/LabelTimerBehaviour.h"
#include "ui/guidance/quests/book/IQuestsOrganizer.h"
#include "ui/guidance/quests/book/NoQuestsPanel.h"
#include "ui/guidance/quests/book/QuestBookViews.h"
#include "ui/guidance/quests/book/QuestTypeSelector.h"
#include "ui/guidance/quests/book/QuestsDetailsPanels.h"
#include "ui/guidance/quests/book/QuestsListOrganizerPanel.h"
#include "ui/guidance/quests/book/QuestsOrganizerAdditionalInfoSetter.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"
#include "ui/hud/shared/QuestConditionLine.h"
#include "ui/hud/shared/QuestListButton.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace QuestBook {

using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;
using Platform::Engine::SceneObject;

// Goes through the owner, so the behaviour must already be attached to a scene object.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// Remembers the last key each localized text was given.
class KeyWriter final : public Zelk::Localization::ILocalizedBehaviour {
public:
    // Empty because a stored key does not change with the language, so there is nothing to
    // translate again.
    void Refresh() override {}
    // The first argument is dropped; tests compare the key alone.
    void Set(std::string, std::string key) override { Key = std::move(key); }
    // Joins both parts with a dot, so that Ui.Tasks and NoQuests.Story read back as
    // Ui.Tasks.NoQuests.Story, the same form the one-argument overload stores.
    void SetKey(std::string_view domain, std::string_view key) override {
        Key = std::string(domain) + "." + std::string(key);
    }
    void SetKey(std::string_view domainKey) override { Key = domainKey; }
    std::string Key;
};

// Creates a writer for each localized text and keeps it by the text's address, which is how a test
// gets from a view's label to the key it was given.
class KeyWriters final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour> Create(Zelk::Localization::LocalizationBehaviour& owner,
                                                                    std::string, std::string) override {
        // Shared between the caller and the table below, so the key can be read here while the
        // text goes on writing to it.
        auto writer = std::make_shared<KeyWriter>();
        byOwner.emplace_back(&owner, writer);
        return writer;
    }
    // The key the localized text shows; empty before any.
    std::string KeyOf(const Zelk::Localization::LocalizationBehaviour* text) const {
        // The first entry for a text wins, so the lookup expects one writer per text.
        for (const auto& [owner, writer] : byOwner)
            if (owner == text) return writer->Key;
        return {};
    }
    // The owner pointers serve as identities: they are compared and not dereferenced.
    std::vector<std::pair<const Zelk::Localization::LocalizationBehaviour*, std::shared_ptr<KeyWriter>>> byOwner;
};

class FixedExperience final : public Dialogs::IExperienceProvider {
public:
    // The product is left unrounded. For 25 at a factor of 1.5 it is 37.5, and the details panel
    // does the rounding.
    float GetByValue(float value) const override { return value * multiplier; }
    float GetMultiplier() const override { return multiplier; }
    // Without a subscription the answer is -1, for which the details hide the mark on the
    // experience icon; with one, the mark reads 2.
    std::int32_t GetSubscriptionMultiplier() const override { return subscribed ? 2 : -1; }
    float multiplier = 1.0f;
    bool subscribed = false;
};

// Records what the details ask of the organizer.
class RecordingOrganizer final : public Ui::Quests::IQuestsOrganizer {
public:
    const QuestId& CurrentQuest() const override { return current; }
    // Counts the request and redraws nothing. A details test that wants to see a new state has to
    // call the panel's OnTask itself.
    void Refresh() override { ++refreshes; }
    void OnTask(const QuestId& quest) override { selected.push_back(quest); }
    QuestId current;
    int refreshes = 0;
    std::vector<QuestId> selected;
};

// Members are constructed from top to bottom and destroyed in reverse. The engine and the contexts
// stand first because providers and panels refer to them; moving a provider above the contexts
// would hand it a reference to something not yet built.
struct World {
    World();

    Zelk::Localization::LocalizationBehaviour& Localized(SceneObject& object) {
        auto& text = object.AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
        // Hands over this world's writers; without this step KeyOf would find no entry for the
        // text.
        text.Construct(writers);
        return text;
    }
    Ui::Hud::QuestListButtonBehaviour& MakeButtonView(SceneObject& object);
    Ui::Quests::QuestsDetailsOrganizerPanelView& MakeDetailsView(SceneObject& object, std::size_t rewardSlots,
                                                                 std::size_t lines);

    // A quest entity of the type, listed (with its id) in creation order.
    QuestEntity& Quest(const std::string& id, EQuestType type);
    // A condition entity of the quest.
    QuestEntity& Condition(const std::string& quest, double demand, double value, double start = 0.0);
    // A row of the quest table's main list.
    Ecs::Quests::Quest& Row(const std::string& id, EQuestType type, const std::string& previous = {});
    // Marks a quest as done in the statistics without touching its entity, which is how a quest
    // can be complete and still be listed. A repeated call leaves the count at 1.
    void Complete(const std::string& quest) { statistics.entries["Quest.Complete." + quest].Count = 1; }
    void TutorialAt(bool complete);

    // The list buttons shown, in order, as their quest ids.
    std::vector<std::string> Listed() const;
    Ui::Hud::QuestListButton* Button(const std::string& quest) const;

    Support::Engine::HeadlessEngine engine;
    ::Contexts contexts;
    Ui::Styles::StyleConfig style;
    KeyWriters writers;
    Support::Analytics::EntryStatistics statistics;
    Testing::TextTable texts;
    Support::Ui::SpriteOnAskIcons icons;
    FixedExperience experience;
    Ecs::Quests::QuestsDatabase database;
    Platform::Di::Container container{"QuestBook"};
    ::Shared::SharedContextProvider sharedProvider{contexts.shared()};
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, contexts.quest()};
    // These stay empty until the constructor body fills them, because they need the built
    // container or each other.
    std::unique_ptr<Ui::Hud::QuestListButton::Factory> factory;
    std::unique_ptr<Ui::Hud::QuestListButton::Pool> pool;
    std::unique_ptr<Ui::Quests::QuestsOrganizerAdditionalInfoSetter> setter;
    std::unique_ptr<Ui::Quests::QuestsListOrganizerPanel> list;
    std::unique_ptr<Ui::Quests::NoQuestsPanel> noQuests;
    std::unique_ptr<Ui::Quests::QuestsDetailsOrganizerPanel> details;
    SceneObject* listObject = nullptr;
    Ui::Quests::QuestsListOrganizerPanelView* listView = nullptr;
    std::vector<QuestId> clicked;
};

} // namespace QuestBook
