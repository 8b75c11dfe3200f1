/*
 * Checks how layer names become indices and masks, how layer tables and collider entries are read
 * from JSON, and how a description becomes a collider on an object. The valid inputs are followed
 * to their results: mask bits, collision pairs, shape, bounds and the object's layer. The broken
 * ones run through loops that catch the base exception and then demand the file name in its text
 * and DataException as its real type. Each test builds its own table or world, so their order is
 * free.
 */
#include "platform/core/Exception.h"
#include "platform/physics/ColliderDescription.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace LayerTableTest {
namespace {

using namespace Support::Physics;

TEST(LayerTableTest, MasksFromNamesAndDefaultRayLayers) {
    const Physics::LayerTable layers = GameLayers();
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    // A layer with index n owns bit n, so this mask is 1 + 256 + 512 + 1024 = 1793, whatever the
    // order of the names.
    EXPECT_EQ(layers.GetMask({"Default", "Buildings", "BuildingPlatform", "IgnoreNavmeshNotIgnoreVisible"}),
              (1u << 0) | (1u << 8) | (1u << 9) | (1u << 10));
    // Bit 2 is the only one cleared. Indices that have no name keep their bit, because the
    // complement sets all the others.
    EXPECT_EQ(layers.DefaultRaycastLayers(), ~(1u << 2));
    // A lookup answers -1 for an unknown name. That is no bit position, so GetMask throws instead
    // of leaving the name out of the mask.
    EXPECT_EQ(layers.NameToLayer("Nowhere"), -1);
    EXPECT_THROW(layers.GetMask({"Default", "Nowhere"}), Platform::Exception);
    EXPECT_TRUE(layers.LayersCollide(8, 12));
}

TEST(LayerTableTest, DefineRefusesBadIndicesAndDuplicateNames) {
    Physics::LayerTable layers;
    // A 32-bit mask ends at bit 31, so 32 is the first index too high.
    EXPECT_THROW(layers.Define(32, "Far"), Platform::Exception);
    EXPECT_THROW(layers.Define(-1, "Below"), Platform::Exception);
    // A new table already holds "Default", which makes this a duplicate although nothing was
    // defined before it.
    EXPECT_THROW(layers.Define(3, "Default"), Platform::Exception);
    EXPECT_THROW(layers.Define(3, ""), Platform::Exception);
}

TEST(LayerTableTest, LoadsTheContentFile) {
    // The JSON is the second argument; the first is the name under which errors report it.
    const auto layers = Physics::LoadLayerTable("layers.json", R"({
        "layers": [ { "index": 0, "name": "Default" }, { "index": 2, "name": "Ignore Raycast", "rays": false },
                    { "index": 8, "name": "Buildings" }, { "index": 11, "name": "InteriorTrigger" } ],
        "ignoreContacts": [ [ "Buildings", "InteriorTrigger" ] ] })");
    EXPECT_EQ(layers.NameToLayer("Buildings"), 8);
    EXPECT_EQ(layers.DefaultRaycastLayers(), ~(1u << 2));
    // The file lists the pair once, in one order, yet it must hold for both orders of the
    // arguments.
    EXPECT_FALSE(layers.LayersCollide(8, 11));
    EXPECT_FALSE(layers.LayersCollide(11, 8));
    EXPECT_TRUE(layers.LayersCollide(0, 11));
}

TEST(LayerTableTest, BadFilesNameTheFileInTheError) {
    // Each text breaks one rule, among them an index past 31, "Default" away from 0, an index used
    // twice and a fractional index. The last two repeat a key, which a plain nlohmann parse
    // accepts without an error.
    const char* bad[] = {
        "not json",
        R"([])",
        R"({ "layers": 3 })",
        R"({ "layers": [ { "index": 40, "name": "Far" } ] })",
        R"({ "layers": [ { "index": 1, "name": "Default" } ] })",
        R"({ "layers": [ { "index": 3, "name": "A" }, { "index": 3, "name": "B" } ] })",
        R"({ "layers": [ { "index": 3, "name": "A", "rays": "no" } ] })",
        R"({ "layers": [ { "index": 3.5, "name": "A" } ] })",
        R"({ "layers": [], "ignoreContacts": [ [ "Default", "Missing" ] ] })",
        R"({ "layers": [ { "index": 3, "name": "A", "name": "B" } ] })",
        R"({ "layers": [], "layers": [] })",
    };
    // The brackets balance, so this is well-formed JSON, and its depth must end in the same
    // exception as the other texts.
    const std::string deep = R"({ "layers": )" + std::string(1000, '[') + std::string(1000, ']') + " }";
    std::vector<std::string> texts(std::begin(bad), std::end(bad));
    texts.push_back(deep);
    for (const std::string& text : texts) {
        try {
            Physics::LoadLayerTable("content/layers.json", text);
            ADD_FAILURE() << text;
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find("content/layers.json"), std::string::npos) << error.what();
            EXPECT_NE(dynamic_cast<const Platform::DataException*>(&error), nullptr) << error.what();
        }
    }
}

