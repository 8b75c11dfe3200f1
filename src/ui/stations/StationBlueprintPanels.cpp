/*
 * Shows a station's recipes as a scrolling stack of level headers and rows of recipe buttons, and
 * passes taps on to a listener. The list panel hands its container and a tap callback to the
 * blueprint panel, which creates its rows and headers once and then fills them in order of station
 * level. Each row hands out its buttons one after another through a cursor, and only clearing the
 * row moves that cursor back. Besides the scene button, a shown recipe has a UI element found by a
 * name built from its id, and selection is written to both. A view has to be set before a station
 * is opened, because refreshing does nothing until the rows exist.
 */
#include "ui/stations/StationBlueprintPanels.h"

#include "core/math/RectExtension.h"
#include "core/text/TimeFormatExtensions.h"
#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/stations/StationPanelListeners.h"

#include <algorithm>

namespace Stations::Ui {

using ::Blueprints::Blueprint;
using ::Blueprints::BlueprintId;
using Ecs::Duderos::DuderoContextExtensions;
using Zelk::Extensions::ETimeFormat;

// Build, Select and Unselect must all go through this name, since it is the only key by which they
// find a recipe's element again. An id of "Bread" gives "StationBlueprint.Bread".
std::string BlueprintTileName(const BlueprintId& id) { return "StationBlueprint." + id.Value(); }

namespace {

// The scale is set after the parent, so the panel ends at scale 1 under the container whatever it
// had before.
void Attach(Platform::Engine::SceneObject& object, Platform::Ui::RectTransform& container) {
    object.SetParent(&container.Owner());
    object.LocalScale({1.0f, 1.0f, 1.0f});
}

} // namespace

// A button without a duration label reads as an empty text, the same as one whose label is blank.
std::string BlueprintButtonBehaviour::DurationText() const {
    const Platform::Ui::Label* duration = Duration.Get();
    return duration != nullptr ? duration->Text() : std::string();
}

void BlueprintButtonBehaviour::DurationText(const std::string& text) {
    if (Platform::Ui::Label* duration = Duration.Get()) duration->Text(text);
}

void BlueprintButtonBehaviour::SetLabel(const std::string& text) {
    if (Platform::Ui::Label* label = Label.Get()) label->Text(text);
}

void BlueprintButtonBehaviour::SetIcon(const std::shared_ptr<const Platform::Ui::Sprite>& sprite) {
    if (Platform::Ui::Image* icon = Icon.Get()) icon->SetSprite(sprite);
}

// Changes colours only: the tile's scene object is neither shown nor hidden here, and an
// unavailable tile still takes taps.
void BlueprintButtonBehaviour::SetActive(bool active) {
    _available = active;
    Recolour();
}

// The flag is stored before the recolouring because Recolour reads it to pick the border colour.
void BlueprintButtonBehaviour::SetSelected(bool selected) {
    _selected = selected;
    Recolour();
    if (Platform::Engine::SceneObject* select = SelectIcon.Get()) select->SetActive(selected);
}

// Icon and border are coloured from places on one gradient. The icon follows availability alone.
void BlueprintButtonBehaviour::Recolour() {
    if (Platform::Ui::Image* icon = Icon.Get())
        icon->SetColor(Gradient.Evaluate(_available ? ActiveIconColour : InactiveIconColour));
    if (Platform::Ui::Image* border = Border.Get()) {
        // Selection outranks availability: a selected tile has the selected border even when its
        // recipe is unavailable.
        const float place = _selected ? SelectedBorderColour : (_available ? ActiveBorderColour : InactiveBorderColour);
        border->SetColor(Gradient.Evaluate(place));
    }
}

// Each call adds one more handler, so two calls without an Unsubscribe between them run two
// actions per tap. With no button the action is dropped.
void BlueprintButtonBehaviour::Subscribe(std::function<void()> action) {
    if (Platform::Ui::Button* button = Button.Get()) _clicks.push_back(button->OnClick().Subscribe(std::move(action)));
}

void BlueprintButtonBehaviour::Unsubscribe() {
    if (Platform::Ui::Button* button = Button.Get())
        // False when the button let the token go already: nothing left to undo.
        for (const Platform::Event<>::Token token : _clicks) (void)button->OnClick().Unsubscribe(token);
    // The tokens are forgotten even when the button is already gone, so a later call cannot try
    // them on another button.
    _clicks.clear();
}

DuderoEntity* BlueprintButtonBehaviour::BuildHierarchy(DuderoContext&, DuderoEntity*) {
    throw Platform::Exception("[BlueprintButtonBehaviour] BuildHierarchy is not implemented",
                              "A recipe tile has no element of its own: its row's panel names it");
}

// The view is held through a reference that can go empty, so the row can outlive its scene object;
// Buttons() then yields nothing.
StationBlueprintTilePanel::StationBlueprintTilePanel(const StationBlueprintTilePanelNeeds& needs,
                                                     StationBlueprintTilePanelView& view)
    : Keeps(needs), _view(view.Owner().GetBehaviourRefTo(view)) {}

// The buttons belong to the view, not to the row, so their click subscriptions have to be ended
// here.
StationBlueprintTilePanel::~StationBlueprintTilePanel() { DropClicks(); }

void StationBlueprintTilePanel::DropClicks() {
    for (const auto& click : _clicks) click.Dispose();
    _clicks.clear();
}

// Entries whose button is gone are skipped, so positions count live buttons and _index refers to
// this filtered list, not to view->Buttons.
std::vector<BlueprintButtonBehaviour*> StationBlueprintTilePanel::Buttons() const {
    std::vector<BlueprintButtonBehaviour*> buttons;
    if (StationBlueprintTilePanelView* view = _view.Get())
        for (const auto& button : view->Buttons)
            if (BlueprintButtonBehaviour* live = button.Get()) buttons.push_back(live);
    return buttons;
}

// _index is the number of buttons already used: with four live buttons, 3 still leaves one free
// and 4 means the row is full.
bool StationBlueprintTilePanel::HasFreeButton() const { return static_cast<std::size_t>(_index) < Buttons().size(); }

// Every button is wired at once, including those not yet given a recipe. Calls add up until
// DropClicks, which Clear also runs.
void StationBlueprintTilePanel::Subscribe(std::function<void(const BlueprintId&)> onTap) {
    for (BlueprintButtonBehaviour* button : Buttons()) {
        Platform::Ui::Button* engine = button->Button.Get();
        if (engine == nullptr) continue;
        Platform::Engine::Ref<BlueprintButtonBehaviour> ref = button->Owner().GetBehaviourRefTo(*button);
        // The recipe id is read at the moment of the tap, not captured, so a button given another
        // recipe later reports the right one. The reference covers a button destroyed in the
        // meantime.
        _clicks.push_back(Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*engine, [ref, onTap] {
            if (BlueprintButtonBehaviour* live = ref.Get()) onTap(live->BlueprintId());
        }));
    }
}

