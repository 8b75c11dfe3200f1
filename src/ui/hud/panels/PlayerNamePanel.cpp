/*
 * Shows the player's name and lets the player change it. Each show fires OnRefresh, which makes
 * the model copy the name from the shared context into the presenter, whose subscription writes
 * the label. The button fires OnChangeNamePressed, the model opens the name window, and its result
 * comes back through Complete.
 */
#include "ui/hud/panels/PlayerNamePanel.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/entername/ChangeNameData.h"
#include "ui/hud/entername/EnterNameWindows.h"

namespace Ui::Hud {

void PlayerNamePanelModel::Refresh() {
    // A player without a name yet gives an empty label.
    _presenter.PlayerName.Value(
        Ecs::Shared::SharedContextExtensions::GetPlayerName(_shared.Context()).value_or(std::string()));
}

void PlayerNamePanelModel::Rename() {
    // The window starts from the current name, read afresh and not from the presenter. The
    // callback holds this model, which must live until the result arrives.
    EnterName::ChangeNameData data(
        PlayerKey, Ecs::Shared::SharedContextExtensions::GetPlayerName(_shared.Context()).value_or(std::string()),
        [this](const EnterName::EnterNameResult& result) { Complete(result); }, Organizers::ECloseType::Back);
    _opener.OpenWindow<EnterName::EnterNameWindow, EnterName::ChangeNameData>(
        std::move(data), Tarvesk::Windows::EOpenWindowType::Default);
    Ecs::Sound::SoundContextExtensions::Play(_sound.Context(), ::Audio::SoundId("SimpleBtn"),
                                             Ecs::Sound::ESoundType::Sound, 0.0f);
}

void PlayerNamePanelModel::Complete(const EnterName::EnterNameResult& result) {
    // A result that was not accepted leaves the name as it was.
    if (!result.IsAccepted) return;
    // Writes only to the shared context; Refresh is what carries the name on to the presenter.
    Ecs::Shared::SharedContextExtensions::ChangeCharacterName(_shared.Context(), PlayerKey, result.Value);
}

void PlayerNamePanel::BindViews(DuderoContext& context) {
    _context = &context;
    // Stored before the subscriptions because their callbacks address the label by it.
    _name = UiElement()->name().Value;
    if (DuderoEntity* button = HudElements::Child(context, _name, "ChangeNameButton")) {
        Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(
            *button, [this](DuderoEntity&) { _presenter.OnChangeNamePressed.Fire(); });
    }
    _presenter.PlayerName.Subscribe(
        Dudero::Delegate<void(const std::string&)>::Of(
            *this, [this](const std::string& name) { HudElements::SetLabel(*_context, _name, "PlayerName", name); }),
        false);
    StatePositions::Follow(*this, _presenter.StatePosition, [this]() -> Platform::Ui::RectTransform& {
        return Detail::Part(Detail::LoadedView<PlayerNamePanelView>(*this).Container, *this, "Container");
    });
}

// Links the presenter's two events to the model; without this neither a show nor a click has an
// effect.
void PlayerNamePanel::BindModels() {
    _presenter.OnRefresh.Subscribe(Dudero::Delegate<void()>::Bind<&PlayerNamePanelModel::Refresh>(_model));
    _presenter.OnChangeNamePressed.Subscribe(Dudero::Delegate<void()>::Bind<&PlayerNamePanelModel::Rename>(_model));
}

// Fires the position only; the name is filled by OnShowBegin.
void PlayerNamePanel::Activate() { _presenter.StatePosition.Fire(); }

void PlayerNamePanel::OnShowBegin() { _presenter.OnRefresh.Fire(); }

} // namespace Ui::Hud
