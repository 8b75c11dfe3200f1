// How the container reads what a class is built with from its constructor: references, const
// references, copies, lists, extra arguments and kept aggregates, and the errors they report.

#include "Probes.h"

#include "platform/di/Factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DeductionTest {
namespace {

using namespace DiProbes;

// The tests bind other levels than this default, so a settings object made on the side would show
// up as 3.
struct Settings {
    int level = 3;
};

// Every kind of parameter at once, in an order of its own.
class Mixed {
public:
    // Keeps addresses for the two references and the value for the copy, so a test can tell the
    // bound object from a duplicate.
    Mixed(const Settings& settings, Journal& journal, Settings copy, std::vector<ISystem*> systems)
        : settingsSeen(&settings), journalSeen(&journal), copied(copy), systemCount(systems.size()) {}

    const Settings* settingsSeen;
    Journal* journalSeen;
    Settings copied;
    std::size_t systemCount;
};

TEST(DeductionTest, ReferencesConstReferencesCopiesAndListsComeFromTheConstructor) {
    Journal journal;
    Settings settings{9};
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.BindInstance(settings);
    container.Bind<System<1>>();
    container.Bind<System<2>>();
    container.Bind<Mixed>();

    Mixed& mixed = container.Resolve<Mixed>();
    EXPECT_EQ(mixed.settingsSeen, &settings);
    EXPECT_EQ(mixed.journalSeen, &journal);
    EXPECT_EQ(mixed.copied.level, 9);
    // Changed after Mixed was made: the reference follows the bound object, the copied member must
    // stay at 9.
    settings.level = 4;
    EXPECT_EQ(mixed.copied.level, 9) << "a value parameter is a copy";
    EXPECT_EQ(mixed.systemCount, 2u);
}

// Collaborators made lazily record their order of creation.
template <int N>
class Lazy {
public:
    explicit Lazy(Journal& journal) { journal.Add("made " + std::to_string(N)); }
};

// The order of these members is the order in which collaborators are made. _second stands before
// _first, the reverse of how the test binds them.
struct KeeperNeeds {
    Lazy<2>& _second;
    const Lazy<1>& _first;
    Journal& _journal;
    std::vector<ISystem*> _systems;
};

class Keeper : public IService, private Di::Keeps<KeeperNeeds> {
public:
    using Injection = Di::Interfaces<IService>;
    // Hands the aggregate to the base, which keeps it; the methods below then use its members as
    // their own. The inheritance is private, so outside code goes through the accessors.
    explicit Keeper(const KeeperNeeds& needs) : Keeps(needs) {}

    std::string Id() const override { return "Keeper"; }
    const Lazy<1>& First() const { return _first; }
    std::size_t Systems() const { return _systems.size(); }
    Journal& Log() const { return _journal; }
};

// The aggregate counts as one constructor parameter, and its four members are counted separately.
static_assert(Di::Detail::MemberCount<KeeperNeeds, Keeper> == 4);
static_assert(Di::Detail::ParameterCount<Keeper>() == 1);

TEST(DeductionTest, ANeedsAggregateIsFilledMemberByMemberInDeclaredOrder) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.Bind<Lazy<1>>();
    container.Bind<Lazy<2>>();
    container.Bind<System<1>>();
    container.Bind<Keeper>();

    // The downcast holds because Keeper is the one class bound under IService in this container.
    auto& keeper = static_cast<Keeper&>(container.Resolve<IService>());
    EXPECT_EQ(&keeper.First(), &container.Resolve<Lazy<1>>());
    EXPECT_EQ(&keeper.Log(), &journal);
    EXPECT_EQ(keeper.Systems(), 1u);
    // "made 2" comes first although Lazy<1> was bound first, since _second is declared first. The
    // later Resolve of Lazy<1> adds no entry because that instance already exists.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"made 2", "made 1", "new S1"}));
}

