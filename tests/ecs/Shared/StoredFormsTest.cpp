// The stored forms of the Shared character components.

#include "ecs/Shared/SharedContext.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

// Turns components into bytes and back to pin the stored layout: field order, field widths, and
// what happens to values that don't fit. Bytes runs a component's Serialize into a fresh writer,
// and Read feeds bytes to the Deserialize of a new component. Tests compare against bytes written
// out by hand or send one helper's result through the other. A changed expectation here means that
// data already stored would be read differently.
template <typename T>
std::vector<std::uint8_t> Bytes(const T& component) {
    NetDataWriter writer;
    component.Serialize(writer);
    return writer.CopyData();
}

// Starts from a default component, so a field that isn't stored shows its default afterwards. An
// exception from Deserialize passes through to the test.
template <typename T>
std::unique_ptr<T> Read(const std::vector<std::uint8_t>& bytes) {
    auto component = std::make_unique<T>();
    NetDataReader reader(bytes);
    component->Deserialize(reader);
    return component;
}

// Copies the float's bytes in the order the machine keeps them, with no conversion.
std::vector<std::uint8_t> FloatBytes(float value) {
    std::vector<std::uint8_t> bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

TEST(StoredForms, SkinOfANewPlayerIs35GoldenBytes) {
    Ecs::Shared::SkinComponent skin;
    skin.IsFemale = true;
    skin.Hair = 1;
    skin.FacialHair = 1;
    skin.SkinColor = {250 / 255.0f, 206 / 255.0f, 153 / 255.0f, 1.0f};
    skin.HairColor = {120 / 255.0f, 45 / 255.0f, 30 / 255.0f, 1.0f};
    // Three one-byte fields, then eight floats of four bytes, skin colour before hair colour: 3 +
    // 32 = 35.
    std::vector<std::uint8_t> expected{1, 1, 1};
    for (float channel :
         {250 / 255.0f, 206 / 255.0f, 153 / 255.0f, 1.0f, 120 / 255.0f, 45 / 255.0f, 30 / 255.0f, 1.0f}) {
        const auto f = FloatBytes(channel);
        expected.insert(expected.end(), f.begin(), f.end());
    }
    EXPECT_EQ(Bytes(skin), expected);
    EXPECT_EQ(Bytes(skin).size(), 35u);

    // Reads the hand-built bytes, not the writer's, so the reader is checked on its own.
    const auto back = Read<Ecs::Shared::SkinComponent>(expected);
    EXPECT_TRUE(back->IsFemale);
    EXPECT_EQ(back->HairColor, skin.HairColor);
    EXPECT_EQ(back->Gender(), Ecs::Shared::EGender::Female);
}

TEST(StoredForms, NarrowFieldsKeepTheirLowBits) {
    Ecs::Shared::SkinComponent skin;
    skin.Hair = 300;
    // Hair is stored in one byte: 300 - 256 = 44. The level below has two: 70000 - 65536 = 4464.
    EXPECT_EQ(Bytes(skin)[1], 44);
    EXPECT_EQ(Read<Ecs::Shared::SkinComponent>(Bytes(skin))->Hair, 44);

    Ecs::Shared::SaveCharacterComponent character;
    character.Level = 70000;
    character.Health = 55.5f;
    character.Mutations.push_back({Ecs::Umpire::MutationId("Claws"), 2});
    // Two bytes of level and six floats: 2 + 24. The mutation adds nothing.
    EXPECT_EQ(Bytes(character).size(), 26u);
    const auto back = Read<Ecs::Shared::SaveCharacterComponent>(Bytes(character));
    EXPECT_EQ(back->Level, 4464);
    EXPECT_FLOAT_EQ(back->Health, 55.5f);
    EXPECT_TRUE(back->Mutations.empty()); // not part of the stored form

    Ecs::Shared::MutationsComponent mutations;
    mutations.List = std::make_shared<std::vector<Ecs::Shared::MutationElement>>();
    mutations.List->push_back({Ecs::Umpire::MutationId("Claws"), 256});
    mutations.List->push_back({Ecs::Umpire::MutationId("Eyes"), 3});
    const auto bytes = Bytes(mutations);
    // A two-byte count, then for each entry a four-byte name length, the letters and a one-byte
    // level, low byte first. Level 256 wraps to 0.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{2, 0, 5, 0, 0, 0,   'C', 'l', 'a', 'w', 's',
                                                0, 4, 0, 0, 0, 'E', 'y', 'e', 's', 3}));
    const auto read = Read<Ecs::Shared::MutationsComponent>(bytes);
    ASSERT_EQ(read->List->size(), 2u);
    EXPECT_EQ((*read->List)[0].Level, 0);
    EXPECT_EQ((*read->List)[1].Name, Ecs::Umpire::MutationId("Eyes"));
}

