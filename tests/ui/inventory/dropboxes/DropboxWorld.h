/*
 * Sets up, in memory, what drop box tests run against. World's constructor fills the item and loot
 * box tables, creates the player entity and sets the timing settings, while its selector and roll
 * models are members built from those same objects before the constructor body runs. RunToEnd
 * drives asynchronous work by moving the manual clock and updating the scheduler. HelperWorld
 * extends this with what the UI helper needs, and the pool and canvas classes replace the UI side,
 * the pool logging each name it hands out or takes back.
 */
#pragma once

// One scene's worth of what the drop box classes read: items of each grade, loot boxes of them, the
// settings, the player's Shared entity and a scripted random source; and with the table, the texts
// and the helper over them.

#include "economy/store/assets/LootBoxDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Sound/SoundContext.h"
#include "platform/tasks/Scheduler.h"
#include "support/core/ManualTime.h"
#include "support/core/ScriptedRandom.h"
#include "support/items/FakeItems.h"
#include "support/services/localization/TextTable.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/inventory/dropboxes/DropboxDatabase.h"
#include "ui/inventory/dropboxes/DropboxRewardElements.h"
#include "ui/inventory/dropboxes/DropboxRewardsEntry.h"
#include "ui/inventory/dropboxes/DropboxRollModel.h"
#include "ui/inventory/dropboxes/DropboxSelectorModel.h"
#include "ui/inventory/dropboxes/DropboxSettings.h"
#include "ui/inventory/dropboxes/DropboxUiHelper.h"
#include "ui/inventory/dropboxes/IDropboxController.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DropboxTests {

using Ui::Dropboxes::DropboxEntry;
using Ui::Dropboxes::DropboxId;
using Ui::Dropboxes::EDropboxType;
using Zelk::Storekeeper::EGrade;

// With the default weight, prizes listed together weigh the same; a test about uneven odds passes
// its own.
inline Trade::LootBoxItem Prize(const std::string& item, float weight = 1.0f) {
    return Trade::LootBoxItem(Trade::TradeItemId(item), 1, weight);
}

// Gives nothing and holds seven of every box.
class NoController final : public Ui::Dropboxes::IDropboxController {
public:
    std::pair<bool, Zelk::Storekeeper::ItemId> GiveRewards(const DropboxId&,
                                                           const std::vector<Trade::LootBoxItem>&) override {
        return {false, {}};
    }
    std::int32_t GetDropboxCount(const DropboxId&) override { return 7; }
    // Both updates are dropped, so the count stays 7 however many boxes a test opens.
    void UpdateReceivedGuaranteedRewards(const DropboxId&, std::int32_t, std::int32_t) override {}
    void UpdateDropboxOpenCount(const DropboxId&) override {}
};

struct World {
    World() {
        shared.InitializeEntityIndices();
        player = shared.CreateEntity();
        player->isPlayer(true);
        // Only the first row spells out std::pair: the list's element type is deduced from it, and
        // the bare braces of the other rows are then converted to that type.
        for (auto [id, grade] : {std::pair{"Gun.Common", EGrade::Common},
                                 {"Gun.Uncommon", EGrade::Uncommon},
                                 {"Gun.Rare", EGrade::Rare},
                                 {"Gun.Epic", EGrade::Epic},
                                 {"Gun.Legendary", EGrade::Legendary},
                                 {"Knife.Rare", EGrade::Rare}}) {
            Zelk::Storekeeper::Item item = Support::Items::Kind(id, 1);
            item.Grade = grade;
            items.AddKind(item);
        }
        // Each loot box is named after its grade and holds two items of it (a Rare one three).
        Box("Loot.Common", {Prize("Gun.Common"), Prize("Gun.Common")});
        Box("Loot.Uncommon", {Prize("Gun.Uncommon"), Prize("Gun.Uncommon")});
        // Gun.Rare is listed twice among three prizes of weight 1, so it carries 2 of the total
        // weight of 3 and Knife.Rare carries 1. The other boxes repeat a single item.
        Box("Loot.Rare", {Prize("Gun.Rare"), Prize("Knife.Rare"), Prize("Gun.Rare")});
        Box("Loot.Epic", {Prize("Gun.Epic"), Prize("Gun.Epic")});
        Box("Loot.Legendary", {Prize("Gun.Legendary"), Prize("Gun.Legendary")});
        settings.ElementSelectDuration = 0.1f;
        settings.RewardElementSelectDuration = 0.5f;
    }

    void Box(const std::string& id, std::vector<Trade::LootBoxItem> prizes) {
        lootBoxes.Add({Ecs::Lootbox::LootBoxId(id), {}, std::move(prizes)});
    }

    // Each entry gets the same id, so two of them can't be told apart by it. Order, duplicates and
    // chances are kept as passed, with no check that the chances add up.
    static DropboxEntry Entry(EDropboxType type, std::vector<std::pair<const char*, float>> possible,
                              std::vector<const char*> guaranteed = {}) {
        DropboxEntry entry;
        entry.Id = DropboxId("Dropbox.Test");
        entry.DropboxType = type;
        for (const char* id : guaranteed) entry.GuaranteedLootboxes.emplace_back(id);
        for (auto [id, chance] : possible) entry.PossibleLootboxes.push_back({Ecs::Lootbox::LootBoxId(id), chance});
        return entry;
    }