TEST(DeductionTest, AMissingMemberNamesTheClassThatNeedsIt) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    // Lazy<2> is left unbound, and it is the first member to be filled.
    container.Bind<Lazy<1>>();
    container.Bind<Keeper>();
    try {
        container.Resolve<Keeper>();
        FAIL() << "expected an exception";
    } catch (const Platform::Exception& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(std::string(Di::TypeName<Lazy<2>>())), std::string::npos) << message;
        // The message has to name Keeper, the class being built, and not the aggregate
        // KeeperNeeds.
        EXPECT_NE(message.find("(needed by '" + std::string(Di::TypeName<Keeper>()) + "')"), std::string::npos)
            << message;
    }
}

struct ReporterNeeds {
    Journal& _journal;
    const Lazy<1>& _first;
};
// Takes over the constructors of its base, so the container can fill it and a caller can pass the
// collaborators directly, without writing out the aggregate.
class Reporter final : public IService, private Di::Keeps<ReporterNeeds> {
public:
    using Injection = Di::Interfaces<IService>;
    using Keeps::Keeps;
    std::string Id() const override { return "Reporter"; }
    const Lazy<1>& First() const { return _first; }
    Journal& Log() const { return _journal; }
};

TEST(DeductionTest, KeptCollaboratorsComeFromTheContainerOrFromTheCaller) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.Bind<Lazy<1>>();
    container.Bind<Reporter>();
    auto& made = static_cast<Reporter&>(container.Resolve<IService>());
    EXPECT_EQ(&made.Log(), &journal);
    EXPECT_EQ(&made.First(), &container.Resolve<Lazy<1>>());

    Journal other;
    Lazy<1> first{other};
    // The arguments follow the declared order of the members, journal first. They are kept as
    // references, so both locals have to outlive the reporter.
    const Reporter byHand{other, first};
    EXPECT_EQ(&byHand.Log(), &other);
    EXPECT_EQ(&byHand.First(), &first);
}

struct RingNeeds {
    IService& _service;
};
// Ring is bound as IService and also needs an IService, so filling its aggregate leads back to
// Ring itself.
class Ring : public IService, private Di::Keeps<RingNeeds> {
public:
    using Injection = Di::Interfaces<IService>;
    // Takes the aggregate by value, where Keeper takes it by const reference; the container fills
    // both forms.
    explicit Ring(RingNeeds needs) : Keeps(needs) {}
    std::string Id() const override { return "Ring"; }
};

TEST(DeductionTest, ACycleThroughAnAggregateIsRefused) {
    Di::Container container("Scene");
    container.Bind<Ring>();
    try {
        // The loop has to be reported as an exception here; following it would recurse without
        // end.
        container.Resolve<IService>();
        FAIL() << "expected an exception";
    } catch (const Platform::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("Circular dependency"), std::string::npos) << e.what();
    }
}

// A default constructor for tests beside the one the game uses: the container takes the longest.
class TwoConstructors {
public:
    using Injection = Di::Interfaces<>;
    TwoConstructors() = default;
    TwoConstructors(Journal& journal, const Settings& settings) : journalSeen(&journal), level(settings.level) {}
    Journal* journalSeen = nullptr;
    // A level of 0 and a null journal would give away the default constructor; the test expects
    // the bound journal and 5.
    int level = 0;
};

TEST(DeductionTest, OfSeveralConstructorsTheLongestIsTaken) {
    Journal journal;
    Settings settings{5};
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.BindInstance(settings);
    container.Bind<TwoConstructors>();
    EXPECT_EQ(container.Resolve<TwoConstructors>().journalSeen, &journal);
    EXPECT_EQ(container.Resolve<TwoConstructors>().level, 5);
}

// A longer constructor for tests, over a folder of the caller's, beside the game's: the mark keeps
// the container off it.
class FolderStore {
public:
    explicit FolderStore(Journal& journal) : journalSeen(&journal) {}
    // The mark comes first and callers pass Di::byHand for it, as the end of the test does.
    FolderStore(Di::ByHand, Journal& journal, const Settings& folder) : journalSeen(&journal), level(folder.level) {}
    Journal* journalSeen = nullptr;
    int level = 0;
};

