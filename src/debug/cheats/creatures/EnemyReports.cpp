// The enemies' cheat operations no control of its panel calls: the enemy list popup and report,
// the spawn point nearest to the player and the building of one.

#include "character/Character.h"
#include "core/strings/StringExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "debug/cheats/CheatsPopup.h"
#include "debug/cheats/creatures/EnemyCheats.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Layout.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/structures/keys/EStructureType.h"
#include "world/structures/plan/StructureBuilder.h"

#include <limits>
#include <optional>
#include <utility>

namespace Ui::Cheats {

using Ecs::Games::GameContextExtensions;
using Zelk::Extensions::StringExtensions::FormatFrom;
using Zelk::Extensions::StringExtensions::ToYesNo;

namespace EnemyReportsText {

// The perceived creatures of one list, one indented line each.
template <typename TList>
void Perceived(std::string& text, GameContext& game, std::string_view heading, const TList& list) {
    // The heading is a format string whose {0} takes the number of entries, so an empty list still
    // prints its heading with a zero.
    text += FormatFrom(heading, list.size());
    // The entries hold ids and not entities, so each creature is looked up while the report is
    // written.
    for (const auto& entry : list)
        text += "  " + GameContextExtensions::GetAgentId(GetEntityWithId(game, entry.Id)) + "\n";
}

} // namespace EnemyReportsText

// Fills the popup's drawer first and opens the window last, so the controls are in place when it
// appears. The search runs once here, and creatures that turn hostile later are missing until the
// popup is built again.
void EnemyCheats::ShowEnemies() {
    // A button with an empty action, used as a line of explanation above the list.
    _popupDrawer.AddButton("Выводит в логу информацию о выбранном враге", [] {});
    // The group has to be open before the loop, because Apply creates each button under the
    // layout's current group. EndGroup closes it once the loop is done.
    _popupDrawer.Layout()
        .BeginGroup("Enemies")
        .AddContentSizeFitter(Platform::Ui::EFitMode::Unconstrained, Platform::Ui::EFitMode::PreferredSize)
        .SetGridAndSpacing(512.0f, 80.0f, 2.0f);
    for (GameEntity* enemy : GetEnemies(Ecs::Npc::NpcId::None())) {
        // The button may be pressed after the creature is gone: it finds it again by id.
        const std::optional<InstanceId> id = enemy->hasId() ? std::optional(enemy->id().Value) : std::nullopt;
        // The id is captured by value and the creature is looked up at the press. A creature that
        // had no id still gets a button, but pressing it ends in the warning below.
        AButtonBuilder& button = _popupDrawer.BuildButton([this, id] {
            GameEntity* found = id ? GetEntityWithId(_game, *id) : nullptr;
            if (found == nullptr) {
                D::Warning(Tag, "The enemy is gone");
                return;
            }
            GetInfo(*found);
        });
        button.SetLabel(GameContextExtensions::GetAgentId(enemy));
        button.SetFontSize(30.0f);
        button.Apply();
    }
    _popupDrawer.EndGroup();
    _windowOpener.OpenWindow<CheatsPopupWindow, std::pair<std::string, std::string>>(
        {"Cheats", "UiIcons.Mutations"}, Tarvesk::Windows::EOpenWindowType::Default);
}

// Builds the text from whatever parts the creature has and does not fail on a missing one. Without
// a sheet UmpireOf logs a warning, and the report goes on with unknown health.
std::string EnemyCheats::EnemyReport(GameEntity& enemy) {
    UmpireEntity* sheet = UmpireOf(enemy, "Info");
    std::string text;
    // The order of the tests matters: the sheet, its components and the character reference are
    // each checked before the maximum is read through them.
    if (sheet != nullptr && sheet->hasHealth() && sheet->hasCharacter() && sheet->character().Reference != nullptr)
        text += FormatFrom("Здоровье: {0} / {1}\n", sheet->health().Value, sheet->character().Reference->HealthMaximum);
    else
        text += "Здоровье: ? / ?\n";
    // A creature without a sheet is reported as not dead, which here means unknown rather than
    // alive.
    text += "Мёртв: " + ToYesNo(sheet != nullptr && sheet->isDead()) + "\n";
    // Without the component the whole section is left out, so a missing line differs from a line
    // with a count of zero: the first means no sight list, the second an empty one.
    if (enemy.hasVisionList())
        EnemyReportsText::Perceived(text, _game, "Я вижу врагов: {0}\n", enemy.visionList().List);
    if (enemy.hasHearingList())
        EnemyReportsText::Perceived(text, _game, "Я слышу врагов: {0}\n", enemy.hearingList().List);
    text += "Выбранный враг: ";
    text += enemy.hasAttackTarget() ? GameContextExtensions::GetAgentId(GetEntityWithId(_game, enemy.attackTarget().Id))
                                    : std::string("NONE");
    text += "\n\n";
    return text;
}

void EnemyCheats::GetInfo(GameEntity& enemy) {
    D::Log(Tag, "Инфо о " + GameContextExtensions::GetAgentId(&enemy) + ":\n" + EnemyReport(enemy));
}

// Compares squared distances, which order points as the real ones do without needing a root. An
// offset of (3, 0, 4) gives 25 and one of (6, 0, 0) gives 36, so the first wins, just as 5 is less
// than 6.
InstanceId EnemyCheats::GetNearest() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPosition()) return InstanceId::None();
    const Platform::Vector3 origin = player->position().Vector;
    InstanceId nearest = InstanceId::None();
    float best = std::numeric_limits<float>::max();
    for (StructureEntity* point : GetEntitiesWithStructure(_structure, Ecs::Structures::EStructureType::NpcPosition)) {
        // A point without a position cannot be measured, and one without an id could not be
        // returned, so both are passed over. If no point is left, the result stays None.
        if (!point->hasPosition() || !point->hasId()) continue;
        // A copy, so the subtraction does not move the spawn point itself.
        Platform::Vector3 offset = point->position().Vector;
        offset -= origin;
        const float distance = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
        // Strictly less, so of two points equally far away the one met first is kept.
        if (distance < best) {
            best = distance;
            nearest = point->id().Value;
        }
    }
    return nearest;
}

// Needs both entities: the structure's id says what the new point belongs to, and the player's
// position says where it goes.
void EnemyCheats::Build() {
    GameEntity* player = _game.playerEntity();
    StructureEntity* outdoor = GetEntityWithName(_structure, "Outdoor");
    if (player == nullptr || !player->hasPosition() || outdoor == nullptr || !outdoor->hasId()) {
        D::Warning(Tag, player == nullptr ? "Build: no player" : "Build: the location has no \"Outdoor\" structure");
        return;
    }
    // A failure is delivered to the handler and logged there, not returned to the caller. The
    // handler captures nothing and uses only the static Tag, so it does not depend on this cheat
    // still existing.
    _structureBuilder.Instantiate(outdoor->id().Value, "EnemySpawnPoint", "???", player->position().Vector)
        .OnFailed(
            [](std::exception_ptr failure) { D::Error(Tag, "Build: " + Platform::Tasks::DescribeException(failure)); });
}

} // namespace Ui::Cheats