TEST(ColliderDescriptionTest, ReadsAndAttachesAValidEntry) {
    TestWorld t;
    const auto description = Physics::ReadColliderDescription(
        nlohmann::json::parse(R"({ "shape": "Capsule", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8,
                                   "axis": "Y", "trigger": true, "layer": "Creatures" })"),
        t.Physics().Layers(), "scenes/base.json", "Player");
    Engine::SceneObject& object = t.Object("Player");
    // The object gets its layer from the description: "Creatures" is index 12.
    Physics::ACollider& collider = Physics::AddCollider(object, t.Physics(), description, "scenes/base.json");
    EXPECT_EQ(collider.Shape(), Physics::EColliderShape::Capsule);
    EXPECT_TRUE(collider.isTrigger());
    EXPECT_EQ(object.Layer(), 12);
    // The height includes both caps; were they added on top, this would be 1.8 + 2 · 0.35 = 2.5.
    EXPECT_NEAR(collider.WorldBounds().Size().y, 1.8f, 1e-5f);
}

TEST(ColliderDescriptionTest, AShapeFromOutsideTheEnumerationIsRefusedWithTheFileName) {
    TestWorld t;
    Physics::ColliderDescription description;
    // Built by hand, because the reader takes shapes by name and could not deliver this value.
    description.shape = static_cast<Physics::EColliderShape>(99);
    Engine::SceneObject& object = t.Object("Crate");
    try {
        Physics::AddCollider(object, t.Physics(), description, "scenes/base.json");
        ADD_FAILURE() << "an unknown shape was attached";
    } catch (const Platform::DataException& error) {
        EXPECT_NE(std::string(error.what()).find("scenes/base.json"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("\"Crate\""), std::string::npos) << error.what();
    }
}

TEST(ColliderDescriptionTest, RejectsBadEntriesWithTheFileName) {
    const Physics::LayerTable layers = GameLayers();
    // The near misses matter most here: the unknown key "sizes" is refused rather than skipped, 1
    // does not pass for true, and 1e39 fits a double but not a float.
    const char* bad[] = {
        R"({ "center": [0, 0, 0] })",
        R"({ "shape": "Mesh" })",
        R"({ "shape": "Box", "size": [1, -1, 1] })",
        R"({ "shape": "Box", "size": [1, 1] })",
        R"({ "shape": "Sphere", "radius": -0.1 })",
        R"({ "shape": "Capsule", "height": -2 })",
        R"({ "shape": "Capsule", "axis": "W" })",
        R"({ "shape": "Box", "layer": "Nowhere" })",
        R"({ "shape": "Box", "trigger": 1 })",
        R"({ "shape": "Box", "sizes": [1, 1, 1] })",
        R"({ "shape": "Sphere", "radius": 1e39 })",
    };
    for (const char* text : bad) {
        try {
            Physics::ReadColliderDescription(nlohmann::json::parse(text), layers, "scenes/base.json", "Crate");
            ADD_FAILURE() << text;
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find("scenes/base.json"), std::string::npos) << error.what();
            EXPECT_NE(dynamic_cast<const Platform::DataException*>(&error), nullptr) << error.what();
        }
    }
    // JSON has no way to write NaN, so this value goes straight to Validate.
    Physics::ColliderDescription nan;
    nan.center = {std::nanf(""), 0, 0};
    EXPECT_THROW(Physics::Validate(nan, layers, "a.json", "Crate"), Platform::Exception);
}

} // namespace

} // namespace LayerTableTest
