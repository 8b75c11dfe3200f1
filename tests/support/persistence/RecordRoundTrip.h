#pragma once

#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tests::Persistence {

// A record's bytes as its Serialize writes them.
template <typename T>
std::vector<std::uint8_t> Write(const T& record) {
    QuorvelLib::Utils::NetDataWriter writer;
    record.Serialize(writer);
    return writer.CopyData();
}

// A fresh record read from the bytes, which it must take to the last one.
template <typename T>
T Read(const std::vector<std::uint8_t>& bytes) {
    QuorvelLib::Utils::NetDataReader reader(bytes);
    T record;
    record.Deserialize(reader);
    EXPECT_TRUE(reader.EndOfData());
    return record;
}

// Every strict prefix of a record fails as damaged data, never as a read past the end.
template <typename T>
void ExpectTruncationRefused(const std::vector<std::uint8_t>& whole) {
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(
            Read<T>(std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length))),
            Platform::DataException)
            << length;
    }
}

} // namespace Tests::Persistence
