#pragma once

#include <string>

namespace Zelk::DataService {

// Told by the loaders of everything of the save they pass over (an item whose id names nothing, a
// cell outside its container, a building that can't be placed, a value brought back into its
// domain, a record that read but was reset): such a load is not whole, and the store that loaded
// the save decides what that means for its generations.
class ILoadReport {
public:
    virtual ~ILoadReport() = default;
    // What was passed over, in words for the player's log ("Wood in cell 40 of Backpack").
    virtual void Dropped(const std::string& what) = 0;
};

} // namespace Zelk::DataService