// Puts the recipe on the next free button and advances the cursor. Returns false, with nothing
// changed, when the row is full or has no live buttons.
bool StationBlueprintTilePanel::Build(const Blueprint& blueprint, bool available) {
    const std::vector<BlueprintButtonBehaviour*> buttons = Buttons();
    if (static_cast<std::size_t>(_index) >= buttons.size()) return false;
    BlueprintButtonBehaviour& button = *buttons[static_cast<std::size_t>(_index)];
    const ::Blueprints::BlueprintEntry& entry = blueprint.GetEntryForStation();
    if (Platform::Ui::Label* duration = button.Duration.Get())
        Zelk::Extensions::TimeFormatExtensions::SetTime(*duration, static_cast<float>(entry.Duration),
                                                        ETimeFormat::Text);
    if (Platform::Ui::Image* icon = button.Icon.Get()) icon->SetSprite(_icons.Find(entry.ResultItem()));
    button.IsAvailable(available);
    button.Owner().SetActive(true);
    button.BlueprintId(blueprint.Id);
    // The tile's element carries the rectangle of the button that shows the blueprint now, so a
    // touch on the element lands on that button; a rebuild may give the blueprint another button.
    Platform::Engine::SceneObject& node = button.Owner();
    // Elements stay in the context when a row is cleared, so the name is looked up first and a
    // second element for the same recipe is avoided. For a kept element only the rectangle is
    // updated, and only if it really differs.
    if (DuderoEntity* kept = DuderoContextExtensions::Find(_dudero, BlueprintTileName(blueprint.Id))) {
        Ecs::Duderos::RectTransformRef rect = node.GetBehaviourRef<Platform::Ui::RectTransform>();
        if (rect && (!kept->hasRectTransform() || kept->rectTransform().Reference.Get() != rect.Get()))
            kept->ReplaceRectTransform(rect);
    } else {
        DuderoEntity* tile = DuderoContextExtensions::Create(
            _dudero, BlueprintTileName(blueprint.Id), Ecs::Duderos::EUiType::Button, {},
            node.GetBehaviour<Platform::Ui::RectTransform>() != nullptr ? &node : nullptr);
        tile->AddBlueprintId(blueprint.Id);
        tile->ReplaceQuadrant(Zelk::Extensions::EQuadrant::RightForward, 225.0f);
        tile->ReplacePointerType(Ecs::Duderos::EPointerType::Arrow);
        tile->isBlueprintButton(true);
        tile->isSelectable(true);
    }
    // Moving the row to the end on each build makes the order on screen follow the order of the
    // Build calls, in step with the level headers, which do the same.
    Object().SetAsLastSibling();
    Object().SetActive(true);
    ++_index;
    return true;
}

