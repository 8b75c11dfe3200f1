// Generated installers on fixture manifests: every row form, the ordering rules and the options.

#include "composition/FixtureCatalog.h"
#include "composition_fixture/FixtureProjectInstaller.h"
#include "composition_fixture/FixtureSettingsInstaller.h"
#include "composition_fixture/FixtureSubInstaller.h"
#include "composition_fixture/OrderingInstaller.h"

#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace FixtureInstallersTest {
namespace {

using namespace CompositionTests;

// Runs generated fixture installers against real containers and checks the result of each row
// form. The ordering tests share a fixture that binds a Created log, which row classes write to
// from their constructors, so binding order is read by resolving the list and creation order from
// the log. The project tests run twice, as a debug and as a release build. The settings tests give
// an installer its assets by field name before it is run. Tests that resolve install first and
// build second.
class OrderingInstallerTest : public ::testing::Test {
protected:
    // Each row class takes a Created& in its constructor, so without this binding no row could be
    // made.
    OrderingInstallerTest() { container.BindInstance(created); }

    // Declared before the container, so it is destroyed after it and the bound reference stays
    // valid for the container's whole life.
    Created created;
    Platform::Di::Container container{"Scene"};
};

TEST_F(OrderingInstallerTest, BindsGroupsInRunOrderAndRowsInListOrder) {
    Fixture::OrderingInstaller::Install(container);
    container.Build();

    // Negative orders first, 1000000 last, equal orders in list order, the sub-installer's rows
    // at its own position, then the groups Low and VeryLow (the empty groups have no operation).
    EXPECT_EQ(RowNames(container), (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "SubOne",
                                                             "SubTwo", "Zeta", "Eta", "Theta", "Iota"}));
}

TEST_F(OrderingInstallerTest, NonLazyRowsAreMadeWhenTheContainerIsBuiltAndOthersWhenAsked) {
    Fixture::OrderingInstaller::Install(container);
    // Installing only records bindings, so even the non-lazy rows have made nothing until Build.
    EXPECT_TRUE(created.names.empty());
    container.Build();
    // Only the two non-lazy rows appear, in binding order: SubTwo comes from the sub-installer and
    // precedes Theta. A lazy row that something resolved during Build would show up here too.
    EXPECT_EQ(created.names, (std::vector<std::string>{"SubTwo", "Theta"}));
}

TEST_F(OrderingInstallerTest, TransientRowsGiveEveryConsumerItsOwnInstance) {
    Fixture::OrderingInstaller::Install(container);
    container.Build();
    auto& zeta = container.Resolve<Row<"Zeta">>();
    EXPECT_NE(&zeta, &container.Resolve<Row<"Zeta">>());
    // The counterpart to the transient row: without that option, two resolves give the same
    // object.
    EXPECT_EQ(&container.Resolve<Row<"Alpha">>(), &container.Resolve<Row<"Alpha">>());
}

TEST_F(OrderingInstallerTest, FactoryRowsMakeANewProductPerCall) {
    Fixture::OrderingInstaller::Install(container);
    container.Build();
    auto& factory = container.Resolve<Platform::Di::Factory<Widget, Parent>>();
    // The generic factory type and the concrete class must lead to one object, so consumers may
    // ask for either.
    EXPECT_EQ(&factory, &container.Resolve<WidgetFactory>());
    // The Parent is a temporary that is gone after this statement. Reading the id later works
    // because Widget keeps a copy and not a reference.
    auto first = factory.Create(Parent{7});
    auto second = factory.Create(Parent{8});
    // Both products are still held here, so different pointers mean two objects; the ids 7 and 8
    // then show that each call used its own argument.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->ParentId(), 7);
    EXPECT_EQ(second->ParentId(), 8);
}

