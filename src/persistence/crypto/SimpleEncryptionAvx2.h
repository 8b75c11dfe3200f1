#pragma once

#include <cstddef>
#include <cstdint>

namespace Ecs::SimpleEncryptionAvx2 {

// The cipher over 24 blocks at a time in 256-bit registers, for processors with AVX2 but without the
// byte permutes of the wide path. A 256-entry table lookup is sixteen 16-entry byte shuffles, one per
// row of the table, narrowed to the right row by the index's top four bits. Used only where
// Available() says so; the portable path gives the same bytes.

constexpr std::size_t BlocksPerStep = 24;

bool Available();

// `blocks` is a multiple of BlocksPerStep; `box` is the 256-byte table of the direction.
void Encrypt(std::uint8_t* bytes, std::size_t blocks, const std::uint8_t* box, const std::uint32_t* key);
void Decrypt(std::uint8_t* bytes, std::size_t blocks, const std::uint8_t* inverseBox, const std::uint32_t* key);

} // namespace Ecs::SimpleEncryptionAvx2
