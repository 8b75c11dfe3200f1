// The station screens' parts, wired once beside the fixture's header.

#include "ui/stations/StationUiFixture.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneHost.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/core/ManualTime.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/guidance/where_to_find/presenter/WhereToFindPanelPresenter.h"
#include "ui/stations/BlueprintTracking.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanelTemplates.h"
#include "ui/stations/StationUiStandIns.h"
#include "world/stations/craft/BlueprintCraft.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace StationUiTests {

// An absent key and a key listed without a value differ: the first gives Missing with the key
// itself, the second is still Stored, with an empty optional.
Texts::LocalizedText Texts::Find(std::string_view key) const {
    const auto found = texts.find(std::string(key));
    if (found == texts.end()) return LocalizedText::Missing(std::string(key));
    return LocalizedText::Stored(found->second);
}

Texts::LocalizedText Texts::Find(std::string_view domain, std::string_view key) const {
    // The domain and key meet at a dot, so "Ui.Share" with "Level" looks up "Ui.Share.Level" and
    // gives "Level".
    return Find(std::string(domain) + "." + std::string(key));
}

// Items share the sprite map with plain names; the prefix keeps item "Rope" ("Item:Rope") apart
// from an icon named "Rope".
Ui::IconSprite Icons::Find(const ::Zelk::Storekeeper::ItemId& id) const { return Find("Item:" + id.Value()); }
// Trade items have no icon here, and the matching Has returns false, so the two answers agree.
Ui::IconSprite Icons::Find(const ::Trade::TradeItemId&) const { return nullptr; }
Ui::IconSprite Icons::Find(const std::string& name) const {
    // The lookup inserts a null entry for a new name, which the next line fills. Later calls
    // return the same sprite object, so two finds of one name compare equal by pointer.
    auto& sprite = _sprites[name];
    if (!sprite) sprite = std::make_shared<const Platform::Ui::Sprite>(name, 8.0f, 8.0f);
    return sprite;
}
bool Icons::Has(const ::Zelk::Storekeeper::ItemId&) const { return true; }
bool Icons::Has(const ::Trade::TradeItemId&) const { return false; }
// True even for a name not asked for before, since Find makes a sprite for whatever name it gets.
bool Icons::Has(const std::string&) const { return true; }

// One entry per call, so the size counts the saves and each value tells whether that one was
// forced.
void RecordingSave::Save(bool force) { requests.push_back(force); }

// All four callbacks write to one list, so a test can check their order against each other as well
// as their arguments, for example "Craft" and then "Claim 0".
void RecordingListener::OnCraft() { calls.push_back("Craft"); }
void RecordingListener::OnClaim(std::int32_t index) { calls.push_back("Claim " + std::to_string(index)); }
void RecordingListener::OnUnlock() { calls.push_back("Unlock"); }
void RecordingListener::OnSelect(const Blueprints::BlueprintId& id, bool isUpdatePanel) {
    // Selecting "Rope" records "Select Rope", or "Select Rope update" when isUpdatePanel is set.
    calls.push_back("Select " + id.Value() + (isUpdatePanel ? " update" : ""));
}

Views::Views(Platform::Engine::SceneHost& host) : _host(host), _style(std::make_unique<Ui::Styles::StyleConfig>()) {
    // The three text types get the same colour, so a label's colour can't tell a test which type
    // was chosen.
    for (auto type : {Ui::Styles::ETextType::White, Ui::Styles::ETextType::Red, Ui::Styles::ETextType::GrayB7B7B7})
        _style->WindowStyle.LabelStyles.push_back({type, Platform::Color{1, 1, 1, 1}});
}

// Defined here because the unique_ptr needs the full StyleConfig to delete it, and the header only
// declares that class.
Views::~Views() = default;

