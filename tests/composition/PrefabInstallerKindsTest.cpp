// The row kinds of the object-template and interface installers, on the fixture installer: what
// each binds, what it makes and when, and what a missing field or pool factory does.

#include "composition/FixtureCatalog.h"
#include "composition/ObjectTemplateAsset.h"
#include "composition_fixture/FixtureFieldsInstaller.h"
#include "composition_fixture/FixturePrefabsInstaller.h"

#include "platform/core/Exception.h"
#include "platform/engine/AssetReference.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingPanels.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PrefabInstallerKindsTest {
namespace {

using namespace CompositionTests;
using Composition::ObjectTemplateAsset;
using Platform::Engine::AssetReference;
using Platform::Engine::SceneObject;

// Fills one fixture installer with an asset for every field and counts each template copy and
// panel view made, so the tests can tell binding from making. The constructor sets the fields but
// does not install, which leaves each test to choose the container and whether a pool factory is
// bound there. BoundPrefabsTest takes the usual path of factory, install, build; the other tests
// install by hand to drop the factory, share the installer between two child containers or leave a
// field empty. Counts start at nothing and rise only inside the callbacks registered here.
class PrefabInstallerKindsTest : public ::testing::Test {
protected:
    PrefabInstallerKindsTest() {
        scene.container.BindInstance(scene.engine.host);
        scene.container.BindInstance(created);
        for (const char* key : {"Title", "Stash"}) {
            // The key is captured by value, a pointer to a string literal that outlives the loop,
            // so each callback keeps its own key. "Title" counts under views["Title"] and builds
            // "TitleView". The callback also holds this, so it may only run while the fixture
            // lives.
            scene.engine.assets.RegisterTemplate(key, [this, key](SceneObject& object) {
                ++views[key];
                scene.BuildView(object, std::string(key) + "View", {});
            });
        }
        installer->Set("_instanceSettings", settings);
        installer->Set("_titlePanel", std::make_shared<AssetReference>(AssetReference{"Title"}));
        installer->Set("_stashPanel", std::make_shared<AssetReference>(AssetReference{"Stash"}));
        installer->Set("_rowAsset", rowAsset);
        // Set although it binds nothing: an empty field of a class that exists makes the install
        // throw.
        installer->Set("_cheatPrefabInstaller", std::make_shared<CheatPrefabInstaller>());
        Template<FixtureBehaviour<"FixtureWidget">>("_fixtureWidget");
        Template<FixtureBehaviour<"RadarIcon">>("_radarIcon");
        Template<FixtureBehaviour<"FixtureSingle">>("_fixtureSingle");
        // Kept in a member because one test reads the template's own Active flag, apart from that
        // of the copy.
        overlay = Template<FixtureBehaviour<"FixtureOverlay">>("_fixtureOverlay");
    }

    // A template whose copies carry T on a child, counting the copies made.
    template <typename T>
    std::shared_ptr<ObjectTemplateAsset> Template(const std::string& field) {
        // The callback runs per copy, not here, so a field has no entry in copies until something
        // is resolved from it.
        auto made = std::make_shared<ObjectTemplateAsset>([this, field](SceneObject& copy) {
            ++copies[field];
            // The behaviour sits on a child, so the copy's root is the parent of the behaviour's
            // owner, and the installer has to look below the root to find it.
            copy.CreateChild("Body").AddBehaviour<T>();
        });
        installer->Set(field, made);
        return made;
    }

    // A scene container under the test's, with a pool factory of its own and the installer.
    Platform::Di::Container& Scene(const std::string& name) {
        // The child is owned by the scene's container, and the returned reference dies with
        // DestroyChild. Every call installs the same installer object, so its assets are shared
        // while each child has its own pool factory.
        Platform::Di::Container& child = scene.container.CreateChild(name);
        child.Bind<RecordingPoolFactory>();
        child.Install(installer);
        child.Build();
        return child;
    }

