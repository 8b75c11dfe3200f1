/*
 * Finds the cover's view by searching the loaded scenes and the persistent one, then constructs
 * its labels. The search runs to its end before a view is taken, because a second match must be
 * noticed too. The labels come last, as they are reached through the view's owner.
 */
#include "startup/splash/LoadedSplashScreen.h"

#include "platform/core/Exception.h"

#include <string>
#include <vector>

namespace Zelk {

namespace {

void Collect(const Platform::Engine::SceneObject& object, std::vector<SplashScreenBehaviour*>& found) {
    for (SplashScreenBehaviour* view : object.GetBehaviours<SplashScreenBehaviour>()) found.push_back(view);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), found);
}

} // namespace

LoadedSplashScreen::LoadedSplashScreen(Platform::Engine::SceneHost& host,
                                       std::vector<Localization::ILocalizedBehaviourFactory*> localizers) {
    const auto loaded = host.Scenes();
    std::vector<Platform::Engine::Scene*> scenes(loaded.begin(), loaded.end());
    // A scene listed twice would have its view counted twice and fail the check below.
    scenes.push_back(&host.PersistentScene());
    std::vector<SplashScreenBehaviour*> found;
    for (Platform::Engine::Scene* scene : scenes) {
        for (Platform::Engine::SceneObject* root : scene->RootObjects()) Collect(*root, found);
    }
    if (found.size() != 1) {
        throw Platform::Exception("[SplashScreenBehaviour] Found " + std::to_string(found.size()) +
                                      " splash screens among the loaded scene objects where one was expected",
                                  "The start scene holds the cover, kept across scene loads");
    }
    _view = found.front();
    // Shared ownership of the object is what keeps the raw _view pointer valid. It is taken before
    // the early return, so a cover without localizers is held as well.
    _keeper = _view->Owner().shared_from_this();
    if (localizers.empty()) return;
    for (auto* label : _view->Owner().GetBehavioursInChildren<Localization::LocalizationBehaviour>(true)) {
        label->Construct(*localizers.front());
    }
}

} // namespace Zelk
