/*
 * Builds the scene objects and view behaviours of the station screens in code and registers the
 * panel builders as asset templates. A builder receives a scene object, adds a view to it, then
 * obtains named children and stores references to their behaviours in the view. Some views receive
 * their parts through named fields, others through an Elements list of widgets held by their
 * common base type, and a few use both. Small helpers make the styled buttons, button widgets and
 * recipe queue that several panels need. RegisterStationPanels ties the panel builders to their
 * addresses and passes the shared tween manager and main-thread scheduler on to them by reference.
 */
#include "ui/stations/StationPanelTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/stations/BlueprintCraftPanel.h"
#include "ui/stations/BlueprintOpenedPanel.h"
#include "ui/stations/BlueprintsPanel.h"
#include "ui/stations/BuildStationPanel.h"
#include "ui/stations/DrawingWindow.h"
#include "ui/stations/FilterPanel.h"
#include "ui/stations/MotorcycleStationWindow.h"
#include "ui/stations/StationAdditionalSlotWindow.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationUiStandIns.h"
#include "ui/stations/UniqueStationWindow.h"
#include "ui/stations/UpgradeItemWindow.h"
#include "ui/stations/UpgradeStationPanel.h"

#include <string>

namespace Stations::Ui {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// A styled button whose engine button is on the same object.
::Ui::Styles::UiButtonBehaviour& MakeButton(SceneObject& object) {
    // Adds an engine button unconditionally, so the object should not carry one yet. The caption
    // comes from a child named "Label"; the styled button's _image and _countText are not filled
    // here, and a caller that wants them sets them afterwards, as BuildUniqueStationPanel does.
    auto& button = object.AddBehaviour<::Ui::Styles::UiButtonBehaviour>();
    button.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    button._buttonText = RefTo(Part<Platform::Ui::Label>(object, "Label"));
    return button;
}

// Builds one queue slot under the parent and fills the slot's references field by field. The tween
// manager goes into the slot's constructor, so it has to exist before any queue is built. The
// states of a slot (in use, empty, locked, in queue and so on) are separate child objects, which
// lets the slot switch them independently.
BlueprintQueueElementBehaviour& MakeSlot(SceneObject& parent, const std::string& name,
                                         Platform::Tween::TweenManager& tweens) {
    SceneObject& object = Child(parent, name);
    auto& slot = object.AddBehaviour<BlueprintQueueElementBehaviour>(tweens);
    slot._image = RefTo(Part<Platform::Ui::Image>(object, "Image"));
    slot._backgroundIcon = Child(object, "BackgroundIcon").GetRef();
    slot._buttonLabel = RefTo(Part<Platform::Ui::Label>(object, "ButtonLabel"));
    slot._timeRemain = RefTo(Part<Platform::Ui::Label>(object, "TimeRemain"));
    slot._lockedLabel = Child(object, "LockedLabel").GetRef();
    // The slider is a child of the object held as _progressBarRoot, so switching the root off
    // takes the slider with it.
    SceneObject& progress = Child(object, "ProgressBar");
    slot._progressBarRoot = progress.GetRef();
    slot._progressBar = RefTo(Part<Platform::Ui::Slider>(progress, "Slider"));
    // A slot's face takes its touches: the claim while it holds a recipe, the unlock while locked.
    SceneObject& inUse = Child(object, "InUse");
    slot._inUse = inUse.GetRef();
    // The claim button sits beneath "InUse" rather than beside it, so it can be pressed only while
    // that object is active. The unlock button below has the same relation to "Lock".
    slot._claimButton = RefTo(Part<Platform::Ui::Button>(inUse, "Claim"));
    slot._empty = Child(object, "Empty").GetRef();
    SceneObject& lock = Child(object, "Lock");
    slot._lock = lock.GetRef();
    slot._unlockButton = RefTo(Part<Platform::Ui::Button>(lock, "Unlock"));
    slot._adBoosterContainer = Child(object, "AdBooster").GetRef();
    slot._getButton = Child(object, "GetButton").GetRef();
    slot._notEnoughSpace = Child(object, "NotEnoughSpace").GetRef();
    slot._inQueue = Child(object, "InQueue").GetRef();
    return slot;
}

// A button widget whose element is named after its object.
Dudero::ButtonWidget& MakeWidget(SceneObject& object) {
    // Reuses an engine button already on the object and adds one only when the lookup returns
    // null. That lets the same call serve an object prepared by MakeButton and a bare one, and in
    // both cases the widget and any styled button share a single engine button.
    auto& widget = object.AddBehaviour<Dudero::ButtonWidget>();
    Platform::Ui::Button* button = object.GetBehaviour<Platform::Ui::Button>();
    widget.SetButton(button != nullptr ? *button : object.AddBehaviour<Platform::Ui::Button>());
    return widget;
}

// Builds the recipe side used by both the station panel and the unique station panel, so a change
// to names or parts here reaches both. The returned view lets the caller add to it, which the
// unique station panel uses to extend the craft button.
StationBlueprintQueuePanelView& BuildQueue(SceneObject& object, Platform::Tween::TweenManager& tweens) {
    auto& view = object.AddBehaviour<StationBlueprintQueuePanelView>();
    view.RecipeName = RefTo(Part<Platform::Ui::Label>(object, "RecipeName"));
    view.RecipeDescription = RefTo(Part<Platform::Ui::Label>(object, "RecipeDescription"));
    view.Timer = RefTo(Part<Platform::Ui::Label>(object, "Timer"));
    view.IngredientIcon = RefTo(Part<Platform::Ui::Image>(object, "IngredientIcon"));
    view.IngredientsContainer = RefTo(ChildRect(object, "Ingredients"));
    SceneObject& slots = Child(object, "Queue");
    // Slots are pushed in index order, so element i of BlueprintQueueElements is the object "Slot"
    // + i. With StationQueueSlots at 5 the names run from "Slot0" to "Slot4".
    for (std::size_t i = 0; i < StationQueueSlots; ++i)
        view.BlueprintQueueElements.push_back(RefTo(MakeSlot(slots, "Slot" + std::to_string(i), tweens)));
    SceneObject& craft = Child(object, "CraftButton");
    // MakeButton has to run before MakeWidget on this object. In this order MakeWidget finds the
    // engine button and reuses it; reversed, MakeButton would add a second one, and the styled
    // button and the widget would refer to different buttons.
    view.Craft = RefTo(MakeButton(craft));
    view.CraftWidget = RefTo(MakeWidget(craft));
    SceneObject& track = Child(object, "TrackButton");
    // Nothing has put a button on the track object yet, so here MakeWidget takes its other branch
    // and adds one.
    view.TrackWidget = RefTo(MakeWidget(track));
    Platform::Ui::Label& trackLabel = Part<Platform::Ui::Label>(track, "Label");
    // The localization behaviour goes on the label's own object, not on the track button, and the
    // view keeps the behaviour instead of the label. Text is therefore set through localization
    // for this caption.
    view.TrackLabel = RefTo(trackLabel.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    view.NotEnoughLevel = RefTo(Part<Platform::Ui::Label>(object, "NotEnoughLevel"));
    view.CompleteTutorialLabel = RefTo(Part<Platform::Ui::Label>(object, "CompleteTutorial"));
    view.NotEnoughResources = RefTo(Part<Platform::Ui::Label>(object, "NotEnoughResources"));
    view.QueueFull = Child(object, "QueueFull").GetRef();
    return view;
}

} // namespace

// Fills the station's header fields directly, then attaches two nested views: the recipe list and
// the queue. The nested views live on child objects and are reached through BlueprintListPanel and
// BlueprintQueuePanel.
void BuildStationPanelObjects(SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<StationPanelView>(tweens, scheduler);
    Platform::Ui::Label& name = Part<Platform::Ui::Label>(object, "StationName");
    // As with the track caption, the view refers to the localization behaviour beside the label,
    // while StationLevel below refers to a plain label.
    view.StationName = RefTo(name.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    view.StationIcon = RefTo(Part<Platform::Ui::Image>(object, "StationIcon"));
    view.StationLevel = RefTo(Part<Platform::Ui::Label>(object, "StationLevel"));
    view.StationMaxLevel = Child(object, "StationMaxLevel").GetRef();
    view.StationCompleteTutorial = Child(object, "StationCompleteTutorial").GetRef();
    view.UpgradeButton = RefTo(MakeButton(Child(object, "UpgradeButton")));
    view.UpgradeUnavailable = Child(object, "UpgradeUnavailable").GetRef();

    SceneObject& list = Child(object, "BlueprintList");
    auto& listView = list.AddBehaviour<StationBlueprintListPanelView>();
    // The list starts without rows; only the container they go into is prepared here.
    listView.BlueprintContainer = RefTo(ChildRect(list, "Container"));
    view.BlueprintListPanel = RefTo(listView);
    view.BlueprintQueuePanel = RefTo(BuildQueue(Child(object, "BlueprintQueue"), tweens));
}

// Puts the tile's behaviour and the engine button on the object itself and the label, duration and
// icon on its children. It leaves the object's active state alone, so hiding the tile is up to the
// caller, as the tile row does.
BlueprintButtonBehaviour& BuildBlueprintButton(SceneObject& object) {
    auto& button = object.AddBehaviour<BlueprintButtonBehaviour>();
    button.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    button.Label = RefTo(Part<Platform::Ui::Label>(object, "Label"));
    button.Duration = RefTo(Part<Platform::Ui::Label>(object, "Duration"));
    button.Icon = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
    return button;
}

void BuildStationBlueprintTilePanel(SceneObject& object) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<StationBlueprintTilePanelView>();
    // Makes "Tile0" to "Tile3" when StationTilesPerRow is 4, and Buttons keeps them in that order,
    // so an index into Buttons is also the tile's column.
    for (std::size_t i = 0; i < StationTilesPerRow; ++i) {
        SceneObject& tile = Child(object, "Tile" + std::to_string(i));
        BlueprintButtonBehaviour& button = BuildBlueprintButton(tile);
        // Switches off the whole tile, not only its button, so a row with fewer recipes than tiles
        // shows nothing in the spare places. Whoever fills a tile has to switch its object on
        // again.
        tile.SetActive(false);
        view.Buttons.push_back(RefTo(button));
    }
}

// Unlike the panel builders, this one needs the style configuration while it builds, because the
// header's text colour is applied at once.
void BuildStationBlueprintLevelPanel(SceneObject& object, const ::Ui::Styles::StyleConfig& style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<StationBlueprintLevelPanelView>();
    Platform::Ui::Label& text = Part<Platform::Ui::Label>(object, "LevelText");
    view.LevelText = RefTo(text);
    auto& colored = text.Owner().AddBehaviour<::Ui::Styles::UiColoredBehaviour>();
    // Looks the label up by its graphic base type on the same object, so the colouring works on
    // the text made just above.
    colored.Target = text.Owner().GetBehaviourRef<Platform::Ui::AGraphic>();
    colored.Type = ::Ui::Styles::ETextType::GrayB7B7B7;
    // Target and Type are assigned before the style is set, so that the style is applied to a
    // known graphic with a known text type.
    colored.Set(style);
    view.Colored = RefTo(colored);
    view.BlockIcon = Child(object, "BlockIcon").GetRef();
}

UpgradeStationPanelView& BuildUpgradeStationPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<UpgradeStationPanelView>(tweens, scheduler);
    // Shorthands for this panel: label yields a reference to a text child, and button makes a
    // child with a rect transform and a styled button. Both capture the panel object by reference
    // and are used only inside this function.
    const auto label = [&object](const char* name) { return RefTo(Part<Platform::Ui::Label>(object, name)); };
    const auto button = [&object](const char* name) {
        SceneObject& child = Child(object, name);
        child.AddBehaviour<Platform::Ui::RectTransform>();
        return RefTo(MakeButton(child));
    };
    view.BigIcon = RefTo(Part<Platform::Ui::Image>(object, "BigIcon"));
    view.MinMaxLevel = label("MinMaxLevel");
    view.CurrentLevel = label("CurrentLevel");
    view.NextLevel = label("NextLevel");
    view.UpgradeButton = button("UpgradeButton");
    // This text is a child of the panel itself. It is separate from the "Label" child that
    // MakeButton creates inside the upgrade button, so the two captions are set through different
    // references.
    view.UpgradeButtonText = label("UpgradeButtonText");
    view.NotEnoughLevel = label("NotEnoughLevel");
    view.NotEnoughResources = label("NotEnoughResources");
    view.BlueprintTimeRoot = Child(object, "BlueprintTimeRoot").GetRef();
    view.BlueprintTime = label("BlueprintTime");
    view.TimerRoot = Child(object, "TimerRoot").GetRef();
    view.Timer = label("Timer");
    view.WatchAdButton = button("WatchAdButton");
    SceneObject& advertObject = Child(object, "AdButton");
    // The advert button bypasses the button shorthand: it has no styled button or "Label" child,
    // only an engine button wrapped by the advert behaviour. AdButton refers to that behaviour,
    // while the engine button is reached through it.
    auto& advert = advertObject.AddBehaviour<Ecs::Duderos::AdvertiseButtonBehaviour>();
    advert.Button = RefTo(advertObject.AddBehaviour<Platform::Ui::Button>());
    view.AdButton = RefTo(advert);
    view.CantWatchAdButton = button("CantWatchAdButton");
    view.Container = RefTo(ChildRect(object, "Container"));
    // Creates "NewItemBlueprint0" to "NewItemBlueprint3" for four slots, and the position in
    // NewItemBlueprints matches the number in the name.
    for (std::size_t i = 0; i < UpgradeNewBlueprintSlots; ++i)
        view.NewItemBlueprints.push_back(
            RefTo(Part<Platform::Ui::Image>(object, "NewItemBlueprint" + std::to_string(i))));
    view.CraftPanel = Child(object, "CraftPanel").GetRef();
    view.TimePanel = Child(object, "TimePanel").GetRef();
    view.WhereToFindButton = button("WhereToFindButton");
    view.CompleteTutorialText = label("CompleteTutorialText");
    // The upgrade button belongs to Success alone: in any other state pressing it is refused.
    using ::Blueprints::ECanProduce;
    // Pairs a list of production states with the object that belongs to them;
    // FailedDuePlayerLevel, for example, leads to the object of the NotEnoughLevel text. The
    // entries read references assigned earlier in this function, so the table has to stay below
    // those assignments: each Get() result is dereferenced without a check. A further state that
    // needs its own text requires an entry here as well as a label.
    view.StateButtons = {
        {{ECanProduce::Success}, view.UpgradeButton.Get()->Owner().GetRef()},
        {{ECanProduce::FailedDueTheResources}, view.NotEnoughResources.Get()->Owner().GetRef()},
        {{ECanProduce::FailedDuePlayerLevel}, view.NotEnoughLevel.Get()->Owner().GetRef()},
        {{ECanProduce::FailedTutorialNotComplete}, view.CompleteTutorialText.Get()->Owner().GetRef()},
    };
    return view;
}