    Support::Windows::PanelScene scene;
    Created created;
    std::shared_ptr<Fixture::FixturePrefabsInstaller> installer = std::make_shared<Fixture::FixturePrefabsInstaller>();
    std::shared_ptr<InstanceSettings> settings = std::make_shared<InstanceSettings>();
    std::shared_ptr<RowAsset> rowAsset = std::make_shared<RowAsset>();
    std::shared_ptr<ObjectTemplateAsset> overlay;
    std::map<std::string, int> copies;
    std::map<std::string, int> views;
};

// Binds the installer and a recording pool factory into the scene's container.
class BoundPrefabsTest : public PrefabInstallerKindsTest {
protected:
    BoundPrefabsTest() {
        scene.container.Bind<RecordingPoolFactory>();
        // Counted after the pool factory is bound and before the install, so that BindingCount() -
        // before covers the installer's bindings alone.
        before = scene.container.BindingCount();
        scene.container.Install(installer);
        scene.container.Build();
        // Tests compare against what this one instance recorded, so it must be the same factory
        // the template callbacks reach.
        pool = &scene.container.Resolve<RecordingPoolFactory>();
    }

    std::size_t before = 0;
    RecordingPoolFactory* pool = nullptr;
};

TEST_F(BoundPrefabsTest, EveryInjectionOfAWidgetMakesACopyProcessedOnceByThePoolFactory) {
    auto& first = scene.container.Resolve<FixtureBehaviour<"FixtureWidget">>();
    auto& second = scene.container.Resolve<FixtureBehaviour<"FixtureWidget">>();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(copies["_fixtureWidget"], 2);
    // Comparing the whole vector checks the order and that neither copy was processed twice.
    EXPECT_EQ(pool->processed, (std::vector<Platform::Engine::ABehaviour*>{&first, &second}));
    // Under its interfaces too: every template's class is a widget.
    EXPECT_EQ(scene.container.ResolveAll<IWidget>().size(), 4u);
    // ResolveAll counts as one more injection: two copies from the direct resolves plus one for
    // the interface list makes three.
    EXPECT_EQ(copies["_fixtureWidget"], 3);
}

TEST_F(BoundPrefabsTest, ATemplateWithoutCallbackIsNotProcessed) {
    auto& icon = scene.container.Resolve<FixtureBehaviour<"RadarIcon">>();
    // The second resolve happens inside the comparison, which is why the count below is two.
    EXPECT_NE(&icon, &scene.container.Resolve<FixtureBehaviour<"RadarIcon">>());
    EXPECT_EQ(copies["_radarIcon"], 2);
    EXPECT_TRUE(pool->processed.empty());
}

TEST_F(BoundPrefabsTest, BindingMakesNoCopyAndASingleTemplateIsMadeOnFirstResolveOnly) {
    // Must come before any copies[...] lookup, since operator[] on the map inserts a zero entry
    // and the map would no longer be empty.
    EXPECT_TRUE(copies.empty());
    auto& single = scene.container.Resolve<FixtureBehaviour<"FixtureSingle">>();
    EXPECT_EQ(&scene.container.Resolve<FixtureBehaviour<"FixtureSingle">>(), &single);
    EXPECT_EQ(copies["_fixtureSingle"], 1);
    EXPECT_TRUE(pool->processed.empty());
}

TEST_F(BoundPrefabsTest, TheOverlaysTemplateIsInactiveAndItsOneCopyStartsInactiveUnderTheInterfaceCanvas) {
    // Read before the first resolve. The fixture never sets Active, so the value is the one the
    // template has after the install.
    EXPECT_FALSE(overlay->Active);
    auto& made = scene.container.Resolve<FixtureBehaviour<"FixtureOverlay">>();
    EXPECT_EQ(&scene.container.Resolve<FixtureBehaviour<"FixtureOverlay">>(), &made);
    EXPECT_EQ(copies["_fixtureOverlay"], 1);
    // The behaviour's owner is the "Body" child, so its parent is the root of the copy, the object
    // that carries the inactive state and hangs under the canvas.
    SceneObject* root = made.Owner().Parent();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(root->Parent(), scene.mainCanvas);
}

TEST_F(BoundPrefabsTest, AnInstanceResolvesUnderItsOwnClassOnly) {
    EXPECT_EQ(&scene.container.Resolve<InstanceSettings>(), settings.get());
    // ResolveAll gives an empty list for an unbound type, which lets the test check absence
    // without expecting a throw.
    EXPECT_TRUE(scene.container.ResolveAll<IInstanceSettings>().empty());
}

TEST_F(BoundPrefabsTest, ASubInstallersBindingsTakeItsPositionAndTheCheatAssetBindsNothing) {
    // "FromAsset" comes from the row asset and lands between the installer's own rows, so the
    // order shows that the sub-installer ran at its place in the list and not after it.
    EXPECT_EQ(CompositionTests::RowNames(scene.container), (std::vector<std::string>{"Alpha", "FromAsset", "Beta"}));
    EXPECT_EQ(rowAsset->runs, 1);
    // The instance 1, each panel 2 (the builder and its factory), the three rows 1 each, the four
    // templates 1 each, and the cheat asset none.
    EXPECT_EQ(scene.container.BindingCount() - before, 12u);
}

TEST_F(BoundPrefabsTest, APanelIsOneInstanceWhoseFactoryLoadsOnceUnderItsCanvas) {
    // Both references are resolved before any load, so comparing their addresses shows a single
    // builder per panel. The canvas differs by case: the main one for the title, the message one
    // for the stash.
    struct Case {
        Tarvesk::Windows::APanelBuilder& panel;
        Tarvesk::Windows::APanelBuilder& again;
        SceneObject* canvas;
    };
    const Case cases[] = {
        {scene.container.Resolve<Support::Windows::TitlePanel>(),
         scene.container.Resolve<Support::Windows::TitlePanel>(), scene.mainCanvas},
        {scene.container.Resolve<Support::Windows::StashPanel>(),
         scene.container.Resolve<Support::Windows::StashPanel>(), scene.messageCanvas},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel.PanelName());
        EXPECT_EQ(&c.panel, &c.again);
        scene.Run(c.panel.LoadPanel());
        // An assertion, not an expectation, because the view is dereferenced next.
        ASSERT_NE(c.panel.View(), nullptr);
        Tarvesk::Windows::IElementsPanelView* view = c.panel.View();
        EXPECT_EQ(view->GetTransform().Parent(), c.canvas);
        // The second load must leave the same view in place; the counts after the loop confirm
        // that no template was built again.
        scene.Run(c.panel.LoadPanel());
        EXPECT_EQ(c.panel.View(), view);
    }
    // Comparing the whole map also catches a view built under any other key.
    EXPECT_EQ(views, (std::map<std::string, int>{{"Title", 1}, {"Stash", 1}}));
}

