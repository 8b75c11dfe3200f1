#pragma once

#include "persistence/dataservice/IDataService.h"

#include <string>

namespace Saves {

// Keeps the stored bytes of a record that could not be read under its key with ".bak", so the next
// save does not silently take its place; nothing happens when the key holds nothing.
void KeepBackup(Zelk::DataService::IDataService& dataService, const std::string& key);
// The same for a JSON record, whose stored form is its text.
void KeepTextBackup(Zelk::DataService::IDataService& dataService, const std::string& key);

} // namespace Saves
