/*
 * Adds two window-opening buttons and one settings toggle to the cheat panel. The Create methods
 * just describe the controls; the work happens later in callbacks that hold the cheat through a
 * captured this, so the cheat has to outlive them. Renaming goes furthest: it reads the current
 * name from the shared context, passes it to the name window and writes the answer back when the
 * window reports an accepted one.
 */
#include "debug/cheats/player/PlayerWindowCheats.h"

#include "combat/weapons/WeaponSettings.h"
#include "debug/cheats/CheatDrawers.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "services/logging/D.h"
#include "ui/framework/styles/keys/EUiButtonType.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/entername/ChangeNameData.h"
#include "ui/hud/entername/EnterNameWindows.h"
#include "ui/playercreation/CreateCharacterPanel.h"

#include <string>
#include <utility>

namespace Ui::Cheats {

namespace PlayerWindowCheatsNames {
constexpr std::string_view Player = "Player";
}

void PlayerCreationWindowCheat::Create(CheatPanelDrawer& drawer) {
    drawer
        .BuildButton([this] {
            _windowOpener.OpenWindow<PlayerCreation::CreateCharacterWindow>(Tarvesk::Windows::EOpenWindowType::Default);
        })
        .SetLabel("PlayerCreation")
        .SetFontSize(28.0f)
        .Apply();
}

void PlayerNameWindowCheat::Create(CheatPanelDrawer& drawer) {
    drawer.BuildButton([this] { OpenNameWindow(); }).SetLabel("PLayerName").SetFontSize(28.0f).Apply();
}

void PlayerNameWindowCheat::OpenNameWindow() {
    using namespace Ecs::Shared::SharedContextExtensions;
    // The names' lookup would fail out of the click without them.
    if (!_shared.Context().hasCharacterNames()) {
        D::Warning("[PlayerNameWindowCheat]", "No character names to rename the player in: nothing opened");
        return;
    }
    // An owned string, since the callback below keeps its own copy and may run after this method
    // has returned.
    const std::string player(PlayerWindowCheatsNames::Player);
    // A player with no stored name opens the window with an empty one instead of stopping here.
    EnterName::ChangeNameData data(
        player, GetCharacterName(_shared.Context(), player).value_or(std::string()),
        [this, player](const EnterName::EnterNameResult& result) {
            // The names are checked again because the context may have changed while the window
            // was open; a result that was not accepted changes nothing.
            if (result.IsAccepted && _shared.Context().hasCharacterNames())
                ChangeCharacterName(_shared.Context(), player, result.Value);
        },
        Organizers::ECloseType::Back);
    _windowOpener.OpenWindow<EnterName::EnterNameWindow, EnterName::ChangeNameData>(
        std::move(data), Tarvesk::Windows::EOpenWindowType::Default);
}

void AnimationCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Animation switch", "Cheats.Folder", false);
    // The bool passed in is ignored: each call inverts the stored setting, and the toggle starts
    // from the inverse of that setting.
    drawer.AddToggle([this](bool) { _settings.UseAnimation = !_settings.UseAnimation; })
        .SetLabels({"Animation Switch on", "Animation Switch OFF"})
        .SetValue(!_settings.UseAnimation)
        .SetStyles({Styles::EUiButtonType::Orange, Styles::EUiButtonType::Red})
        .Apply();
    drawer.EndFolder();
}

} // namespace Ui::Cheats