TEST_F(PrefabInstallerKindsTest, AWidgetInjectionWithoutAPoolFactoryFailsThatInjectionOnly) {
    // No pool factory is bound here, yet install and build must pass: the factory is looked up
    // only when a widget is injected.
    scene.container.Install(installer);
    scene.container.Build();
    EXPECT_THROW(scene.container.Resolve<FixtureBehaviour<"FixtureWidget">>(), Platform::Exception);
    // The copy is made before the factory is asked for, so it is counted even though the resolve
    // throws.
    EXPECT_EQ(copies["_fixtureWidget"], 1);
    // Other injections go on: a template without callback, and the single template.
    scene.container.Resolve<FixtureBehaviour<"RadarIcon">>();
    scene.container.Resolve<FixtureBehaviour<"FixtureSingle">>();
    EXPECT_EQ(copies["_radarIcon"], 1);
    EXPECT_EQ(copies["_fixtureSingle"], 1);
}

TEST_F(PrefabInstallerKindsTest, ASharedAssetsCallbacksEachReachTheContainerTheyBoundInto) {
    Platform::Di::Container& map = Scene("Map");
    Platform::Di::Container& gameplay = Scene("Gameplay");
    // Each pool is resolved from its own child, so a callback that reached the wrong container
    // would show up in the other list.
    RecordingPoolFactory* mapPool = &map.Resolve<RecordingPoolFactory>();
    RecordingPoolFactory* gameplayPool = &gameplay.Resolve<RecordingPoolFactory>();

    auto& onMap = map.Resolve<FixtureBehaviour<"FixtureWidget">>();
    auto& inGameplay = gameplay.Resolve<FixtureBehaviour<"FixtureWidget">>();
    EXPECT_EQ(mapPool->processed, (std::vector<Platform::Engine::ABehaviour*>{&onMap}));
    EXPECT_EQ(gameplayPool->processed, (std::vector<Platform::Engine::ABehaviour*>{&inGameplay}));

    // The map goes first, as a scene change unloads it; the gameplay's callbacks never reach it.
    scene.container.DestroyChild(map);
    // From here the references and pointer taken from the map are dangling, so only the gameplay's
    // side is used.
    auto& later = gameplay.Resolve<FixtureBehaviour<"FixtureWidget">>();
    EXPECT_EQ(gameplayPool->processed.back(), &later);
    EXPECT_EQ(gameplayPool->processed.size(), 2u);
}

