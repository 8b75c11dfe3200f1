/*
 * Puts the real panel view on a headless engine and wires the real provider and rank calculator to
 * fake results, icons and incidents. A test adds its lines with Result or RegularResults before it
 * first calls Rank, because that call builds the rank panel from the results present at that
 * moment. The panel is then shown on the view, and ShownLines, CountToTheEnd and Icon let the test
 * read or finish what the view displays. The screen owns the results and hands them out as plain
 * pointers, so the panel may use them only while the screen lives.
 */
#pragma once

// Hand-wired: the result screen's view alone, with result lines a test sets.

// The result screen's view as its asset lays it out, over a player at a location of a chosen map
// point, with result lines whose values a test sets, an icon table and the two text styles.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/icons/IIconDatabase.h"
#include "world/map/ui/results/LocationResultPanelTemplate.h"
#include "world/map/ui/results/LocationResultPanelView.h"
#include "world/map/ui/results/LocationResultSubPanels.h"
#include "world/results/LocationRankCalculator.h"
#include "world/results/LocationResultProvider.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace LocationResultTests {

using Type = Saves::ELocationResultParameterType;
using Value = Saves::ELocationResultValue;

// A result line whose reading leaves the share it was given, as the real lines do.
class FakeResult final : public Saves::ILocationResult {
public:
    FakeResult(Saves::ELocationResultParameterType ofKind, Saves::ELocationResultValue shown, float read,
               float readShare, std::string readKey = {})
        : kind(ofKind), shownAs(shown), reading(read), share(readShare), key(std::move(readKey)) {}

    Saves::ELocationResultParameterType Type() const override { return kind; }
    Saves::ELocationResultValue ValueType() const override { return shownAs; }
    // Reading is what sets the share: until GetValue or GetKey has run, Percent gives 0, so code
    // that ranks a line before reading it ranks a share of 0.
    float GetValue() override {
        _percent = share;
        return reading;
    }
    // Text lines are read through their key, so this must leave the share just as GetValue does.
    std::string GetKey() override {
        _percent = share;
        return key;
    }
    float Percent() const override { return _percent; }

    // Open to tests, which may change a result between two showings; a new share reaches Percent
    // only with the next read.
    Saves::ELocationResultParameterType kind;
    Saves::ELocationResultValue shownAs;
    float reading;
    float share;
    std::string key;

private:
    float _percent = 0.0f;
};

class FakeIcons final : public Ui::IIconDatabase {
public:
    // An item id is looked up as "Item." plus its value; a name that was never added gives an
    // empty sprite.
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const override { return Find("Item." + id.Value()); }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return {}; }
    Ui::IconSprite Find(const std::string& name) const override {
        const auto found = sprites.find(name);
        return found == sprites.end() ? Ui::IconSprite{} : found->second;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& name) const override { return sprites.contains(name); }

    // Returns the same sprite that Find will hand out, so a test can compare the two directly.
    // Adding a name again replaces its sprite.
    Ui::IconSprite Add(const std::string& name) {
        auto sprite = std::make_shared<Platform::Ui::Sprite>(name, 8.0f, 8.0f);
        sprites[name] = sprite;
        return sprite;
    }
    std::map<std::string, Ui::IconSprite> sprites;
};

struct NoIncidents final : Saves::ILocationIncidents {
    std::optional<Saves::ActiveIncident> FindActiveIncident(const std::string&) const override { return std::nullopt; }
};

// The two colours differ from each other and from white, so an icon's background shows which text
// style it took, if any.
inline const Platform::Color RedText{0.9f, 0.1f, 0.1f, 1.0f};
inline const Platform::Color OrangeText{1.0f, 0.5f, 0.0f, 1.0f};

class ResultScreen {
public:
    static constexpr const char* Location = "Location.Farm";