Stations::Ui::StationBlueprintTilePanelView& Views::CreateRow() {
    Platform::Engine::SceneObject& row = Object("Row");
    auto& view = row.AddBehaviour<Stations::Ui::StationBlueprintTilePanelView>();
    // Each tile is a child of the row with its button on the tile itself and its label, duration
    // and icon on children of their own. The order of Buttons follows the tile names, so
    // Buttons[2] is "Tile2".
    for (int i = 0; i < ButtonsPerRow; ++i) {
        Platform::Engine::SceneObject& object = Child(row, "Tile" + std::to_string(i));
        auto& button = object.AddBehaviour<Stations::Ui::BlueprintButtonBehaviour>();
        button.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
        button.Label = RefTo(Child(object, "Label").AddBehaviour<Platform::Ui::Label>());
        button.Duration = RefTo(Child(object, "Duration").AddBehaviour<Platform::Ui::Label>());
        button.Icon = RefTo(Child(object, "Icon").AddBehaviour<Platform::Ui::Image>());
        view.Buttons.push_back(RefTo(button));
    }
    // The list keeps plain pointers in order of creation. DestroyAll doesn't empty it, so its
    // entries must not be followed after that call.
    rows.push_back(&view);
    return view;
}

Stations::Ui::StationBlueprintLevelPanelView& Views::CreateHeader() {
    Platform::Engine::SceneObject& header = Object("Header");
    auto& view = header.AddBehaviour<Stations::Ui::StationBlueprintLevelPanelView>();
    view.LevelText = RefTo(Child(header, "Text").AddBehaviour<Platform::Ui::Label>());
    auto& colored = Child(header, "Colored").AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    // The style is the one filled in the constructor; it is set before the view gets its reference
    // to the coloured part.
    colored.Set(*_style);
    view.Colored = RefTo(colored);
    view.BlockIcon = Child(header, "Block").GetRef();
    headers.push_back(&view);
    return view;
}

Platform::Engine::SceneObject& Views::Object(const std::string& name) {
    Platform::Engine::SceneObject& object = _host.CreateObject(name);
    // Each object made by Object or Child gets a RectTransform, which later code relies on when it
    // fetches one with GetBehaviour and dereferences the result without a check.
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // Only objects made through this method are recorded for DestroyAll. Those made by Child are
    // not, so a new top-level view should come from here.
    _roots.push_back(object.GetRef());
    return object;
}

Platform::Engine::SceneObject& Views::Child(Platform::Engine::SceneObject& parent, const std::string& name) {
    Platform::Engine::SceneObject& child = parent.CreateChild(name);
    child.AddBehaviour<Platform::Ui::RectTransform>();
    return child;
}

void Views::DestroyAll() {
    // A root that is already gone yields null and is skipped, so a test may destroy a view itself,
    // and calling this twice does no harm.
    for (const auto& root : _roots)
        if (Platform::Engine::SceneObject* live = root.Get()) live->Destroy();
    // Destroyed objects are collected once, after every live root has been marked, so they are
    // gone when this returns rather than at some later frame.
    _host.CollectDestroyed();
}

namespace {

class Tracking final : public Stations::Ui::IBlueprintTrackingProcessor {
public:
    // Records the blueprint's id and makes no quest, hence the null result. Ids sit in a set, so
    // tracking one blueprint twice leaves one entry, and IsTracking answers from that set alone.
    QuestEntity* Track(const Blueprints::Blueprint& blueprint, const Blueprints::BlueprintEntry&) override {
        tracked.insert(blueprint.Id.Value());
        return nullptr;
    }
    bool IsTracking(const Blueprints::Blueprint& blueprint, const Blueprints::BlueprintEntry&) override {
        return tracked.count(blueprint.Id.Value()) > 0;
    }
    std::set<std::string> tracked;
};

struct IndexedDudero : DuderoContext {
    // The indices are set up on construction, before the parts that are handed this context can
    // search it.
    IndexedDudero() { InitializeEntityIndices(); }
};

} // namespace

