#pragma once

// Hand-wired: the crate and body screens alone, over a take-all fake.

// The crate and body screens over a small location: the window stack and the common panels, the
// player's pockets and backpack, a crate's and a body's containers, and their panels' views as the
// scene's templates build them. Take-all is a fake that empties the other side unless the player's
// side is full, so the panels' own rules show.
//
// The screens are wired once in the crate tests' fixture library; this header names the fakes and
// what tests reach, so a test includes the screens and the panels it checks.

#include "core/ids/InstanceId.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ITakeAllContainer.h"
#include "platform/di/Injection.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/guidance/quests/IQuestBookOpener.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Support::Analytics {
class RecordingAnalyticsProvider;
}
namespace Support::Inventory {
struct InventoryPanelWorld;
}
namespace Support::Items {
struct EntityContainerWorld;
}
namespace Ui::Organizers {
class CorpseLootPanel;
class CorpseLootPanelView;
class CratePanel;
class CratePanelPresenter;
class CratePanelView;
} // namespace Ui::Organizers
namespace Zelk::Storekeeper {
class ContainerFilterBlocked;
}

namespace Ui::Organizers {
class OrganizerContextMenuPanel;
}

namespace CrateScreens {

struct ContextMenuParts;

using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ETossSide;

inline const InstanceId PlayerId(1);

// What FakeTakeAll keeps.
struct FakeTakeAllNeeds {
    StorekeeperContext& _storekeeper;
};

// Moves every item of the other side into the first player's container with room; a full player
// side keeps what does not fit.
class FakeTakeAll final : public Zelk::Storekeeper::ITakeAllContainer, private Platform::Di::Keeps<FakeTakeAllNeeds> {
public:
    using Keeps::Keeps;
    void TakeFrom(ETossSide side) override;
    std::vector<ETossSide> calls;
    bool full = false;
};

class FakePrice final : public Trade::IPrice {
public:
    Trade::EPurchaseMethod PurchaseMethod() const override;
    double Amount() const override;
    std::string Text() const override;
    Trade::EPurchaseMethod method = Trade::EPurchaseMethod::Advertise;
};

class FakeProduct final : public Trade::IProduct {
public:
    const Trade::ProductId& Id() const override;
    const Trade::IPrice& Price() const override;
    const Trade::Outcome& Outcome() const override;
    const Trade::Discount& Discount() const override;
    Trade::ProductId id{"Crate.AdsLoot.Free"};
    FakePrice price;
    Trade::Outcome outcome;
    Trade::Discount discount;
};

// Keeps the last request; the test answers it.
class FakePurchaser final : public TradeImplementation::IProductPurchaserWithRemoveItems {
public:
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback,
             TradeImplementation::RemoveItemEvent onRemove) override;
    void Buy(const Trade::ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback,
             TradeImplementation::RemoveItemEvent onRemove) override;
    void Answer(Trade::EPurchaseResult result);
    std::vector<std::string> bought;
    TradeImplementation::PurchaseResultEvent pending;
    bool removeGiven = false;
    FakeProduct product;
};

// Opens the quest book when allowed; counts the asks.
class FakeQuestBook final : public Ui::Guidance::IQuestBookOpener {
public:
    void Open() override { ++opened; }
    void Open(const Ecs::Quests::QuestId&) override { ++opened; }
    bool CanOpen() override { return canOpen; }
    bool canOpen = true;
    int opened = 0;
};

class RecordingStatistics final : public Support::Analytics::NullStatistics {
public:
    void IncrementValue(const std::string& parameter, double value) override;
    std::map<std::string, double> counts;
};

class CrateScreen : public CommonPanels::CommonPanelScene {
public:
    CrateScreen();
    ~CrateScreen();
    CrateScreen(const CrateScreen&) = delete;
    CrateScreen& operator=(const CrateScreen&) = delete;

    StorekeeperEntity& Container(InstanceId owner, std::int32_t size, EContainerType type);
    // A found structure with its own container (two cells) and, when asked, a bonus container.
    StructureEntity& Structure(std::int32_t id, const std::string& name, bool withBonus = false);
    StorekeeperEntity& OwnOf(StructureEntity& structure);
    StorekeeperEntity& BonusOf(StructureEntity& structure);

    template <typename TWindow>
    void OpenOn(StructureEntity& structure) {
        OpenOnWindow(Ui::WindowTypeKey::Of<TWindow>(), structure);
    }
    void Close();
    void OpenInventory();
    Support::Inventory::InventoryPanelWorld& Inventory();
    DuderoEntity* Element(const std::string& name);
    Ui::Organizers::CratePanel& Crate();
    Ui::Organizers::CratePanelView& CrateView();
    Ui::Organizers::CorpseLootPanel& Corpse();
    Ui::Organizers::CorpseLootPanelView& CorpseView();
    std::string TitleKey() const;
    int NoFreeSpaceMessages();
    ContextMenuParts& Menu();
    Ui::Organizers::OrganizerContextMenuPanel& ContextMenu();

private:
    struct Impl;
    void OpenOnWindow(const Ui::WindowTypeKey& type, StructureEntity& structure);
    // The inventory's panel world and the organizers' context menu (CrateScreenMenu.cpp).
    void BindContextMenu();
    // The organizer panels, the character panel and the dragged cell (CrateScreenPanels.cpp).
    void BindOrganizerPanels();
    // The stations' screens and the windows, wired last (CrateScreenStations.cpp).
    void BindStationScreens();
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    Support::Items::EntityContainerWorld& world;
    StructureContext& structures;
    StorekeeperEntity* pockets = nullptr;
    StorekeeperEntity* backpack = nullptr;
    StorekeeperEntity* spine = nullptr;
    FakeTakeAll& takeAll;
    Zelk::Storekeeper::ContainerFilterBlocked& blocked;
    FakePurchaser& purchaser;
    Support::Analytics::RecordingAnalyticsProvider& analyticsProvider;
    RecordingStatistics& statistics;
    Ui::Organizers::CratePanelPresenter& presenter;
    FakeQuestBook& questBook;
    GameContext& game;
};

} // namespace CrateScreens