TEST_F(OrderingInstallerTest, ARowWhoseClassDoesNotExistBindsNothing) {
    Fixture::OrderingInstaller::Install(container);
    const auto& rows = Fixture::OrderingInstallerManifest().rows;
    // Twelve rows are ten classes of its own, one sub-installer and one missing class. ASSERT
    // stops the test if there are fewer, before rows[10] is read.
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[10].className, "Missing");
    EXPECT_EQ(rows[10].bound, nullptr);
    // The sub-installer's row counts as one bound row here, giving 10 + 1 = 11. In the container
    // it shows as the two rows it installs, so the total below is 1 + 10 + 2 = 13.
    EXPECT_EQ(Fixture::OrderingInstallerManifest().BoundCount(), 11u);
    // Created, then the ten bound rows of its own and the sub-installer's two.
    EXPECT_EQ(container.BindingCount(), 1u + 10u + 2u);
}

TEST(SubInstallerTest, InstallBindingsForwardsToTheStaticInstall) {
    Created created;
    Platform::Di::Container container("Scene");
    container.BindInstance(created);
    Fixture::FixtureSubInstaller sub;
    // Installing through the interface makes the call virtual, so this covers the route used when
    // only an ISubInstaller is known.
    Zelk::InstallerGenerator::ISubInstaller& asInterface = sub;
    container.Install(asInterface);
    container.Build();
    EXPECT_EQ(RowNames(container), (std::vector<std::string>{"SubOne", "SubTwo"}));
}

class ProjectFormsTest : public ::testing::TestWithParam<bool> {
protected:
    // The application, the scene host and the log are bound before the installer runs: the build
    // condition is decided from the application while rows are being bound, so it has to be there
    // already. It is called by each test and not by the constructor.
    void Install() {
        // Bound under the interface type, because a plain BindInstance would take the type from
        // the argument and register the concrete Application.
        container.BindInstance<Platform::Engine::IApplication>(application);
        container.BindInstance(host);
        container.BindInstance(created);
        container.Install<Fixture::FixtureProjectInstaller>();
        container.Build();
    }

    // The test parameter becomes the application's debug setting. These objects are declared
    // before the container, so they outlive the references it holds.
    Platform::Engine::Application application{Platform::Engine::ApplicationSettings{"1.0", GetParam(), {}, 30}};
    Platform::Engine::SceneHost host;
    Created created;
    Platform::Di::Container container{"Project"};
};

TEST_P(ProjectFormsTest, BuildConditionFollowsTheApplicationsBuild) {
    Install();
    const bool debug = GetParam();
    // Exactly one row may appear. With the parameter true the list is just DebugOnly, with false
    // just ReleaseOnly, so a condition that let both through would fail in both runs.
    EXPECT_EQ(RowNames(container), (std::vector<std::string>{debug ? "DebugOnly" : "ReleaseOnly"}));
}

TEST_P(ProjectFormsTest, InterfacesOnlyHidesTheOwnType) {
    Install();
    // This has to succeed first: it shows that the service is bound, so the exception below comes
    // from hiding its own type and not from a missing row.
    EXPECT_NO_THROW(container.Resolve<IService>());
    EXPECT_THROW(container.Resolve<Service>(), Platform::Exception);
}

TEST_P(ProjectFormsTest, ARowForOneConsumerIsSeenByThatConsumerOnly) {
    Install();
    // The consumer receives its Wrapper while a direct request for the same type is refused, so
    // the binding exists but is limited to that one consumer.
    EXPECT_NE(container.Resolve<WrapperConsumer>().Held(), nullptr);
    EXPECT_THROW(container.Resolve<Wrapper>(), Platform::Exception);
    // The row for a consumer that does not exist binds nothing.
    const auto& rows = Fixture::FixtureProjectInstallerManifest().rows;
    EXPECT_EQ(rows.back().className, "Orphan");
    EXPECT_EQ(rows.back().bound, nullptr);
}

