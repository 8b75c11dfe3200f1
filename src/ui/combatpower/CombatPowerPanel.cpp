/*
 * Shows the player's power and level together with a list of suggestions, each with a button that
 * opens a window. Showing the panel marks it active and fires a redraw; the model then pushes the
 * player's values through the presenter to the labels and rebuilds the suggestions from the
 * settings. The data provider decides whether a suggestion appears and what its click does. A
 * reactive system fires the same redraw while the panel is active. The views must be bound before
 * the first redraw, since that is where the presenter gets its parent and container.
 */
#include "ui/combatpower/CombatPowerPanel.h"

#include "economy/store/OnlyShopWindow.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "services/localization/ILocalization.h"
#include "services/logging/NumberText.h"
#include "ui/combatpower/CombatPowerWidget.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/properties/Delegate.h"
#include "ui/framework/windows/WindowLookup.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <cmath>

namespace Ui::CombatPowerPanel {

using Dudero::Delegate;
using Ecs::Duderos::DuderoContextExtensions;
using Tarvesk::Windows::EOpenWindowType;

// --- Presenter ---

CombatPowerPanelPresenter::~CombatPowerPanelPresenter() { Dispose(); }

void CombatPowerPanelPresenter::OnDispose() {
    Close.Dispose();
    RedrawElements.Dispose();
    CombatPower.Dispose();
    PlayerLevel.Dispose();
    ElementsContainer.Dispose();
    Parent.Dispose();
}

// --- Data provider ---

CombatPowerElementData CombatPowerElementsDataProvider::GetData(ECombatPowerElementType type) {
    // The actions capture this provider and run on click, not while drawing, so the provider has
    // to outlive the elements that hold them.
    switch (type) {
    case ECombatPowerElementType::ItemUpgrades:
        return {_items.isCanUpgradeEquipped(), [this] { OpenUpgradeItem(); }};
    case ECombatPowerElementType::Mutations: {
        const UmpireEntity* player = _umpire.playerEntity();
        // Without a player entity the suggestion is simply not shown.
        return {player != nullptr && player->isEnoughCoinsForMutations(), [this] { OpenPlayerMutation(); }};
    }
    case ECombatPowerElementType::Abilities:
        return {false, [this] { _windowOpener.OpenWindow<Ui::Store::OnlyShopWindow>(EOpenWindowType::Default); }};
    }
    // Reached only by a value outside the listed types, such as a bad number in the settings.
    throw Platform::Exception("Type for elementType '" + std::to_string(static_cast<std::int32_t>(type)) +
                              "' not handled!");
}

// Returns the first item that passes the check in the look-up's order, not the best one. No
// player, or a player without an id, gives null.
ItemsEntity* CombatPowerElementsDataProvider::FirstUpgradableItem() {
    const UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr || !player->hasId()) return nullptr;
    // A copy: the look-up's set must not be walked while an upgrade check could change it.
    std::vector<ItemsEntity*> owned;
    for (ItemsEntity* item : GetEntitiesWithOwner(_items, player->id().Value)) owned.push_back(item);
    for (ItemsEntity* item : owned)
        if (item != nullptr && _upgradeItemHelper.CanUpgrade(*item)) return item;
    return nullptr;
}

void CombatPowerElementsDataProvider::OpenUpgradeItem() {
    // The item is searched for at the time of the click, because the one that caused the
    // suggestion may have been upgraded or lost since the redraw. If none is left, the click does
    // nothing.
    ItemsEntity* item = FirstUpgradableItem();
    if (item == nullptr) return;
    Tarvesk::Windows::IWindow* window = Tarvesk::Windows::FindWindowNamed(_container, UpgradeItemWindowName);
    if (window == nullptr) return;
    // The window is found by name, but opened by the key of the object found, with the item as its
    // typed argument.
    _windowOpener.OpenWindow(Ui::WindowTypeKey::OfObject(*window),
                             Tarvesk::Windows::WindowArgument::Of<ItemsEntity*>(item), EOpenWindowType::Default);
}

void CombatPowerElementsDataProvider::OpenPlayerMutation() {
    // A scene without the tree opens nothing.
    (void)Tarvesk::Windows::OpenWindowNamed(_container, _windowOpener, PlayerMutationWindowName,
                                            EOpenWindowType::Default);
}

// --- Model ---

void CombatPowerPanelModel::ReturnElements() {
    // Walks a copy, so that returning an element to the pool can't disturb the loop.
    const std::vector<DuderoEntity*> elements = _elements.Entities();
    for (DuderoEntity* element : elements)
        if (element->isEnabled() && element->hasName()) _pool.Return(*element);
    // Elements that were disabled or had lost their name are not returned to the pool, but they
    // are dropped from the list here as well.
    _elements.Clear();
}

