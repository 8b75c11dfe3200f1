/*
 * Turns an action on a structure into the window, popup or opener that belongs to it. Open finds
 * the structure by the action's target id and chooses by structure type; stations go on to
 * OpenStation, which chooses by kind and by the built and broken flags. Most windows receive a
 * pointer to the structure entity itself, while the bed, the vehicle and the radio go through
 * their own openers. Nothing is remembered between calls: each opening reads the entity's present
 * state.
 */
#include "commands/states/interaction/StructureActionOpener.h"

#include "commands/states/interaction/OpenerStandIns.h"
#include "commands/states/interaction/Sleep.h"
#include "commands/states/interaction/StructureWindows.h"
#include "economy/store/MotorcycleOfferWindow.h"
#include "economy/store/OnlyShopWindow.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/ISubscriptionProvider.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "services/analytics/IAnalytics.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/keys/IRadioOpener.h"
#include "ui/stations/BuildStationPanel.h"
#include "world/stations/keys/EStationType.h"

#include <string>

namespace Ecs::Handlers {

using Ecs::Structures::EStructureType;
using Stations::EStationType;
using Tarvesk::Windows::EOpenWindowType;

bool StructureActionOpener::Accepts(ActionsEntity& action) {
    return action.hasOwnerType() && action.ownerType().Type == Ecs::Structures::EOwnerType::Structure;
}

void StructureActionOpener::Open(ActionsEntity& action) {
    // The action holds only the target's id, so the entity is looked up anew here. An action
    // without a target and an id that finds nothing both end as null and share the exit below.
    StructureEntity* structure =
        action.hasActionTarget() ? GetEntityWithId(_structures, action.actionTarget().Id) : nullptr;
    // An action whose structure is gone opens nothing.
    if (structure == nullptr || !structure->hasStructure()) {
        D::Error("[StructureActionOpener]", "The action has no structure to open");
        return;
    }
    const EStructureType type = structure->structure().Type;
    switch (type) {
    case EStructureType::Dummy:
    case EStructureType::Dialogue:
    case EStructureType::DailyDrop:
        // These three types have no window of their own. Only a structure whose action id is the
        // mailbox's opens something, the shop at its mail category; the others return quietly,
        // without the log or the exception used elsewhere in this method.
        if (structure->hasActionId() && structure->actionId().Value.Value() == MailboxId) {
            _windows.OpenWindow<::Ui::Store::OnlyShopWindow, Trade::EProductCategory>(Trade::EProductCategory::Mail,
                                                                                      EOpenWindowType::Default);
        }
        return;
    case EStructureType::Container:
        _windows.OpenWindow<::Stations::Ui::CrateWindow, StructureEntity*>(structure, EOpenWindowType::Default);
        return;
    case EStructureType::Station:
        OpenStation(*structure);
        return;
    case EStructureType::BlockerDialog:
    case EStructureType::Stash:
        // The dialogue window takes an npc id, not the entity. A structure without an npc still
        // opens it, with an empty text as the id.
        _windows.OpenWindow<Dialogs::DialogueWindow, std::string>(
            structure->hasNpc() ? structure->npc().Id.Value() : std::string(), EOpenWindowType::Default);
        return;
    case EStructureType::Corpse:
        _windows.OpenWindow<::Stations::Ui::CorpseLootWindow, StructureEntity*>(structure, EOpenWindowType::Default);
        return;
    case EStructureType::StashSlots:
        _windows.OpenWindow<::Ui::Offers::StashSlotsWindow, StructureEntity*>(structure, EOpenWindowType::Default);
        return;
    default:
        // A new structure type needs a case above, even one that should open nothing, or its
        // action ends in this exception. The message carries the enumerator's number, since the
        // type is cast to int.
        throw Platform::ArgumentOutOfRangeException("type", "No window opens for the structure type " +
                                                                std::to_string(static_cast<int>(type)));
    }
}

void StructureActionOpener::OpenStation(StructureEntity& station) {
    // A station without a kind of its own opens as a working station.
    const bool hasType = station.hasStationType();
    // Manufacture has no case in the switch below, so a built, unbroken station without a kind
    // passes the motorcycle test and ends in the default branch, at StationWindow.
    const EStationType type = hasType ? station.stationType().Type : EStationType::Manufacture;
    // The motorcycle is settled before the broken and built checks because its unbuilt state leads
    // to an offer, not to the build window. Its broken flag is therefore never looked at here.
    if (type == EStationType::Motorcycle) {
        if (station.isBuilt()) {
            _windows.OpenWindow<::Ui::Inventory::MotorcycleStationWindow, StructureEntity*>(&station,
                                                                                            EOpenWindowType::Default);
        } else {
            _analytics.StoreValue("Offer.Moto", std::string("Base"));
            _analytics.StoreValue("Offer.Moto.Value", std::string("Base"));
            _windows.OpenWindow<::Ui::Offers::MotorcycleOfferWindow>(EOpenWindowType::Default);
        }
        return;
    }
    // Broken is tested before built, so a station that is both broken and unbuilt shows the
    // subscription sheet and not the build window. The switch below can thus count on a built,
    // unbroken station.
    if (station.isBroken()) {
        _subscriptions.ShowLastSheet();
        return;
    }
    if (!station.isBuilt()) {
        _windows.OpenWindow<::Stations::Ui::BuildStationWindow, StructureEntity*>(&station, EOpenWindowType::Default);
        return;
    }
    switch (type) {
    case EStationType::Container:
        _windows.OpenWindow<::Stations::Ui::ChestStationWindow, StructureEntity*>(&station, EOpenWindowType::Default);
        return;
    case EStationType::Bed:
        _sleep.OpenPanel(station);
        return;
    case EStationType::Vehicle:
        _raid.Open(station);
        return;
    case EStationType::Unique:
        _windows.OpenWindow<::Stations::Ui::UniqueStationWindow, StructureEntity*>(&station, EOpenWindowType::Default);
        return;
    case EStationType::Scout:
        // The dog house: its search slots are filled from the player's inventory in the scout's window.
        _windows.OpenWindow<::Stations::Ui::ScoutStationWindow, StructureEntity*>(&station, EOpenWindowType::Default);
        return;
    case EStationType::Lootbox:
        _windows.OpenWindow<::Ui::Inventory::BurglarWindow>(EOpenWindowType::Default);
        return;
    case EStationType::Radio:
        _radio.Open();
        return;
    default:
        // Unlike the structure types in Open, a station kind without a case is no error: it gets
        // the general station window.
        _windows.OpenWindow<::Stations::Ui::StationWindow, StructureEntity*>(&station, EOpenWindowType::Default);
        return;
    }
}

} // namespace Ecs::Handlers
