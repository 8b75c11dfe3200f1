#pragma once

#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"

namespace QuorvelLib::Utils {

// A record of the message layer: writes itself to a writer and reads itself back in the same order.
class INetSerializable {
public:
    virtual ~INetSerializable() = default;

    virtual void Serialize(NetDataWriter& writer) const = 0;
    virtual void Deserialize(NetDataReader& reader) = 0;
};

} // namespace QuorvelLib::Utils
