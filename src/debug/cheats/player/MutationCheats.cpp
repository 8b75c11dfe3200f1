/*
 * Fills the cheats popup with coloured buttons that remove, upgrade or set the level of the
 * mutations in the table, then opens it. OpenPopup walks the table twice, once for each folder,
 * and every button carries its own copy of the mutation id. Removal and level buttons both end in
 * Impose, which writes to the player's imposed list directly, while upgrade buttons go through the
 * upgrade processor and its check.
 */
#include "debug/cheats/player/MutationCheats.h"

#include "character/rules/mutations/MutationTables.h"
#include "character/rules/mutations/MutationUpgradeProcessor.h"
#include "combat/keys/Umpire/BranchId.h"
#include "combat/keys/Umpire/MutationElement.h"
#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/CheatsPopup.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Random.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <memory>
#include <utility>
#include <vector>

namespace Ui::Cheats {

namespace MutationCheatsDrawing {

using Platform::Ui::EFitMode;

// Leaves both the folder and its grid group open so the caller can add buttons; each call must be
// paired with Close.
void FittedGrid(APanelDrawer& drawer, const std::string& folder) {
    drawer.BeginFolder(folder, std::string(APanelDrawer::DefaultFolderIcon), false);
    drawer.Layout().AddContentSizeFitter(EFitMode::Unconstrained, EFitMode::PreferredSize);
    drawer.BeginHorizontalGroup("Mutations").SetGrid(MutationCheats::Grid);
    drawer.Layout().AddContentSizeFitter(EFitMode::Unconstrained, EFitMode::PreferredSize);
}

// Ends the inner group before the folder, the reverse of the order in which FittedGrid opened
// them.
void Close(APanelDrawer& drawer) {
    drawer.EndGroup();
    drawer.EndFolder();
}

void Button(APanelDrawer& drawer, std::string label, float hue, APanelDrawer::Action action) {
    drawer.BuildButton(std::move(action))
        .SetLabel(std::move(label))
        .SetColor(Platform::IRandom::HsvToRgb(hue, 1.0f, 1.0f))
        .SetFontSize(MutationCheats::FontSize)
        .Apply();
}

} // namespace MutationCheatsDrawing

void MutationCheats::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton("Mutations", "UiIcons.Mutations", [this] { OpenPopup(); });
}

// Each search resumes where the last piece was cut out, and the loop ends when nothing more is
// found. "Mutation.Claw" becomes "Claw"; a key without the prefix comes back unchanged.
std::string MutationCheats::Title(const std::string& key) {
    constexpr std::string_view Prefix = "Mutation.";
    std::string title = key;
    for (std::size_t at = title.find(Prefix); at != std::string::npos; at = title.find(Prefix, at))
        title.erase(at, Prefix.size());
    return title;
}

void MutationCheats::OpenPopup() {
    using namespace MutationCheatsDrawing;
    const auto entries = _mutations.All();
    const float count = static_cast<float>(entries.size());

    FittedGrid(_popupDrawer, "Remove/Upgrade");
    std::size_t i = 0;
    for (const auto& [key, entry] : entries) {
        // Spreads hues evenly from 0 up to but not including 1: four mutations get 0, 0.25, 0.5
        // and 0.75. An empty table never enters the loop, so the division by zero is not reached.
        const float hue = static_cast<float>(i++) / count;
        const std::string title = Title(key.Value());
        const Ecs::Umpire::MutationId id = entry->Id;
        Button(_popupDrawer, "Remove \n" + title, hue, [this, id] { Impose(id, 0); });
        Button(_popupDrawer, "Upgrade \n" + title, hue, [this, id] { Upgrade(id); });
    }
    Close(_popupDrawer);

    FittedGrid(_popupDrawer, "Levels");
    std::size_t j = 0;
    for (const auto& [key, entry] : entries) {
        const std::string title = Title(key.Value());
        for (const Ecs::Umpire::MutationEntry& level : entry->Levels) {
            // The counter runs on across mutations, so neighbouring levels differ slightly in hue.
            // Four mutations of five levels give 20 steps of 0.05.
            const float hue = static_cast<float>(j++) / (count * 5.0f);
            const Ecs::Umpire::MutationId id = entry->Id;
            const std::int32_t value = level.Level;
            Button(_popupDrawer, title + " \n" + std::to_string(value), hue, [this, id, value] { Impose(id, value); });
        }
    }
    Close(_popupDrawer);

    _windowOpener.OpenWindow<CheatsPopupWindow, std::pair<std::string, std::string>>(
        {"Mutations", "UiIcons.Mutations"}, Tarvesk::Windows::EOpenWindowType::Default);
}

void MutationCheats::Impose(const Ecs::Umpire::MutationId& id, std::int32_t level) {
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) {
        D::Warning("[MutationCheats]", "No player character to impose", id.Value(), "on: nothing changed");
        return;
    }
    // An existing list is shared, not copied, so the append below changes the entity's own vector.
    // An absent component and a null list both start from a new empty one.
    std::shared_ptr<std::vector<Ecs::Shared::MutationElement>> list =
        player->hasImposedMutations() && player->imposedMutations().List
            ? player->imposedMutations().List
            : std::make_shared<std::vector<Ecs::Shared::MutationElement>>();
    list->push_back({id, level});
    if (player->hasImposedMutations())
        player->ReplaceImposedMutations(list);
    else
        player->AddImposedMutations(list);
}

// The log line is written on every press, even without a player. After that, a missing player or a
// refused check ends the call quietly.
void MutationCheats::Upgrade(const Ecs::Umpire::MutationId& id) {
    D::Error("[ButtonsPanel]", "Проверяется только ветка Slayer");
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) return;
    if (_upgrade.CanBeUpgrade(*player, Ecs::Umpire::BranchId(std::string(Branch)), id))
        _upgrade.Upgrade(*player, id, {});
}

} // namespace Ui::Cheats
