/*
 * Holds what a tap on each organizer button does. Most of them only ask an opener for a window,
 * the quest book or the shop, and keep no state of their own. The building button instead creates
 * a command entity owned by the player and leaves the rest to whatever handles commands.
 */
#include "ui/hud/organizer/buttons/OrganizerButtons.h"

#include "commands/keys/Plan/EActionType.h"
#include "core/ids/InstanceIdGenerator.h"
#include "economy/store/OnlyShopWindow.h"
#include "economy/store/keys/EProductCategory.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "items/use/BlueprintsWindow.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/quests/IQuestBookOpener.h"
#include "ui/hud/PlayerMutationWindow.h"
#include "ui/inventory/window/InventoryWindow.h"

namespace Ui::Hud::OrganizersButtons {

using Tarvesk::Windows::EOpenWindowType;

void InventoryOrganizerButton::OnClick() {
    _opener.OpenWindow<Ui::Organizers::InventoryWindow>(EOpenWindowType::Default);
}

void BlueprintsOrganizerButton::OnClick() {
    _opener.OpenWindow<Ui::Blueprints::BlueprintsWindow>(EOpenWindowType::Default);
}

void StorageOrganizerButton::OnClick() {
    // The category is the window's own argument and comes before the open type; the second
    // template argument names its type.
    _opener.OpenWindow<Ui::Store::OnlyShopWindow, Trade::EProductCategory>(Trade::EProductCategory::Mail,
                                                                           EOpenWindowType::Default);
}

void MutationsOrganizerButton::OnClick() { _opener.OpenWindow<Ui::PlayerMutationWindow>(EOpenWindowType::Default); }

void QuestOrganizerButton::OnClick() { _opener.Open(); }

void ShopOrganizerButton::OnClick() { _opener.Open(nullptr, Trade::EProductCategory::Hot); }

void BuildingOrganizerButton::OnClick() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    const InstanceId playerId = player->id().Value;
    // Any command owned by the player blocks the tap, whatever its action. A second quick tap
    // therefore finds the command of the first and adds nothing while that one exists.
    if (!GetEntitiesWithOwner(_commands, playerId).Empty()) return;
    CommandEntity& command = *_commands.CreateEntity();
    // The command gets a fresh id of its own, while the owner is the player's id; the owner is
    // what the check above finds on the next tap.
    command.AddId(Gaming::InstanceIdGenerator::GetNext());
    command.AddOwner(playerId);
    command.AddInteractAction(Plan::EActionType::Building);
}

} // namespace Ui::Hud::OrganizersButtons
