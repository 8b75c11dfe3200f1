#pragma once

// Quests with their conditions on an indexed quest context, the views of the quest hint bodies as
// their templates build them, and the fakes the drawers and icons talk to.

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/guidance/hints/HintDrawerTemplates.h"
#include "ui/guidance/hints/HintDrawerViews.h"
#include "ui/guidance/quests/IQuestBookOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tests::Hints {

struct IndexedQuests : QuestContext {
    IndexedQuests() { InitializeEntityIndices(); }
};

// Writes the key a localized label is given into the label: "domain/key" for the two-part form.
class KeyWriter final : public Zelk::Localization::ILocalizedBehaviour {
public:
    explicit KeyWriter(Platform::Ui::Label& label) : _label(label.Owner().GetBehaviourRefTo(label)) {}
    void Refresh() override {}
    void Set(std::string, std::string key) override { SetKey(key); }
    void SetKey(std::string_view domain, std::string_view key) override {
        SetKey(std::string(domain) + "/" + std::string(key));
    }
    void SetKey(std::string_view domainKey) override {
        if (Platform::Ui::Label* label = _label.Get()) label->Text(std::string(domainKey));
    }

private:
    Platform::Engine::Ref<Platform::Ui::Label> _label;
};

class KeyWriters final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour>
    Create(Zelk::Localization::LocalizationBehaviour& component, std::string, std::string) override {
        return std::make_shared<KeyWriter>(*component.Owner().GetBehaviour<Platform::Ui::Label>());
    }
};

// Names the icons it is asked for; every icon is a sprite of its own.
class NamedIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string& name) const override {
        asked.push_back(name);
        return std::make_shared<const Platform::Ui::Sprite>(name, 1.0f, 1.0f);
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return true; }

    mutable std::vector<std::string> asked;
};

class RecordingBook final : public Ui::Guidance::IQuestBookOpener {
public:
    void Open() override { opened.push_back("(none)"); }
    void Open(const Ecs::Quests::QuestId& quest) override { opened.push_back(quest.Value()); }
    bool CanOpen() override { return true; }
    std::vector<std::string> opened;
};

struct QuestHintsWorld {
    QuestHintsWorld() {
        engine.host.AddScene("Ui");
        engine.loop.Tweens(&tweens);
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    }

    // A quest of the kind, with its localization key "Quest.{id}".
    QuestEntity& Quest(const std::string& id, Ecs::Quests::EQuestType type = Ecs::Quests::EQuestType::Regular) {
        QuestEntity* quest = quests.CreateEntity();
        quest->AddQuestId(Ecs::Quests::QuestId(id));
        quest->AddQuestType(type);
        quest->AddLocalization("Quest." + id);
        return *quest;
    }
    // A condition of the quest with its demand and progress, localized as "{quest}.Condition.{n}".
    QuestEntity& Condition(const std::string& quest, double demand, double progress) {
        QuestEntity* condition = quests.CreateEntity();
        condition->AddConditionOwner(Ecs::Quests::QuestId(quest));
        condition->AddDemand(demand);
        condition->AddProgress(progress);
        condition->AddLocalization(quest + ".Condition." + std::to_string(++_conditions));
        return *condition;
    }

    // A quest body as its template builds it, its texts writing their keys.
    template <typename TView = Ui::Hints::TaskHintDrawerView>
    TView& View() {
        Platform::Engine::SceneObject& object = engine.host.CreateObject("Hint");
        TView& view = Ui::Hints::BuildQuestHintDrawerView<TView>(object, tweens, scheduler, nullptr);
        for (Zelk::Localization::LocalizationBehaviour* label :
             object.GetBehavioursInChildren<Zelk::Localization::LocalizationBehaviour>(true))
            label->Construct(writers);
        // Colours need the game's style table; the drawers' choice of style is checked on its own.
        view.Colored = {};
        return view;
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Tween::TweenManager tweens{engine.time};
    KeyWriters writers;
    IndexedQuests quests;

private:
    int _conditions = 0;
};

} // namespace Tests::Hints