    explicit ResultScreen(Ecs::Maps::EMapPointType point = Ecs::Maps::EMapPointType::Location) {
        map.InitializeEntityIndices();
        SharedEntity& player = *shared.CreateEntity();
        player.isPlayer(true);
        // The player and the map point below carry the same location id; through it the point's
        // type decides what kind of location the player is at.
        player.AddCurrentLocation(Plan::LocationId(std::string(Location)));
        MapEntity& entity = *map.CreateEntity();
        entity.AddLocation(Plan::LocationId(std::string(Location)));
        entity.AddMapPointType(point);
        style.WindowStyle.LabelStyles.push_back({Ui::Styles::ETextType::Red, RedText});
        style.WindowStyle.LabelStyles.push_back({Ui::Styles::ETextType::Orange, OrangeText});
        object = &engine.host.CreateObject("LocationResultPanel");
        Ui::LocationResult::BuildLocationResultPanel(*object, tweens, scheduler);
        view = object->GetBehaviour<Ui::LocationResult::LocationResultPanelView>();
    }

    // Each result has its own allocation, so the returned reference stays valid while the list
    // grows. One added after the first Rank call is not in the panel's list.
    FakeResult& Result(Type type, Value valueType, float value, float share, std::string key = {}) {
        owned.push_back(std::make_unique<FakeResult>(type, valueType, value, share, std::move(key)));
        return *owned.back();
    }
    std::vector<Saves::ILocationResult*> Results() const {
        std::vector<Saves::ILocationResult*> list;
        for (const auto& result : owned) list.push_back(result.get());
        return list;
    }
    // The regular location's four lines, each at that share.
    void RegularResults(float share) {
        Result(Type::EnemyKills, Value::Number, 3.0f, share);
        Result(Type::Stealth, Value::Percent, 0.5f, share);
        Result(Type::LootFound, Value::Percent, 0.25f, share);
        Result(Type::LocationExplored, Value::Percent, 0.8f, share);
    }
    // Built on first use and then kept, so a later call returns the same panel with the state of
    // its earlier showings.
    Ui::LocationResult::LocationResultRankSubPanel& Rank() {
        if (!rank)
            rank = std::make_unique<Ui::LocationResult::LocationResultRankSubPanel>(
                Ui::LocationResult::LocationResultRankSubPanelNeeds{provider, Results(), calculator});
        return *rank;
    }
    // Keeps the view's order and leaves out lines whose object is switched off.
    std::vector<Ui::LocationResult::LocationParameterAnimatedBehaviour*> ShownLines() const {
        std::vector<Ui::LocationResult::LocationParameterAnimatedBehaviour*> shown;
        for (const auto& line : view->ResultParameters)
            if (line.Get()->Owner().ActiveSelf()) shown.push_back(line.Get());
        return shown;
    }
    // Every shown line counted to its end, as the frames of its duration would.
    void CountToTheEnd() const {
        for (Ui::LocationResult::LocationParameterAnimatedBehaviour* line : ShownLines()) {
            // A step writes the number for the time counted before it and then adds its own time.
            // This one therefore still writes the start, and the step of zero after it writes the
            // end value.
            line->Step(line->_duration);
            line->Step(0.0f);
        }
    }
    // Slot 0 holds the rank icon and slot 1 the raid icon; the index is not checked.
    Ui::LocationResult::LocationIconBehaviour& Icon(std::size_t index) const {
        return *view->LocationIcon.Get()->Icons[index].Get();
    }

    Platform::LogCapture logs;
    // Stands before the scheduler and the tweens, which take its time when they are built.
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Tween::TweenManager tweens{engine.time};
    MapContext map;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::MapContextProvider mapProvider{Platform::Di::byHand, map};
    NoIncidents incidents;
    Saves::LocationResultProvider provider{sharedProvider, mapProvider, incidents};
    Saves::Location::LocationRankCalculator calculator;
    Ui::Styles::StyleConfig style;
    FakeIcons icons;
    // Declared before the rank panel, so the panel is destroyed first and its pointers never
    // outlive the results.
    std::vector<std::unique_ptr<FakeResult>> owned;
    std::unique_ptr<Ui::LocationResult::LocationResultRankSubPanel> rank;
    Platform::Engine::SceneObject* object = nullptr;
    Ui::LocationResult::LocationResultPanelView* view = nullptr;
};

} // namespace LocationResultTests
