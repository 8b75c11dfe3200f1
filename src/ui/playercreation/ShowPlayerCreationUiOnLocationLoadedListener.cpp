/*
 * Each time the player is created, looks up one global statistics entry and opens the character
 * creation window only while its count is 0; from a count of 1 on, nothing opens.
 */
#include "ui/playercreation/ShowPlayerCreationUiOnLocationLoadedListener.h"

#include "services/analytics/statistics/IStatistics.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/playercreation/CreateCharacterPanel.h"

namespace Ui::PlayerCreation::Providers {

void ShowPlayerCreationUiOnLocationLoadedListener::OnCreatePlayer() {
    if (!IsNot(CreatedEntry)) return;
    _windowOpener.OpenWindow<CreateCharacterWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

bool ShowPlayerCreationUiOnLocationLoadedListener::IsNot(const std::string& entry) const {
    return _statistics.GetGlobalEntry(entry).Count == 0;
}

} // namespace Ui::PlayerCreation::Providers