TEST_F(PrefabInstallerKindsTest, AnEmptyFieldOfAnExistingClassStopsTheBuildNamingInstallerAndField) {
    // The fields before _stashPanel are filled, which makes it the first gap in the field order
    // and the one the message must name.
    auto unset = std::make_shared<Fixture::FixturePrefabsInstaller>();
    unset->Set("_instanceSettings", settings);
    unset->Set("_titlePanel", std::make_shared<AssetReference>(AssetReference{"Title"}));
    try {
        // The throw is expected from Install itself; the container is never built in this test.
        scene.container.Install(unset);
        FAIL() << "the installer ran with an empty field";
    } catch (const Platform::Exception& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("FixturePrefabsInstaller"), std::string::npos) << message;
        EXPECT_NE(message.find("'_stashPanel'"), std::string::npos) << message;
    }
}

TEST_F(PrefabInstallerKindsTest, ARowWhoseClassDoesNotExistDeclaresNoField) {
    std::vector<std::string> fields;
    for (const auto& field : installer->Fields()) fields.emplace_back(field.name);
    // The order matters too, as the vectors are compared element by element.
    EXPECT_EQ(fields, (std::vector<std::string>{"_instanceSettings", "_titlePanel", "_stashPanel", "_rowAsset",
                                                "_fixtureWidget", "_radarIcon", "_fixtureSingle", "_fixtureOverlay",
                                                "_cheatPrefabInstaller"}));
    // The asset is of the kind a template field takes, so the throw comes from the unknown field
    // name.
    EXPECT_THROW(installer->Set("_absentWidget", std::make_shared<ObjectTemplateAsset>()), Platform::Exception);
    // A template field holds a template, not the class.
    EXPECT_THROW(installer->Set("_fixtureWidget", std::make_shared<FixtureBehaviour<"FixtureWidget">>()),
                 Platform::Exception);
}

// Needs no scene: a bare container is enough, because the installer should leave it untouched.
TEST(SettingsFieldsTest, AFieldRowIsKeptAndNeverBound) {
    auto installer = std::make_shared<Fixture::FixtureFieldsInstaller>();
    auto held = std::make_shared<InstanceSettings>();
    installer->Set("_instanceSettings", held);
    // Compares addresses, so the installer must hand back the very object it was given, not a
    // copy.
    EXPECT_EQ(&installer->AssetOf<InstanceSettings>("_instanceSettings"), held.get());
    EXPECT_THROW(installer->Set("_absentPanel", held), Platform::Exception);
    Platform::Di::Container container{"Comics"};
    container.Install(installer);
    // The count is read straight after Install, with no Build, and must be zero even though a
    // field is set.
    EXPECT_EQ(container.BindingCount(), 0u);
    EXPECT_TRUE(Fixture::FixtureFieldsInstallerManifest().rows.empty());
}

} // namespace

} // namespace PrefabInstallerKindsTest
