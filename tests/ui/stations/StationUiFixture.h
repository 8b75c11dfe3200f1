#pragma once

// The station screens' parts over a small base: the craft rules and a station from the stations'
// own test world, the element context, texts and icons that name themselves, and views built as
// the scene's templates build them (rows of four tiles, five queue slots).

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/core/ManualTime.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanelListeners.h"
#include "ui/stations/StationUiStandIns.h"
#include "world/stations/CraftFixture.h"
#include "world/stations/craft/BlueprintCraft.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace StationUiTests {

template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// A key without a text reads as itself.
class Texts final : public Zelk::Localization::ILocalization {
public:
    using LocalizedText = Zelk::Localization::LocalizedText;
    LocalizedText Find(std::string_view key) const override {
        const auto found = texts.find(std::string(key));
        if (found == texts.end()) return LocalizedText::Missing(std::string(key));
        return LocalizedText::Stored(found->second);
    }
    LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    std::map<std::string, std::optional<std::string>> texts = {{"Ui.Share.Level", "Level"},
                                                               {"Ui.Station.CraftTime", "Time: "},
                                                               {"Ui.Blueprint.NeedLevel.Station", "Needs level {0}"}};
};

// Every icon is a sprite named by its id.
class Icons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const override { return Find("Item:" + id.Value()); }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string& name) const override {
        auto& sprite = _sprites[name];
        if (!sprite) sprite = std::make_shared<const Platform::Ui::Sprite>(name, 8.0f, 8.0f);
        return sprite;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return true; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return true; }

private:
    mutable std::map<std::string, Ui::IconSprite> _sprites;
};

class RecordingSave final : public Saves::ISaveBridge {
public:
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

class RecordingListener final : public Stations::Ui::IStationPanelListener,
                                public Stations::Ui::IStationPanelSelectableListener {
public:
    void OnCraft() override { calls.push_back("Craft"); }
    void OnClaim(std::int32_t index) override { calls.push_back("Claim " + std::to_string(index)); }
    void OnUnlock() override { calls.push_back("Unlock"); }
    void OnSelect(const Blueprints::BlueprintId& id, bool isUpdatePanel) override {
        calls.push_back("Select " + id.Value() + (isUpdatePanel ? " update" : ""));
    }
    std::vector<std::string> calls;
};

class Tracking final : public Stations::Ui::IBlueprintTrackingProcessor {
public:
    bool IsTracked(const Blueprints::Blueprint& blueprint, const Blueprints::BlueprintEntry&) override {
        return tracked.count(blueprint.Id.Value()) > 0;
    }
    void Track(const Blueprints::Blueprint& blueprint, const Blueprints::BlueprintEntry&) override {
        tracked.insert(blueprint.Id.Value());
    }
    std::set<std::string> tracked;
};

struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

class Views final : public Stations::Ui::IStationBlueprintViewFactory {
public:
    static constexpr int ButtonsPerRow = 4;
    explicit Views(Platform::Engine::SceneHost& host) : _host(host) {
        for (auto type : {Ui::Styles::ETextType::White, Ui::Styles::ETextType::Red, Ui::Styles::ETextType::GrayB7B7B7})
            _style.WindowStyle.LabelStyles.push_back({type, Platform::Color{1, 1, 1, 1}});
    }

