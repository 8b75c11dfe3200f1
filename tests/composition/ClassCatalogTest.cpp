// The catalog the installers' rows bind through: a registered class binds under its interfaces, a
// name two areas register is refused, and a row whose class cannot be bound its way names itself.

#include "platform/di/catalog/ClassCatalog.h"
#include "composition/InstallRows.h"
#include "platform/di/catalog/Registration.h"

#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/di/Factory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Composition::ClassCatalog;
using Composition::ERowKind;
using Composition::Registry;
using Composition::Rows::Row;
using Composition::Rows::Source;

// Runs hand-made rows through a class catalog and checks what reaches the container. A Registry
// puts classes into the catalog under string names, Rows::Run finds each row's class by name and
// binds it as the row's kind and flags ask, and the tests then resolve, count or read the error.
// The fixture shares one catalog, one Name and one container; tests that resolve run their rows
// first, then build, then resolve. The last two tests use a bare catalog for name clashes and the
// fallback.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greeting() const = 0;
};

// A second interface with no methods of its own. It lets a test see that Greeter is bound under
// its whole interface list and not just under the first entry.
class IFarewell {
public:
    virtual ~IFarewell() = default;
};

struct Name {
    std::string text = "walker";
};

class Greeter final : public IGreeter, public IFarewell {
public:
    using Injection = Platform::Di::Interfaces<IGreeter, IFarewell>;
    // Taking a Name by reference makes the container supply a collaborator. The text is copied, so
    // a later change to the Name would not reach a greeter already made.
    explicit Greeter(Name& name) : _name(name.text) {}
    std::string Greeting() const override { return "hello " + _name; }

private:
    std::string _name;
};

// A constructor the container cannot fill.
class Unbuildable {
public:
    explicit Unbuildable(int&&) {}
};

struct Part {};

class PartFactory final : public Platform::Di::Factory<Part, int> {
public:
    using Factory::Factory;
};

// Both parts show up in error messages: the installer as the leading tag and the manifest before
// the row's line, as in "[TestInstaller] Row '" and "(Test.manifest:11)".
constexpr Source kSource{"TestInstaller", "Test.manifest"};

// Gives a plain Bind row with no flags, product or consumer set; tests change the fields they are
// about. The line matters only where an error message quotes it, so the other tests leave it at 7.
Row BindRow(std::string_view className, int line = 7) {
    Row row;
    row.line = line;
    row.kind = ERowKind::Bind;
    row.className = className;
    return row;
}

class ClassCatalogTest : public ::testing::Test {
protected:
    // Registering binds nothing yet, which is why Unbuildable can be added here without harm: it
    // fails only when a row names it. The Name instance is the container's one binding before any
    // row is run.
    ClassCatalogTest() {
        Registry registry(catalog, "greetings");
        registry.Add<Greeter>("Greeter");
        registry.Add<Unbuildable>("Unbuildable");
        registry.Add<Part>("Part");
        registry.Add<PartFactory>("PartFactory");
        container.BindInstance(name);
    }

    void Run(const std::vector<Row>& rows) { Composition::Rows::Run(container, catalog, kSource, rows); }

    ClassCatalog catalog;
    Name name;
    Platform::Di::Container container{"Scene"};
};

TEST_F(ClassCatalogTest, ARowBindsItsRegisteredClassUnderItsTypeAndEveryInterface) {
    Run({BindRow("Greeter")});
    container.Build();

    Greeter& greeter = container.Resolve<Greeter>();
    // The interface must lead to the same object as the class itself. The cast matters because
    // Greeter has two bases, so the address is compared as an IGreeter pointer.
    EXPECT_EQ(&container.Resolve<IGreeter>(), static_cast<IGreeter*>(&greeter));
    EXPECT_EQ(container.ResolveAll<IFarewell>().size(), 1u);
    // Built from its declared collaborators, as the typed path builds it.
    EXPECT_EQ(greeter.Greeting(), "hello walker");
    EXPECT_EQ(catalog.BoundType("Greeter"), Platform::Di::TypeOf<Greeter>());
}

TEST_F(ClassCatalogTest, RowOptionsApplyToTheBindingTheClassMakes) {
    Row row = BindRow("Greeter");
    // The flags are combined as bits: the first hides the class's own type, the second makes a new
    // object for each resolve. The two checks below take them in that order.
    row.flags = Composition::Rows::InterfacesOnly | Composition::Rows::Transient;
    Run({row});
    container.Build();

    EXPECT_THROW(container.Resolve<Greeter>(), Platform::Exception);
    // Both references are alive in one expression, so different addresses mean two objects and not
    // one address used again.
    EXPECT_NE(&container.Resolve<IGreeter>(), &container.Resolve<IGreeter>());
}

TEST_F(ClassCatalogTest, ARowWhoseClassOrConsumerIsNotRegisteredBindsNothing) {
    Row visibleToOne = BindRow("Greeter");
    visibleToOne.into = "MissingConsumer";
    // Two separate reasons to bind nothing: the first row's class is unknown, while the second
    // row's class is known but its consumer is not. Neither is an error, so Run must return
    // without throwing.
    Run({BindRow("Missing"), visibleToOne});

    EXPECT_EQ(container.BindingCount(), 1u); // the name's instance only
    EXPECT_EQ(catalog.BoundType("Missing"), nullptr);
    // The lookup with a consumer gives null although Greeter itself is registered, so a known
    // class is not enough when the row is meant for one consumer.
    EXPECT_EQ(catalog.BoundType("Greeter", "MissingConsumer"), nullptr);
}