// Visits every button instead of stopping at the match, so whatever was selected before in this
// row is switched off too.
void StationBlueprintTilePanel::Select(const BlueprintId& id) {
    for (BlueprintButtonBehaviour* button : Buttons()) {
        // Unused buttons carry an empty id; the check keeps them unselected even when the id asked
        // for is itself empty.
        const bool selected = !button->BlueprintId().Value().empty() && button->BlueprintId() == id;
        button->IsSelected(selected);
        if (button->BlueprintId().Value().empty()) continue;
        if (DuderoEntity* tile = DuderoContextExtensions::Find(_dudero, BlueprintTileName(button->BlueprintId())))
            tile->isSelected(selected);
    }
}

// The elements are reached through the ids on the buttons, so this clears their flag only while
// those ids are still set, that is, before Clear.
void StationBlueprintTilePanel::Unselect() {
    for (BlueprintButtonBehaviour* button : Buttons()) {
        button->IsSelected(false);
        if (button->BlueprintId().Value().empty()) continue;
        if (DuderoEntity* tile = DuderoContextExtensions::Find(_dudero, BlueprintTileName(button->BlueprintId())))
            tile->isSelected(false);
    }
}

// Returns the row to its unused state and hides it. The click subscriptions go as well, so a
// cleared row needs Subscribe again before it reports taps.
void StationBlueprintTilePanel::Clear() {
    for (BlueprintButtonBehaviour* button : Buttons()) {
        if (Platform::Ui::Label* label = button->Label.Get()) label->Text(std::string());
        if (Platform::Ui::Image* icon = button->Icon.Get()) icon->SetSprite(nullptr);
        button->BlueprintId(BlueprintId());
        button->IsSelected(false);
        button->Owner().SetActive(false);
    }
    DropClicks();
    Object().SetActive(false);
    // Without this reset the next Build would go on after the last used button instead of starting
    // at the first.
    _index = 0;
}

StationBlueprintLevelPanel::StationBlueprintLevelPanel(const StationBlueprintLevelPanelNeeds& needs,
                                                       StationBlueprintLevelPanelView& view)
    : Keeps(needs), _view(view.Owner().GetBehaviourRefTo(view)) {}