// Nearly everything in this view goes through Elements: three button widgets first, then thirteen
// visibility widgets, sixteen in total. Only the resource container is also held in a field of its
// own and is not part of that list.
BuildStationPanelView& BuildBuildStationPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<BuildStationPanelView>(tweens, scheduler);
    for (const char* name : {"AdsButton", "StartRepairButton", "UnlockButton"}) {
        SceneObject& part = Child(object, name);
        part.AddBehaviour<Platform::Ui::RectTransform>();
        auto& widget = part.AddBehaviour<Dudero::ButtonWidget>();
        widget.SetButton(part.AddBehaviour<Platform::Ui::Button>());
        // The widget is stored by its base type so that buttons and visibility widgets can share
        // one list. What tells entries apart in this code is the name of the object they sit on,
        // so renaming a child here affects anything that looks for it by name.
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    }
    // These children get a VisibleWidget whatever they show, be it a text, an icon or a container.
    // No label or image is added to them at this point.
    for (const char* name : {"NoAds", "Progress", "NotEnoughLevel", "QuestNotComplete", "NotEnoughResources",
                             "CompleteTutorial", "StationName", "StationDescription", "DescriptionRepairTime",
                             "RepairTimer", "RepairContainer", "InProgressContainer", "StationIcon"})
        view.Elements.push_back(
            RefTo<Dudero::AUiElementBehaviour>(Child(object, name).AddBehaviour<Dudero::VisibleWidget>()));
    view.ResourceContainer = RefTo(ChildRect(object, "ResourceContainer"));
    return view;
}

