#pragma once

namespace Zelk::DataService {

// A project service that re-reads its state from the data service (after the save file was
// loaded or the legacy store moved into it).
class ILoad {
public:
    virtual ~ILoad() = default;
    virtual void Load() = 0;
};

} // namespace Zelk::DataService
