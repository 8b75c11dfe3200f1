/*
 * Writes collections into binary records and reads them back, each as a 16-bit count followed by
 * its elements. Writers check the size before the count goes out, so an oversized collection
 * throws with nothing of it written. List and dictionary readers add to a collection the caller
 * passes and take a negative count as empty, while array readers return a new vector and refuse
 * such a count. Where a smallest element size is known, RequireBytes compares the count with the
 * bytes left before elements are read. Each writer and its reader must change together, since no
 * type or width is stored.
 */
#pragma once

#include "persistence/binary/INetSerializable.h"
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/dataservice/IBinarySerializableObject.h"
#include "platform/core/Exception.h"
#include "platform/math/Color.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Network::Extensions {

// Default construction is required because Read makes an empty record first and then lets
// Deserialize fill it.
template <typename T>
concept BinaryRecord =
    std::derived_from<T, Zelk::DataService::IBinarySerializableObject> && std::default_initializable<T>;

// The same demand for the other record interface, which WriteArray and ReadArray use.
template <typename T>
concept NetRecord = std::derived_from<T, QuorvelLib::Utils::INetSerializable> && std::default_initializable<T>;

// A dictionary of any kind (insertion-ordered or not) that enumerates as key/value pairs and whose
// emplace reports whether the key was new.
template <typename Map>
concept Dictionary = requires(Map& map, typename Map::key_type key, typename Map::mapped_type value) {
    { map.emplace(std::move(key), std::move(value)).second } -> std::convertible_to<bool>;
};

// Includes bool, which ReadArrayBytesAs treats apart from the other types.
template <typename T>
concept ByteConvertible = std::is_integral_v<T> || std::is_enum_v<T>;

// Lists, arrays and dictionaries inside binary records: a 16-bit element count, then the elements in
// order. Count widths and key encodings differ per member and stored records depend on them.
class NetworkArrayExtension {
public:
    using NetDataWriter = QuorvelLib::Utils::NetDataWriter;
    using NetDataReader = QuorvelLib::Utils::NetDataReader;

    // Every reader but the string-to-int32 dictionary's takes the count as signed 16-bit.
    static constexpr std::int32_t MaxCount = 32767;
    // Applies only to dictionaries from string to int32, whose reader takes the count as unsigned.
    static constexpr std::int32_t MaxUnsignedCount = 65535;

    // Everything is static, so no object of this class can be made.
    NetworkArrayExtension() = delete;

    template <BinaryRecord T>
    static void WriteList(NetDataWriter& writer, const std::vector<T>& list) {
        // Written as unsigned but capped at 32767, so the bits are the same when ReadList takes
        // them as signed.
        writer.Put(UnsignedCount(list.size(), MaxCount));
        for (const T& record : list) record.Serialize(writer);
    }

    // Appends to `list`; a negative count reads nothing.
    template <BinaryRecord T>
    static void ReadList(NetDataReader& reader, std::vector<T>& list) {
        // There is no byte check up front, as the smallest size of a record is not known here.
        // Records read before a failure stay in the list.
        const std::int16_t count = reader.GetShort();
        for (std::int32_t i = 0; i < count; ++i) list.push_back(Read<T>(reader));
    }

    // Keys by type: string keys of record dictionaries are int32-count strings, string keys of number
    // dictionaries are one-byte-count strings.
    template <Dictionary Map>
    static void WriteDictionary(NetDataWriter& writer, const Map& dictionary) {
        using Key = typename Map::key_type;
        using Value = typename Map::mapped_type;
        // Has to agree with the GetUShort branch of ReadDictionary. A count of 40000 read as
        // signed would be -25536, and the dictionary would come back empty.
        constexpr bool unsignedCount = std::is_same_v<Key, std::string> && std::is_same_v<Value, std::int32_t>;
        writer.Put(UnsignedCount(dictionary.size(), unsignedCount ? MaxUnsignedCount : MaxCount));
        for (const auto& [key, value] : dictionary) {
            // These branches mirror those of ReadDictionary: what goes out through the string_view
            // Put is read with GetString, and what PutStringByte writes is read with
            // GetStringByte.
            if constexpr (std::is_same_v<Key, std::string> && BinaryRecord<Value>) {
                writer.Put(std::string_view{key});
                value.Serialize(writer);
            } else if constexpr (std::is_same_v<Key, std::int32_t> && BinaryRecord<Value>) {
                writer.Put(key);
                value.Serialize(writer);
            } else if constexpr (std::is_same_v<Key, std::string> &&
                                 (std::is_same_v<Value, std::int64_t> || std::is_same_v<Value, std::int32_t>)) {
                writer.PutStringByte(key);
                writer.Put(value);
            } else {
                // The condition depends on Map, so it is evaluated only when a dictionary type
                // really reaches this branch; a plain false could stop the build for supported
                // types too.
                static_assert(AlwaysFalse<Map>, "no stored layout for this dictionary type");
            }
        }
    }