// A constructor over objects the caller owns is never the container's either.
class OwnedList {
public:
    using Injection = Di::Interfaces<>;
    // The default argument makes this a default constructor as well, which would leave the count
    // at 0.
    explicit OwnedList(const std::vector<std::shared_ptr<ISystem>>& owned = {}) : count(owned.size()) {}
    explicit OwnedList(const std::vector<ISystem*>& bound) : count(bound.size()) {}
    std::size_t count = 0;
};

TEST(DeductionTest, AConstructorMarkedByHandOrOverOwnedObjectsIsNeverTheContainers) {
    Journal journal;
    Settings settings{7};
    Di::Container container("Scene");
    container.BindInstance(journal);
    // Settings is bound too, so the marked constructor of FolderStore lacks nothing but the mark's
    // consent; had it been taken, level would be 7 and not 0.
    container.BindInstance(settings);
    container.Bind<System<1>>();
    container.Bind<FolderStore>();
    container.Bind<OwnedList>();
    EXPECT_EQ(container.Resolve<FolderStore>().journalSeen, &journal);
    EXPECT_EQ(container.Resolve<FolderStore>().level, 0) << "the container took the marked constructor";
    // Both constructors have one parameter, yet the choice is not ambiguous, as the list of
    // shared_ptr is passed over. The one bound System<1> gives the count of 1.
    EXPECT_EQ(container.Resolve<OwnedList>().count, 1u) << "the bound list is the container's";

    FolderStore byHand{Di::byHand, journal, settings};
    EXPECT_EQ(byHand.level, 7);
}

// Two classes bound under one interface: the consumer names the one its collaborator comes from.
struct WatcherNeeds {
    Journal& _journal;
    // Looks up the binding of System<2> but is used as an ISystem, so the rest of the consumer
    // depends on the interface alone.
    Di::From<System<2>, ISystem> _system;
};
class Watcher : private Di::Keeps<WatcherNeeds> {
public:
    using Keeps::Keeps;
    ISystem& Watched() const { return _system; }
};

TEST(DeductionTest, ACollaboratorNamedThroughFromComesFromThatClassesBinding) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.Bind<System<1>>();
    container.Bind<System<2>>();
    container.Bind<Watcher>();
    // Two classes answer ISystem here, and the first bound is System<1>; the address shows that
    // the named one was taken.
    EXPECT_EQ(&container.Resolve<Watcher>().Watched(), static_cast<ISystem*>(&container.Resolve<System<2>>()));

    // By hand, any object of the interface fills it.
    System<1> other{journal};
    // A System<1> is accepted although the member names System<2>: the named class steers the
    // container, not a caller.
    Watcher byHand{journal, other};
    EXPECT_EQ(&byHand.Watched(), static_cast<ISystem*>(&other));
}

// Without the line, a class that can be built without arguments is: its parameters have defaults.
class Defaulted {
public:
    explicit Defaulted(std::string id = "headless") : text(std::move(id)) {}
    std::string text;
};

TEST(DeductionTest, AClassWithoutTheLineIsBuiltWithItsDefaultConstructor) {
    Di::Container container("Scene");
    // No string is bound, so the container could not fill the parameter itself and the default
    // argument has to stand.
    container.Bind<Defaulted>();
    EXPECT_EQ(container.Resolve<Defaulted>().text, "headless");
}

struct Spot {
    int x = 0;
};
// The two members have different sources in the factory test: the journal is bound, the spot comes
// with the call to Create.
struct MarkerNeeds {
    Journal& _journal;
    const Spot& _spot;
};
class Marker : private Di::Keeps<MarkerNeeds> {
public:
    // Bases are initialised before members, so _spot can already be read while text is being
    // built.
    Marker(const MarkerNeeds& needs, int number) : Keeps(needs), text(std::to_string(_spot.x + number)) {
        _journal.Add("marker " + text);
    }
    std::string text;
};

