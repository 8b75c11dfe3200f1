/*
 * Shows a strip of items and, for the selected one, its texts, parameters and a strip of sources.
 * The panel ties named view elements to the presenter's properties, and the model answers changes
 * of those properties by running the finders and filling the strips. Open puts items or a
 * selection in the presenter; OnShowBegin then builds the item strip and announces the selection,
 * which fills the rest. A tap on an item does not select it directly: it passes through
 * ClickedItem to the strip's zone, whose change then sets SelectedItem. Views must be bound before
 * the models and before showing.
 */
#include "ui/guidance/where_to_find/window/WhereToFindPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapEntity.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/where_to_find/WhereToFindDrawers.h"
#include "ui/guidance/where_to_find/WhereToFindProviders.h"
#include "ui/stations/BlueprintParameterDrawers.h"
#include "world/stations/model/Blueprint.h"

#include <algorithm>
#include <utility>

namespace Ui::WhereToFind {

using Dudero::Delegate;
using Ecs::Duderos::DuderoContextExtensions;
using Zelk::Storekeeper::ItemId;

namespace WhereToFindPanelDetail {

// HasValue comes first, so Value() is not read from an id that holds none. An id with empty text
// counts as no selection too.
bool IsEmpty(const ItemId& item) { return !item.HasValue() || item.Value().empty(); }

} // namespace WhereToFindPanelDetail

// --- Model ---

WhereToFindPanelModel::WhereToFindPanelModel(const WhereToFindPanelModelNeeds& needs)
    : Keeps(needs), _sorted(_providers) {
    // Order() decides the sequence of the sources in the strip. The sort is stable, so finders of
    // equal order keep the order they were given in.
    std::stable_sort(_sorted.begin(), _sorted.end(), [](const IWhereToFindProvider* a, const IWhereToFindProvider* b) {
        return a->Order() < b->Order();
    });
    for (IWhereToFindDrawer* drawer : _drawers) {
        // A second drawer of one type stops construction, so a lookup by type has a single answer.
        // A type with no drawer shows up only later, in Drawer().
        if (!_byType.Insert(drawer->Type(), drawer)) {
            throw Platform::Exception("[WhereToFindPanelModel] Two source drawers of type " +
                                          std::to_string(static_cast<std::int32_t>(drawer->Type())),
                                      "Bind one drawer per kind of source.");
        }
    }
}

void WhereToFindPanelModel::SetItemsDuderos(DuderoEntity& carousel, std::vector<DuderoEntity*> widgets) {
    _itemCarousel.SetDuderos(carousel, std::move(widgets));
}

void WhereToFindPanelModel::SetLocationDuderos(DuderoEntity& carousel, std::vector<DuderoEntity*> widgets) {
    _locationCarousel.SetDuderos(carousel, std::move(widgets));
}

// Starts from the selection as it stands at the call. With Items [A, B, C] and C selected the
// index is 2; an item not in the list gives -1, and a repeated one its first place.
void WhereToFindPanelModel::SetItemCarousel() {
    const auto& items = *_presenter.Items;
    const auto found = std::find(items.begin(), items.end(), _presenter.SelectedItem.Value());
    const auto index = found == items.end() ? -1 : static_cast<std::int32_t>(found - items.begin());
    _itemCarousel.SetAction([this](DuderoEntity& element, const ItemId& item) { SetItemEntry(element, item); });
    _itemCarousel.SetRepeatable(true);
    _itemCarousel.SetData(_presenter.Items, index);
    _itemCarousel.SetType(Carousels::ECarouselType::Circular);
    _itemCarousel.Build();
}

void WhereToFindPanelModel::SetLocationCarousel() {
    _locationCarousel.SetAction(
        [this](DuderoEntity& element, const WhereToFindEntry& entry) { SetLocationEntry(element, entry); });
    _locationCarousel.SetRepeatable(false);
    _locationCarousel.SetData(_presenter.Locations, 0);
    _locationCarousel.SetType(Carousels::ECarouselType::Linear);
    _locationCarousel.Build();
}

void WhereToFindPanelModel::ItemChange(DuderoEntity& widget) { _itemCarousel.Change(widget); }

void WhereToFindPanelModel::LocationChange(DuderoEntity& widget) { _locationCarousel.Change(widget); }

void WhereToFindPanelModel::OnChangeSelectedItem(const ItemId& item) {
    // The finders append, so the strip is cleared first, which empties the shared Locations;
    // otherwise the previous item's sources would stay ahead of the new ones. The strip is rebuilt
    // once all finders have run.
    _locationCarousel.Clear();
    for (IWhereToFindProvider* provider : _sorted) provider->Fill(*_presenter.Locations, item);
    SetLocationCarousel();
}

// Only records the tapped widget; the selection follows when the strip's zone reports its target
// in BindItemStrip.
void WhereToFindPanelModel::OnItemClick(DuderoEntity& element) { _presenter.ClickedItem.Value(&element); }

void WhereToFindPanelModel::OnLocationClick(DuderoEntity& element) {
    // A copy: the drawer may leave the window, which clears the list the entry sits in.
    const WhereToFindEntry entry = _locationCarousel.GetData(element);
    // The entry's type picks the drawer. Station, location and enemy drawers do nothing on a tap.
    Drawer(entry.Type).OnClick(entry);
}

void WhereToFindPanelModel::SetItemEntry(DuderoEntity& element, const ItemId& item) {
    // The icon id doubles as the widget's item id: BindItemStrip turns it back into an ItemId when
    // the zone names the widget as its target. Any other text here would break the selection.
    element.ReplaceIconId(item.Value());
    element.ReplaceColor(_style.GetGradeStyle(_items.Get(item).Grade).Color);
}

void WhereToFindPanelModel::SetLocationEntry(DuderoEntity& element, const WhereToFindEntry& entry) {
    Drawer(entry.Type).Draw(element, entry);
}

void WhereToFindPanelModel::OnClose() {
    _windows.BackWindow();
    Clear();
}

// Called from both OnClose and OnHide, so it has to stand being run twice. Locations is also
// emptied directly, without relying on the strip.
void WhereToFindPanelModel::Clear() {
    _itemCarousel.Clear();
    _locationCarousel.Clear();
    _presenter.Locations->clear();
}

// The map stores drawer pointers, so Find gives a pointer to a pointer, null when the type is not
// bound. Throwing spares the callers a null check.
IWhereToFindDrawer& WhereToFindPanelModel::Drawer(EWhereToFindType type) const {
    IWhereToFindDrawer* const* drawer = _byType.Find(type);
    if (drawer == nullptr) {
        throw Platform::Exception("[WhereToFindPanelModel] No source drawer of type " +
                                      std::to_string(static_cast<std::int32_t>(type)),
                                  "Bind a drawer for every kind of source the finders give.");
    }
    return **drawer;
}

// --- Panel ---

WhereToFindPanel::~WhereToFindPanel() { Dispose(); }

// Adds behind whatever Items already holds and keeps duplicates. Nothing is selected here;
// OnShowBegin falls back on the first item when SelectedItem is empty.
void WhereToFindPanel::Open(const std::vector<ItemId>& items) {
    _presenter.Items->insert(_presenter.Items->end(), items.begin(), items.end());
}

// Takes the recipe's ingredients in their own order, one item each; the blueprint itself is not
// read.
void WhereToFindPanel::Open(const ::Blueprints::Blueprint&, const ::Blueprints::BlueprintEntry& entry) {
    for (const auto& ingredient : entry.Ingredients) _presenter.Items->push_back(ingredient.Item);
}

void WhereToFindPanel::Open(const ItemId& item) { _presenter.SelectedItem.Value(item); }

std::string WhereToFindPanel::Child(std::string_view suffix) const { return _name + std::string(suffix); }

void WhereToFindPanel::BindViews(DuderoContext& context) {
    // The base call comes first, as the panel's element is needed below. _name must be set before
    // the strips are bound, because their handlers and messages build on it.
    APanelBuilder::BindViews(context);
    DuderoEntity* panel = UiElement();
    if (panel == nullptr)
        throw Platform::Exception(std::string(LogTag) + " Views bound before the panel's element exists");
    _elements.Bind(context, *panel);
    _name = panel->name().Value;

    _elements.OnClick(".CloseButton", LogTag, [this] { _presenter.OnClose.Fire(); });
    _elements.Draw(*this, _presenter.SelectedItem, ".ItemName", [](DuderoEntity& element, const ItemId& item) {
        Ui::Events::PanelElements::Key(element, item.Value() + ".Name");
    });
    _elements.Draw(*this, _presenter.SelectedItem, ".ItemDescription", [](DuderoEntity& element, const ItemId& item) {
        Ui::Events::PanelElements::Key(element, item.Value() + ".Description");
    });
    _presenter.SelectedItem.Subscribe(
        Delegate<void(const ItemId&)>::Of(*this,
                                          [this](const ItemId& item) {
                                              // Parameter elements are looked up again at each
                                              // change of item, and left alone once the panel's
                                              // elements are disposed.
                                              if (_elements.Disposed()) return;
                                              _parameters.FindParameterEntities(_name);
                                              _parameters.Draw(item, item, Stations::Ui::EDrawerType::Craft);
                                          }),
        false);
    BindItemStrip();
    BindLocationStrip();
}

void WhereToFindPanel::BindItemStrip() {
    std::vector<DuderoEntity*> widgets;
    for (int i = 0; i < ItemWidgets; ++i) {
        const std::string suffix = ".ScrollItem." + std::to_string(i);
        // Widgets are numbered from 0 without gaps, and a missing one stops the binding.
        DuderoEntity* widget = _elements.Find(suffix);
        if (widget == nullptr)
            throw Platform::Exception(std::string(LogTag) + " The panel has no element \"" + Child(suffix) + "\"",
                                      "The panel's view must provide it");
        DuderoContextExtensions::SubscribeOnClick(*widget, [this](DuderoEntity& element) {
            if (!_elements.Disposed()) _model.OnItemClick(element);
        });
        widgets.push_back(widget);
    }
    DuderoEntity* zone = _elements.Find(".ScrollItemsZone");
    if (zone == nullptr)
        throw Platform::Exception(std::string(LogTag) + " The panel has no element \"" + Child(".ScrollItemsZone") +
                                      "\"",
                                  "The panel's view must provide it");
    // The strip scrolls to a tapped item by its object name, the element's last name part.
    _elements.Draw(*this, _presenter.ClickedItem, ".ScrollItemsZone", [this](DuderoEntity& strip, DuderoEntity* item) {
        // ClickedItem starts as null, and an element without a name gives the strip nothing to
        // scroll to.
        if (item == nullptr || !item->hasName()) return;
        const std::string& name = item->name().Value;
        // Cuts the panel's name and the dot after it: with _name "Panel", "Panel.ScrollItem.3" is
        // cut from position 6 and becomes "ScrollItem.3". The length test keeps a name of six
        // characters or fewer whole, where substr would give nothing or throw.
        strip.ReplaceString(name.size() > _name.size() + 1 ? name.substr(_name.size() + 1) : name);
    });
    // One change may carry two reports: the target name is the widget whose item becomes selected,
    // the label is a widget to pass to ItemChange. Both come without the panel's name, so the dot
    // is put back for Find.
    DuderoContextExtensions::SubscribeOnChange(*zone, [this](DuderoEntity& strip) {
        if (_elements.Disposed()) return;
        if (strip.hasTargetName() && !strip.targetName().Value.empty()) {
            DuderoEntity* selected = _elements.Find("." + strip.targetName().Value);
            if (selected != nullptr && selected->hasIconId())
                _presenter.SelectedItem.Value(ItemId(selected->iconId().Value));
        }
        if (strip.hasLabel() && !strip.label().Value.empty()) {
            if (DuderoEntity* wrapped = _elements.Find("." + strip.label().Value)) _model.ItemChange(*wrapped);
        }
    });
    _model.SetItemsDuderos(*zone, std::move(widgets));
}

void WhereToFindPanel::BindLocationStrip() {
    std::vector<DuderoEntity*> widgets;
    for (int i = 0; i < LocationWidgets; ++i) {
        const std::string suffix = ".LocationEntry." + std::to_string(i);
        DuderoEntity* widget = _elements.Find(suffix);
        if (widget == nullptr)
            throw Platform::Exception(std::string(LogTag) + " The panel has no element \"" + Child(suffix) + "\"",
                                      "The panel's view must provide it");
        DuderoContextExtensions::SubscribeOnClick(*widget, [this](DuderoEntity& element) {
            if (!_elements.Disposed()) _model.OnLocationClick(element);
        });
        widgets.push_back(widget);
    }
    DuderoEntity* zone = _elements.Find(".LocationEntriesZone");
    if (zone == nullptr)
        throw Platform::Exception(std::string(LogTag) + " The panel has no element \"" + Child(".LocationEntriesZone") +
                                      "\"",
                                  "The panel's view must provide it");
    // Only the label is read on this strip: scrolling through the sources selects nothing.
    DuderoContextExtensions::SubscribeOnChange(*zone, [this](DuderoEntity& strip) {
        if (_elements.Disposed() || !strip.hasLabel() || strip.label().Value.empty()) return;
        if (DuderoEntity* wrapped = _elements.Find("." + strip.label().Value)) _model.LocationChange(*wrapped);
    });
    _model.SetLocationDuderos(*zone, std::move(widgets));
}

void WhereToFindPanel::BindModels() {
    _presenter.OnClose.Subscribe(Delegate<void()>::Bind<&WhereToFindPanelModel::OnClose>(_model));
    // After the name, description and parameter listeners of BindViews: texts change before sources.
    _presenter.SelectedItem.Subscribe(
        Delegate<void(const ItemId&)>::Bind<&WhereToFindPanelModel::OnChangeSelectedItem>(_model), false);
}

void WhereToFindPanel::OnShowBegin() {
    const bool noSelection = WhereToFindPanelDetail::IsEmpty(_presenter.SelectedItem.Value());
    // Nothing to show and no first item to fall back on.
    if (noSelection && _presenter.Items->empty()) {
        throw Platform::Exception(std::string(LogTag) + " Shown with no selected item and no items",
                                  "Open the window with an item or a list of items.");
    }
    _model.SetItemCarousel();
    // An empty selection is set to the first item, which drives the listeners. An existing one
    // keeps its value, so Fire makes the same listeners run and fill the texts, parameters and
    // sources.
    if (noSelection)
        _presenter.SelectedItem.Value(_presenter.Items->front());
    else
        _presenter.SelectedItem.Fire();
    APanelBuilder::OnShowBegin();
}

void WhereToFindPanel::OnHide() {
    // Drops the sources before the base hides the panel; the next OnShowBegin fills them again by
    // announcing the selection.
    _model.Clear();
    APanelBuilder::OnHide();
}

void WhereToFindPanel::AddControllers(Hints::WhereToFindWindow::Panels& panels) {
    panels.Add<::Ui::Hud::AnimatedBackgroundPanel>();
    panels.Add<WhereToFindPanel>();
}

} // namespace Ui::WhereToFind
