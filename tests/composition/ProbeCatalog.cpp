/*
 * Builds one shared class catalog that maps the class names used in manifests to probe types.
 * Names whose row needs a particular form, or which tests resolve by type, are registered one by
 * one: typed probes, factories with their products, and sub-installers. Any other name goes to a
 * fallback binder, which binds the single NamedProbe type and passes the name in as an argument.
 * The catalog is filled on the first call of ProbeCatalog, and later calls return the same object.
 */
#include "composition/ProbeCatalog.h"
#include "platform/di/catalog/Registration.h"

namespace CompositionTests {

namespace {

using Transform = ProbeParam<"Transform">;

// The rows tests resolve by class, to read their lifetime.
template <Composition::FixedName... Names>
void AddTyped(Composition::Registry& registry) {
    (registry.Add<Probe<Names>>(Names.View()), ...);
}

// Name is the key of the row, Product names the probe the factory makes, and TParams are its
// creation parameters, which may be empty. Each call adds two entries, the factory and its
// product.
template <Composition::FixedName Name, Composition::FixedName Product, typename... TParams>
void AddFactory(Composition::Registry& registry) {
    registry.Add<ProbeFactory<Name, Product, TParams...>>(Name.View());
    // Its product, so the row's product check sees the class the factory makes.
    registry.Add<Probe<Product>>(Product.View());
}

// The name parameter is unused and the binder starts with an empty name. The name that counts is
// self.name, read when the binding is made.
Composition::ClassBinder NamedProbeBinder(std::string_view) {
    Composition::ClassBinder binder = Composition::MakeBinder<NamedProbe>("", "tests/composition");
    // The lambda captures nothing and takes the name from the binder it is handed, so the same
    // code serves every name.
    binder.bind = [](Platform::Di::Container& container, const Composition::ClassBinder& self,
                     const Composition::BindOptions& options) {
        auto binding = container.Bind<NamedProbe>();
        // Wrapped in NamedProbe::Name because that is the type the probe's constructor takes.
        binding.WithArguments(NamedProbe::Name{self.name});
        // Whether it counts as a behaviour is decided by the NamedProbe type, so the answer is the
        // same for all names bound this way, whatever class the row names.
        Composition::Binders::Apply(binding, options, Composition::Binders::IsBehaviour<NamedProbe>);
    };
    return binder;
}

} // namespace

const Composition::ClassCatalog& ProbeCatalog() {
    // A function-local static is initialised once, even with several threads calling. The lambda
    // lets the catalog be filled while it is still mutable and kept const from then on.
    static const Composition::ClassCatalog catalog = [] {
        Composition::ClassCatalog made;
        Composition::Registry registry(made, "tests/composition");
        // Each of these gets a C++ type of its own. Names that go to the fallback share one type,
        // so resolving by type could not tell them apart.
        AddTyped<"DialogueRuntime", "ItemsCarouselPanel", "DialoguePanelPresenter", "TimeOfDayPanelPresenter",
                 "TextPopupPart", "PopupFiller", "DialoguePhotoPresenter">(registry);
        AddFactory<"ItemDealButton.ItemButtonFactory", "ItemDealButton", Transform>(registry);
        AddFactory<"FreeDealButton.FreeButtonFactory", "FreeDealButton", Transform>(registry);
        // The part after the dot is the same as in the MotorcycleDealButton row below, but the
        // product differs. The full dotted name is the key, so both can be registered.
        AddFactory<"EmptyDealButton.MotorcycleButtonFactory", "EmptyDealButton", Transform>(registry);
        AddFactory<"DropboxDealButton.DropboxButtonFactory", "DropboxDealButton", Transform>(registry);
        AddFactory<"DailyDropDealButton.DailyDropButtonFactory", "DailyDropDealButton", Transform>(registry);
        AddFactory<"CoinsDealButton.CoinsButtonFactory", "CoinsDealButton", Transform>(registry);
        AddFactory<"ChestVipDealButton.ChestVipButtonFactory", "ChestVipDealButton", Transform>(registry);
        AddFactory<"BackpackDealButton.BackpackButtonFactory", "BackpackDealButton", Transform>(registry);
        AddFactory<"TaskIcon.Factory", "TaskIcon", Transform>(registry);
        AddFactory<"MotorcycleDealButton.MotorcycleButtonFactory", "MotorcycleDealButton", Transform>(registry);
        AddFactory<"SlotMachineItem.Factory", "SlotMachineItem", Transform>(registry);
        AddFactory<"AuraIcon.Factory", "AuraIcon", Transform>(registry);
        // Takes two creation parameters, neither of them a Transform.
        AddFactory<"TouchAnchoredJoystickPanel.Factory", "TouchAnchoredJoystickPanel",
                   ProbeParam<"TouchAnchoredJoystickPanelView">, ProbeParam<"IDoubleAxis">>(registry);
        // Has no creation parameters, like the two StationBlueprint factories further down.
        AddFactory<"BlueprintCraftButtonDrawer.Factory", "BlueprintCraftButtonDrawer">(registry);
        AddFactory<"SubscriptionDealButton.SubscriptionButtonFactory", "SubscriptionDealButton", Transform>(registry);
        AddFactory<"StorageButton.Factory", "StorageButton", Transform>(registry);
        AddFactory<"SpecialDealButton.SpecialButtonFactory", "SpecialDealButton", Transform>(registry);
        AddFactory<"PurchaseGiftButton.PurchaseGiftButtonFactory", "PurchaseGiftButton", Transform>(registry);
        AddFactory<"PetSpecialDealButton.PetSpecialButtonFactory", "PetSpecialDealButton", Transform>(registry);
        AddFactory<"Pack6DealButton.Pack6ButtonFactory", "Pack6DealButton", Transform>(registry);
        AddFactory<"Pack3DealButton.Pack3ButtonFactory", "Pack3DealButton", Transform>(registry);
        AddFactory<"UiButtonLocalized.Factory", "UiButtonLocalized", Transform>(registry);
        AddFactory<"UiButton.Factory", "UiButton", Transform>(registry);
        AddFactory<"QuestListButton.Factory", "QuestListButton", Transform>(registry);
        AddFactory<"UpgradeStationCellDrawer.Factory", "UpgradeStationCellDrawer", Transform>(registry);
        AddFactory<"BuildingRecipeItem.Factory", "BuildingRecipeItem", Transform>(registry);
        AddFactory<"BuildingMapElement.Factory", "BuildingMapElement", Transform>(registry);
        AddFactory<"StationBlueprintTilePanel.Factory", "StationBlueprintTilePanel">(registry);
        AddFactory<"StationBlueprintLevelPanel.Factory", "StationBlueprintLevelPanel">(registry);
        // Makes two bindings where each of the three sub-installers after it makes one, which
        // matters to anything that counts bindings.
        registry.Add<FixtureBuildingInstaller>("BuildingInstaller");
        registry.Add<ProbeSubInstaller<"PopupMonoInstaller">>("PopupMonoInstaller");
        registry.Add<ProbeSubInstaller<"ImraUiSceneInstaller">>("ImraUiSceneInstaller");
        registry.Add<ProbeSubInstaller<"CheatsInstaller">>("CheatsInstaller");
        made.SetFallback(&NamedProbeBinder);
        return made;
    }();
    return catalog;
}

} // namespace CompositionTests
