// Binding forms: the contracts a binding answers, lifetimes, eager creation, extra arguments,
// factories, instantiation hooks, existing instances and the dump.

#include "Probes.h"

#include "platform/di/Factory.h"

#include <gtest/gtest.h>

#include <string>

namespace BindingTest {
namespace {

using namespace DiProbes;

class IOther {
public:
    virtual ~IOther() = default;
    virtual int Value() const = 0;
};

// Two interfaces at different offsets of one object.
class Multi final : public IService, public IOther {
public:
    using Injection = Di::Interfaces<IService, IOther>;
    std::string Id() const override { return "Multi"; }
    int Value() const override { return 7; }
};

// Lists an interface it does not inherit, which the check below must catch.
class NotDerived {
public:
    using Injection = Di::Interfaces<IService>;
};

// Collaborators are handed out, never moved in.
class WrongCollaborators {
public:
    explicit WrongCollaborators(Journal&&) {}
};

// These hold at compile time, so a change that breaks them stops the build before a test runs.
static_assert(Di::Bindable<Multi>);
static_assert(Di::Bindable<System<1>>);
static_assert(!Di::Bindable<NotDerived>, "an interface the class does not derive from is refused");
static_assert(!Di::Bindable<WrongCollaborators>, "a constructor the container cannot fill is refused");

TEST(BindingTest, OneObjectAnswersEveryContractAtItsOneBindingPosition) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.Bind<Service<1>>();
    container.Bind<Multi>();
    container.Bind<Service<2>>();

    Multi& multi = container.Resolve<Multi>();
    // IOther is the second base, so converting to it shifts the address within the object.
    // Equality shows that the container made the same shift when it stored the contract.
    EXPECT_EQ(static_cast<IOther*>(&multi), &container.Resolve<IOther>());

    // The list follows binding order, not creation order: Multi was resolved first, yet it stays
    // between the two services bound around it.
    auto services = container.ResolveAll<IService>();
    ASSERT_EQ(services.size(), 3u);
    EXPECT_EQ(services[0]->Id(), "P1");
    EXPECT_EQ(services[1], static_cast<IService*>(&multi));
    EXPECT_EQ(services[2]->Id(), "P2");
    EXPECT_EQ(container.ResolveAll<IOther>(), std::vector<IOther*>{&multi});
}

TEST(BindingTest, ContractsFollowTheChosenForm) {
    struct Case {
        const char* name;
        void (*bind)(Di::Container&);
        bool underSelf;
        bool underInterfaces;
    };
    const Case cases[] = {
        {"default", [](Di::Container& c) { c.Bind<Multi>(); }, true, true},
        {"interfaces only", [](Di::Container& c) { c.Bind<Multi>().InterfacesOnly(); }, false, true},
        {"self only", [](Di::Container& c) { c.Bind<Multi>().SelfOnly(); }, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Di::Container container("Scene");
        test.bind(container);
        // ResolveAll gives an empty list for a contract nothing answers, so a missing contract can
        // be checked by its size without an exception.
        EXPECT_EQ(container.ResolveAll<Multi>().size(), test.underSelf ? 1u : 0u);
        EXPECT_EQ(container.ResolveAll<IService>().size(), test.underInterfaces ? 1u : 0u);
        EXPECT_EQ(container.ResolveAll<IOther>().size(), test.underInterfaces ? 1u : 0u);
    }
}

TEST(BindingTest, InterfacesOnlyOfAClassWithoutInterfacesIsAnError) {
    Di::Container container("Scene");
    try {
        // The call itself has to throw, with no Build or Resolve after it, and the message must
        // name the class.
        container.Bind<Journal>().InterfacesOnly();
        FAIL() << "expected an exception";
    } catch (const Platform::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("DiProbes::Journal"), std::string::npos) << e.what();
    }
}

struct Counted {
    // Static, so it outlives a single test; the test that reads it sets it back to zero first.
    static inline int constructed = 0;
    Counted() { ++constructed; }
};

TEST(BindingTest, LazyInstanceIsMadeOnFirstResolveOnly) {
    Counted::constructed = 0;
    Di::Container container("Scene");
    container.Bind<Counted>();
    container.Build();
    // Build alone makes no lazy instance; the first Resolve below makes the one that the second
    // returns again.
    EXPECT_EQ(Counted::constructed, 0);
    Counted& first = container.Resolve<Counted>();
    Counted& second = container.Resolve<Counted>();
    EXPECT_EQ(Counted::constructed, 1);
    EXPECT_EQ(&first, &second);
}

class Leaf {
public:
    // Writing to the journal makes the moment of creation visible to the tests.
    explicit Leaf(Journal& journal) { journal.Add("new Leaf"); }
};

template <int N>
class Needs {
public:
    // The Leaf is not used, but as a parameter it has to exist before this body runs, so "new
    // Leaf" comes ahead of "new Needs".
    Needs(Journal& journal, Leaf&) { journal.Add("new Needs" + std::to_string(N)); }
};

TEST(BindingTest, EagerInstancesAreMadeAtBuildInBindingOrderCollaboratorsFirst) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.Bind<Service<1>>().NonLazy();
    container.Bind<Needs<2>>().NonLazy();
    container.Bind<Service<3>>();
    container.Bind<Leaf>();
    container.Bind<Service<4>>().NonLazy();
    EXPECT_TRUE(journal.entries.empty()) << "nothing is made while installing";