    // Adds to `dictionary`; a key already present fails, a negative count reads nothing.
    template <Dictionary Map>
    static void ReadDictionary(NetDataReader& reader, Map& dictionary) {
        using Key = typename Map::key_type;
        using Value = typename Map::mapped_type;
        if constexpr (std::is_same_v<Key, std::string> && BinaryRecord<Value>) {
            // The 4 is the length prefix of an empty key. The record adds nothing to the minimum,
            // because its size is unknown here.
            ReadEntries(reader, dictionary, reader.GetShort(), 4, &NetDataReader::GetString, &Read<Value>);
        } else if constexpr (std::is_same_v<Key, std::int32_t> && BinaryRecord<Value>) {
            // Here the 4 is the int32 key itself.
            ReadEntries(reader, dictionary, reader.GetShort(), 4, &NetDataReader::GetInt, &Read<Value>);
        } else if constexpr (std::is_same_v<Key, std::string> && std::is_same_v<Value, std::int64_t>) {
            // One length byte for an empty key plus an int64 value: 100 entries need at least 900
            // bytes.
            ReadEntries(reader, dictionary, reader.GetShort(), 1 + 8, &NetDataReader::GetStringByte,
                        &NetDataReader::GetLong);
        } else if constexpr (std::is_same_v<Key, std::string> && std::is_same_v<Value, std::int32_t>) {
            // The one reader with an unsigned count.
            ReadEntries(reader, dictionary, reader.GetUShort(), 1 + 4, &NetDataReader::GetStringByte,
                        &NetDataReader::GetInt);
        } else {
            static_assert(AlwaysFalse<Map>, "no stored layout for this dictionary type");
        }
    }

    // Steps over a string-keyed dictionary of `size`-byte values that a newer record no longer keeps.
    static void SkipDictionary(NetDataReader& reader, std::int32_t size) {
        // A negative size is the caller's mistake, not bad stored data, hence Exception and not
        // DataException.
        if (size < 0) throw Platform::Exception("NetworkArrayExtension: negative entry size " + std::to_string(size));
        const std::int16_t count = reader.GetShort();
        // The minimum assumes empty keys: 3 entries with 8-byte values need at least 3 * (4 + 8) =
        // 36 bytes. Real keys take more, so the loop checks again after each key.
        RequireBytes(reader, count, 4 + static_cast<std::int64_t>(size), "dictionary");
        for (std::int32_t i = 0; i < count; ++i) {
            reader.GetString();
            // Skip itself never checks, so a truncated dictionary would otherwise pass unnoticed.
            if (reader.AvailableBytes() < size) {
                throw Platform::DataException("NetworkArrayExtension: a dictionary value of " + std::to_string(size) +
                                              " bytes reaches past the " + std::to_string(reader.AvailableBytes()) +
                                              " bytes that remain");
            }
            reader.Skip(size);
        }
    }

    static void WriteIntList(NetDataWriter& writer, const std::vector<std::int32_t>& list) {
        // The same layout as WriteInt32Array; the two readers differ in how they treat a negative
        // count.
        writer.Put(UnsignedCount(list.size(), MaxCount));
        for (const std::int32_t value : list) writer.Put(value);
    }

    static void ReadIntList(NetDataReader& reader, std::vector<std::int32_t>& list) {
        const std::int16_t count = reader.GetShort();
        // Lets a zero or negative count through, and the loop then reads nothing. The values are
        // appended to what the list already holds.
        RequireBytes(reader, count, 4, "list");
        for (std::int32_t i = 0; i < count; ++i) list.push_back(reader.GetInt());
    }

    // An empty (or absent) array is the count 0.
    static void WriteStringArray(NetDataWriter& writer, std::span<const std::string> array) {
        // An array longer than 32767 throws here, before the count or any string is written.
        writer.Put(SignedCount(array.size()));
        for (const std::string& value : array) writer.Put(std::string_view{value});
    }

