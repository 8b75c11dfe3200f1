#pragma once

// Hand-wired: the save file service alone, over a fresh data folder.

#include "persistence/crypto/SimpleEncryption.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "platform/core/Exception.h"
#include "support/engine/TempFolder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Support::Persistence {

// A save file service over a fresh data folder, with a seeded filler source and a free-space answer
// the test controls.
struct SaveFileFixture {
    Support::Engine::TempFolder folder;
    Zelk::DataService::BuiltinJsonProvider json;
    std::optional<std::uint64_t> freeBytes;

    std::unique_ptr<Zelk::DataService::FileDataService> Make() {
        Zelk::DataService::SaveFileSettings settings;
        settings.FreeSpaceBytes = [this](const std::filesystem::path&) { return freeBytes; };
        return std::make_unique<Zelk::DataService::FileDataService>(
            Platform::Di::byHand, Zelk::DataService::FileDataServiceNeeds{json}, folder.Path(),
            Ecs::SimpleEncryptionSettings::Defaults(), settings);
    }

    // The payloads of a file, deciphered, one per chunk. Throws for a chunk that runs past the end of
    // the file, so a test given a cut file fails instead of reading beyond it.
    static std::vector<std::vector<std::uint8_t>> Payloads(std::span<const std::uint8_t> file) {
        const Ecs::SimpleEncryption cipher;
        const auto& key = Ecs::SimpleEncryptionSettings::Defaults().FileKey;
        std::vector<std::vector<std::uint8_t>> payloads;
        std::size_t offset = 0;
        while (offset + 2 <= file.size()) {
            const std::size_t length = 16u * (file[offset] | (file[offset + 1] << 8));
            if (length > file.size() - offset - 2) {
                throw Platform::Exception("[SaveFileFixture] a chunk at " + std::to_string(offset) +
                                          " runs past the end of the file");
            }
            std::vector<std::uint8_t> payload(file.begin() + offset + 2, file.begin() + offset + 2 + length);
            cipher.DecryptArray(payload, 0, static_cast<std::int32_t>(length), std::span<const std::uint32_t>(key), 0);
            offset += 2 + length;
            const bool end = payload[0] == 255;
            payloads.push_back(std::move(payload));
            if (end) break;
        }
        return payloads;
    }

    // One chunk as the store writes it: the block count, then the payload (a whole number of blocks)
    // enciphered. With Payloads, a test can build any chunk sequence from real chunks.
    static std::string Chunk(std::vector<std::uint8_t> payload) {
        const Ecs::SimpleEncryption cipher;
        const auto& key = Ecs::SimpleEncryptionSettings::Defaults().FileKey;
        const std::size_t blocks = payload.size() / 16u;
        cipher.EncryptArray(payload, 0, static_cast<std::int32_t>(payload.size()), std::span<const std::uint32_t>(key),
                            0);
        std::string chunk{static_cast<char>(blocks & 0xFFu), static_cast<char>(blocks >> 8)};
        chunk.append(payload.begin(), payload.end());
        return chunk;
    }
};

} // namespace Support::Persistence