StationAdditionalSlotPanelView& BuildStationAdditionalSlotPanel(SceneObject& object,
                                                                Platform::Tween::TweenManager& tweens,
                                                                Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<StationAdditionalSlotPanelView>(tweens, scheduler);
    view.Description = RefTo(Part<Platform::Ui::Label>(object, "Description"));
    view.Icon = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
    SceneObject& advertObject = Child(object, "AdvertiseButton");
    advertObject.AddBehaviour<Platform::Ui::RectTransform>();
    auto& advertButton = advertObject.AddBehaviour<Platform::Ui::Button>();
    view.AdvertiseButton = RefTo(advertButton);
    auto& advert = advertObject.AddBehaviour<Ecs::Duderos::AdvertiseButtonBehaviour>();
    // The advert behaviour and the view's AdvertiseButton refer to the same engine button, so a
    // press on it reaches whatever listens through either reference.
    advert.Button = RefTo(advertButton);
    view.AdButton = RefTo(advert);
    SceneObject& coins = Child(object, "CoinsButton");
    coins.AddBehaviour<Platform::Ui::RectTransform>();
    view.CoinsButton = RefTo(MakeButton(coins));
    // The count label is a child of the coins button, not of the panel, and comes in addition to
    // the "Label" that MakeButton puts there.
    view.CoinsCount = RefTo(Part<Platform::Ui::Label>(coins, "Count"));
    SceneObject& close = Child(object, "CloseButton");
    close.AddBehaviour<Platform::Ui::RectTransform>();
    view.CloseButton = RefTo(close.AddBehaviour<Platform::Ui::Button>());
    return view;
}