TEST(DeductionTest, FactoryArgumentsFillParametersAndAggregateMembersByType) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.BindFactory<Di::Factory<Marker, Spot, int>>();

    // The Spot goes into the aggregate's member and the int to the second parameter, each found by
    // type: 40 + 2 gives "42".
    auto marker = container.Resolve<Di::Factory<Marker, Spot, int>>().Create(Spot{40}, 2);
    EXPECT_EQ(marker->text, "42");
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"marker 42"}));

    const Spot spot{7};
    // The inner braces build the aggregate, the 1 is the number: 7 + 1 gives "8". This marker
    // writes to the journal too, after the entries were checked.
    const Marker byHand{{journal, spot}, 1};
    EXPECT_EQ(byHand.text, "8");
}

// An aggregate a class does not keep is a collaborator like any other: the bound one.
class SpotReader {
public:
    using Injection = Di::Interfaces<>;
    // Keeps the address, since an equal value could also come from a fresh copy.
    explicit SpotReader(const Spot& spot) : seen(&spot) {}
    const Spot* seen;
};

TEST(DeductionTest, AnAggregateTheClassDoesNotKeepIsTheBoundOne) {
    // Spot could be made without arguments, so only its address proves that the container passed
    // the bound object and not one of its own.
    Spot spot{3};
    Di::Container container("Scene");
    container.BindInstance(spot);
    container.Bind<SpotReader>();
    EXPECT_EQ(container.Resolve<SpotReader>().seen, &spot);
}

TEST(DeductionTest, AnExtraArgumentNoParameterTakesIsRefused) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    try {
        // The constructor of Lazy<1> takes a Journal and nothing else, so the Spot has no place to
        // go. It must be reported and not dropped in silence.
        container.Instantiate<Lazy<1>>(Spot{1});
        FAIL() << "expected an exception";
    } catch (const Platform::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("none of its constructor's parameters takes"), std::string::npos)
            << e.what();
    }
}

// A base names the interfaces once; its derived classes are bound under them.
class ABaseSystem : public ISystem, public Di::ITickable {
public:
    using Injection = Di::Interfaces<ISystem, Di::ITickable>;
    std::string Id() const override { return "Base"; }
    void Tick() override { ++ticks; }
    int ticks = 0;
};
// Has no Injection of its own; name lookup finds the one in its base, so it is bound under ISystem
// and ITickable.
class DerivedSystem final : public ABaseSystem {
public:
    explicit DerivedSystem(Journal& journal) { journal.Add("derived"); }
};

TEST(DeductionTest, InterfacesDeclaredByABaseAreInherited) {
    Journal journal;
    Di::Container container("Scene");
    container.BindInstance(journal);
    container.Bind<DerivedSystem>();
    container.Build();
    ASSERT_EQ(container.ResolveAll<ISystem>().size(), 1u);
    container.Kernel().Initialize();
    container.Kernel().Tick();
    // One tick of the kernel reached the object, so the inherited ITickable contract works as well
    // as the ISystem one checked above.
    EXPECT_EQ(container.Resolve<DerivedSystem>().ticks, 1);
}

class RvalueOnly {
public:
    explicit RvalueOnly(Journal&&) {}
};
// Both constructors take one parameter that the container could supply, so the rule of the longest
// names no winner.
class Ambiguous {
public:
    explicit Ambiguous(Journal&) {}
    explicit Ambiguous(Settings&) {}
};
static_assert(!Di::Bindable<RvalueOnly>, "collaborators are never moved in");
static_assert(!Di::Bindable<Ambiguous>, "two constructors of one length the container could fill are refused");
static_assert(Di::Detail::ParameterCount<Settings>() == 0, "an aggregate is value-initialised");

} // namespace

} // namespace DeductionTest
