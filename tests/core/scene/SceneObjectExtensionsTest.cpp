// Moving an object into the main scene, whose name scene loading sets.

#include "core/scene/SceneObjectExtensions.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneObjectExtensionsTest, MovesARootIntoTheSceneNamedMain) {
    Platform::Engine::SceneHost host;
    Platform::Engine::Scene& location = host.AddScene("Location");
    Platform::Engine::Scene& main = host.AddScene("Main");
    Zelk::Extensions::SceneObjectExtensions extensions(host);
    EXPECT_EQ(extensions.MainSceneName(), "Main");

    Platform::Engine::SceneObject& object = host.CreateObject("Gameplay");
    // The object must start outside Main, or the move below would prove nothing.
    ASSERT_EQ(object.GetScene(), &location);
    EXPECT_TRUE(extensions.MoveToMainScene(object));
    EXPECT_EQ(object.GetScene(), &main);

    extensions.SetMainScene("Location");
    EXPECT_TRUE(extensions.MoveToMainScene(object));
    EXPECT_EQ(object.GetScene(), &location);

    // Setting a name does not check that such a scene exists. The miss shows only when an object
    // is moved, as a false result.
    extensions.SetMainScene("Manager");
    EXPECT_FALSE(extensions.MoveToMainScene(object)); // not loaded: the object stays
    EXPECT_EQ(object.GetScene(), &location);
    // Goes back to the default name, so a name set earlier does not carry over.
    extensions.Reset();
    EXPECT_EQ(extensions.MainSceneName(), "Main");
}

} // namespace