// Blocked means the station has not reached this level: the lock icon shows and the text turns
// red. Missing icon, label or colour parts are skipped one by one.
void StationBlueprintLevelPanel::Build(std::int32_t level, bool blocked) {
    StationBlueprintLevelPanelView* view = _view.Get();
    if (view == nullptr) return;
    view->Owner().SetAsLastSibling();
    view->Owner().SetActive(true);
    if (Platform::Engine::SceneObject* block = view->BlockIcon.Get()) block->SetActive(blocked);
    if (Platform::Ui::Label* text = view->LevelText.Get())
        text->Text(std::string(_localization.Find(LevelKey).View()) + " " + std::to_string(level));
    if (::Ui::Styles::UiColoredBehaviour* colored = view->Colored.Get())
        colored->Set(blocked ? ::Ui::Styles::ETextType::Red : ::Ui::Styles::ETextType::GrayB7B7B7);
}

void StationBlueprintLevelPanel::Clear() {
    if (StationBlueprintLevelPanelView* view = _view.Get()) view->Owner().SetActive(false);
}

// The factories are captured by reference and first called in Initialize, so they must still be
// alive then.
StationBlueprintPanel::StationBlueprintPanel(StationBlueprintTilePanel::Factory& rows,
                                             StationBlueprintLevelPanel::Factory& headers)
    : _makeRow([&rows] { return rows.Create(); }), _makeHeader([&headers] { return headers.Create(); }) {}

// Builds the rows and headers directly from the view factory instead of injected factories. All
// four arguments are held by reference for the later calls.
StationBlueprintPanel::StationBlueprintPanel(Platform::Di::ByHand, IStationBlueprintViewFactory& views,
                                             const ::Ui::IIconDatabase& icons, DuderoContext& dudero,
                                             Zelk::Localization::ILocalization& localization)
    : _makeRow([&views, &icons, &dudero] {
          return std::make_unique<StationBlueprintTilePanel>(StationBlueprintTilePanelNeeds{icons, dudero},
                                                             views.CreateRow());
      }),
      _makeHeader([&views, &localization] {
          return std::make_unique<StationBlueprintLevelPanel>(StationBlueprintLevelPanelNeeds{localization},
                                                              views.CreateHeader());
      }) {}

StationBlueprintPanel::~StationBlueprintPanel() { Dispose(); }

void StationBlueprintPanel::Dispose() { _disposable.Dispose(); }

// May be called again with another container or callback: the same rows and headers are moved
// over, emptied and wired anew.
void StationBlueprintPanel::Initialize(Platform::Ui::RectTransform& container,
                                       std::function<void(const BlueprintId&)> onTap) {
    // Rows and headers are created on the first call only; until then their pointers are null,
    // which is why Select, Unselect and Clear test them.
    if (!_made) {
        for (auto& row : _buttonsPanel) row = _makeRow();
        for (auto& header : _levelsPanel) header = _makeHeader();
        _made = true;
    }
    _container = &container;
    for (auto& row : _buttonsPanel) {
        Attach(row->Object(), container);
        // Clear comes before Subscribe because it drops the click subscriptions; the other way
        // round the tiles would be deaf.
        row->Clear();
        row->Subscribe(onTap);
    }
    for (auto& header : _levelsPanel) {
        Attach(header->Object(), container);
        header->Clear();
    }
}

