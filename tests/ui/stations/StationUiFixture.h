#pragma once

// Hand-wired: the station screens' parts over the stations' test world and self-naming texts and icons.

// The station screens' parts over a small base: the craft rules and a station from the stations'
// own test world, the element context, texts and icons that name themselves, and views built as
// the scene's templates build them (rows of four tiles, five queue slots).
//
// The parts are wired once in the station interface's fixture library; this header names the
// fakes and what tests reach, so a test includes the parts and the panels it checks.

#include "ecs/Dudero/DuderoFwd.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/engine/SceneObject.h"
#include "services/localization/ILocalization.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationPanelListeners.h"
#include "world/stations/CraftFixture.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CoreTests {
class ManualTime;
}
namespace Platform::Engine {
class SceneHost;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Stations::Ui {
class BlueprintQueueElementBehaviour;
class IngredientPanel;
class IngredientPool;
class StationBlueprintQueuePanel;
class StationBlueprintQueuePanelView;
} // namespace Stations::Ui
namespace Ui::WhereToFind {
class WhereToFindPanelPresenter;
}
namespace Support::Engine {
class HeadlessEngine;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace StationUiTests {

// The pool of ingredient rows over a small container of its own: each row is a copy of the shipped
// row template, idle rows wait under a canvas of their own.
class IngredientRows {
public:
    IngredientRows(Platform::Engine::SceneHost& host, DuderoContext& dudero);
    ~IngredientRows();
    IngredientRows(const IngredientRows&) = delete;
    IngredientRows& operator=(const IngredientRows&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    Stations::Ui::IngredientPool& pool;
    // Where idle rows wait.
    Platform::Engine::SceneObject& canvas;
};

template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// A key without a text reads as itself.
class Texts final : public Zelk::Localization::ILocalization {
public:
    using LocalizedText = Zelk::Localization::LocalizedText;
    LocalizedText Find(std::string_view key) const override;
    LocalizedText Find(std::string_view domain, std::string_view key) const override;
    std::map<std::string, std::optional<std::string>> texts = {{"Ui.Share.Level", "Level"},
                                                               {"Ui.Station.CraftTime", "Time: "},
                                                               {"Ui.Blueprint.NeedLevel.Station", "Needs level {0}"}};
};

// Every icon is a sprite named by its id.
class Icons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const override;
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override;
    Ui::IconSprite Find(const std::string& name) const override;
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override;
    bool Has(const ::Trade::TradeItemId&) const override;
    bool Has(const std::string&) const override;

private:
    mutable std::map<std::string, Ui::IconSprite> _sprites;
};

class RecordingSave final : public Saves::ISaveBridge {
public:
    void Save(bool force) override;
    std::vector<bool> requests;
};

class RecordingListener final : public Stations::Ui::IStationPanelListener,
                                public Stations::Ui::IStationPanelSelectableListener {
public:
    void OnCraft() override;
    void OnClaim(std::int32_t index) override;
    void OnUnlock() override;
    void OnSelect(const Blueprints::BlueprintId& id, bool isUpdatePanel) override;
    std::vector<std::string> calls;
};

class Views final : public Stations::Ui::IStationBlueprintViewFactory {
public:
    static constexpr int ButtonsPerRow = 4;
    explicit Views(Platform::Engine::SceneHost& host);
    ~Views() override;

    Stations::Ui::StationBlueprintTilePanelView& CreateRow() override;
    Stations::Ui::StationBlueprintLevelPanelView& CreateHeader() override;

    Platform::Engine::SceneObject& Object(const std::string& name);
    static Platform::Engine::SceneObject& Child(Platform::Engine::SceneObject& parent, const std::string& name);

    std::vector<Stations::Ui::StationBlueprintTilePanelView*> rows;
    std::vector<Stations::Ui::StationBlueprintLevelPanelView*> headers;

    // The views go before the tweens their slots turn with.
    void DestroyAll();

private:
    Platform::Engine::SceneHost& _host;
    std::unique_ptr<Ui::Styles::StyleConfig> _style;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _roots;
};

struct StationUiWorld : StationTests::BaseWorld {
    // The parts work on the element context given, or on their own.
    // With the element context and the scene host of a scene of panels, or its own of both.
    explicit StationUiWorld(DuderoContext* elements = nullptr, Platform::Engine::SceneHost* host = nullptr);
    ~StationUiWorld();
    StationUiWorld(const StationUiWorld&) = delete;
    StationUiWorld& operator=(const StationUiWorld&) = delete;

    // The station window's panel element, as its panel makes it.
    void MakePanelElement();

    void BuildQueueView();

    Stations::Ui::BlueprintQueueElementBehaviour& Slot(std::size_t i);

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    Support::Engine::HeadlessEngine& engine;
    Platform::Tween::TweenManager& tweens;
    CoreTests::ManualTime& realTime;
    DuderoContext& dudero;
    Texts& texts;
    Icons& icons;
    RecordingSave& save;
    RecordingListener& listener;
    Views& views;
    Stations::Ui::IngredientPool& pool;
    ::Ui::WhereToFind::WhereToFindPanelPresenter& whereToFind;
    Stations::Ui::IngredientPanel& ingredients;
    Stations::Ui::StationBlueprintPanel& blueprintPanel;
    Stations::Ui::StationBlueprintListPanel& list;
    Stations::Ui::StationBlueprintQueuePanel& queue;
    DuderoEntity* panelElement = nullptr;
    Stations::Ui::StationBlueprintListPanelView* listView = nullptr;
    Stations::Ui::StationBlueprintQueuePanelView* queueView = nullptr;
};

} // namespace StationUiTests
