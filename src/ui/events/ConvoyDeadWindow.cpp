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
    const bool described = cause != UnknownCause;
    _presenter.DeathDescriptionVisible.Value(described);
    if (described) {
        std::string location;
        if (SharedEntity* player = _shared.Context().playerEntity(); player != nullptr && player->hasCurrentLocation())
            location = player->currentLocation().Name.ToString();
        else
            D::Error(LogTag, "No current location of the player for the death's description");
        const std::string caption = Zelk::Extensions::StringExtensions::FormatFrom(
            _localization.Find(CaptionKey).Str(), _localization.Find(LocationsDomain, location).Str(),
            _localization.Find(DamageTypeDomain, cause).Str());
        _presenter.DescriptionText.Value(_bbCode.Parse(caption));
    }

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

DuderoEntity* ConvoyDeadPanel::Child(std::string_view suffix) const {
    if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, _name + std::string(suffix));
}

void ConvoyDeadPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[ConvoyDeadPanel] Views bound before the panel's element exists");
    _name = panel->name().Value;
    _dudero = &context;

    const auto click = [this](std::string_view suffix, Dudero::EventProperty<void>& event) {
        DuderoEntity* button = Child(suffix);
        if (button == nullptr) {
            throw Platform::Exception("[ConvoyDeadPanel] The panel has no element \"" + _name + std::string(suffix) +
                                          "\"",
                                      "The panel's view must provide it");
        }
        DuderoContextExtensions::SubscribeOnClick(*button, [this, &event](DuderoEntity&) {
            if (!_disposed) event.Fire();
        });
    };
    click(".ReviveButton", _presenter.OnRevive);
    click(".DieButton", _presenter.OnSurrender);
    click(".FreeReviveButton", _presenter.OnFreeRevive);

    const auto on = [this]<typename T>(Dudero::MutableProperty<T>& property, std::string_view suffix, auto draw) {
        property.Subscribe(Delegate<void(const T&)>::Of(*this,
                                                        [this, suffix, draw](const T& value) {
                                                            if (DuderoEntity* element = Child(suffix))
                                                                draw(*element, value);
                                                        }),
                           false);
    };
    const auto boolean = [](DuderoEntity& element, bool value) { element.ReplaceBoolean(value); };
    on(_presenter.ReviveKitCount, ".ReviveButton",
       [](DuderoEntity& element, std::int32_t count) { element.ReplaceLevel(count); });
    on(_presenter.DeathDescriptionVisible, ".DeathDescriptionVisible", boolean);
    on(_presenter.DescriptionText, ".DeathDescription", [](DuderoEntity& element, const std::string& text) {
        DuderoContextExtensions::SetLocalizationFormat(element, text, {});
    });
    on(_presenter.ReviveButtonVisible, ".ReviveButtonVisible", boolean);
    on(_presenter.FreeReviveButtonVisible, ".FreeReviveButtonVisible", boolean);
}

void ConvoyDeadPanel::BindModels() {
    _presenter.OnRevive.Subscribe(Delegate<void()>::Bind<&ConvoyDeadPanelModel::OnRevive>(_model));
    _presenter.OnFreeRevive.Subscribe(Delegate<void()>::Bind<&ConvoyDeadPanelModel::OnFreeRevive>(_model));
    _presenter.OnSurrender.Subscribe(Delegate<void()>::Bind<&ConvoyDeadPanelModel::OnSurrender>(_model));
}

void ConvoyDeadPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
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

void ConvoyDeadWindow::Open(const std::string& cause) { _presenter.DeathCause.Value(cause); }

} // namespace Ui::Convoy
