#pragma once

namespace Zelk::IdGenerator {

// Hands out new ids of one kind.
template <typename T>
class IIdGenerator {
public:
    virtual ~IIdGenerator() = default;
    virtual T Next() = 0;
};

} // namespace Zelk::IdGenerator