    container.Build();
    // Service<1> comes first. Needs<2> then pulls in Leaf, which is lazy and bound later, ahead of
    // itself. Service<3> is lazy and nobody needs it, so it is missing, and Service<4> closes the
    // list.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"new P1", "new Leaf", "new Needs2", "new P4"}));
}

class Consumer {
public:
    // Keeps both addresses, so a test can tell whether two parameters of one type were given the
    // same object.
    Consumer(Leaf& a, Leaf& b) : first(&a), second(&b) {}
    Leaf* first;
    Leaf* second;
};

TEST(BindingTest, TransientGivesEveryConsumerItsOwnInstance) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.Bind<Leaf>().AsTransient();
    container.Bind<Consumer>().AsTransient();

    Consumer& one = container.Resolve<Consumer>();
    // The first consumer is still read after this call, so the container has to keep a transient
    // instance alive beyond the Resolve that made it.
    Consumer& two = container.Resolve<Consumer>();
    EXPECT_NE(&one, &two);
    EXPECT_NE(one.first, one.second);
    EXPECT_NE(one.first, two.first);
    // Two consumers with two leaves each give 4 entries; Consumer itself writes none.
    EXPECT_EQ(journal.entries.size(), 4u);
}

// A type of its own, so an argument of it can be told from the int by type alone.
struct Label {
    std::string value;
};

class Named {
public:
    Named(const Label& label, int number, Journal& journal) : text(label.value + "#" + std::to_string(number)) {
        journal.Add("new " + text);
    }
    std::string text;
};

TEST(BindingTest, ExtraArgumentsAreMatchedByTypeAndKeptForEveryInstance) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    // The arguments stand in the opposite order to the constructor's parameters, so a match by
    // position would fail. The journal is not among them and comes from the container.
    container.Bind<Named>().WithArguments(7, Label{"Gameplay"}).AsTransient();

    EXPECT_EQ(container.Resolve<Named>().text, "Gameplay#7");
    // A second instance needs the same arguments again, so making the first must not have moved
    // them out of the binding.
    EXPECT_EQ(container.Resolve<Named>().text, "Gameplay#7");
    // Takes the arguments of this call and not those kept by the binding, hence "Map#3" and not
    // "Gameplay#7".
    EXPECT_EQ(container.Instantiate<Named>(Label{"Map"}, 3)->text, "Map#3");
    EXPECT_EQ(container.BindingCount(), 2u) << "Instantiate binds nothing";
}

class Product {
public:
    // The journal comes from the container, the number and the label from the call to Create.
    Product(Journal& journal, int number, const Label& label) : text(label.value + std::to_string(number)) {
        journal.Add("new " + text);
    }
    std::string text;
};

// Needs nothing but a bound collaborator, which suits a factory whose Create takes no arguments.
class Plain {
public:
    explicit Plain(Journal& into) : journal(&into) {}
    Journal* journal;
};

class ProductFactory final : public Di::Factory<Product, int, Label> {
public:
    using Factory::Factory;
};

TEST(BindingTest, FactoriesMakeANewProductPerCallThroughTheContainer) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.BindFactory<ProductFactory>();
    container.BindFactory<Di::Factory<Plain>>();

    auto& factory = container.Resolve<Di::Factory<Product, int, Label>>();
    using Base = Di::Factory<Product, int, Label>;
    // The derived factory answers to its own class and to its Factory base, and both lead to one
    // object.
    EXPECT_EQ(&factory, static_cast<Base*>(&container.Resolve<ProductFactory>()));
    // Create returns a unique_ptr, so the product belongs to the caller and not to the container.
    std::unique_ptr<Product> a = factory.Create(1, Label{"crate"});
    std::unique_ptr<Product> b = factory.Create(2, Label{"crate"});
    EXPECT_EQ(a->text, "crate1");
    EXPECT_EQ(b->text, "crate2");
    EXPECT_EQ(container.Resolve<Di::Factory<Plain>>().Create()->journal, &journal);
}

// A product that keeps the very object it was made with (a parent transform, say).
struct Anchor {
    int id = 0;
};
class AnchoredProduct {
public:
    // Binds to the object it is given, which therefore has to outlive the product.
    explicit AnchoredProduct(Anchor& anchor) : parent(anchor) {}
    Anchor& parent;
};

