// The substitutes: each contract registered once per kind, replaced, removed and cleared, and the
// bindings that take the substitute when one is there and the default otherwise.

#include "debug/testscene/ResourceSubstitute.h"

#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>

namespace ResourceSubstituteTest {
namespace {

using InjectionUtil::Test::Extensions::ResourceSubstitute;

// The contract for all the tests below. Its implementations differ in the text they return, so the
// text shows which object a container handed out.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class PlainGreeter final : public IGreeter {
public:
    using Injection = Platform::Di::Interfaces<IGreeter>;
    std::string Greet() const override { return "plain"; }
};

class FakeGreeter final : public IGreeter {
public:
    using Injection = Platform::Di::Interfaces<IGreeter>;
    // Leaves the text at "fake", which marks an object made from the registered type and not one
    // that a test built itself.
    FakeGreeter() = default;
    // The tag sets this constructor apart for objects the tests build themselves, each with a text
    // of its own to be recognised by.
    FakeGreeter(Platform::Di::ByHand, std::string text) : _text(std::move(text)) {}
    std::string Greet() const override { return _text; }

private:
    std::string _text = "fake";
};

TEST(ResourceSubstitute, EachKindIsRegisteredOnceAndReplacedAtWill) {
    ResourceSubstitute substitutes;
    substitutes.AddSubstitute<IGreeter, FakeGreeter>();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_THROW((substitutes.AddSubstitute<IGreeter, PlainGreeter>()), Platform::Exception);
    // The refused call must leave the first registration as it was, not half replaced.
    EXPECT_EQ(substitutes.GetSubstituteType<IGreeter>(), std::type_index(typeid(FakeGreeter)));
    // Where a second Add throws, Replace takes the place of an existing registration without
    // complaint.
    substitutes.ReplaceSubstitute<IGreeter, PlainGreeter>();
    EXPECT_EQ(substitutes.GetSubstituteType<IGreeter>(), std::type_index(typeid(PlainGreeter)));

    // A type and an instance of one contract are two registrations.
    substitutes.AddSubstitute<IGreeter>(std::make_shared<FakeGreeter>(Platform::Di::byHand, "first"));
    EXPECT_THROW(substitutes.AddSubstitute<IGreeter>(std::make_shared<FakeGreeter>()), Platform::Exception);
    // Still "first", so the refused instance did not displace the registered one.
    EXPECT_EQ(substitutes.GetSubstituteData<IGreeter>()->Greet(), "first");
    substitutes.ReplaceSubstitute<IGreeter>(std::make_shared<FakeGreeter>(Platform::Di::byHand, "second"));
    EXPECT_EQ(substitutes.GetSubstituteData<IGreeter>()->Greet(), "second");

    // Both kinds are registered at this point, so one Clear has to drop both. Afterwards a missing
    // type reads as an empty optional and a missing instance as null.
    substitutes.Clear();
    EXPECT_FALSE(substitutes.GetSubstituteType<IGreeter>().has_value());
    EXPECT_EQ(substitutes.GetSubstituteData<IGreeter>(), nullptr);
}

TEST(ResourceSubstitute, RemoveAnswersWhetherEitherRegistrationWasThere) {
    struct Row {
        const char* what;
        bool type;
        bool instance;
    };
    for (const Row row : {Row{"nothing", false, false}, Row{"an instance only", false, true},
                          Row{"a type only", true, false}, Row{"both", true, true}}) {
        SCOPED_TRACE(row.what);
        ResourceSubstitute substitutes;
        if (row.type) substitutes.AddSubstitute<IGreeter, FakeGreeter>();
        if (row.instance) substitutes.AddSubstitute<IGreeter>(std::make_shared<FakeGreeter>());
        // One call removes both kinds and answers true if at least one was there. For the row
        // "both" that is a single true, after which the two lookups below must find nothing.
        EXPECT_EQ(substitutes.RemoveSubstitute<IGreeter>(), row.type || row.instance);
        EXPECT_FALSE(substitutes.GetSubstituteType<IGreeter>().has_value());
        EXPECT_EQ(substitutes.GetSubstituteData<IGreeter>(), nullptr);
        // The second removal finds nothing in any row, so it answers false and does not throw.
        EXPECT_FALSE(substitutes.RemoveSubstitute<IGreeter>());
    }
}

TEST(ResourceSubstitute, BindingsTakeTheSubstituteWhenThereIsOneAndTheDefaultOtherwise) {
    struct Row {
        const char* what;
        bool registered;
        const char* greets;
    };
    for (const Row row : {Row{"registered", true, "registered"}, Row{"not registered", false, "plain"}}) {
        SCOPED_TRACE(row.what);
        ResourceSubstitute substitutes;
        if (row.registered)
            substitutes.AddSubstitute<IGreeter>(std::make_shared<FakeGreeter>(Platform::Di::byHand, "registered"));

        Platform::Di::Container byDefault{"ByDefault"};
        // PlainGreeter is named as a type here, so without a substitute the container has to make
        // the default itself.
        substitutes.BindFromSubstitute<IGreeter, PlainGreeter>(byDefault);
        byDefault.Build();
        EXPECT_EQ(byDefault.Resolve<IGreeter>().Greet(), row.greets);

        // The default is an existing object this time. It says "plain" too, so one expected text
        // serves both forms of binding, and it is declared before the container so that it
        // outlives it.
        FakeGreeter given{Platform::Di::byHand, "plain"};
        // A second container, because both bindings are for the same contract and each has to be
        // resolved by itself.
        Platform::Di::Container byInstance{"ByInstance"};
        substitutes.BindFromSubstitute<IGreeter>(byInstance, given);
        byInstance.Build();
        EXPECT_EQ(byInstance.Resolve<IGreeter>().Greet(), row.greets);
    }
}

TEST(ResourceSubstitute, ASubstituteTypeTakesTheInterfacesOfTheDefault) {
    ResourceSubstitute substitutes;
    Platform::Di::Container plain{"Plain"};
    substitutes.BindSubstituteInterfacesTo<IGreeter, PlainGreeter>(plain);
    plain.Build();
    EXPECT_EQ(plain.Resolve<IGreeter>().Greet(), "plain");

    // Just the type is registered, so the object resolved below is built with the default
    // constructor and answers "fake". The first container is already built, hence a new one for
    // this half.
    substitutes.AddSubstitute<IGreeter, FakeGreeter>();
    Platform::Di::Container faked{"Faked"};
    substitutes.BindSubstituteInterfacesTo<IGreeter, PlainGreeter>(faked);
    faked.Build();
    EXPECT_EQ(faked.Resolve<IGreeter>().Greet(), "fake");
}

// A container that took a substitute keeps a live one, whatever the registry drops afterwards.
TEST(ResourceSubstitute, ABoundSubstituteOutlivesItsRemoval) {
    ResourceSubstitute substitutes;
    // The test keeps no pointer of its own, so once the registry lets go, the container's side has
    // to be what keeps the greeter alive.
    substitutes.AddSubstitute<IGreeter>(std::make_shared<FakeGreeter>(Platform::Di::byHand, "kept"));
    Platform::Di::Container container{"Kept"};
    substitutes.BindFromSubstitute<IGreeter, PlainGreeter>(container);
    // The container is built before the removal; the test makes no promise about a substitute
    // removed between binding and building.
    container.Build();
    EXPECT_TRUE(substitutes.RemoveSubstitute<IGreeter>());
    substitutes.Clear();
    EXPECT_EQ(container.Resolve<IGreeter>().Greet(), "kept");
}

} // namespace
} // namespace ResourceSubstituteTest