// Fills rows from where their cursors stand and does not clear them itself, so the rows should
// come fresh from Initialize. Example with two buttons a row, three recipes of level 1 and one of
// level 2: header 1, row 0 with two, row 1 with one, then header 2 and row 2.
void StationBlueprintPanel::Refresh(StructureEntity& station) {
    if (!_made || !station.hasBlueprints()) return;
    std::vector<const Blueprint*> recipes;
    for (const auto& blueprint : station.blueprints().GetBlueprints(::Blueprints::EBlueprintType::Item, -1, false))
        recipes.push_back(blueprint.get());
    // Stable, so recipes of one level keep the station's order.
    std::stable_sort(recipes.begin(), recipes.end(),
                     [](const Blueprint* a, const Blueprint* b) { return a->StationLevel < b->StationLevel; });
    // A station without a level counts as level 0, so recipes of level 1 and up appear blocked.
    const std::int32_t stationLevel = station.hasStationLevel() ? station.stationLevel().Value : 0;
    std::size_t header = 0;
    std::int64_t row = -1;
    std::int32_t last = -1;
    std::size_t left = 0;
    for (const Blueprint* blueprint : recipes) {
        // The sort makes a rising level mark the start of a new group. The row test gives the
        // first recipe a header whatever its level.
        if (blueprint->StationLevel > last || row < 0) {
            // A header is placed only if a row is left for it, so no level title stands without
            // room for its recipes.
            if (header >= HeaderCount || static_cast<std::size_t>(row + 1) >= RowCount) break;
            // The header and its tiles use opposite tests on the same levels: at station level 2,
            // level 2 is open and level 3 is blocked.
            _levelsPanel[header++]->Build(blueprint->StationLevel, stationLevel < blueprint->StationLevel);
            ++row;
            last = blueprint->StationLevel;
        }
        // A level that overflows its row continues in the next one under the same header.
        if (!_buttonsPanel[static_cast<std::size_t>(row)]->HasFreeButton()) {
            if (static_cast<std::size_t>(row + 1) >= RowCount) break;
            ++row;
        }
        if (!_buttonsPanel[static_cast<std::size_t>(row)]->Build(*blueprint, stationLevel >= blueprint->StationLevel))
            break; // a row template without buttons
        // Counts the recipes placed, not those remaining; the difference from the total is what
        // the error below reports.
        ++left;
    }
    if (left < recipes.size()) {
        const std::string name = station.hasStation() ? station.station().Id.Value() : std::string("<station>");
        D::Error("[StationBlueprintPanel]", name,
                 std::to_string(recipes.size() - left) + " of " + std::to_string(recipes.size()) +
                     " recipes do not fit the list's " + std::to_string(HeaderCount) + " level headers and " +
                     std::to_string(RowCount) + " rows; they are not shown");
    }
}

// Runs over all rows, so selecting a recipe in one also deselects the tiles of the others.
void StationBlueprintPanel::Select(const BlueprintId& id) {
    for (auto& row : _buttonsPanel)
        if (row) row->Select(id);
}

void StationBlueprintPanel::Unselect() {
    for (auto& row : _buttonsPanel)
        if (row) row->Unselect();
}

void StationBlueprintPanel::Clear() {
    for (auto& row : _buttonsPanel)
        if (row) row->Clear();
    for (auto& header : _levelsPanel)
        if (header) header->Clear();
}

// Must come before Open. Without a container the error is logged and the rows are left untouched,
// though the view and listener are already replaced.
void StationBlueprintListPanel::SetView(StationBlueprintListPanelView& view,
                                        IStationPanelSelectableListener& listener) {
    _view = &view;
    _listener = &listener;
    Platform::Ui::RectTransform* container = view.BlueprintContainer.Get();
    if (container == nullptr) {
        D::Error("[StationBlueprintListPanel]", "the list view has no blueprint container");
        return;
    }
    // The callback keeps a pointer to this list panel, which must therefore live as long as the
    // rows can report taps.
    _panel.Initialize(*container, [this](const BlueprintId& id) { OnSelect(id); });
}

void StationBlueprintListPanel::Open(StructureEntity& station) {
    _panel.Unselect();
    _panel.Refresh(station);
}

// Selection from code: it marks the tile without telling the listener, unlike a tap, which goes
// through OnSelect.
void StationBlueprintListPanel::Select(const BlueprintId& id) {
    _panel.Unselect();
    _panel.Select(id);
}

// The tile is marked before the listener is told, so the listener already finds the new selection
// in place.
void StationBlueprintListPanel::OnSelect(const BlueprintId& id) {
    _panel.Select(id);
    if (_listener != nullptr) _listener->OnSelect(id, true);
}

} // namespace Stations::Ui
