/*
 * Builds the save file's path from the data service's own FileName constant, so both follow a
 * change of that name.
 */
#include "persistence/saves/ServerSaveUtils.h"

#include "persistence/dataservice/FileDataService.h"
#include "platform/engine/Application.h"

namespace Zelk::ServerSave {

std::filesystem::path ServerSaveUtils::SavePath(const Platform::Engine::IApplication& application) {
    return application.PersistentDataPath() / Zelk::DataService::FileDataService::FileName;
}

} // namespace Zelk::ServerSave
