// The save file's sections in their fixed order: the reader of an older or newer game takes the
// chunk types in this order, so two sections swapped is a different file format.

#include "persistence/dataservice/FileDataService.h"
#include "platform/engine/Files.h"
#include "support/persistence/SaveFileFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Bytes : Zelk::DataService::IBinarySerializableObject {
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override { writer.Put(std::uint8_t{9}); }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override { reader.GetByte(); }
};

// A chunk's payload starts with its type, its entry count (two bytes) and the first entry's key.
std::string FirstKey(const std::vector<std::uint8_t>& payload) {
    return std::string(payload.begin() + 4, payload.begin() + 4 + payload[3]);
}

TEST(SaveFileSectionOrderTest, IntegersFloatsStringsBytesThenTheEnd) {
    Support::Persistence::SaveFileFixture fixture;
    auto service = fixture.Make();
    // Set in the opposite order: the file's order is the format's, not the order of the calls.
    service->SetBinaryObject("b", Bytes{});
    service->SetString("s", "x");
    service->SetFloat("f", 0.5f);
    service->SetInt("i", 3);
    ASSERT_TRUE(service->Save());

    const auto file = Platform::Engine::Files::ReadWhole(service->Path()).ValueOr("");
    const auto payloads = Support::Persistence::SaveFileFixture::Payloads(
        {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    const struct {
        std::uint8_t type;
        const char* key;
    } expected[] = {{1, "i"}, {2, "f"}, {3, "s"}, {4, "b"}, {255, nullptr}};
    ASSERT_EQ(payloads.size(), std::size(expected));
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(payloads[i][0], expected[i].type);
        if (expected[i].key == nullptr) continue;
        EXPECT_EQ(payloads[i][1] | (payloads[i][2] << 8), 1);
        EXPECT_EQ(FirstKey(payloads[i]), expected[i].key);
    }
    // Nothing follows the end chunk.
    EXPECT_EQ(file.size(), 18u * payloads.size());
}

} // namespace
