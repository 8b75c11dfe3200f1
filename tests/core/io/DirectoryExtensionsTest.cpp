// Creating a folder path under a base folder.

#include "core/io/DirectoryExtensions.h"

#include "platform/core/Exception.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Zelk::Extensions::DirectoryExtensions;

// Leading, doubled and trailing slashes yield empty parts, which are dropped. A leading slash
// therefore doesn't make the path absolute; it stays under the base.
TEST(DirectoryExtensionsTest, CreatesEachPartInOrderDroppingEmptyOnes) {
    Support::Engine::TempFolder base;
    DirectoryExtensions::CreatePath(base.Path(), "/saves//cloud/");
    EXPECT_TRUE(std::filesystem::is_directory(base.Path() / "saves" / "cloud"));
    DirectoryExtensions::CreatePath(base.Path(), "saves/cloud/old"); // existing parts are kept
    EXPECT_TRUE(std::filesystem::is_directory(base.Path() / "saves" / "cloud" / "old"));
    DirectoryExtensions::CreatePath(base.Path(), "");
}

TEST(DirectoryExtensionsTest, RefusesAParentPartBeforeCreatingAnything) {
    Support::Engine::TempFolder base;
    for (const char* path : {"..", "a/../b", "a/b/..", "../../etc"}) {
        EXPECT_THROW(DirectoryExtensions::CreatePath(base.Path() / "inner", path), Platform::Exception) << path;
    }
    // The base given above doesn't exist beforehand. Its absence now shows that all parts are
    // checked before the first folder is made; otherwise "a/../b" would have left "inner/a"
    // behind.
    EXPECT_FALSE(std::filesystem::exists(base.Path() / "inner"));
    EXPECT_FALSE(std::filesystem::exists(base.Path() / "b"));
    // A part is refused when it is exactly two dots. Names that merely contain them, such as
    // "..b", are ordinary folders.
    DirectoryExtensions::CreatePath(base.Path(), "a/..b/c..");
    EXPECT_TRUE(std::filesystem::is_directory(base.Path() / "a" / "..b" / "c.."));
}

// A file blocks the path both as a parent and as the last part, and either case throws.
TEST(DirectoryExtensionsTest, AFileInTheWayReachesTheCaller) {
    Support::Engine::TempFolder base;
    std::ofstream(base.Path() / "file") << "x";
    EXPECT_THROW(DirectoryExtensions::CreatePath(base.Path(), "file/sub"), Platform::Exception);
    EXPECT_THROW(DirectoryExtensions::CreatePath(base.Path(), "file"), Platform::Exception);
}

} // namespace
