#pragma once

#include <cstdint>

namespace Saves {

// One step of the save pass; lower orders run first.
class ISaveProcess {
public:
    virtual ~ISaveProcess() = default;
    virtual std::int32_t Order() const = 0;
    virtual void Save() = 0;
    // True when the last Save kept nothing on disk (the file write was skipped), so the pass must not
    // announce a save.
    virtual bool SkippedLastSave() const { return false; }
};

} // namespace Saves
