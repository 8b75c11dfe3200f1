/*
 * Fills the three endpoint sets, each from a host name of its own.
 */
#include "persistence/cloud/ServerSaveSettings.h"

namespace Zelk::ServerSave {

namespace ServerSaveSettingsPlaceholders {

SaveToServerUrls Placeholder(const std::string& host) {
    return SaveToServerUrls{"https://" + host + "/save", "https://" + host + "/data", "https://" + host + "/download"};
}

} // namespace ServerSaveSettingsPlaceholders

ServerSaveSettings::ServerSaveSettings()
    : _prodAndroid(ServerSaveSettingsPlaceholders::Placeholder("cloud-save.invalid")),
      _prodIOS(ServerSaveSettingsPlaceholders::Placeholder("cloud-save-ios.invalid")),
      _dev(ServerSaveSettingsPlaceholders::Placeholder("cloud-save-dev.invalid")) {}

} // namespace Zelk::ServerSave
