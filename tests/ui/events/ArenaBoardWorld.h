#pragma once

// The arena keeper's board built from its template under "Root.Arena", over a hand-built arena table,
// the real arena model, a popup builder and a window opener that keep what they are asked for, and
// recording analytics.
//
// The table: level 0 (10 tokens) pays two rows, coins and bandages (an item); level 1 (20 tokens) pays a
// defibrillator; level 2 (30 tokens) pays coins. Level 0 rotates batches A and B; A has two waves
// of zombies and dogs and pays 15 tokens, B pays no token row.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/SceneObjectBindings.h"
#include "support/progression/arena/ArenaWorld.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/events/ArenaPanel.h"
#include "ui/events/ArenaPanelModel.h"
#include "ui/events/ArenaPresenters.h"
#include "ui/events/ArenaRewardWidget.h"
#include "ui/events/ArenaRewards.h"
#include "ui/events/ArenaScreenTemplates.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ArenaScreenTests {

using Ui::Arena::ArenaBatchId;

inline Trade::TradeItemId Item(const std::string& id) { return Trade::TradeItemId(id); }

// A tap as the element's click subscribers hear it.
inline void Tap(DuderoEntity& element) {
    const auto subscribers = element.onClickedSubscribers().List;
    for (const auto& callback : subscribers) callback(element);
}

class BoardWorld {
public:
    BoardWorld();
    ~BoardWorld() { scene.EndScene(); }

    // The stored progress.
    void Progress(std::int32_t level, const char* batch, std::vector<std::int32_t> available = {},
                  std::vector<std::int32_t> received = {}, bool restarted = false) {
        const ArenaBatchId id = batch != nullptr ? ArenaBatchId(std::string(batch)) : ArenaBatchId::None();
        if (shared.hasArena())
            shared.ReplaceArena(level, id, 2, available, received, restarted);
        else
            shared.SetArena(level, id, 2, available, received, restarted);
    }
    Ecs::ArenaComponent& Arena() { return shared.arena(); }

    // As the window shows: the panel built (once) and shown.
    void Open() {
        Build();
        panel->BuildHierarchy(scene.dudero, window);
        scene.Run(panel->Show());
    }
    void Hide() { scene.Run(panel->Hide()); }
    void Build();

    DuderoEntity* Find(const std::string& name) const {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Arena.Panel" + name);
    }
    DuderoEntity& Element(const std::string& name) const {
        DuderoEntity* element = Find(name);
        if (element == nullptr) throw std::out_of_range(name);
        return *element;
    }
    // The claim popup's claim button, pressed: every action it holds.
    void Claim(std::size_t popup) {
        for (const auto& block : popups.flushed.at(popup).data->Blocks)
            if (auto* button = dynamic_cast<Ui::Popup::ButtonPopupBlock*>(block.get()))
                for (const auto& action : button->Actions) action();
    }
    std::vector<std::string> Sent() const { return arena.sent.calls; }

    // The arena's model over its own table, trade items and progress; the board's table replaces
    // the table's rows.
    Support::Arena::ArenaWorld arena;
    SharedContext& shared = arena.shared;
    Ui::Arena::ArenaDatabaseAsset& asset = arena.asset;
    Support::Economy::CountingInventory& inventory = arena.inventory;
    Support::Analytics::EntryStatistics& statistics = arena.statistics;
    PopupTests::RecordingPopupBuilder popups;
    Support::Windows::RecordingWindowOpener windows;
    Ui::Arena::ArenaPanelPresenter presenter;
    Support::Windows::PanelScene scene;
    Ui::Arena::ArenaModel* model = nullptr;
    std::unique_ptr<Ui::Arena::ArenaRewardWidget::Factory> widgets;
    std::unique_ptr<Ui::Arena::ArenaRewardPresenterFactory> factory;
    std::unique_ptr<Ui::Arena::ArenaRewardPresenterPool> pool;
    std::unique_ptr<Ui::Arena::ArenaRewardWithItemProcessor> rewardPopup;
    std::unique_ptr<Ui::Arena::ArenaPanelModel> board;
    DuderoEntity* window = nullptr;
    Ui::Arena::ArenaPanel* panel = nullptr;

private:
    Ui::Arena::ArenaLevelEntry& Level(std::int32_t number, std::int32_t tokens, std::vector<const char*> batches,
                                      std::vector<Ui::Arena::ArenaReward> rewards) {
        Ui::Arena::ArenaLevelEntry& level = asset.Levels.emplace_back();
        level.Level = number;
        level.Npc = Ecs::Npc::NpcId("Keeper." + std::to_string(number));
        level.TokensRequired = tokens;
        for (const char* batch : batches) level.Batches.push_back(ArenaBatchId(std::string(batch)));
        level.Rewards = std::move(rewards);
        return level;
    }
};

