// The subscriptions' and the purchase gift's classes as the installers bind them.

#include "economy/store/subscriptions/BuildingOpenSubscriptionPanelSystem.h"
#include "economy/store/subscriptions/PurchaseGift.h"
#include "economy/store/subscriptions/PurchaseGiftPanel.h"
#include "economy/store/subscriptions/PurchaseGiftWindow.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "economy/store/subscriptions/SubscriptionDatabase.h"
#include "economy/store/subscriptions/SubscriptionDeferredHandlers.h"
#include "economy/store/subscriptions/SubscriptionPanel.h"
#include "economy/store/subscriptions/SubscriptionProvider.h"
#include "economy/store/subscriptions/SubscriptionSystems.h"
#include "economy/store/subscriptions/SubscriptionWindow.h"
#include "economy/store/subscriptions/VipDatabase.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

// Each class is added under a string equal to its bare class name, without the namespace. No
// dependencies are passed here: a class states them in its own Needs struct, so a new reference
// there needs a binding of its type as well. The lines don't follow the order of need, as a class
// may stand before one that it refers to.
void RegisterSubscriptions(Composition::Registry& registry) {
    registry.Add<Ecs::Subscriptions::SubscriptionDatabase>("SubscriptionDatabase");
    registry.Add<Ui::Subscriptions::SubscriptionProvider>("SubscriptionProvider");
    registry.Add<Ui::Subscriptions::VipDatabase>("VipDatabase");
    registry.Add<Ecs::Subscriptions::ActivateSubscriptionBuffsSystem>("ActivateSubscriptionBuffsSystem");
    registry.Add<Ecs::Subscriptions::SubscriptionHealSystem>("SubscriptionHealSystem");
    // Writes the quota that the next system collects. That system also runs when the splash has
    // hidden, and with no quota rows it would leave every extra building broken.
    registry.Add<Ecs::Subscriptions::AdditionalSubscriptionBuildingsSystem>("AdditionalSubscriptionBuildingsSystem");
    registry.Add<Ecs::Subscriptions::UpdateAdditionalBuildingsSystem>("UpdateAdditionalBuildingsSystem");
    registry.Add<Ecs::Subscriptions::StationBrokenReturnItemsSystem>("StationBrokenReturnItemsSystem");
    // Bound apart from StationBrokenReturnItemsSystem, which takes it by reference and calls it
    // for each broken structure.
    registry.Add<Ecs::Subscriptions::StationBrokenReturnItemsProcessor>("StationBrokenReturnItemsProcessor");
    registry.Add<Ecs::Subscriptions::BuildingOpenSubscriptionPanelSystem>("BuildingOpenSubscriptionPanelSystem");
    registry.Add<Ecs::Analytics::SubscriptionAnalytics>("SubscriptionAnalytics");
    registry.Add<Ecs::DeferredMessage::SubscriptionDeferredMessageHandler>("SubscriptionDeferredMessageHandler");
    registry.Add<Ecs::DeferredMessage::PurchaseGiftDeferredMessageHandler>("PurchaseGiftDeferredMessageHandler");
    registry.Add<Ui::PurchaseGift::PurchaseGift>("PurchaseGift");
    registry.Add<Ui::PurchaseGift::PurchaseGiftModel>("PurchaseGiftModel");
    registry.Add<Ui::PurchaseGift::PurchaseGiftListener>("PurchaseGiftListener");
    registry.Add<Ui::PurchaseGift::PurchaseGiftPanelPresenter>("PurchaseGiftPanelPresenter");
    registry.Add<Ui::PurchaseGift::PurchaseGiftPanelModel>("PurchaseGiftPanelModel");
    registry.Add<Ui::PurchaseGift::PurchaseGiftWindow>("PurchaseGiftWindow");
    // Panels go through AddPanel instead of a plain Add, here and for the subscription panel
    // below; their presenters and models are added like other classes.
    Tarvesk::Windows::AddPanel<Ui::PurchaseGift::PurchaseGiftPanel>(registry, "PurchaseGiftPanel");
    // Holds a reference to SubscriptionPanel, to which it hands the subscription, sheet and
    // callback, so the two bindings belong together.
    registry.Add<Ui::Subscriptions::SubscriptionWindow>("SubscriptionWindow");
    registry.Add<Ui::Subscriptions::SubscriptionPresenter>("SubscriptionPresenter");
    registry.Add<Ui::Subscriptions::SubscriptionPanelModel>("SubscriptionPanelModel");
    Tarvesk::Windows::AddPanel<Ui::Subscriptions::SubscriptionPanel>(registry, "SubscriptionPanel");
}

} // namespace Registries
