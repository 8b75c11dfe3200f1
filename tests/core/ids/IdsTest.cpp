/*
 * Exercises typed ids over strings and integers, their text, hash and binary forms, and the
 * generators that hand them out. Local id types cover the required and optional forms of the
 * shared base. Instance ids come from one static counter that outlives a test, so tests read it
 * first, compare relative to it and set it back after moving it. Map and net ids are counted per
 * generator object.
 */
#include "core/ids/AId.h"
#include "core/ids/InstanceIdGenerator.h"
#include "core/ids/MapId.h"
#include "core/ids/NetId.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// The struct passes itself to the base, so ids over the same value type remain distinct types. The
// base constructors must be inherited explicitly.
struct TextId : Gaming::AId<TextId, std::string> {
    using AId::AId;
};
struct MaybeTextId : Gaming::AId<MaybeTextId, std::string, Gaming::EIdValue::Optional> {
    using AId::AId;
};
struct NumberId : Gaming::AId<NumberId, std::int32_t> {
    using AId::AId;
};
// A 16-bit value lets the hash test show that the width of the number, not that of int, decides
// the bits.
struct MaybeNumberId : Gaming::AId<MaybeNumberId, std::int16_t, Gaming::EIdValue::Optional> {
    using AId::AId;
};

// The default id is a real zero value for the required forms and "none" for the optional ones:
// none differs from the zero value and has no hash.
TEST(AId, DefaultIdsPerForm) {
    EXPECT_EQ(TextId(), TextId(""));
    EXPECT_EQ(TextId().Hash(), std::hash<std::string>()(""));
    EXPECT_EQ(NumberId(), NumberId(0));

    EXPECT_FALSE(MaybeTextId().HasValue());
    EXPECT_NE(MaybeTextId(), MaybeTextId(""));
    EXPECT_EQ(MaybeTextId(), MaybeTextId());
    EXPECT_EQ(MaybeTextId().Value(), "");
    EXPECT_THROW((void)MaybeTextId().Hash(), Platform::Exception);

    EXPECT_FALSE(MaybeNumberId().HasValue());
    EXPECT_NE(MaybeNumberId(), MaybeNumberId(0));
    // An id without a value still reads as 0, just like a real zero. Code that must tell them
    // apart has to use HasValue or compare ids.
    EXPECT_EQ(MaybeNumberId().Value(), 0);
    EXPECT_THROW((void)MaybeNumberId().Hash(), Platform::Exception);
}

// Integer ids hash as the bits of their number, so a negative one never sign-extends.
TEST(AId, IntegerIdsConvertAndHashAsTheirBits) {
    constexpr NumberId none(-1);
    static_assert(static_cast<std::int32_t>(none) == -1);
    // Widening -1 directly to a 64-bit size would set the upper half too. Going through the
    // unsigned type of the same width keeps 0xffffffff, and -2 in 16 bits gives 0xfffe.
    EXPECT_EQ(none.Hash(), std::size_t{0xffffffffu});
    EXPECT_EQ(MaybeNumberId(-2).Hash(), std::size_t{0xfffeu});
    EXPECT_EQ(TextId("Wood").ToString(), "Wood");
}

TEST(InstanceId, TextEqualityAndConversions) {
    EXPECT_EQ(InstanceId::None().ToString(), "#-1");
    EXPECT_EQ(InstanceId(1234).ToString(), "#1234");
    EXPECT_EQ(static_cast<std::string>(InstanceId(1234)), "#1234");
    EXPECT_EQ(static_cast<std::int32_t>(InstanceId(7)), 7);
    EXPECT_NE(InstanceId(), InstanceId::None()); // the zero value is a real id
    EXPECT_EQ(InstanceId(5), InstanceId(5));
    EXPECT_EQ(InstanceId(5).Hash(), 5u);
}

