/*
 * Starts one and the same routine when a location or the map has loaded and logs its failure, if
 * any; the routine is a coroutine that completes without doing work.
 */
#include "debug/autoplay/AutoSceneLoader.h"

#include "services/logging/D.h"

#include <exception>

namespace Ui::Cheats {

void AutoSceneLoader::OnLocationLoaded() {
    Load().OnFailed([](std::exception_ptr failure) {
        D::Exception("[AutoSceneLoader]", Platform::Tasks::DescribeException(failure));
    });
}

void AutoSceneLoader::OnMapLoaded(Ecs::Maps::MapPlanBehaviour&) {
    Load().OnFailed([](std::exception_ptr failure) {
        D::Exception("[AutoSceneLoader]", Platform::Tasks::DescribeException(failure));
    });
}

Platform::Tasks::Task<> AutoSceneLoader::Load() { co_return; }

} // namespace Ui::Cheats