namespace {

class OneCanvas final : public Imra::SimpleUi::ICanvasProvider {
public:
    explicit OneCanvas(Platform::Ui::Canvas& canvas) : _canvas(canvas) {}
    Platform::Ui::Canvas* Canvas() const override { return &_canvas; }
    // There is no message canvas in this setup; only the main canvas can be asked for.
    Platform::Ui::Canvas* MessageCanvas() const override { return nullptr; }

private:
    Platform::Ui::Canvas& _canvas;
};

} // namespace

// The members are built in the order they are declared and each leans on earlier ones: the canvas
// needs its object, the provider the canvas, the factory the container, and the pool the factory
// and the provider. Destruction runs the other way, so the pool goes first and the container last.
// Keep that order when adding a member.
struct IngredientRows::Impl {
    Impl(Platform::Engine::SceneHost& host, DuderoContext& dudero)
        : canvasObject(host.CreateObject("Canvas")), canvas(canvasObject.AddBehaviour<Platform::Ui::Canvas>()),
          canvases(canvas), factory{{container}}, pool{factory, dudero, canvases} {
        canvasObject.AddBehaviour<Platform::Ui::RectTransform>();
        container.BindInstance(host);
        // The binding is made after the pool is constructed but before anyone outside can ask it
        // for a row. Being transient, it builds a fresh object for each resolve, so rows don't
        // share state.
        Platform::Di::FromComponentInNewTemplate(
            container.Bind<Ecs::Building::Ui::DuderoIngredientBehaviour>().AsTransient(),
            [](Platform::Engine::SceneObject& object) { Ecs::Building::Ui::BuildDuderoIngredient(object); });
    }

    Platform::Di::Container container{"IngredientRows"};
    Platform::Engine::SceneObject& canvasObject;
    Platform::Ui::Canvas& canvas;
    OneCanvas canvases;
    Stations::Ui::IngredientsFactory factory;
    Stations::Ui::IngredientPool pool;
};

// The two public references point into the Impl, so the header must keep _impl declared ahead of
// them.
IngredientRows::IngredientRows(Platform::Engine::SceneHost& host, DuderoContext& dudero)
    : _impl(std::make_unique<Impl>(host, dudero)), pool(_impl->pool), canvas(_impl->canvasObject) {}

IngredientRows::~IngredientRows() = default;

// Owns every part and wires them by reference, so declaration order is the wiring order: a part
// must stand below whatever its constructor takes. The queue comes last because it takes the
// ingredients, texts, icons, save and tracking.
struct StationUiWorld::Impl {
    // With null arguments the parts use ownDudero and the engine's own host. A given host is used
    // only for the ingredient rows; the views are always created on this Impl's engine. The base
    // world is complete by now, so its craft, clock and inventory can be passed on.
    Impl(StationTests::BaseWorld& base, DuderoContext* elements, Platform::Engine::SceneHost* host)
        : dudero(elements != nullptr ? *elements : ownDudero), rows(host != nullptr ? *host : engine.host, dudero),
          ingredients{{dudero, pool, base.craft, icons, whereToFind}}, queue{{ingredients, texts, base.clock, realTime,
                                                                              icons, base.inventory, save, tracking,
                                                                              dudero}} {}

    // Declared first and so destroyed last: the tweens use its time and the views its host.
    Support::Engine::HeadlessEngine engine;
    Platform::Tween::TweenManager tweens{engine.time};
    CoreTests::ManualTime realTime;
    // Built even when a context is passed in, and placed above the reference that may bind to it.
    IndexedDudero ownDudero;
    DuderoContext& dudero;
    Texts texts;
    Icons icons;
    RecordingSave save;
    Tracking tracking;
    RecordingListener listener;
    Views views{engine.host};
    IngredientRows rows;
    // A shorthand for the pool inside rows, which must therefore be declared above it.
    Stations::Ui::IngredientPool& pool = rows.pool;
    Ui::WhereToFind::WhereToFindPanelPresenter whereToFind;
    Stations::Ui::IngredientPanel ingredients;
    Stations::Ui::StationBlueprintPanel blueprintPanel{Platform::Di::byHand, views, icons, dudero, texts};
    Stations::Ui::StationBlueprintListPanel list{blueprintPanel};
    Stations::Ui::StationBlueprintQueuePanel queue;
};