    Stations::Ui::StationBlueprintTilePanelView& CreateRow() override {
        Platform::Engine::SceneObject& row = Object("Row");
        auto& view = row.AddBehaviour<Stations::Ui::StationBlueprintTilePanelView>();
        for (int i = 0; i < ButtonsPerRow; ++i) {
            Platform::Engine::SceneObject& object = Child(row, "Tile" + std::to_string(i));
            auto& button = object.AddBehaviour<Stations::Ui::BlueprintButtonBehaviour>();
            button.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
            button.Label = RefTo(Child(object, "Label").AddBehaviour<Platform::Ui::Label>());
            button.Duration = RefTo(Child(object, "Duration").AddBehaviour<Platform::Ui::Label>());
            button.Icon = RefTo(Child(object, "Icon").AddBehaviour<Platform::Ui::Image>());
            view.Buttons.push_back(RefTo(button));
        }
        rows.push_back(&view);
        return view;
    }
    Stations::Ui::StationBlueprintLevelPanelView& CreateHeader() override {
        Platform::Engine::SceneObject& header = Object("Header");
        auto& view = header.AddBehaviour<Stations::Ui::StationBlueprintLevelPanelView>();
        view.LevelText = RefTo(Child(header, "Text").AddBehaviour<Platform::Ui::Label>());
        auto& colored = Child(header, "Colored").AddBehaviour<Ui::Styles::UiColoredBehaviour>();
        colored.Set(_style);
        view.Colored = RefTo(colored);
        view.BlockIcon = Child(header, "Block").GetRef();
        headers.push_back(&view);
        return view;
    }

    Platform::Engine::SceneObject& Object(const std::string& name) {
        Platform::Engine::SceneObject& object = _host.CreateObject(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        _roots.push_back(object.GetRef());
        return object;
    }
    static Platform::Engine::SceneObject& Child(Platform::Engine::SceneObject& parent, const std::string& name) {
        Platform::Engine::SceneObject& child = parent.CreateChild(name);
        child.AddBehaviour<Platform::Ui::RectTransform>();
        return child;
    }

    std::vector<Stations::Ui::StationBlueprintTilePanelView*> rows;
    std::vector<Stations::Ui::StationBlueprintLevelPanelView*> headers;

private:
    Platform::Engine::SceneHost& _host;
    Ui::Styles::StyleConfig _style;

public:
    // The views go before the tweens their slots turn with.
    void DestroyAll() {
        for (const auto& root : _roots)
            if (Platform::Engine::SceneObject* live = root.Get()) live->Destroy();
        _host.CollectDestroyed();
    }

private:
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _roots;
};

struct StationUiWorld : StationTests::BaseWorld {
    // The parts work on the element context given, or on their own.
    explicit StationUiWorld(DuderoContext* elements = nullptr) : dudero(elements != nullptr ? *elements : ownDudero) {
        listView = &views.Object("List").AddBehaviour<Stations::Ui::StationBlueprintListPanelView>();
        listView->BlueprintContainer = RefTo(*listView->Owner().GetBehaviour<Platform::Ui::RectTransform>());
        BuildQueueView();
    }
    ~StationUiWorld() { views.DestroyAll(); }

    // The station window's panel element, as its panel makes it.
    void MakePanelElement() {
        panelElement =
            Ecs::Duderos::DuderoContextExtensions::Create(dudero, "Root.Station.Panel", Ecs::Duderos::EUiType::Panel);
    }