// Builds the shared queue first and then extends its craft button, which is why the queue view is
// kept in a local reference.
UniqueStationPanelView& BuildUniqueStationPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<UniqueStationPanelView>(tweens, scheduler);
    StationBlueprintQueuePanelView& queue = BuildQueue(Child(object, "BlueprintQueue"), tweens);
    view.BlueprintQueuePanel = RefTo(queue);
    // The craft button shows the station's product with a "+".
    ::Ui::Styles::UiButtonBehaviour& craft = *queue.Craft;
    // Completes fields that MakeButton leaves unset. Only the queue built for this panel gets the
    // icon and count; in the ordinary station panel the craft button is built without them.
    craft._image = RefTo(Part<Platform::Ui::Image>(craft.Owner(), "Icon"));
    craft._countText = RefTo(Part<Platform::Ui::Label>(craft.Owner(), "Count"));
    SceneObject& close = Child(object, "CloseButton");
    close.AddBehaviour<Platform::Ui::RectTransform>();
    view.CloseButton = RefTo(close.AddBehaviour<Platform::Ui::Button>());
    SceneObject& busy = Child(object, "QueueIsBusyButton");
    busy.AddBehaviour<Platform::Ui::RectTransform>();
    view.QueueIsBusyButton = RefTo(MakeButton(busy));
    Platform::Ui::Label& description = Part<Platform::Ui::Label>(object, "Description");
    view.Description = RefTo(description.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    return view;
}