    static std::vector<std::string> ReadStringArray(NetDataReader& reader) {
        // The 4 is the int32 length of an empty string, the least that one element can take.
        return ReadArrayOf(reader, 4, [](NetDataReader& r) { return r.GetString(); });
    }

    static void WriteFloatArray(NetDataWriter& writer, std::span<const float> array) {
        writer.Put(SignedCount(array.size()));
        for (const float value : array) writer.Put(value);
    }

    static std::vector<float> ReadFloatArray(NetDataReader& reader) {
        // Floats have a fixed size, so the check is exact: 10 elements need 40 bytes.
        return ReadArrayOf(reader, 4, [](NetDataReader& r) { return r.GetFloat(); });
    }

    static void WriteInt32Array(NetDataWriter& writer, std::span<const std::int32_t> array) {
        writer.Put(SignedCount(array.size()));
        for (const std::int32_t value : array) writer.Put(value);
    }

    static std::vector<std::int32_t> ReadInt32Array(NetDataReader& reader) {
        // Returns a new vector and refuses a negative count, where ReadIntList appends and ignores
        // one.
        return ReadArrayOf(reader, 4, [](NetDataReader& r) { return r.GetInt(); });
    }

    template <NetRecord T>
    static void WriteArray(NetDataWriter& writer, const std::vector<T>& array) {
        writer.Put(SignedCount(array.size()));
        // Each record writes its own layout with no length in front, so a reader cannot step over
        // an element it does not know.
        for (const T& record : array) record.Serialize(writer);
    }

    template <NetRecord T>
    static std::vector<T> ReadArray(NetDataReader& reader) {
        // With a minimum of 0 the byte check passes for any count from 0 up, since a record's size
        // is unknown here. The room reserved is still bounded by the largest count, 32767.
        return ReadArrayOf(reader, 0, [](NetDataReader& r) {
            T record;
            record.Deserialize(r);
            return record;
        });
    }

    // One byte per element; every value is checked to be 0 to 255 before anything is written.
    template <ByteConvertible T>
    static void WriteArrayAsByte(NetDataWriter& writer, const std::vector<T>& array) {
        // Taken before the values are looked at but written only after all of them pass, so
        // neither a long array nor a bad value leaves a lone count in the writer.
        const std::int16_t count = SignedCount(array.size());
        for (const T value : array) {
            // Widened to a signed type so that one range test serves every T: -1 stays negative,
            // and an unsigned 64-bit value too large for int64 turns negative and is refused as
            // well.
            const auto number = static_cast<std::int64_t>(ToInteger(value));
            if (number < 0 || number > 255) {
                throw Platform::Exception("NetworkArrayExtension: the value " + std::to_string(number) +
                                          " does not fit in a byte");
            }
        }
        writer.Put(count);
        for (const T value : array) writer.Put(static_cast<std::uint8_t>(ToInteger(value)));
    }

    template <ByteConvertible T>
    static std::vector<T> ReadArrayBytesAs(NetDataReader& reader) {
        return ReadArrayOf(reader, 1, [](NetDataReader& r) -> T {
            const std::uint8_t value = r.GetByte();
            // Any nonzero byte reads as true. For the other types the byte is cast without a
            // check, so an enum can hold a number that none of its enumerators has.
            if constexpr (std::is_same_v<T, bool>)
                return value != 0;
            else
                return static_cast<T>(value);
        });
    }

    template <BinaryRecord T>
    static T Read(NetDataReader& reader) {
        // Starts from a default record every time, so nothing carries over from the element
        // before.
        T record;
        record.Deserialize(reader);
        return record;
    }

    // Four floats in the order r, g, b, a, with no count; GetColor reads them in the same order.
    static void Put(NetDataWriter& writer, const Platform::Color& color) {
        writer.Put(color.r);
        writer.Put(color.g);
        writer.Put(color.b);
        writer.Put(color.a);
    }

    static Platform::Color GetColor(NetDataReader& reader) {
        Platform::Color color;
        // One statement per channel fixes the order of the reads, which has to match Put.
        color.r = reader.GetFloat();
        color.g = reader.GetFloat();
        color.b = reader.GetFloat();
        color.a = reader.GetFloat();
        return color;
    }

private:
    // Depends on its template argument, which delays the static_assert that uses it until
    // instantiation.
    template <typename>
    static constexpr bool AlwaysFalse = false;

