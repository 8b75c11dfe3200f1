// The fixture manifests' classes: every row class, the sub-installer, the factory, the settings and
// the panels, widgets and installers of the prefabs installer.
#include "composition/FixtureCatalog.h"
#include "composition_fixture/FixtureSubInstaller.h"
#include "platform/di/catalog/Registration.h"
#include "support/ui/framework/windows/RecordingPanels.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace CompositionTests {

// Builds the table through which fixture manifests turn class names into bindable types. The first
// call fills a local catalog through a Registry and keeps it for the rest of the run; later calls
// return the same object. Registering only makes a name known, and nothing is bound until a row
// uses it.
const Composition::ClassCatalog& FixtureCatalog() {
    // A local static is initialised once, even when threads race for it, and being const it cannot
    // be changed by one test for the next.
    static const Composition::ClassCatalog catalog = [] {
        Composition::ClassCatalog made;
        Composition::Registry registry(made, "tests/composition");
        registry.Add<Row<"Alpha">>("Alpha");
        registry.Add<Row<"Beta">>("Beta");
        registry.Add<Row<"Gamma">>("Gamma");
        registry.Add<Row<"Delta">>("Delta");
        registry.Add<Row<"Epsilon">>("Epsilon");
        registry.Add<Row<"Zeta">>("Zeta");
        registry.Add<Row<"Eta">>("Eta");
        registry.Add<Row<"Theta">>("Theta");
        registry.Add<Row<"Iota">>("Iota");
        registry.Add<Row<"SubOne">>("SubOne");
        registry.Add<Row<"SubTwo">>("SubTwo");
        registry.Add<Row<"DebugOnly">>("DebugOnly");
        registry.Add<Row<"ReleaseOnly">>("ReleaseOnly");
        registry.Add<Fixture::FixtureSubInstaller>("FixtureSub");
        registry.Add<Widget>("Widget");
        registry.Add<WidgetFactory>("WidgetFactory");
        registry.Add<Service>("Service");
        registry.Add<Wrapper>("Wrapper");
        registry.Add<WrapperConsumer>("WrapperConsumer");
        // The second name for Wrapper: names must be unique in a catalog, but one class may stand
        // under several.
        registry.Add<Wrapper>("Orphan");
        registry.Add<Callbacks>("Callbacks");
        registry.Add<FirstSettings>("FirstSettings");
        registry.Add<SecondSettings>("SecondSettings");
        registry.Add<InstanceSettings>("InstanceSettings");
        // Panels go through AddPanel and not through a plain Add, yet land in the same registry.
        Tarvesk::Windows::AddPanel<Support::Windows::TitlePanel>(registry, "TitlePanel");
        Tarvesk::Windows::AddPanel<Support::Windows::StashPanel>(registry, "StashPanel");
        registry.Add<RowAsset>("RowAsset");
        registry.Add<FixtureBehaviour<"FixtureWidget">>("FixtureWidget");
        registry.Add<FixtureBehaviour<"RadarIcon">>("RadarIcon");
        registry.Add<FixtureBehaviour<"FixtureSingle">>("FixtureSingle");
        registry.Add<FixtureBehaviour<"FixtureOverlay">>("FixtureOverlay");
        registry.Add<CheatPrefabInstaller>("CheatPrefabInstaller");
        // The registry works on this local catalog, so all registration has to be finished before
        // it is returned.
        return made;
    }();
    return catalog;
}

} // namespace CompositionTests
