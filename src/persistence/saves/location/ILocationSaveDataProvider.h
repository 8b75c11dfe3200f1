#pragma once

namespace Saves {

class LocationSave;

// The record of the player's location as the visit found it, for the features below the save
// cycle; null when there is none.
class ILocationSaveDataProvider {
public:
    virtual ~ILocationSaveDataProvider() = default;
    virtual const LocationSave* GetSave() = 0;
};

} // namespace Saves
