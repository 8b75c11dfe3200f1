#pragma once

// Where the cloud save talks to and how long it waits: a project settings asset.

#include <string>

namespace Zelk::ServerSave {

// One set of the cloud save's endpoints, each a full address.
struct SaveToServerUrls {
    std::string SaveUrl;    // the upload
    std::string GetDataUrl; // the list of an account's saves
    std::string GetSaveUrl; // the download of a save's file
};

class ServerSaveSettings {
public:
    // The shipped asset carries placeholders that never resolve (the .invalid domain): a build that
    // talks to a real service sets its addresses here.
    ServerSaveSettings();

    // The set every request uses: the Android production one.
    const SaveToServerUrls& Current() const { return _prodAndroid; }

    SaveToServerUrls _prodAndroid;
    // Held for the other builds; no request reads them.
    SaveToServerUrls _prodIOS;
    SaveToServerUrls _dev;
    // Seconds.
    int SaveToServerTimeout = 30;
    int LoadFromServerTimeout = 30;
};

} // namespace Zelk::ServerSave