    // The elements of a row, one per item, shown.
    std::vector<DuderoEntity*> Elements(std::size_t count) {
        std::vector<DuderoEntity*> elements;
        for (std::size_t i = 0; i < count; ++i) {
            // The vector holds plain pointers and frees nothing; the entities come from this
            // World's context and must not be used after it.
            DuderoEntity* element = dudero.CreateEntity();
            element->ReplaceBoolean(true);
            elements.push_back(element);
        }
        return elements;
    }

    // Runs the scheduler a millisecond at a time until the task ends; the milliseconds it took.
    template <typename TTask>
    int RunToEnd(TTask& task, int limit = 60000) {
        int elapsed = 0;
        // A task already done returns 0 without an update. One that never ends returns the limit,
        // so a result equal to the limit doesn't prove completion.
        while (!task.IsDone() && elapsed < limit) {
            ++elapsed;
            // The clock moves before the update, so the scheduler sees the new time in the same
            // step: at elapsed 250 it reads 0.25 s. The time is set, not added to, so each call
            // starts again from 0.001 s.
            time.SetRealtimeSinceStartup(static_cast<double>(elapsed) / 1000.0);
            scheduler.Update();
        }
        return elapsed;
    }

    // Members are built in the order declared, so each one stands after those handed to it:
    // sharedProvider after shared, scheduler after time, both models last.
    Support::Core::ScriptedRandom random;
    Support::Items::CountingItemsDatabase items;
    Trade::LootBoxDatabase lootBoxes;
    Ui::Dropboxes::DropboxSettings settings;
    SharedContext shared;
    SharedEntity* player = nullptr;
    ::Shared::SharedContextProvider sharedProvider{shared};
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    DuderoContext dudero;
    CoreTests::ManualTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    // The selector and the roll model take the same random source, so a test using both has to
    // script their draws in the order they happen.
    Ui::Dropboxes::DropboxSelectorModel selector{{settings, lootBoxes, items, sharedProvider, random}};
    Ui::Dropboxes::DropboxRollModel roll{{settings, soundProvider, scheduler, random}};
};

// The world with the drop box table, the texts and the helper over them.
struct HelperWorld : World {
    Testing::TextTable texts;
    Ui::Dropboxes::DropboxDatabase dropboxes;
    Ui::Organizers::BackButtonPanelPresenter back;
    Ui::Hud::StorageButtonPresenter storage;
    Ui::Hud::CurrencyPanelPresenter currency;
    NoController controller;
    // Stays last, since it is built from the members above and from the base's lootBoxes and
    // items.
    Ui::Dropboxes::DropboxUiHelper helper{{texts, dropboxes, back, storage, currency, controller, lootBoxes, items}};
};

using Strings = std::vector<std::string>;

class Canvases final : public Imra::SimpleUi::ICanvasProvider {
public:
    explicit Canvases(Platform::Ui::Canvas* canvas) : _canvas(canvas) {}
    Platform::Ui::Canvas* Canvas() const override { return _canvas; }
    Platform::Ui::Canvas* MessageCanvas() const override { return nullptr; }

private:
    Platform::Ui::Canvas* _canvas;
};

// Hands out plain elements (the returned ones first, as the real pool does) and records the names.
class Pool final : public Ui::Dropboxes::DropboxRewardItemPool {
public:
    Pool(Ui::Dropboxes::DropboxRewardItemFactory& factory, DuderoContext& dudero, const Canvases& canvases)
        : DropboxRewardItemPool(factory, dudero, canvases), _dudero(dudero) {}

    DuderoEntity* Get(std::string_view name, std::string_view parentName, Platform::Engine::SceneObject*) override {
        const std::string full = std::string(parentName) + "." + std::string(name);
        // Logged before the refusal check, so a refused request still shows up in taken.
        taken.push_back(full);
        if (refuse) return nullptr;
        DuderoEntity* element = nullptr;
        if (!parked.empty()) {
            // The latest return goes out first: after returning A and then B, the next Get gives
            // B.
            element = parked.back();
            parked.pop_back();
        } else {
            element = _dudero.CreateEntity();
        }
        element->ReplaceName(full);
        return element;
    }
    void Return(DuderoEntity& element) override {
        // The name is read before RemoveName below takes it away. The same index in returned,
        // marksOnReturn and selectedOnReturn describes one return.
        returned.push_back(element.name().Value);
        // What a returned element carries when it arrives.
        marksOnReturn.push_back(element.hasMark() && element.mark().Value);
        selectedOnReturn.push_back(element.isSelected());
        element.RemoveName();
        parked.push_back(&element);
    }

    Strings taken;
    Strings returned;
    std::vector<bool> marksOnReturn;
    std::vector<bool> selectedOnReturn;
    std::vector<DuderoEntity*> parked;
    bool refuse = false;

private:
    DuderoContext& _dudero;
};

} // namespace DropboxTests
