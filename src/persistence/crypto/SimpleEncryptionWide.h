#pragma once

#include <cstddef>
#include <cstdint>

namespace Ecs::SimpleEncryptionWide {

// The cipher over 16 blocks at a time in 512-bit registers, for processors with byte permutes
// (AVX-512 VBMI): one 256-entry table lookup is then two permutes and a blend. Used only where
// Available() says so; the portable path gives the same bytes.

constexpr std::size_t BlocksPerStep = 16;

bool Available();

// `blocks` is a multiple of BlocksPerStep; `box` is the 256-byte table of the direction.
void Encrypt(std::uint8_t* bytes, std::size_t blocks, const std::uint8_t* box, const std::uint32_t* key);
void Decrypt(std::uint8_t* bytes, std::size_t blocks, const std::uint8_t* inverseBox, const std::uint32_t* key);

} // namespace Ecs::SimpleEncryptionWide
