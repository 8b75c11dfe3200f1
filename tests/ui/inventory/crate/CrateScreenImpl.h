/*
 * Owns the contexts, fakes, presenters and analytics behind the crate screens, so that the
 * fixture's header gets by with forward declarations. CrateScreen's constructor creates the whole
 * set first and hands out references into it; the wiring methods then bind its members into the
 * scene's container and fill the pointers at its end. Those pointers are null until their wiring
 * step has run, and later steps rely on earlier ones.
 */
#pragma once

// What the crate screens' two wiring files share: the screen's own parts, which both bind.

#include "CharacterPanelParts.h"
#include "ContextMenuParts.h"
#include "CrateScreenFixture.h"

#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/containers/ContainerRefreshSignalHandler.h"
#include "items/storekeeper/CellFilters.h"
#include "platform/engine/SeededRandom.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/inventory/InventoryPanelWorld.h"
#include "ui/inventory/character/CharacterPanelPresenter.h"
#include "ui/inventory/crate/CrateAnalytics.h"
#include "ui/inventory/crate/CratePanel.h"
#include "ui/inventory/window/OrganizerContextMenuModel.h"

#include <memory>

namespace CrateScreens {

namespace Wiring {

// The entity indices are set up in the constructor, before any structure can be created, so
// lookups by index work from the first entity on.
struct IndexedStructures : StructureContext {
    IndexedStructures() { InitializeEntityIndices(); }
};
struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

// No advert is ever shown.
class NoAdverts final : public TradeImplementation::IRewardedAdvertise {
public:
    // Never ready, and Show drops its callback, so a caller that shows an advert anyway gets no
    // answer.
    bool IsReady() const override { return false; }
    void Show(ShowCallback) override {}
};

} // namespace Wiring

// Declaration order is part of the wiring. takeAll refers into world, analyticsController takes
// the provider and the time, and crateAnalytics takes the controller and the statistics, so each
// has to stay below what it is built from.
struct CrateScreen::Impl {
    Wiring::NoAdverts adverts;
    Support::Items::EntityContainerWorld world;
    Wiring::IndexedStructures structures;
    Wiring::IndexedDeferred deferred;
    GameContext game;
    Platform::Engine::SeededRandom random;
    Trade::LootBoxDatabase lootBoxes;
    Zelk::Storekeeper::ContainerRefreshSignalHandler refreshes{{}};
    FakeTakeAll takeAll{world.storekeeper};
    Zelk::Storekeeper::ContainerFilterBlocked blocked;
    FakePurchaser purchaser;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    CommonPanels::FakeTime analyticsTime;
    Zelk::Analytics::AnalyticsController analyticsController{analyticsProvider, analyticsTime};
    RecordingStatistics statistics;
    Ecs::Analytics::CrateAnalytics crateAnalytics{analyticsController, statistics};
    Ui::Organizers::CratePanelPresenter presenter;
    Ui::Organizers::CharacterPanelPresenter character;
    FakeQuestBook questBook;
    UmpireContext umpire;
    // Built later than the rest because their constructors need the filled container. menuModel is
    // made from parts of *menu and is declared after it, so it is destroyed first.
    std::unique_ptr<Support::Inventory::InventoryPanelWorld> inventory;
    std::unique_ptr<ContextMenuParts> menu;
    std::unique_ptr<Ui::Organizers::OrganizerContextMenuModel> menuModel;
    std::unique_ptr<CharacterPanelParts> characterParts;
};

} // namespace CrateScreens
