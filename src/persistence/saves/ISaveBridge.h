#pragma once

namespace Saves {

// Where features ask for a save: a plain request runs a few enabled frames later, merged with the
// requests around it; a forced one runs at once.
class ISaveBridge {
public:
    virtual ~ISaveBridge() = default;
    virtual void Save(bool force) = 0;
};

} // namespace Saves
