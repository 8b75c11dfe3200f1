/*
 * Fills a death screen and routes its buttons, with the presenter between panel and model. The
 * window's Open only stores the cause; OnShowBegin then has the model read it and write the texts,
 * count and visibility flags, which the panel draws on named elements. Clicks go the other way:
 * the panel fires a presenter event, and BindModels has tied each event to a model method. The
 * cause must therefore be set before the panel is shown.
 */
#include "ui/events/ConvoyDeadWindow.h"

#include "core/strategies/GenericStrategies.h"
#include "core/strings/StringExtensions.h"
#include "creatures/death/DeathScreenServices.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/revive/IReviveProcessor.h"

namespace Ui::Convoy {

using Dudero::Delegate;
using Ecs::Duderos::DuderoContextExtensions;

// --- Presenter ---

ConvoyDeadPanelPresenter::~ConvoyDeadPanelPresenter() { Dispose(); }

// The destructor calls Dispose itself because a virtual call made later, from the base destructor,
// would no longer reach this override.
void ConvoyDeadPanelPresenter::OnDispose() {
    OnSurrender.Dispose();
    OnRevive.Dispose();
    OnFreeRevive.Dispose();
    ReviveKitCount.Dispose();
    DeathDescriptionVisible.Dispose();
    ReviveButtonVisible.Dispose();
    FreeReviveButtonVisible.Dispose();
    DescriptionText.Dispose();
    DeathCause.Dispose();
}

// --- Model ---

void ConvoyDeadPanelModel::Initialize() {
    D::Error(LogTag, NotWorking);
    _presenter.ReviveKitCount.Value(_inventory.Count(Trade::TradeItemIdKeys::ReviveKit));

    const std::string cause = _presenter.DeathCause.Value();
    // Only the exact text "Unknown" hides the description. DescriptionText then keeps its former
    // value, so the visibility flag alone decides what the player sees.
    const bool described = cause != UnknownCause;
    _presenter.DeathDescriptionVisible.Value(described);
    if (described) {
        // A missing player or location is logged but does not stop the caption: the lookup below
        // then runs with the name still unset.
        std::string location;
        if (SharedEntity* player = _shared.Context().playerEntity(); player != nullptr && player->hasCurrentLocation())
            location = player->currentLocation().Name.ToString();
        else
            D::Error(LogTag, "No current location of the player for the death's description");
        // The argument order is part of the caption's contract: the location's name comes first,
        // the damage type's second.
        const std::string caption = Zelk::Extensions::StringExtensions::FormatFrom(
            _localization.Find(CaptionKey).Str(), _localization.Find(LocationsDomain, location).Str(),
            _localization.Find(DamageTypeDomain, cause).Str());
        // Parsed after the formatting, so markup inside the inserted names is handled together
        // with the caption's own.
        _presenter.DescriptionText.Value(_bbCode.Parse(caption));
    }

    // Exactly one of the two revive buttons shows: with a free revive available the flags are free
    // = true and paid = false, otherwise the reverse. The choice is made per showing and not
    // updated while the panel is open.
    const bool free = _freeRevive.IsAvailable();
    _presenter.FreeReviveButtonVisible.Value(free);
    _presenter.ReviveButtonVisible.Value(!free);
}

void ConvoyDeadPanelModel::OnRevive() { _revive.TryRevive(); }

void ConvoyDeadPanelModel::OnFreeRevive() { _revive.ReviveForFree(); }

void ConvoyDeadPanelModel::OnSurrender() {
    if (GameEntity* player = _game.playerEntity())
        _giveUp.Execute(*player);
    else
        D::Error(LogTag, "No player to give up for");
}

// --- Panel ---

ConvoyDeadPanel::~ConvoyDeadPanel() { Dispose(); }

// Needs the panel's element, and throws without it, since the selectors below are resolved through
// the context and panel given to Bind. Bind therefore comes before any OnClick or Draw.
void ConvoyDeadPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[ConvoyDeadPanel] Views bound before the panel's element exists");
    _elements.Bind(context, *panel);

    _elements.OnClick(".ReviveButton", LogTag, [this] { _presenter.OnRevive.Fire(); });
    _elements.OnClick(".DieButton", LogTag, [this] { _presenter.OnSurrender.Fire(); });
    _elements.OnClick(".FreeReviveButton", LogTag, [this] { _presenter.OnFreeRevive.Fire(); });
    // The kit count travels as the level of the revive button's own element, not as a label.
    _elements.Draw(*this, _presenter.ReviveKitCount, ".ReviveButton",
                   [](DuderoEntity& element, std::int32_t count) { element.ReplaceLevel(count); });
    _elements.Draw(*this, _presenter.DeathDescriptionVisible, ".DeathDescriptionVisible",
                   &Ui::Events::PanelElements::Boolean);
    _elements.Draw(*this, _presenter.DescriptionText, ".DeathDescription", &Ui::Events::PanelElements::Key);
    _elements.Draw(*this, _presenter.ReviveButtonVisible, ".ReviveButtonVisible", &Ui::Events::PanelElements::Boolean);
    _elements.Draw(*this, _presenter.FreeReviveButtonVisible, ".FreeReviveButtonVisible",
                   &Ui::Events::PanelElements::Boolean);
}

void ConvoyDeadPanel::BindModels() {
    _presenter.OnRevive.Subscribe(Delegate<void()>::Bind<&ConvoyDeadPanelModel::OnRevive>(_model));
    _presenter.OnFreeRevive.Subscribe(Delegate<void()>::Bind<&ConvoyDeadPanelModel::OnFreeRevive>(_model));
    _presenter.OnSurrender.Subscribe(Delegate<void()>::Bind<&ConvoyDeadPanelModel::OnSurrender>(_model));
}

void ConvoyDeadPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    // The values are written before the panel turns active, so it does not come up with those of
    // the last showing.
    _model.Initialize();
    _presenter.IsActive->Value(true);
}

void ConvoyDeadPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _presenter.IsActive->Value(false);
}

// --- Window ---

void ConvoyDeadWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundPanel>();
    AddController<ConvoyDeadPanel>();
}

// No element draws DeathCause, so a write here changes nothing on screen until the next
// Initialize.
void ConvoyDeadWindow::Open(const std::string& cause) { _presenter.DeathCause.Value(cause); }

} // namespace Ui::Convoy
