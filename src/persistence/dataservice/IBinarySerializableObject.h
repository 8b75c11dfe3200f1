#pragma once

#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"

namespace Zelk::DataService {

// A saved record stored in binary: it decides its own byte layout, the store keeps the bytes opaque.
class IBinarySerializableObject {
public:
    virtual ~IBinarySerializableObject() = default;

    virtual void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const = 0;
    virtual void Deserialize(QuorvelLib::Utils::NetDataReader& reader) = 0;
};

} // namespace Zelk::DataService
