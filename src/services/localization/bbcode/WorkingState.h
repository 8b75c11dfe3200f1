#pragma once

namespace Orvantis::Languages::BbCode::Detail {

// Parser and formatter share working state that one call owns at a time. A provider that parses or
// formats from inside a tag would corrupt it, so such a call is refused with an exception.
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

} // namespace Orvantis::Languages::BbCode::Detail