// Connects three layers: the scroll rect moves the content, the grid arranges cells in the
// content, and the pooled list drives both. The content and grid are made first because the layers
// above take references to them.
BlueprintsPanelView& BuildBlueprintsPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                          Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<BlueprintsPanelView>(tweens, scheduler);
    SceneObject& scrollObject = Child(object, "ScrollView");
    auto& viewRect = scrollObject.AddBehaviour<Platform::Ui::RectTransform>();
    viewRect.SizeDelta({720.0f, 900.0f});
    SceneObject& content = Child(scrollObject, "Container");
    auto& contentRect = content.AddBehaviour<Platform::Ui::RectTransform>();
    // Anchors and pivot all sit at the top left corner, so when the content's height changes it
    // grows downwards and the first row stays in place.
    contentRect.AnchorMin({0.0f, 1.0f});
    contentRect.AnchorMax({0.0f, 1.0f});
    contentRect.Pivot({0.0f, 1.0f});
    contentRect.SizeDelta({720.0f, 900.0f});
    auto& grid = content.AddBehaviour<Platform::Ui::GridLayoutGroup>();
    // Four columns fit the 720 width: 4 * 170 for the cells plus 3 * 10 for the gaps is 710. At
    // this cell size the 900 height holds four full rows, 4 * 200 + 3 * 10 = 830, and part of a
    // fifth. Changing the column count, cell width or spacing means checking this sum again.
    grid.CellSize({170.0f, 200.0f});
    grid.Spacing({10.0f, 10.0f});
    grid.Constraint(Platform::Ui::EGridConstraint::FixedColumnCount);
    grid.ConstraintCount(static_cast<std::int32_t>(BlueprintsGridColumns));
    auto& scroll = scrollObject.AddBehaviour<Platform::Ui::ScrollRect>();
    scroll.Content(&contentRect);
    scroll.Vertical(true);
    scroll.Horizontal(false);
    auto& list = scrollObject.AddBehaviour<BlueprintPooledScrollRectBehaviour>();
    list.ScrollRect(scroll);
    list.Grid(grid);
    list.AutoElementSize(true);
    // The capacity equals one row of the grid and comes from the same constant as the column
    // count, so the two change together.
    list.EmptySpaceElementsPoolCapacity(static_cast<std::int32_t>(BlueprintsGridColumns));
    view.BlueprintsContainer = RefTo(contentRect);
    // The view's ScrollRect field refers to the pooled list, not to the engine's scroll rect,
    // which is reached through the list.
    view.ScrollRect = RefTo(list);
    return view;
}