    // An enum becomes its underlying type, and an integer passes through unchanged.
    template <ByteConvertible T>
    static auto ToInteger(T value) {
        if constexpr (std::is_enum_v<T>)
            return static_cast<std::underlying_type_t<T>>(value);
        else
            return value;
    }

    // Refused rather than wrapped: a wrapped count reads back as another collection.
    static std::uint16_t UnsignedCount(std::size_t size, std::int32_t max) {
        // Must come before the cast, which would turn a size of 65536 into the count 0.
        CheckCount(size, max);
        return static_cast<std::uint16_t>(size);
    }

    static std::int16_t SignedCount(std::size_t size) {
        CheckCount(size, MaxCount);
        // The cast cannot turn negative, as the check has capped the size at 32767.
        return static_cast<std::int16_t>(size);
    }

    static void CheckCount(std::size_t size, std::int32_t max) {
        // max is cast to the unsigned type for the comparison, so it must not be negative; both
        // limits passed here are positive.
        if (size > static_cast<std::size_t>(max)) {
            throw Platform::Exception("NetworkArrayExtension: a collection of " + std::to_string(size) +
                                      " elements is longer than its count allows (" + std::to_string(max) + ")");
        }
    }

    // The element type is whatever readOne returns, which is why the lambda for bytes spells out
    // its return type T.
    template <typename ReadOne>
    static std::vector<std::invoke_result_t<ReadOne&, NetDataReader&>>
    ReadArrayOf(NetDataReader& reader, std::int64_t minElementSize, ReadOne readOne) {
        // Refuses a negative count before reserve, where the cast to an unsigned size would make
        // it enormous.
        const std::int32_t count = ArrayCount(reader, minElementSize);
        std::vector<std::invoke_result_t<ReadOne&, NetDataReader&>> array;
        array.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) array.push_back(readOne(reader));
        return array;
    }

    // Arrays refuse a negative count; every count is checked against what remains before allocating.
    static std::int32_t ArrayCount(NetDataReader& reader, std::int64_t minElementSize) {
        const std::int16_t count = reader.GetShort();
        if (count < 0)
            throw Platform::DataException("NetworkArrayExtension: negative array count " + std::to_string(count));
        // Turns away a damaged count early: 30000 floats with only 100 bytes left fail here,
        // before any memory is reserved.
        RequireBytes(reader, count, minElementSize, "array");
        return count;
    }

    static void RequireBytes(const NetDataReader& reader, std::int64_t count, std::int64_t minElementSize,
                             const char* what) {
        // Zero and negative counts need no bytes. Lists and dictionaries rely on this to read
        // nothing, while ArrayCount has already refused negatives.
        if (count <= 0) return;
        // Computed in 64 bits, so even the largest count times the largest entry size does not
        // overflow.
        const std::int64_t needed = count * minElementSize;
        if (needed > reader.AvailableBytes()) {
            throw Platform::DataException("NetworkArrayExtension: a " + std::string(what) + " of " +
                                          std::to_string(count) + " elements needs at least " + std::to_string(needed) +
                                          " bytes; " + std::to_string(reader.AvailableBytes()) + " remain");
        }
    }

    // Key before value, each entry added as it is read.
    template <typename Map, typename ReadKey, typename ReadValue>
    static void ReadEntries(NetDataReader& reader, Map& dictionary, std::int32_t count, std::int64_t minEntrySize,
                            ReadKey readKey, ReadValue readValue) {
        RequireBytes(reader, count, minEntrySize, "dictionary");
        for (std::int32_t i = 0; i < count; ++i) {
            // Read in a statement of its own because C++ does not fix the order in which arguments
            // are evaluated; as two arguments, the value could be read before the key.
            auto key = std::invoke(readKey, reader);
            // A failure later in the loop leaves the entries added so far in the dictionary.
            Add(dictionary, std::move(key), std::invoke(readValue, reader));
        }
    }

    template <typename Map, typename Key, typename Value>
    static void Add(Map& dictionary, Key&& key, Value&& value) {
        // emplace keeps the value already stored and only reports the clash, so without this check
        // a repeated key would silently lose its second value.
        if (!dictionary.emplace(std::forward<Key>(key), std::forward<Value>(value)).second) {
            throw Platform::Exception("NetworkArrayExtension: the dictionary already holds this key");
        }
    }
};

} // namespace Network::Extensions