TEST(InstanceIdGenerator, OneCounterForEveryInstanceAndTheStaticCall) {
    Gaming::InstanceIdGenerator a, b;
    Zelk::IdGenerator::IIdGenerator<InstanceId>& viaInterface = b;
    const InstanceId first = Gaming::InstanceIdGenerator::GetNext();
    const InstanceId second = a.Next();
    const InstanceId third = viaInterface.Next();
    const InstanceId fourth = Gaming::InstanceIdGenerator::GetNext();
    // Other tests may already have advanced the shared counter, so just the lower bound is fixed
    // here and the later ids are compared with the first.
    EXPECT_GE(static_cast<std::int32_t>(first), 1000);
    EXPECT_EQ(static_cast<std::int32_t>(second), first + 1);
    EXPECT_EQ(static_cast<std::int32_t>(third), first + 2);
    EXPECT_EQ(static_cast<std::int32_t>(fourth), first + 3);
}

// Set back, the counter hands out the same ids again; its last id stays an error, not a repeat.
TEST(InstanceIdGenerator, SetBackItHandsOutTheSameIdsAgain) {
    // Reading the index doesn't use up an id. Two calls later it stands at start + 2.
    const std::int32_t start = Gaming::InstanceIdGenerator::NextIndex();
    const InstanceId first = Gaming::InstanceIdGenerator::GetNext();
    const InstanceId second = Gaming::InstanceIdGenerator::GetNext();
    Gaming::InstanceIdGenerator::NextIndex(start);
    EXPECT_EQ(Gaming::InstanceIdGenerator::GetNext(), first);
    EXPECT_EQ(Gaming::InstanceIdGenerator::GetNext(), second);
    EXPECT_EQ(Gaming::InstanceIdGenerator::NextIndex(), start + 2);

    Gaming::InstanceIdGenerator::NextIndex(std::numeric_limits<std::int32_t>::max());
    EXPECT_THROW((void)Gaming::InstanceIdGenerator::GetNext(), Platform::Exception);
    // Moves the counter off its limit, or later calls in this process would throw as well.
    Gaming::InstanceIdGenerator::NextIndex(start + 2);
}

TEST(MapIdAndNetId, GeneratorsStartAndWrapAsGiven) {
    Gaming::MapIdGenerator maps;
    EXPECT_EQ(maps.Next().ToString(), "Map10");
    EXPECT_EQ(maps.Next().ToString(), "Map11");
    EXPECT_EQ(Gaming::MapIdGenerator().Next().ToString(), "Map10"); // a new generator starts again

    Gaming::NetIdGenerator nets;
    std::vector<int> values;
    // Counting starts at 100, so index 155 holds 255 and the next id wraps to 0 in its single
    // byte.
    for (int i = 0; i < 158; ++i) values.push_back(static_cast<std::uint8_t>(nets.Next()));
    EXPECT_EQ(values.front(), 100);
    EXPECT_EQ(values[155], 255);
    EXPECT_EQ(values[156], 0);
    EXPECT_EQ(values[157], 1);
    EXPECT_EQ(Gaming::NetId(100).ToString(), "NetId[100]");
}

TEST(MapIdAndNetId, BinaryFormsRoundTrip) {
    QuorvelLib::Utils::NetDataWriter writer;
    Gaming::MapId(-1).Serialize(writer);
    Gaming::NetId(200).Serialize(writer);
    const std::vector<std::uint8_t> bytes = writer.CopyData();
    // The map id takes two bytes and the net id one, 200 being 0xC8. No tag or length is written,
    // so reading must follow the order of writing.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xFF, 0xFF, 0xC8}));

    QuorvelLib::Utils::NetDataReader reader(bytes);
    Gaming::MapId map;
    Gaming::NetId net;
    map.Deserialize(reader);
    net.Deserialize(reader);
    EXPECT_EQ(map, Gaming::MapId(-1));
    EXPECT_EQ(net, Gaming::NetId(200));
}

} // namespace