TEST(StoredForms, AMutationListLongerThanItsCountIsCutWhereTheCountEnds) {
    Ecs::Shared::MutationsComponent mutations;
    mutations.List = std::make_shared<std::vector<Ecs::Shared::MutationElement>>(
        40000, Ecs::Shared::MutationElement{Ecs::Umpire::MutationId("M"), 1});
    // Must exist before Bytes runs to catch its warning, which comes once for the whole list.
    Platform::LogCapture capture;
    const auto bytes = Bytes(mutations);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 1u);
    // 32767 is the largest signed 16-bit value. Each entry takes 4 + 1 + 1 bytes.
    EXPECT_EQ(bytes.size(), 2u + 32767u * 6u); // the count says exactly what follows
    EXPECT_EQ(Read<Ecs::Shared::MutationsComponent>(bytes)->List->size(), 32767u);
}

TEST(StoredForms, ClothesHaveAnEmptyFormAndSetClothBySlot) {
    Ecs::Shared::ClothesComponent clothes;
    clothes.Hat = 4;
    // Nothing is written, so the hat is lost on the way and reads back as 0.
    EXPECT_TRUE(Bytes(clothes).empty());
    const auto read = Read<Ecs::Shared::ClothesComponent>({});
    EXPECT_EQ(read->Hat, 0);
    EXPECT_EQ(static_cast<int>(read->BodyMask), 0);

    clothes.Glasses = 7;
    // The body slot fills both jacket and straps and leaves the other slots alone.
    clothes.SetCloth(Ecs::Shared::ECloth::Body, 12);
    EXPECT_EQ(clothes.Jacket, 12);
    EXPECT_EQ(clothes.Straps, 12);
    EXPECT_EQ(clothes.Glasses, 7);
    const auto copy = clothes.Copy();
    EXPECT_EQ(copy->Jacket, 12);
    EXPECT_EQ(copy->refCount(), 0); // a new object, not from a pool
    // Human clothes refuse pet slots and pet clothes refuse human ones, and the refused call
    // changes no bag.
    EXPECT_THROW(clothes.SetCloth(Ecs::Shared::ECloth::PetBag, 3), Platform::Exception);
    EXPECT_EQ(clothes.Bag, 0);

    Ecs::Shared::PetClothesComponent pet;
    pet.SetCloth(Ecs::Shared::ECloth::PetMask, 2);
    EXPECT_EQ(pet.Head, 2);
    EXPECT_THROW(pet.SetCloth(Ecs::Shared::ECloth::Head, 1), Platform::Exception);
    EXPECT_EQ(pet.Copy()->Head, 2);
}

TEST(StoredForms, TruncatedInputIsRefused) {
    Ecs::Shared::SkinComponent skin;
    auto bytes = Bytes(skin);
    // Cuts one byte into the hair colour (3 + 16 = 19), so the reader must throw rather than
    // return a half-filled skin.
    bytes.resize(20);
    EXPECT_THROW(Read<Ecs::Shared::SkinComponent>(bytes), Platform::Exception);
    // The level fits, but only one of the four health bytes is left.
    EXPECT_THROW(Read<Ecs::Shared::SaveCharacterComponent>({1, 0, 0}), Platform::Exception);
    // A count promising more mutations than the bytes hold.
    EXPECT_THROW(Read<Ecs::Shared::MutationsComponent>({9, 0, 1, 0, 0, 0, 'A', 1}), Platform::Exception);
}

} // namespace
