// A verb whose manifest row binds nothing yet is not among those the content check allows. That the
// allowed verbs are the gameplay scene's library is checked with that library (GameplayWorldVerbsTest).

#include "composition/validation/GameplayVerbs.h"
#include "platform/di/TypeName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ecs::Bootstrap::Validation::BoundVerbs;

TEST(GameplayVerbs, AVerbWhoseRowBindsNothingIsLeftOut) {
    const Platform::Di::TypeKey marker = Platform::Di::TypeOf<int>();
    Composition::InstallerManifest manifest{"FixtureInstaller", "Fixture.manifest", false, {}};
    Composition::ManifestRow bound;
    bound.className = "StartQuestTalmisFunction";
    bound.bound = marker;
    Composition::ManifestRow waiting;
    waiting.className = "CompleteQuestTalmisFunction";
    Composition::ManifestRow other;
    other.className = "SomethingElse";
    other.bound = marker;
    manifest.rows = {bound, waiting, other};
    EXPECT_EQ(BoundVerbs(manifest), (std::set<std::string, std::less<>>{"StartQuest"}));
}

} // namespace