inline BoardWorld::BoardWorld() {
    asset.Levels.clear();
    asset.Batches.clear();
    Level(0, 10, {"A", "B"}, {{Item("Currency.Coins"), 100}, {Item("Bandage"), 2}});
    Level(1, 20, {"B"}, {{Item("Booster.Defibrillator"), 1}});
    Level(2, 30, {"B"}, {{Item("Currency.Coins"), 1}});
    Ui::Arena::ArenaBatch& a = asset.Batches.emplace_back();
    a.Id = ArenaBatchId(std::string("A"));
    a.Message = "Arena.Batch.A";
    a.IconWinId = "Arena.Win.A";
    a.DangerLevel = 3;
    a.Rewards = {{Item("Arena.Token"), 15}};
    a.Waves = {{1, {{"Gate", {{Ecs::Npc::NpcId("Zombie"), 1.0f, 2, 5}, {Ecs::Npc::NpcId("Dog"), 1.0f, 1, 2}}}}},
               {2, {{"Gate", {{Ecs::Npc::NpcId("Zombie"), 1.0f, 4, 4}}}}}};
    Ui::Arena::ArenaBatch& b = asset.Batches.emplace_back();
    b.Id = ArenaBatchId(std::string("B"));
    b.Message = "Arena.Batch.B";
    b.DangerLevel = 1;
    shared.SetArenaState(Ecs::Shared::EArenaState::None);
    Progress(0, nullptr);

    Platform::Di::Container& container = scene.container;
    container.BindInstance(scene.engine.host);
    auto row = container.Bind<Ui::Arena::ArenaRewardWidget>();
    Platform::Di::FromComponentInNewTemplate(
        row, [](Platform::Engine::SceneObject& object) { Ui::Arena::BuildArenaRewardWidget(object); });
    row.AsTransient();
    scene.engine.assets.RegisterTemplate(std::string(Ui::Arena::ArenaPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Arena::BuildArenaPanelView(object, scene.tweens, scene.scheduler);
                                         });
    window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Arena",
                                                           Ecs::Duderos::EUiType::Window);
    window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
}

// The table is read when the board is first opened, so a test may change it before.
inline void BoardWorld::Build() {
    if (panel != nullptr) return;
    model = &arena.Model();
    Platform::Di::Container& container = scene.container;
    widgets = std::make_unique<Ui::Arena::ArenaRewardWidget::Factory>(Zelk::AMonoFactoryNeeds{container});
    factory = std::make_unique<Ui::Arena::ArenaRewardPresenterFactory>(
        Ui::Arena::ArenaRewardPresenterFactoryNeeds{*widgets, scene.dudero, presenter});
    pool = std::make_unique<Ui::Arena::ArenaRewardPresenterPool>(Ui::Arena::ArenaRewardPresenterPoolNeeds{*factory});
    rewardPopup = std::make_unique<Ui::Arena::ArenaRewardWithItemProcessor>(
        Ui::Arena::ArenaRewardWithItemProcessorNeeds{popups, *model});
    board = std::make_unique<Ui::Arena::ArenaPanelModel>(
        Ui::Arena::ArenaPanelModelNeeds{presenter, *arena.database, inventory, *pool, *rewardPopup, windows,
                                        arena.analytics, *model},
        arena.sharedProvider);
    container.BindInstance(presenter);
    container.BindInstance(*board);
    scene.BindPanel<Ui::Arena::ArenaPanel>(std::string(Ui::Arena::ArenaPanelAddress));
    panel = &container.Resolve<Ui::Arena::ArenaPanel>();
    scene.Run(panel->LoadPanel());
}

} // namespace ArenaScreenTests