// Collects the panel's parts in Elements: three buttons, then ten fixed names, seven parameter
// rows and two bonus rows, twenty-two entries in total. The progress bar stays outside that list
// and is handed to the view separately.
BlueprintCraftPanelView& BuildBlueprintCraftPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<BlueprintCraftPanelView>(tweens, scheduler);
    for (const char* name : {"CraftButton", "TrackButton", "BuyResourcesButton"}) {
        SceneObject& part = Child(object, name);
        part.AddBehaviour<Platform::Ui::RectTransform>();
        auto& widget = part.AddBehaviour<Dudero::ButtonWidget>();
        widget.SetButton(part.AddBehaviour<Platform::Ui::Button>());
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    }
    std::vector<std::string> shown{
        "RequireLevel", "NotEnoughSpace",    "NotEnoughResources", "CompleteTutorial", "RequireDrawing",
        "RecipeName",   "RecipeDescription", "RecipeIcon",         "Ingredients",      "BonusSetParameter.Header"};
    // The number is part of the name, giving "Parameter.0" to "Parameter.6" and
    // "BonusSetParameter.0" to "BonusSetParameter.1". The dot is plain text in the name: the rows
    // are requested directly under the panel object, not under a header object.
    for (std::size_t i = 0; i < BlueprintCraftParameterRows; ++i) shown.push_back("Parameter." + std::to_string(i));
    for (std::size_t i = 0; i < BlueprintCraftBonusRows; ++i) shown.push_back("BonusSetParameter." + std::to_string(i));
    for (const std::string& name : shown) {
        SceneObject& part = Child(object, name);
        part.AddBehaviour<Platform::Ui::RectTransform>();
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(part.AddBehaviour<Dudero::VisibleWidget>()));
    }
    SceneObject& bar = Child(object, "ProgressBar");
    bar.AddBehaviour<Platform::Ui::RectTransform>();
    auto& group = bar.AddBehaviour<Platform::Ui::CanvasGroup>();
    // The canvas group is on the bar's root and the rect is that of its "Fill" child, so the view
    // can fade the bar as a whole and resize only the fill.
    view.Bar(ChildRect(bar, "Fill"), group);
    return view;
}