TEST_P(ProjectFormsTest, NewObjectRowLivesOnItsOwnSceneObjectThatOutlivesSceneLoads) {
    Install();
    Callbacks& callbacks = container.Resolve<Callbacks>();
    EXPECT_EQ(callbacks.Owner().Name(), "Callbacks");
    // The persistent scene is what lets the object outlive scene loads; an object in an ordinary
    // scene would go with it.
    EXPECT_EQ(callbacks.Owner().GetScene(), &host.PersistentScene());
    // The behaviour resolved from the container and the one attached to the scene object must be
    // the same instance, not two copies.
    EXPECT_EQ(callbacks.Owner().GetBehaviour<Callbacks>(), &callbacks);
    EXPECT_EQ(callbacks.Bus(), &container.Bus());
}

// The generator turns the flag into a readable suffix, so a failure says Debug or Release and not
// a bare index.
INSTANTIATE_TEST_SUITE_P(Builds, ProjectFormsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& build) { return build.param ? "Debug" : "Release"; });

TEST(SettingsFormTest, BindsAssetsInListOrderUnderTheirDeclaredTypes) {
    auto installer = std::make_shared<Fixture::FixtureSettingsInstaller>();
    auto first = std::make_shared<FirstSettings>();
    auto second = std::make_shared<SecondSettings>();
    // Assets are assigned by field name, and this must come before Install, which fails on a field
    // that holds none.
    installer->Set("_first", first);
    installer->Set("_second", second);
    Platform::Di::Container project("Project");
    project.Install(installer);
    project.Build();

    // Addresses are compared, so the container has to hand out the very assets that were set and
    // not copies of them.
    EXPECT_EQ(&project.Resolve<SecondSettings>(), second.get());
    EXPECT_EQ(&project.Resolve<FirstSettings>(), first.get());
    // Self-only: the second asset is not reachable through its interface; the first is.
    const auto all = project.ResolveAll<ISettings>();
    // ASSERT guards the access to all[0] below, which would be out of range on an empty list.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first.get());
    const std::string dump = project.DumpBindings();
    // The first asset was set first but is listed second, so the order comes from the installer's
    // own list and not from the order of the Set calls.
    EXPECT_LT(dump.find("SecondSettings"), dump.find("FirstSettings"));
}

TEST(SettingsFormTest, FieldErrorsNameTheField) {
    struct Case {
        const char* what;
        std::function<void(Fixture::FixtureSettingsInstaller&)> act;
        const char* message;
    };
    // A field whose class does not exist gives the same message as an unknown field, so a caller
    // cannot tell the two apart. A wrong class names both the expected and the given type.
    const std::vector<Case> cases{
        {"unknown field", [](auto& i) { i.Set("_third", std::make_shared<FirstSettings>()); },
         "[FixtureSettingsInstaller] There is no field '_third'"},
        {"class not existing yet", [](auto& i) { i.Set("_absent", std::make_shared<FirstSettings>()); },
         "[FixtureSettingsInstaller] There is no field '_absent'"},
        {"wrong class", [](auto& i) { i.Set("_first", std::make_shared<SecondSettings>()); },
         "[FixtureSettingsInstaller] Field '_first' holds 'CompositionTests::FirstSettings', not "
         "'CompositionTests::SecondSettings'"},
        {"asset never set",
         [](auto& i) {
             // Only one of the two fields is filled, so both Set and the container succeed and the
             // error comes from Install when it reaches _second.
             i.Set("_first", std::make_shared<FirstSettings>());
             Platform::Di::Container project("Project");
             project.Install(i);
         },
         "[FixtureSettingsInstaller] Field '_second' holds no asset of 'CompositionTests::SecondSettings'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new installer for each case, so an asset set by one case cannot fill a field that
        // another expects to be empty.
        Fixture::FixtureSettingsInstaller installer;
        try {
            c.act(installer);
            ADD_FAILURE() << "no exception";
        } catch (const Platform::Exception& e) {
            // The whole message is compared, so any change of wording, field name or type name has
            // to be repeated in the table above.
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

} // namespace

} // namespace FixtureInstallersTest
