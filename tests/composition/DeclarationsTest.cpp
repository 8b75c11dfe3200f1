// What each installer declaration records, shape by shape.

#include "composition/InstallAttribute.h"
#include "composition/InstallPrefabAttribute.h"
#include "composition/InstallRegularAttribute.h"
#include "composition/InstallerName.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace DeclarationsTest {
namespace {

using namespace Zelk::InstallerGenerator;
using Names = std::vector<std::string>;

// Pins down what each installer declaration stores when built through its different constructor
// shapes. Compile-time checks fix which types can be derived from and which arguments they refuse;
// the tests then build declarations and read back priority, params, order, name and containers.
// Regular declarations go through one shared helper, while the execution-type and prefab ones are
// read directly. Much of the value lies in the default orders, which differ between shapes and
// decide where a row lands when none is given.
static_assert(std::is_final_v<InstallGameplayAttribute> && std::is_final_v<InstallToAttribute>);
// These two must stay open for derivation; marking either as final stops the build here.
static_assert(!std::is_final_v<InstallTutorialsAttribute> && !std::is_final_v<InstallBaseForestHouseTutorialAttribute>);
static_assert(!std::is_constructible_v<InstallUiAttribute, std::int32_t>, "the interface declaration has shape A only");
static_assert(!std::is_constructible_v<InstallMapAndGameplayAttribute, std::string>, "no shape E");

// The values expected from one regular declaration. Containers are left out because they depend on
// the type and not on the shape.
struct Recorded {
    ExecutionPriority priority;
    AdditionalParams params;
    std::int32_t order;
    std::string name;
};

// Takes the base by reference, so any regular declaration can be passed. It also demands that no
// exclusion is set, so a declaration with an exclusion list has to be checked by hand.
void ExpectRecords(const InstallRegularAttribute& declaration, const Recorded& expected) {
    EXPECT_EQ(declaration.Priority(), expected.priority);
    EXPECT_EQ(declaration.AdditionalParams(), expected.params);
    EXPECT_EQ(declaration.Order(), expected.order);
    EXPECT_EQ(declaration.Name(), expected.name);
    EXPECT_FALSE(declaration.Exclude().has_value());
}

TEST(RegularDeclarationTest, ShapesRecordTheirDefaults) {
    using P = ExecutionPriority;
    using A = AdditionalParams;
    struct Case {
        const char* shape;
        InstallGameplayAttribute declaration;
        Recorded expected;
    };
    // The default order depends on the shape: 100000 for A and B, but 10000 for E, where only a
    // label or a label with a priority is given. In C and D the order is an argument and is stored
    // as it is, negative values included.
    const std::vector<Case> cases{
        {"A", InstallGameplayAttribute(), {P::None, A::None, 100000, ""}},
        {"A full", InstallGameplayAttribute(P::High, A::NonLazy, 7, "x"), {P::High, A::NonLazy, 7, "x"}},
        {"B", InstallGameplayAttribute(A::AsTransient), {P::None, A::AsTransient, 100000, ""}},
        {"C", InstallGameplayAttribute(18000, "Container"), {P::None, A::None, 18000, "Container"}},
        {"C negative", InstallGameplayAttribute(-10000), {P::None, A::None, -10000, ""}},
        {"D", InstallGameplayAttribute(P::Normal, 1000, "LocationLoad"), {P::Normal, A::None, 1000, "LocationLoad"}},
        {"E", InstallGameplayAttribute(std::string("Plan")), {P::None, A::None, 10000, "Plan"}},
        {"E with priority", InstallGameplayAttribute(std::string("Plan"), P::High), {P::High, A::None, 10000, "Plan"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        ExpectRecords(c.declaration, c.expected);
        // Checked for each shape because the container comes from the type: no constructor
        // argument may change it, not even the label "Container".
        EXPECT_EQ(c.declaration.Container(), Names{"Gameplay"});
    }
    // The map's shape E keeps the default order.
    ExpectRecords(InstallMapAttribute(std::string("Map")), {P::None, A::None, 100000, "Map"});
}

TEST(RegularDeclarationTest, ContainerListsAreFixedByTheType) {
    // Order counts in these lists. Gameplay comes before Map here, while the prefab counterpart
    // tested further down lists the map first.
    EXPECT_EQ(InstallMapAndGameplayAttribute().Container(), (Names{"Gameplay", "Map"}));
    EXPECT_EQ(InstallBaseForestHouseTutorialAttribute().Container(),
              (Names{"BaseTutorial", "HouseTutorial", "ForestTutorial"}));
    EXPECT_EQ(InstallTutorialsAttribute().Container(),
              (Names{"BaseTutorial", "HouseTutorial", "ForestTutorial", "CafeTutorial", "CityTutorial", "Map"}));
    EXPECT_EQ(InstallUiAttribute().Container(), Names{"Ui"});
    EXPECT_EQ(InstallAuraAttribute(3).Container(), Names{"Aura"});
    // Ties the literal used in these tests to the shared constant, so a change of
    // InstallerName::Gameplay shows up here.
    EXPECT_EQ(InstallGameplayAttribute().Container(), Names{std::string(InstallerName::Gameplay)});
}

TEST(RegularDeclarationTest, InstallToTakesItsContainers) {
    using P = ExecutionPriority;
    using A = AdditionalParams;
    const InstallToAttribute one("Arena");
    EXPECT_EQ(one.Container(), Names{"Arena"});
    // Containers alone give order 100000. Adding a priority or a label to the container list, as
    // two of the cases below do, gives 10000 instead, and an order passed explicitly, such as 5 or
    // 6, wins over both.
    ExpectRecords(one, {P::None, A::None, 100000, ""});
    ExpectRecords(InstallToAttribute(Names{"Raid", "City"}), {P::None, A::None, 100000, ""});
    ExpectRecords(InstallToAttribute(Names{"Raid"}, P::High), {P::High, A::None, 10000, ""});
    ExpectRecords(InstallToAttribute(Names{"Raid"}, std::string("Label")), {P::None, A::None, 10000, "Label"});
    ExpectRecords(InstallToAttribute("Base", P::Low, 5), {P::Low, A::None, 5, ""});
    ExpectRecords(InstallToAttribute(P::Low, Names{"Base"}, 6), {P::Low, A::None, 6, ""});
    ExpectRecords(InstallToAttribute("Base", A::NoFactory), {P::None, A::NoFactory, 100000, ""});

    // With two lists the first is where to install and the second is what to exclude. This one
    // cannot go through ExpectRecords, which requires the exclusion to be empty.
    const InstallToAttribute excluding(Names{"Regular"}, Names{"Arena"});
    // ASSERT ends the test here when there is no value, so the dereference below is never made on
    // an empty optional.
    ASSERT_TRUE(excluding.Exclude().has_value());
    EXPECT_EQ(*excluding.Exclude(), Names{"Arena"});
}

TEST(ExecutionTypeDeclarationTest, NameOnlyConstructorsRecordCommon) {
    struct Case {
        const char* what;
        // Held by value as the base class, so client and server declarations are cut down to their
        // base part. The type and order must therefore be stored in the base to survive the copy.
        InstallAttribute declaration;
        ExecutionType type;
        std::int32_t order;
    };
    // Passing only a name changes the type: InstallClientAttribute() records Client, but
    // InstallClientAttribute("n") records Common, and the server declaration does the same. The
    // order stays 100000 in both forms.
    const std::vector<Case> cases{
        {"client", InstallClientAttribute(), ExecutionType::Client, 100000},
        {"client by name", InstallClientAttribute(std::string("n")), ExecutionType::Common, 100000},
        {"server", InstallServerAttribute(ExecutionPriority::High, 3), ExecutionType::Server, 3},
        {"server by name", InstallServerAttribute(std::string("n")), ExecutionType::Common, 100000},
        {"common by order", InstallCommonAttribute(42), ExecutionType::Common, 42},
        {"base", InstallAttribute(), ExecutionType::Common, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.declaration.Type(), c.type);
        EXPECT_EQ(c.declaration.Order(), c.order);
    }
    EXPECT_EQ(InstallClientAttribute(std::string("n")).Priority(), ExecutionPriority::None);
}

TEST(PrefabDeclarationTest, RecordsContainersSuffixAndComment) {
    const InstallGameplayUiPrefabsAttribute ui(AdditionalPrefabParams::FromComponentInNewPrefabOnUi,
                                               std::string("pool"));
    EXPECT_EQ(ui.Container(), Names{"GameplayUiPrefabs"});
    // The suffix is empty because this type's container name already ends in UiPrefabs; the
    // declarations that take a container from the caller carry a suffix instead.
    EXPECT_EQ(ui.Suffix(), "");
    EXPECT_EQ(ui.Name(), "pool");
    EXPECT_EQ(ui.Order(), 100000);
    EXPECT_EQ(ui.Processor(), nullptr);

    EXPECT_EQ(InstallMapAndGameplayUiPrefabsAttribute().Container(), (Names{"MapUiPrefabs", "GameplayUiPrefabs"}));
    EXPECT_EQ(InstallPrefabsToAttribute(Names{"Base"}).Suffix(), "Prefabs");

    // Not const, unlike the first declaration, because its suffix is replaced below.
    InstallUiPrefabsToAttribute to("Base", AdditionalPrefabParams::Message, std::string("note"));
    EXPECT_EQ(to.Container(), Names{"Base"});
    EXPECT_EQ(to.Suffix(), "UiPrefabs");
    EXPECT_EQ(to.Name(), "note");
    EXPECT_EQ(to.Params(), AdditionalPrefabParams::Message);
    // The same name reads and writes: with an argument it replaces the suffix the constructor had
    // set.
    to.Suffix("Prefabs");
    EXPECT_EQ(to.Suffix(), "Prefabs");
}

} // namespace

} // namespace DeclarationsTest
