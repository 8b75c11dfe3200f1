// Compiled fixtures, mutated, and random bytes through the byte reader and the parser: never a crash nor a
// read outside the input, always a list ending with its end of file or a failure that says why.

#include "../ParseCheck.h"

#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"
#include "support/progression/dialogues/language/talmis/compiler/BytesReady.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace BytesFuzzTest {
namespace {

using namespace TalmisCheck;
using Orvantis::Languages::Talmis::Compiler::TalmisCompiler;
using Orvantis::Languages::Talmis::Compiler::TalmisDecompiler;
using Bytes = std::vector<std::uint8_t>;

std::vector<Bytes> CompiledFixtures() {
    TalmisCompiler compiler;
    std::vector<Bytes> compiled;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VARNHOLT_TALMIS_FIXTURES) / "roads")) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        compiled.push_back(compiler.Compile(*FromText(text)));
    }
    Kinds many;
    for (int i = 0; i < 260; ++i) many.push_back({Token::Identifier, "w" + std::to_string(i)});
    compiled.push_back(compiler.Compile(*Hand(InNode(many))));
    return compiled;
}

Bytes Mutate(Bytes bytes, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 6) {
        case 0:
            bytes[at] = static_cast<std::uint8_t>(random());
            break;
        case 1:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random()));
            break;
        case 2:
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        case 3:
            bytes.resize(at);
            break;
        case 4:
            // A record code the reader must turn down or take.
            bytes[at] = static_cast<std::uint8_t>(random() % 64);
            break;
        default:
            bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        }
    }
    return bytes;
}

TEST(TalmisBytesFuzzTest, MutatedFixturesAndRandomBytesReadOrFailCleanly) {
    std::mt19937 random(81);
    TalmisDecompiler decompiler;
    int read = 0;
    int failed = 0;
    auto check = [&](const Bytes& bytes) {
        Platform::LogCapture quiet;
        TalmisDecompiler fresh;
        ASSERT_EQ(TalmisFuzz::CompiledFault(decompiler, bytes.data(), bytes.size()), "")
            << testing::PrintToString(bytes);
        try {
            fresh.Decompile(bytes);
            ++read;
        } catch (const Platform::Exception&) {
            ++failed;
        }
    };
    for (const Bytes& seed : CompiledFixtures()) {
        check(seed);
        for (int i = 0; i < 1500 && !testing::Test::HasFatalFailure(); ++i) check(Mutate(seed, random));
    }
    for (int i = 0; i < 3000 && !testing::Test::HasFatalFailure(); ++i) {
        Bytes bytes(random() % 48);
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random() % 64);
        // Most random inputs would stop at the header; these reach the records.
        if (bytes.size() >= 3 && i % 2 == 0) {
            bytes[0] = 0;
            bytes[1] = static_cast<std::uint8_t>(random() % 2);
            bytes[2] = 0;
        }
        check(bytes);
    }
    // Both outcomes were reached, so the mutations exercised the reader rather than its header alone.
    EXPECT_GT(read, 0);
    EXPECT_GT(failed, 0);
}

} // namespace

} // namespace BytesFuzzTest