StationUiWorld::StationUiWorld(DuderoContext* elements, Platform::Engine::SceneHost* host)
    : _impl(std::make_unique<Impl>(*this, elements, host)), engine(_impl->engine), tweens(_impl->tweens),
      realTime(_impl->realTime), dudero(_impl->dudero), texts(_impl->texts), icons(_impl->icons), save(_impl->save),
      listener(_impl->listener), views(_impl->views), pool(_impl->pool), whereToFind(_impl->whereToFind),
      ingredients(_impl->ingredients), blueprintPanel(_impl->blueprintPanel), list(_impl->list), queue(_impl->queue) {
    // Built in the body, when the references into the Impl are bound. The list has no separate
    // container object: blueprint rows go under the list's own RectTransform.
    listView = &views.Object("List").AddBehaviour<Stations::Ui::StationBlueprintListPanelView>();
    listView->BlueprintContainer = RefTo(*listView->Owner().GetBehaviour<Platform::Ui::RectTransform>());
    BuildQueueView();
}

// The body runs before _impl is released. Inside the Impl the tweens die before the engine whose
// host holds the views, so without this call the queue slots would outlive the tween manager they
// were given.
StationUiWorld::~StationUiWorld() { views.DestroyAll(); }

// Not called by the constructor, so panelElement stays null until a test asks for it.
void StationUiWorld::MakePanelElement() {
    panelElement =
        Ecs::Duderos::DuderoContextExtensions::Create(dudero, "Root.Station.Panel", Ecs::Duderos::EUiType::Panel);
}

void StationUiWorld::BuildQueueView() {
    Platform::Engine::SceneObject& object = views.Object("Queue");
    auto& view = object.AddBehaviour<Stations::Ui::StationBlueprintQueuePanelView>();
    // Makes a named child with a label on it and returns a reference ready to store in the view.
    const auto label = [&](const char* name) {
        return RefTo(Views::Child(object, name).AddBehaviour<Platform::Ui::Label>());
    };
    view.RecipeName = label("RecipeName");
    view.RecipeDescription = label("RecipeDescription");
    view.Timer = label("Timer");
    view.IngredientIcon = RefTo(Views::Child(object, "IngredientIcon").AddBehaviour<Platform::Ui::Image>());
    view.IngredientsContainer = RefTo(*Views::Child(object, "Ingredients").GetBehaviour<Platform::Ui::RectTransform>());
    // Slots are added in index order, so "Slot0" is the first queue element and Slot(0) returns
    // it.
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
        // Seven plain objects, one for each state marker, so that each can be switched on its own.
        // They share the name "Part", so reach them through the slot's fields and not by name.
        for (auto* part : {&slot._inUse, &slot._empty, &slot._lock, &slot._adBoosterContainer, &slot._getButton,
                           &slot._notEnoughSpace, &slot._inQueue})
            *part = Views::Child(slotObject, "Part").GetRef();
        view.BlueprintQueueElements.push_back(RefTo(slot));
    }
    Platform::Engine::SceneObject& craftObject = Views::Child(object, "CraftButton");
    auto& craftButton = craftObject.AddBehaviour<Ui::Styles::UiButtonBehaviour>();
    // One engine button serves both the styled button and the widget below, so the two act on the
    // same control and must be given the same object.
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

Stations::Ui::BlueprintQueueElementBehaviour& StationUiWorld::Slot(std::size_t i) {
    // An index of five or more throws std::out_of_range. The slot is dereferenced unchecked, so
    // this must not be called once the views are destroyed.
    return *queueView->BlueprintQueueElements.at(i).Get();
}

} // namespace StationUiTests
