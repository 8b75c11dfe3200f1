/*
 * Runs ordered start-up processors: preload processors on every Initialize, server-save processors
 * only when the provider found the loaded flag set. Both lists are sorted once, in the
 * constructors, before Initialize walks them.
 */
#include "startup/fixups/ServerSaveLoad.h"

#include "persistence/saves/ServerSaveUtils.h"

#include <algorithm>

namespace Ecs {

namespace ServerSaveLoad {

template <typename TProcessor>
void SortByOrder(std::vector<TProcessor*>& processors) {
    // Stable, so equal orders keep their given sequence: A(2), B(1), C(1) becomes B, C, A.
    std::stable_sort(processors.begin(), processors.end(),
                     [](const TProcessor* a, const TProcessor* b) { return a->Order() < b->Order(); });
}

} // namespace ServerSaveLoad

const std::string_view ServerSaveLoadProvider::Key = Zelk::ServerSave::ServerSaveUtils::IsLoadedKey;

ServerSaveLoadProvider::ServerSaveLoadProvider(const ServerSaveLoadProviderNeeds& needs)
    : Keeps(needs), _isLoaded(Zelk::ServerSave::ServerSaveUtils::IsServerSaveLoaded(_preferences)) {
    // The initializer has already copied the flag into _isLoaded; clearing the stored one means a
    // provider built later reads false unless it is set again.
    Zelk::ServerSave::ServerSaveUtils::SetServerSaveLoaded(_preferences, false);
}

ServerSaveController::ServerSaveController(const ServerSaveControllerNeeds& needs) : Keeps(needs) {
    ServerSaveLoad::SortByOrder(_processors);
}

void ServerSaveController::Initialize() {
    if (!_provider.IsLoaded()) return;
    for (IServerSaveLoadProcessor* processor : _processors) processor->Load();
}

PreloadProvider::PreloadProvider(const PreloadProviderNeeds& needs) : Keeps(needs) {
    ServerSaveLoad::SortByOrder(_processors);
}

void PreloadProvider::Initialize() {
    for (IPreloadProcessor* processor : _processors) processor->Process();
}

} // namespace Ecs