// Follows the same pattern as the craft panel: two buttons, nine fixed names and two columns of
// seven rows make twenty-five entries in Elements.
UpgradeItemPanelView& BuildUpgradeItemPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                            Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<UpgradeItemPanelView>(tweens, scheduler);
    for (const char* name : {"UpgradeButton", "CloseButton"}) {
        SceneObject& part = Child(object, name);
        part.AddBehaviour<Platform::Ui::RectTransform>();
        auto& widget = part.AddBehaviour<Dudero::ButtonWidget>();
        widget.SetButton(part.AddBehaviour<Platform::Ui::Button>());
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    }
    std::vector<std::string> shown{"ItemIcon",   "StarsBefore",       "StarsAfter",           "LevelBefore",
                                   "LevelAfter", "ResourceContainer", "ConditionReasonLabel", "Before",
                                   "After"};
    // Produces names such as "Before.Parameter.0" and "After.Parameter.6". The rows are siblings
    // of the "Before" and "After" objects, not their children, so hiding a column object does not
    // by itself hide its rows. The row count is the craft panel's constant, so changing it alters
    // both panels.
    for (const char* column : {"Before", "After"})
        for (std::size_t i = 0; i < BlueprintCraftParameterRows; ++i)
            shown.push_back(std::string(column) + ".Parameter." + std::to_string(i));
    for (const std::string& name : shown) {
        SceneObject& part = Child(object, name);
        auto& rect = part.AddBehaviour<Platform::Ui::RectTransform>();
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(part.AddBehaviour<Dudero::VisibleWidget>()));
        // The resource container is both an element and a direct field, since its rect is needed
        // as a parent for other objects. The match is by exact name: if the name in the list above
        // changes and this one does not, the field stays unset.
        if (name == "ResourceContainer") view.ResourceContainer = RefTo(rect);
    }
    return view;
}

::Ui::Drawings::DrawingPanelView& BuildDrawingPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                    Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<::Ui::Drawings::DrawingPanelView>(tweens, scheduler);
    // ChildRect supplies a child that already has its rect transform, so the icon needs only its
    // image and widget.
    SceneObject& icon = ChildRect(object, "Icon").Owner();
    auto& image = icon.AddBehaviour<Platform::Ui::Image>();
    auto& iconWidget = icon.AddBehaviour<Ecs::Duderos::IconWidget>();
    iconWidget.SetIcon(image);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(iconWidget));
    // The coins button shows its price as its count.
    SceneObject& coins = Child(object, "ChangeForCoinsButton");
    coins.AddBehaviour<Platform::Ui::RectTransform>();
    auto& price = coins.AddBehaviour<Dudero::TextCountButtonWidget>();
    price.SetButton(coins.AddBehaviour<Platform::Ui::Button>());
    // The price label is on the button's own object, unlike the styled buttons, whose texts are on
    // children.
    price.SetCountLabel(coins.AddBehaviour<Platform::Ui::Label>());
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(price));
    for (const char* name : {"ChangeForAdButton", "OkButton"}) {
        SceneObject& part = Child(object, name);
        part.AddBehaviour<Platform::Ui::RectTransform>();
        auto& widget = part.AddBehaviour<Dudero::ButtonWidget>();
        widget.SetButton(part.AddBehaviour<Platform::Ui::Button>());
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    }
    std::vector<std::string> shown{"ItemName", "ItemDescription", "ContainerScale"};
    // Adds "Parameter.0" to "Parameter.5" after the three fixed names. With the icon, the price
    // button and the two plain buttons, the view ends up with thirteen elements.
    for (std::size_t i = 0; i < DrawingParameterRows; ++i) shown.push_back("Parameter." + std::to_string(i));
    for (const std::string& name : shown) {
        SceneObject& part = Child(object, name);
        part.AddBehaviour<Platform::Ui::RectTransform>();
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(part.AddBehaviour<Dudero::VisibleWidget>()));
    }
    return view;
}

