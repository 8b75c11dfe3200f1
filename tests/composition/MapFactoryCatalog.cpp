/*
 * Builds one table that maps the names of the map's factory rows to fixture factory classes: 22
 * instances of the ParentFactory template and the separately written JoystickPanelFactory. A
 * factory is constructed with the container, which supplies the widget, while the caller supplies
 * the parent or the view and axis. Tests drive the factories through IFixtureFactory, whose
 * RowName reports the name given here.
 */
#include "composition/MapFactoryCatalog.h"
#include "platform/di/catalog/Registration.h"

namespace CompositionTests {

const Composition::ClassCatalog& MapFactoryCatalog() {
    // The lambda runs on the first call only, and the language makes that first run safe between
    // threads. Later calls return a reference to the same catalog, which stays valid until static
    // objects are destroyed at exit.
    static const Composition::ClassCatalog catalog = [] {
        Composition::ClassCatalog made;
        Composition::Registry registry(made, "tests/composition");
        // The row name appears twice in an entry and both must agree: the template argument is
        // what RowName reports, the string is the key it is registered under. The second template
        // argument must be the part before the dot, here "QuestListButton", because the row tests
        // cut the product's name out of the row's name that way.
        registry.Add<ParentFactory<"QuestListButton.Factory", "QuestListButton">>("QuestListButton.Factory");
        registry.Add<ParentFactory<"UiButton.Factory", "UiButton">>("UiButton.Factory");
        registry.Add<ParentFactory<"UiButtonLocalized.Factory", "UiButtonLocalized">>("UiButtonLocalized.Factory");
        registry.Add<ParentFactory<"MotorcycleDealButton.MotorcycleButtonFactory", "MotorcycleDealButton">>(
            "MotorcycleDealButton.MotorcycleButtonFactory");
        registry.Add<ParentFactory<"Pack3DealButton.Pack3ButtonFactory", "Pack3DealButton">>(
            "Pack3DealButton.Pack3ButtonFactory");
        registry.Add<ParentFactory<"Pack6DealButton.Pack6ButtonFactory", "Pack6DealButton">>(
            "Pack6DealButton.Pack6ButtonFactory");
        registry.Add<ParentFactory<"PetSpecialDealButton.PetSpecialButtonFactory", "PetSpecialDealButton">>(
            "PetSpecialDealButton.PetSpecialButtonFactory");
        registry.Add<ParentFactory<"PurchaseGiftButton.PurchaseGiftButtonFactory", "PurchaseGiftButton">>(
            "PurchaseGiftButton.PurchaseGiftButtonFactory");
        registry.Add<ParentFactory<"SpecialDealButton.SpecialButtonFactory", "SpecialDealButton">>(
            "SpecialDealButton.SpecialButtonFactory");
        registry.Add<ParentFactory<"StorageButton.Factory", "StorageButton">>("StorageButton.Factory");
        registry.Add<ParentFactory<"SubscriptionDealButton.SubscriptionButtonFactory", "SubscriptionDealButton">>(
            "SubscriptionDealButton.SubscriptionButtonFactory");
        registry.Add<ParentFactory<"ItemDealButton.ItemButtonFactory", "ItemDealButton">>(
            "ItemDealButton.ItemButtonFactory");
        registry.Add<ParentFactory<"FreeDealButton.FreeButtonFactory", "FreeDealButton">>(
            "FreeDealButton.FreeButtonFactory");
        registry.Add<ParentFactory<"SlotMachineItem.Factory", "SlotMachineItem">>("SlotMachineItem.Factory");
        registry.Add<ParentFactory<"TaskIcon.Factory", "TaskIcon">>("TaskIcon.Factory");
        registry.Add<ParentFactory<"BackpackDealButton.BackpackButtonFactory", "BackpackDealButton">>(
            "BackpackDealButton.BackpackButtonFactory");
        registry.Add<ParentFactory<"ChestVipDealButton.ChestVipButtonFactory", "ChestVipDealButton">>(
            "ChestVipDealButton.ChestVipButtonFactory");
        registry.Add<ParentFactory<"CoinsDealButton.CoinsButtonFactory", "CoinsDealButton">>(
            "CoinsDealButton.CoinsButtonFactory");
        registry.Add<ParentFactory<"DailyDropDealButton.DailyDropButtonFactory", "DailyDropDealButton">>(
            "DailyDropDealButton.DailyDropButtonFactory");
        registry.Add<ParentFactory<"DropboxDealButton.DropboxButtonFactory", "DropboxDealButton">>(
            "DropboxDealButton.DropboxButtonFactory");
        // The part after the dot repeats the motorcycle button's, but the whole string is the key,
        // so the two entries stay apart.
        registry.Add<ParentFactory<"EmptyDealButton.MotorcycleButtonFactory", "EmptyDealButton">>(
            "EmptyDealButton.MotorcycleButtonFactory");
        registry.Add<ParentFactory<"BuildingMapElement.Factory", "BuildingMapElement">>("BuildingMapElement.Factory");
        // This factory takes a view and an axis instead of a parent, so it cannot come from
        // ParentFactory, and its row name is fixed inside the class.
        registry.Add<JoystickPanelFactory>("TouchAnchoredJoystickPanel.Factory");
        return made;
    }();
    return catalog;
}

} // namespace CompositionTests