    void BuildQueueView() {
        Platform::Engine::SceneObject& object = views.Object("Queue");
        auto& view = object.AddBehaviour<Stations::Ui::StationBlueprintQueuePanelView>();
        const auto label = [&](const char* name) {
            return RefTo(Views::Child(object, name).AddBehaviour<Platform::Ui::Label>());
        };
        view.RecipeName = label("RecipeName");
        view.RecipeDescription = label("RecipeDescription");
        view.Timer = label("Timer");
        view.IngredientIcon = RefTo(Views::Child(object, "IngredientIcon").AddBehaviour<Platform::Ui::Image>());
        view.IngredientsContainer =
            RefTo(*Views::Child(object, "Ingredients").GetBehaviour<Platform::Ui::RectTransform>());
        for (int i = 0; i < 5; ++i) {
            Platform::Engine::SceneObject& slotObject = Views::Child(object, "Slot" + std::to_string(i));
            auto& slot = slotObject.AddBehaviour<Stations::Ui::BlueprintQueueElementBehaviour>(tweens);
            slot._image = RefTo(Views::Child(slotObject, "Image").AddBehaviour<Platform::Ui::Image>());
            slot._backgroundIcon = Views::Child(slotObject, "Background").GetRef();
            slot._buttonLabel = RefTo(Views::Child(slotObject, "ButtonLabel").AddBehaviour<Platform::Ui::Label>());
            slot._timeRemain = RefTo(Views::Child(slotObject, "TimeRemain").AddBehaviour<Platform::Ui::Label>());
            slot._lockedLabel = Views::Child(slotObject, "LockedLabel").GetRef();
            slot._claimButton = RefTo(Views::Child(slotObject, "Claim").AddBehaviour<Platform::Ui::Button>());
            slot._unlockButton = RefTo(Views::Child(slotObject, "Unlock").AddBehaviour<Platform::Ui::Button>());
            slot._progressBarRoot = Views::Child(slotObject, "ProgressRoot").GetRef();
            slot._progressBar = RefTo(Views::Child(slotObject, "Progress").AddBehaviour<Platform::Ui::Slider>());
            for (auto* part : {&slot._inUse, &slot._empty, &slot._lock, &slot._adBoosterContainer, &slot._getButton,
                               &slot._notEnoughSpace, &slot._inQueue})
                *part = Views::Child(slotObject, "Part").GetRef();
            view.BlueprintQueueElements.push_back(RefTo(slot));
        }
        Platform::Engine::SceneObject& craftObject = Views::Child(object, "CraftButton");
        auto& craftButton = craftObject.AddBehaviour<Ui::Styles::UiButtonBehaviour>();
        auto& craftEngine = craftObject.AddBehaviour<Platform::Ui::Button>();
        craftButton.Button = RefTo(craftEngine);
        view.Craft = RefTo(craftButton);
        auto& craftWidget = craftObject.AddBehaviour<Dudero::ButtonWidget>();
        craftWidget.SetButton(craftEngine);
        view.CraftWidget = RefTo(craftWidget);
        Platform::Engine::SceneObject& trackObject = Views::Child(object, "TrackButton");
        auto& trackWidget = trackObject.AddBehaviour<Dudero::ButtonWidget>();
        trackWidget.SetButton(trackObject.AddBehaviour<Platform::Ui::Button>());
        view.TrackWidget = RefTo(trackWidget);
        view.TrackLabel =
            RefTo(Views::Child(object, "TrackLabel").AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
        view.NotEnoughLevel = label("NotEnoughLevel");
        view.CompleteTutorialLabel = label("CompleteTutorial");
        view.NotEnoughResources = label("NotEnoughResources");
        view.QueueFull = Views::Child(object, "QueueFull").GetRef();
        queueView = &view;
    }

    Stations::Ui::BlueprintQueueElementBehaviour& Slot(std::size_t i) {
        return *queueView->BlueprintQueueElements.at(i).Get();
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Tween::TweenManager tweens{engine.time};
    CoreTests::ManualTime realTime;
    IndexedDudero ownDudero;
    DuderoContext& dudero;
    Texts texts;
    Icons icons;
    RecordingSave save;
    Tracking tracking;
    RecordingListener listener;
    Views views{engine.host};
    Stations::Ui::IngredientPool pool{dudero};
    Stations::Ui::WhereToFindPanelPresenter whereToFind;
    Stations::Ui::IngredientPanel ingredients{dudero, pool, craft, icons, whereToFind};
    Stations::Ui::StationBlueprintPanel blueprintPanel{views, icons, dudero, texts};
    Stations::Ui::StationBlueprintListPanel list{blueprintPanel};
    Stations::Ui::StationBlueprintQueuePanel queue{ingredients, texts, clock,    realTime, icons,
                                                   inventory,   save,  tracking, dudero};
    DuderoEntity* panelElement = nullptr;
    Stations::Ui::StationBlueprintListPanelView* listView = nullptr;
    Stations::Ui::StationBlueprintQueuePanelView* queueView = nullptr;
};

} // namespace StationUiTests
