/*
 * When the plan is up, checks that this start is an update with an update-info entity and a
 * suitable previous version, then opens the compensation window with that entity's text and items
 * and marks the entity destroyed.
 */
#include "ui/hud/updates/ShowCompensationPanelSystem.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/updates/CompensationWindow.h"

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Ui::Compensation {

void ShowCompensationPanelSystem::OnPlanInitialized() {
    const std::string& previous = _version.PreviousString();
    // Without a dot, find gives npos and substr keeps the whole string, so "1" and "1.24" both
    // give "1".
    const std::string_view first = std::string_view(previous).substr(0, previous.find('.'));
    int major = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), major);
    // The whole part must parse: "12.0" gives 12 and "1b.0" stops early, so neither counts as 1.
    const bool fromMajor1 = !first.empty() && error == std::errc{} && end == first.data() + first.size() && major == 1;
    SharedContext& shared = _shared.Context();
    if (!_version.IsUpdate() || !shared.hasUpdateInfo() || fromMajor1) return;
    SharedEntity& info = *shared.updateInfoEntity();
    CompensationWindowArgument argument{info.updateInfo().Value, IconId,
                                        info.hasCompensationItems() ? info.compensationItems().List
                                                                    : std::vector<Trade::ItemRecord>{}};
    _opener.OpenWindow<CompensationWindow>(std::move(argument), Tarvesk::Windows::EOpenWindowType::Default);
    // The argument took its own copies above, so the window doesn't depend on this entity.
    info.isDestroyed(true);
}

} // namespace Ui::Compensation