TEST_F(ClassCatalogTest, ARowThatCannotBindItsClassItsWayNamesItsFileAndLine) {
    Row unbuildable = BindRow("Unbuildable", 11);
    Row notAFactory = BindRow("Greeter", 12);
    notAFactory.kind = ERowKind::Factory;
    Row wrongParams = BindRow("PartFactory", 13);
    wrongParams.kind = ERowKind::Factory;
    wrongParams.product = "Part";
    // PartFactory creates from one int, so a row that claims two parameters contradicts the class.
    // The message gives the class's count first and the row's second: "(1, not 2)".
    wrongParams.params = 2;
    Row wrongProduct = BindRow("PartFactory", 14);
    wrongProduct.kind = ERowKind::Factory;
    wrongProduct.product = "Greeter";
    // The parameter count is right here, which leaves the product as the only mismatch: the
    // factory makes Part while the row names Greeter.
    wrongProduct.params = 1;
    Row notASubInstaller = BindRow("Greeter", 15);
    notASubInstaller.kind = ERowKind::SubInstaller;
    Row notABehaviour = BindRow("Greeter", 16);
    notABehaviour.flags = Composition::Rows::NewObject;

    const struct {
        Row row;
        const char* says;
    } cases[] = {
        {unbuildable, "(Test.manifest:11) names a class the container cannot build"},
        {notAFactory, "(Test.manifest:12) is a factory row"},
        {wrongParams, "(Test.manifest:13) takes another number of creation parameters than its row (1, not 2)"},
        {wrongProduct, "(Test.manifest:14) makes another product than its row names ('Greeter')"},
        {notASubInstaller, "(Test.manifest:15) is a sub-installer row"},
        {notABehaviour, "(Test.manifest:16) is made on a new scene object: a behaviour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // Each case gets a container of its own, so a binding left by one row cannot affect the
        // next. No Name is bound in it, and none is needed because each row has to fail while it
        // is being run.
        Platform::Di::Container scene("Scene");
        try {
            Composition::Rows::Run(scene, catalog, kSource, std::vector<Row>{c.row});
            ADD_FAILURE() << "the row bound";
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
            // Searching backwards from position 0 can match only at the very start, so this checks
            // that the message begins with the installer's tag.
            EXPECT_EQ(std::string(error.what()).rfind("[TestInstaller] Row '", 0), 0u) << error.what();
        }
    }
}

TEST_F(ClassCatalogTest, AFactoryRowBindsTheFactoryUnderItsFactoryBase) {
    Row factory = BindRow("PartFactory");
    factory.kind = ERowKind::Factory;
    factory.product = "Part";
    factory.params = 1;
    Run({factory});
    container.Build();

    using Base = Platform::Di::Factory<Part, int>;
    // Resolving by the factory base and by the concrete class must give one object, so consumers
    // can ask for Factory<Part, int> without knowing PartFactory.
    EXPECT_EQ(&container.Resolve<Base>(), static_cast<Base*>(&container.Resolve<PartFactory>()));
}

TEST(ClassCatalog, ANameTwoAreasRegisterIsRefusedNamingBoth) {
    ClassCatalog catalog;
    Registry items(catalog, "items/entities");
    Registry saves(catalog, "persistence/saves");
    items.Add<Greeter>("Greeter");
    try {
        // The clash is on the name alone: Part is another class, yet it is refused because the
        // first area already took "Greeter".
        saves.Add<Part>("Greeter");
        FAIL() << "the second registration was taken";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "[ClassCatalog] The class name 'Greeter' is registered by both 'items/entities' and "
                                   "'persistence/saves'");
    }
    // The refused call must leave the catalog as it was: the name still leads to the first class
    // and the size stays 1.
    EXPECT_EQ(catalog.Find("Greeter")->type, Platform::Di::TypeOf<Greeter>());
    EXPECT_EQ(catalog.Size(), 1u);
}

TEST(ClassCatalog, AFallbackStandsAClassInForEveryOtherName) {
    ClassCatalog catalog;
    Registry registry(catalog, "greetings");
    registry.Add<Greeter>("Greeter");
    // The binder is made with an empty name, yet the one found below carries the name that was
    // asked for, so the catalog sets the name itself.
    catalog.SetFallback([](std::string_view) { return Composition::MakeBinder<Part>("", "stand-ins"); });

    EXPECT_EQ(catalog.Find("Greeter")->type, Platform::Di::TypeOf<Greeter>());
    const Composition::ClassBinder* made = catalog.Find("Anything.Else");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "Anything.Else");
    EXPECT_EQ(made->type, Platform::Di::TypeOf<Part>());
    // Made once per name.
    EXPECT_EQ(catalog.Find("Anything.Else"), made);
}

} // namespace
