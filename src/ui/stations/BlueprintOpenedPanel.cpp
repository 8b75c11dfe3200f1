/*
 * Shows notices of learnt drawings one at a time. The opener queues ids, and once the panel is
 * built its Execute pops one, sets it on the panel and awaits Show. Showing has the model fill the
 * shared presenter with icon and duration, and raises IsActive. While that holds, the update
 * system counts the duration down and then hides the panel, which lowers IsActive and lets the
 * opener take the next id. DrawingId has to be set before Show, since the model reads it then.
 */
#include "ui/stations/BlueprintOpenedPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/engine/Time.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"
#include "world/stations/drawings/DrawingsDatabase.h"

#include <algorithm>

namespace Stations::Ui {

namespace BlueprintOpenedPanelDetail {
constexpr const char* Owner = "[BlueprintOpenedPanelOpener]";
} // namespace BlueprintOpenedPanelDetail

// BlueprintOpenedPanelPresenter

BlueprintOpenedPanelPresenter::~BlueprintOpenedPanelPresenter() { Dispose(); }

void BlueprintOpenedPanelPresenter::OnDispose() {
    DrawingId.Dispose();
    DrawingIcon.Dispose();
    ActiveDuration.Dispose();
}

// BlueprintOpenedPanelModel

void BlueprintOpenedPanelModel::Initialize() {
    _presenter.DrawingIcon.Value(_learn.GetOpenedItemData(_presenter.DrawingId.Value()).DrawingIcon);
    _presenter.ActiveDuration.Value(MessageVisibleDuration);
}

bool BlueprintOpenedPanelModel::HasOpenedItemData(const Zelk::Storekeeper::ItemId& drawing) const {
    const auto& rows = _drawings.Drawings;
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const auto& each) { return each.DrawingId == drawing; });
    // The end() test comes first because the row may be dereferenced only after a match. With
    // duplicate rows the first one decides.
    return row != rows.end() && _items.Has(row->OpenedItemId);
}

// BlueprintOpenedPanel

void BlueprintOpenedPanel::Open(const Zelk::Storekeeper::ItemId& drawing) { _presenter.DrawingId.Value(drawing); }

void BlueprintOpenedPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    _dudero = &context;
    // Set before the subscription because DrawIcon reads it; a panel element named "X" has its
    // icon looked up as "X.Icon".
    _iconName = UiElement()->name().Value + ".Icon";
    // Looked up when drawn, so the listener never holds an element that is gone.
    _presenter.DrawingIcon.Subscribe(
        Dudero::Delegate<void(const std::string&)>::Of(*this, [this](const std::string& icon) { DrawIcon(icon); }),
        false);
}

void BlueprintOpenedPanel::DrawIcon(const std::string& icon) {
    if (_dudero == nullptr) return;
    if (DuderoEntity* element = ::Ecs::Duderos::DuderoContextExtensions::Find(*_dudero, _iconName))
        element->ReplaceIconId(icon);
}

void BlueprintOpenedPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    _model.Initialize();
}

// No window opens the notice: its element tells on its own whether it is up.
void BlueprintOpenedPanel::OnShow() {
    APanelBuilder::OnShow();
    if (DuderoEntity* element = UiElement()) element->isActive(true);
    _presenter.IsActive->Value(true);
}

void BlueprintOpenedPanel::OnHide() {
    APanelBuilder::OnHide();
    if (DuderoEntity* element = UiElement()) element->isActive(false);
    _presenter.IsActive->Value(false);
}

// UpdateBlueprintOpenedActiveSystem

void UpdateBlueprintOpenedActiveSystem::Execute() {
    if (!_presenter.IsActive->Value()) return;
    // Runs down from the two seconds set by Initialize: with frames of 0.5 s it reads 1.5, 1.0,
    // 0.5, 0.0, and the fourth frame starts the hiding.
    _presenter.ActiveDuration.Value(_presenter.ActiveDuration.Value() - _time.DeltaTime());
    // IsActive stays true until OnHide, so without _hiding the frames in between would each start
    // another Hide.
    if (_hiding || _presenter.ActiveDuration.Value() > 0.0f) return;
    Hiding().Own(_lifetime.Token());
}

Platform::Tasks::Task<> UpdateBlueprintOpenedActiveSystem::Hiding() {
    _hiding = true;
    co_await _panel.Hide();
    _hiding = false;
}

// BlueprintOpenedPanelOpener

void BlueprintOpenedPanelOpener::Initialize() { Building().Own(_lifetime.Token()); }

Platform::Tasks::Task<> BlueprintOpenedPanelOpener::Building() {
    co_await _panel.LoadPanel();
    DuderoEntity* root = _dudero.uiMessagePanelRootEntity();
    if (root == nullptr) {
        D::Error(BlueprintOpenedPanelDetail::Owner, "There is no message-panel root to build the notice under");
        // _isBuilt stays false on this path, so Execute opens nothing and the ids stay queued.
        co_return;
    }
    // Idle until a notice shows, whatever the root's state.
    if (DuderoEntity* element = _panel.BuildHierarchy(_dudero, root)) element->isActive(false);
    _isBuilt = true;
}

void BlueprintOpenedPanelOpener::Open(const Zelk::Storekeeper::ItemId& drawing) { _drawings.push_back(drawing); }

void BlueprintOpenedPanelOpener::Execute() {
    // _opening covers the gap in which an id has left the queue but IsActive is not yet true;
    // without it the next frame could pop a second drawing over the first.
    if (_presenter.IsActive->Value() || _drawings.empty() || !_isBuilt || _opening) return;
    Opening().Own(_lifetime.Token());
}

Platform::Tasks::Task<> BlueprintOpenedPanelOpener::Opening() {
    _opening = true;
    // A copy, not a reference: pop_front destroys the front element while the id is still needed.
    const Zelk::Storekeeper::ItemId drawing = _drawings.front();
    _drawings.pop_front();
    // Shown without its data the panel would stay up with no count-down, and every later notice
    // would wait behind it for ever.
    if (!_model.HasOpenedItemData(drawing)) {
        D::Error(BlueprintOpenedPanelDetail::Owner,
                 "The drawing \"" + drawing.Value() + "\" has no opened item to show; its notice is dropped");
        // Cleared here too, or the ids behind the dropped one would stay blocked.
        _opening = false;
        co_return;
    }
    _panel.Open(drawing);
    co_await _panel.Show();
    _opening = false;
}

} // namespace Stations::Ui