// Builds a grid cell whose parts are private-style fields filled directly, then puts it into a
// neutral state. The two lock markers are children of "Lock", so they disappear with it when the
// lock is switched off.
BlueprintCraftButtonView& BuildBlueprintCraftButton(SceneObject& object) {
    auto& view = object.AddBehaviour<BlueprintCraftButtonView>();
    view._button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    view._borderImage = RefTo(Part<Platform::Ui::Image>(object, "Border"));
    view._icon = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
    view._mark = Child(object, "NewMark").GetRef();
    view._background = Child(object, "Background").GetRef();
    SceneObject& lock = Child(object, "Lock");
    view._lockImage = lock.GetRef();
    view._levelMarker = Child(lock, "Level").GetRef();
    view._drawingMarker = Child(lock, "Drawing").GetRef();
    view._selectImage = Child(object, "Select").GetRef();
    view._levelCount = RefTo(Part<Platform::Ui::Label>(object, "LevelCount"));
    view._blueprintName = RefTo(Part<Platform::Ui::Label>(object, "Name"));
    // Sets the starting state: not new, not selected and available. These calls come after the
    // references are filled because they act on the finished cell.
    view.IsNew(false);
    view.SetSelected(false);
    view.SetAvailable(true, EBlueprintUnavailableType::Level);
    return view;
}

// A row across the top of the list; the tabs stand in its "Container".
void BuildFilterPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                      Platform::Tasks::MainThreadScheduler& scheduler) {
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.AnchorMin({0.0f, 1.0f});
    rect.AnchorMax({1.0f, 1.0f});
    // The anchors stretch across the parent's width, so a width of 0 here means no difference from
    // the parent, while 120 is the row's actual height.
    rect.SizeDelta({0.0f, 120.0f});
    auto& view = object.AddBehaviour<FilterPanelView>(tweens, scheduler);
    // The container's name comes from the filter panel's own constant instead of a literal, so the
    // builder and the panel use the same name for it. The row itself then fills the whole panel.
    Platform::Ui::RectTransform& row = ChildRect(object, FilterPanel::ContainerName);
    row.AnchorMin({0.0f, 0.0f});
    row.AnchorMax({1.0f, 1.0f});
    row.Owner().AddBehaviour<Platform::Ui::HorizontalLayoutGroup>().Spacing(8.0f);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(row.Owner().AddBehaviour<Dudero::VisibleWidget>()));
}

// The learnt drawing's icon over the play screen; off until a notice shows.
void BuildBlueprintOpenedPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<BlueprintOpenedPanelView>(tweens, scheduler);
    SceneObject& icon = ChildRect(object, "Icon").Owner();
    // The notice only shows: a finger on it goes through to the play screen below.
    icon.AddBehaviour<Platform::Ui::Image>().RaycastTarget(false);
    auto& widget = icon.AddBehaviour<Ecs::Duderos::IconWidget>();
    // The pointer is dereferenced without a check, which relies on the image having been added to
    // this same object a few lines above.
    widget.SetIcon(*icon.GetBehaviour<Platform::Ui::Image>());
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    // Comes last, once the view and its icon are complete, and switches off the panel's root so
    // that the icon beneath it is hidden too.
    object.SetActive(false);
}

// Registers eleven builders here, after the motorcycle panel registers its own. The lambdas
// capture the tween manager and scheduler by reference and run later, when a template is applied
// to an object, so both must outlive the registrations. The tile row, level header, recipe tile
// and grid cell builders are not among these templates.
void RegisterStationPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler) {
    ::Ui::Inventory::RegisterMotorcyclePanel(assets, tweens, scheduler);
    // The address constants are string views, which do not convert to std::string implicitly,
    // hence the explicit construction. The lambdas discard the view that a builder may return, as
    // the object itself carries it.
    assets.RegisterTemplate(std::string(StationPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildStationPanelObjects(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(BuildStationPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildBuildStationPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(UpgradeStationPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildUpgradeStationPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(StationAdditionalSlotPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildStationAdditionalSlotPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(UniqueStationPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildUniqueStationPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(BlueprintsPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildBlueprintsPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(BlueprintCraftPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildBlueprintCraftPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(UpgradeItemPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildUpgradeItemPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(FilterPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildFilterPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(BlueprintOpenedPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildBlueprintOpenedPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(
        std::string(::Ui::Drawings::DrawingPanelAddress),
        [&tweens, &scheduler](SceneObject& object) { BuildDrawingPanel(object, tweens, scheduler); });
}

} // namespace Stations::Ui