void CombatPowerPanelModel::Redraw() {
    // Values the player lacks are not pushed, so the labels keep what they showed before.
    if (const UmpireEntity* player = _umpire.playerEntity()) {
        if (player->hasPower()) _presenter.CombatPower.Value(static_cast<float>(player->power().Value));
        if (player->hasCharacter() && player->character().Reference)
            _presenter.PlayerLevel.Value(player->character().Reference->Level);
    }
    // The old elements go back first, because the loop below asks the pool for the same names
    // again.
    ReturnElements();

    DuderoEntity* parent = _presenter.Parent.Value();
    DuderoEntity* container = _presenter.ElementsContainer.Value();
    Platform::Engine::SceneObject* place = nullptr;
    if (container != nullptr && container->isEnabled() && container->hasRectTransform()) {
        if (Platform::Ui::RectTransform* rect = container->rectTransform().Reference.Get()) place = &rect->Owner();
    }
    // Checked even when no suggestion would be shown. The old elements are already returned by
    // now, so a failed redraw leaves the list empty.
    if (parent == nullptr || place == nullptr)
        throw Platform::Exception("[CombatPowerPanelModel] The panel has no element to put its suggestions in",
                                  "The panel's view must provide its Container");

    for (std::size_t i = 0; i < _settings.Elements.size(); ++i) {
        const CombatPowerUiElementData& entry = _settings.Elements[i];
        CombatPowerElementData data = _dataProvider.GetData(entry.Type);
        if (!data.Shown) continue;
        // The number is the entry's index in the settings, not a count of those shown: if entry 1
        // is hidden, the names are CombatElement.0 and CombatElement.2.
        DuderoEntity* element = _pool.Get("CombatElement." + std::to_string(i), *parent, *place);
        // A pooled element may still carry values from earlier use, so icon, text and button label
        // are all replaced.
        element->ReplaceIcon(_icons.Find(entry.IconId));
        element->ReplaceLocalizationValue(_localization.Find(entry.DescriptionKey).Str());
        element->ReplaceLabel(_localization.Find(entry.ButtonLabelKey).Str());
        DuderoContextExtensions::SubscribeOnClick(*element, [action = std::move(data.Action)](DuderoEntity&) {
            if (action) action();
        });
        // Recording the element is what lets the next redraw return it to the pool.
        _elements.Add(*element);
    }
}

// Closing means going to the root window; the panel's active flag is cleared later, in
// OnHideBegin.
void CombatPowerPanelModel::Close() { _windowOpener.RootWindow(); }

// --- Panel ---

CombatPowerPanel::~CombatPowerPanel() { Dispose(); }

// Only sets the flag. Handlers that are still subscribed then do nothing, as Child finds no
// element and the close button no longer fires.
void CombatPowerPanel::Dispose() { _disposed = true; }

std::string CombatPowerPanel::PowerText(float power) { return Logging::Fixed(static_cast<double>(power), 0); }

// Builds the full name from the panel's own: for a panel named "P", "PowerLabel" is looked up as
// "P.PowerLabel". The look-up is repeated on each call, and gives null before BindViews and after
// Dispose.
DuderoEntity* CombatPowerPanel::Child(std::string_view name) const {
    if (_dudero == nullptr || _name.empty() || _disposed) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, _name + "." + std::string(name));
}

void CombatPowerPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* panel = UiElement();
    if (panel == nullptr || !panel->hasName())
        throw Platform::Exception("[CombatPowerPanel] Views bound before the panel's element exists");
    // Child needs both the context and the name, so they are set before the first look-up below.
    _dudero = &context;
    _name = panel->name().Value;
    _presenter.Parent.Value(panel);

    DuderoEntity* close = Child("CloseButton");
    if (close == nullptr)
        throw Platform::Exception(std::string(LogTag) + " The panel has no element \"" + _name + ".CloseButton\"",
                                  "The panel's view must provide it");
    DuderoContextExtensions::SubscribeOnClick(*close, [this](DuderoEntity&) {
        if (!_disposed) _presenter.Close.Fire();
    });
    // A missing container is accepted here and only makes Redraw throw, whereas a missing close
    // button fails at once. Missing labels are skipped when their values change.
    _presenter.ElementsContainer.Value(Child("Container"));

    _presenter.CombatPower.Subscribe(Delegate<void(const float&)>::Of(*this,
                                                                      [this](const float& power) {
                                                                          if (DuderoEntity* label = Child("PowerLabel"))
                                                                              label->ReplaceLabel(PowerText(power));
                                                                      }),
                                     false);
    _presenter.PlayerLevel.Subscribe(
        Delegate<void(const std::int32_t&)>::Of(*this,
                                                [this](const std::int32_t& level) {
                                                    if (DuderoEntity* label = Child("PlayerLevelLabel"))
                                                        label->ReplaceLabel(std::to_string(level));
                                                }),
        false);
}

// Connects the presenter's events to the model; without these subscriptions, firing a redraw or a
// close would not reach it.
void CombatPowerPanel::BindModels() {
    _presenter.RedrawElements.Subscribe(Delegate<void()>::Bind<&CombatPowerPanelModel::Redraw>(_model));
    _presenter.Close.Subscribe(Delegate<void()>::Bind<&CombatPowerPanelModel::Close>(_model));
}

// Redraws on each showing, because changes that came while the panel was hidden were ignored by
// the system.
void CombatPowerPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    _presenter.IsActive->Value(true);
    _presenter.RedrawElements.Fire();
}

void CombatPowerPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _presenter.IsActive->Value(false);
}

// --- System ---

CanUpgradeEquippedChangePowerUiSystem::CanUpgradeEquippedChangePowerUiSystem(
    const CanUpgradeEquippedChangePowerUiSystemNeeds& needs)
    : AReactiveSystem(
          needs._items.CreateCollector(ItemsMatcher::CanUpgradeEquipped(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// The changed entities themselves don't matter, as Redraw reads the current state again. Several
// changes handed over together cause a single redraw, and both gaining and losing the flag count.
void CanUpgradeEquippedChangePowerUiSystem::React(std::vector<ItemsEntity*>&) {
    if (_presenter.IsActive->Value()) _presenter.RedrawElements.Fire();
}

// --- Window ---

void CombatPowerWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundPanel>();
    AddController<CombatPowerPanel>();
}

} // namespace Ui::CombatPowerPanel
