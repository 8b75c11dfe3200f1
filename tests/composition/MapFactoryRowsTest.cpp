// The world map's factory rows: each binds one shared factory whose create call makes a new
// product from the parameters given and the container's collaborators.

#include "composition/GameRowsOverCatalog.h"
#include "composition/MapFactoryCatalog.h"
#include "composition/MapInstaller.h"

#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MapFactoryRowsTest {
namespace {

using namespace CompositionTests;

// Members are destroyed in reverse order, so the container goes before the widget it was given and
// the host goes last. Keep scene declared after the other two.
class MapFactoryRowsTest : public ::testing::Test {
protected:
    MapFactoryRowsTest() {
        // The products take this widget from the container, so it is bound before Build and its
        // address can be compared later.
        scene.BindInstance(widget);
        MapFactories::MapInstaller::Install(scene);
        scene.Build();
    }

    Platform::Engine::SceneHost host;
    TemplateWidget widget;
    Platform::Di::Container scene{"Map"};
};

TEST_F(MapFactoryRowsTest, EveryFactoryRowBindsOneSharedFactoryInListOrder) {
    std::vector<std::string> listed;
    // The expected names come from the game's own manifest, while the factories come from the
    // installer over the fixture catalog.
    for (const auto& row : Ecs::MapInstallerManifest().rows) {
        if (row.kind == Composition::ERowKind::Factory) listed.emplace_back(row.className);
    }
    std::vector<std::string> bound;
    for (IFixtureFactory* factory : scene.ResolveAll<IFixtureFactory>()) bound.emplace_back(factory->RowName());
    // Comparing whole vectors catches a missing, extra or misplaced factory at once.
    EXPECT_EQ(bound, listed);
    EXPECT_EQ(bound.size(), 23u);
    // Equal pointers from two resolutions show that the factories are shared, not made per
    // request.
    EXPECT_EQ(scene.ResolveAll<IFixtureFactory>(), scene.ResolveAll<IFixtureFactory>());
}

TEST_F(MapFactoryRowsTest, ACreateCallGivesTheProductItsParametersAndItsCollaborators) {
    Platform::Engine::SceneObject& parent = host.CreateObject("Content");
    JoystickPanelView view;
    DoubleAxis axis;
    const CreationParameters parameters{&parent, &view, &axis};
    for (IFixtureFactory* factory : scene.ResolveAll<IFixtureFactory>()) {
        const std::string name(factory->RowName());
        SCOPED_TRACE(name);
        // Made holds the addresses of the arguments and the widget, not of the product, so it can
        // be read after the product is gone.
        const Made made = factory->CreateWith(parameters);
        // The product is the class that encloses the factory.
        EXPECT_EQ(made.product, name.substr(0, name.find('.')));
        EXPECT_EQ(made.widget, &widget);
        if (name == "TouchAnchoredJoystickPanel.Factory") {
            EXPECT_EQ(made.parent, nullptr);
            EXPECT_EQ(made.view, &view);
            EXPECT_EQ(made.axis, &axis);
        } else {
            EXPECT_EQ(made.parent, &parent);
            EXPECT_EQ(made.view, nullptr);
        }
    }
}

TEST_F(MapFactoryRowsTest, EveryCallMakesANewProduct) {
    Platform::Engine::SceneObject& first = host.CreateObject("First");
    Platform::Engine::SceneObject& second = host.CreateObject("Second");
    auto& factory = scene.Resolve<ParentFactory<"QuestListButton.Factory", "QuestListButton">>();
    auto one = factory.Create(first);
    auto two = factory.Create(second);
    // Both products are still held here, so differing addresses really mean two objects.
    EXPECT_NE(one.get(), two.get());
    EXPECT_EQ(one->What().parent, &first);
    EXPECT_EQ(two->What().parent, &second);
}

} // namespace

} // namespace MapFactoryRowsTest