TEST(BindingTest, AFactoryParameterTakenByReferenceIsTheCallersObject) {
    Di::Container container("Scene");
    // The reference in the factory's parameter list is what carries the caller's own object
    // through to the constructor.
    container.BindFactory<Di::Factory<AnchoredProduct, Anchor&>>();
    container.Build();
    Anchor anchor{7};
    auto product = container.Resolve<Di::Factory<AnchoredProduct, Anchor&>>().Create(anchor);
    EXPECT_EQ(&product->parent, &anchor);
    // Changed after the product was made, so a copy taken on the way would still show 7.
    anchor.id = 8;
    EXPECT_EQ(product->parent.id, 8);
}

TEST(BindingTest, HookRunsOnEveryInstanceTheBindingCreates) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    std::vector<std::string> seen;
    container.Bind<Leaf>().AsTransient().OnInstantiated([&](const Di::InjectContext& context, Leaf&) {
        // The context names the class the instance is made for; consumer is null when the test
        // resolves the Leaf itself.
        seen.push_back(context.consumer != nullptr ? std::string(context.consumer->name) : "direct");
    });
    container.Bind<Consumer>();

    container.Resolve<Consumer>();
    container.Resolve<Leaf>();
    const std::string consumer(Di::TypeName<Consumer>());
    // Consumer takes two leaves, so its name appears twice before the direct request.
    EXPECT_EQ(seen, (std::vector<std::string>{consumer, consumer, "direct"}));
}

TEST(BindingTest, ExistingInstanceIsHandedOutAndNotOwned) {
    // Declared outside the inner scope, so the container is destroyed while the object still
    // lives.
    Multi multi;
    {
        Di::Container container("Scene");
        container.BindInstance(multi);
        EXPECT_EQ(&container.Resolve<IOther>(), static_cast<IOther*>(&multi));
        EXPECT_EQ(&container.Resolve<Multi>(), &multi);
    }
    EXPECT_EQ(multi.Value(), 7); // still ours after the container went
}

TEST(BindingTest, OptionsThatNeedCreationAreRefusedOnExistingInstances) {
    Di::Container container("Scene");
    Multi multi;
    // A given object cannot be made anew for each consumer, so the option is refused as soon as it
    // is asked for, before any Resolve.
    EXPECT_THROW(container.BindInstance(multi).AsTransient(), Platform::Exception);
}

TEST(BindingTest, MethodBindingOwnsWhatTheMethodMakesAndRefusesNothing) {
    Di::Container container("Scene");
    // The unique_ptr passes ownership to the container, and the binding still answers under the
    // interfaces of Multi, as the Resolve of IOther shows.
    container.Bind<Multi>().FromMethod([](const Di::InjectContext&) { return std::make_unique<Multi>(); });
    EXPECT_EQ(container.Resolve<IOther>().Value(), 7);

    Di::Container empty("Scene");
    // Resolve returns a reference, so a method that yields null has to end in an exception.
    empty.Bind<Multi>().FromMethod([](const Di::InjectContext&) { return std::unique_ptr<Multi>(); });
    EXPECT_THROW(empty.Resolve<Multi>(), Platform::Exception);
}

TEST(BindingTest, BindingsCloseWhenTheContainerIsBuilt) {
    Di::Container container("Scene");
    container.Build();
    try {
        // Bind itself throws once Build has run, and the message has to name the container.
        container.Bind<Multi>();
        FAIL() << "expected an exception";
    } catch (const Platform::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("'Scene'"), std::string::npos) << e.what();
    }
}

TEST(BindingTest, DumpListsBindingsInOrderWithContractsClassAndLifetime) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.Bind<Multi>().InterfacesOnly().NonLazy();
    container.Bind<Named>().WithArguments(1, Label{"x"}).AsTransient();
    container.Bind<Leaf>().When([](const Di::InjectContext&) { return true; });

    // Names of types in this anonymous namespace are asked of TypeName, while those from DiProbes
    // are written out in the expected text.
    const std::string other(Di::TypeName<IOther>()), multi(Di::TypeName<Multi>()), named(Di::TypeName<Named>()),
        leaf(Di::TypeName<Leaf>());
    // The contracts stand left of the arrow and the class on its right. InterfacesOnly takes Multi
    // off the left side of entry 1, and entries without a chosen lifetime print as Single.
    EXPECT_EQ(container.DumpBindings(), "Container 'Scene', 4 bindings\n"
                                        "  0: DiProbes::Journal -> DiProbes::Journal (Instance)\n"
                                        "  1: DiProbes::IService, " +
                                            other + " -> " + multi +
                                            " (Single, non-lazy)\n"
                                            "  2: " +
                                            named + " -> " + named +
                                            " (Transient, with arguments)\n"
                                            "  3: " +
                                            leaf + " -> " + leaf + " (Single, conditional)\n");
}

} // namespace

} // namespace BindingTest
