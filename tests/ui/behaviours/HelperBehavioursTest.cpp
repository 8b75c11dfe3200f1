// The grid naming tool and the colour by operating system.

#include "ui/behaviours/HelperBehaviours.h"
#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

namespace HelperBehavioursTest {
namespace {

using namespace Ui::Behaviours;

// Runs two small behaviours on objects of one scene. The grid tool renames a tree of lines and
// cells when SetNames is called, and the colour behaviour picks an image's colour from the
// operating system's name while it is being added. The scene is made in the constructor body,
// after host itself exists, so that a test can create objects at once.
struct Helpers : ::testing::Test {
    Helpers() { host.AddScene("Helpers"); }
    Platform::Engine::SceneHost host;
};

TEST_F(Helpers, TheGridNamesRowsAndCellsFromZero) {
    auto& grid = host.CreateObject("Grid");
    for (int row = 0; row < 2; ++row) {
        auto& line = grid.CreateChild("Line");
        for (int cell = 0; cell < 3; ++cell) line.CreateChild("Cell");
    }
    auto& names = grid.AddBehaviour<GridNameBehaviour>();
    // The line format gets the row; the item format gets the row, then the cell, so the third cell
    // of the second line becomes Cell1_2.
    names._lineFormat = "Row{0}";
    names._itemFormat = "Cell{0}_{1}";
    names.SetNames();
    EXPECT_EQ(grid.Child(0).Name(), "Row0");
    EXPECT_EQ(grid.Child(1).Name(), "Row1");
    EXPECT_EQ(grid.Child(1).Child(2).Name(), "Cell1_2");
    EXPECT_EQ(grid.Child(0).Child(0).Name(), "Cell0_0");
}

struct Device : Platform::Engine::IDeviceInfo {
    std::int64_t SystemMemoryMegabytes() const override { return 1024; }
    std::int64_t FreeStorageMegabytes() const override { return 1024; }
    const Platform::Engine::SystemInfo& System() const override { return system; }
    Platform::Engine::SystemInfo system;
};

TEST_F(Helpers, TheImageTakesItsSystemsColour) {
    struct Case {
        const char* system;
        Platform::Color expected;
    };
    const Platform::Color32 ios{0, 0, 255, 255};
    const Platform::Color32 android{0, 255, 0, 255};
    const Platform::Color untouched{0.5f, 0.5f, 0.5f, 1.0f};
    const Case cases[] = {
        {"Android OS 13 / API-33", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"iOS 17.1", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"Linux", untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        Device device;
        // Set before the behaviour is added, since the colour is checked right after that with no
        // further call.
        device.system.OperatingSystem = c.system;
        auto& object = host.CreateObject("Badge");
        auto& image = object.AddBehaviour<Platform::Ui::Image>();
        // A colour of neither system, so that the Linux case shows the image is left alone.
        image.SetColor(untouched);
        object.AddBehaviour<ColorImageByOSBehaviour>(device, object.GetBehaviourRefTo(image), ios, android);
        EXPECT_EQ(image.GetColor(), c.expected);
    }
}

} // namespace

} // namespace HelperBehavioursTest
