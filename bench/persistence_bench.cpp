// Save-file cipher against AES-128-ECB, the binary writer and reader against memcpy, and whole
// saves and loads of the save file.
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/crypto/SimpleEncryption.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "support/core/CountingScope.h"
#include "support/engine/TempFolder.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

// The bytes come from a linear congruential generator with a fixed start, so equal sizes give
// equal bytes on each run, and a shorter buffer is a prefix of a longer one.
std::vector<std::uint8_t> Filled(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t state = 12345u;
    for (auto& b : bytes) {
        state = state * 1664525u + 1013904223u;
        // The state wraps at 2^32, and the low bits of such a generator repeat after short periods
        // (the lowest just alternates), so the top byte is taken.
        b = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// Call it after the timing loop, when state.iterations() is the number of iterations done: 10
// iterations over 65536 bytes report 655360 bytes.
void Throughput(benchmark::State& state, std::size_t bytesPerIteration) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytesPerIteration));
}

// Arguments: buffer size, and the path (0 portable, 1 AVX2, 2 AVX-512); a path the processor does not
// run is reported as skipped.
template <bool Encrypt>
void Cipher(benchmark::State& state) {
    const auto path = static_cast<Ecs::SimpleEncryption::Path>(state.range(1));
    // Support is asked before the cipher is built for the path, and the return after SkipWithError
    // keeps the timing loop from being entered.
    if (!Ecs::SimpleEncryption::Supports(path)) {
        state.SkipWithError("this processor does not run this path");
        return;
    }
    const Ecs::SimpleEncryption cipher(Ecs::SimpleEncryptionSettings::Defaults(), path);
    const std::span<const std::uint32_t> key(Ecs::SimpleEncryptionSettings::Defaults().FileKey);
    std::vector<std::uint8_t> data = Filled(static_cast<std::size_t>(state.range(0)));
    const auto length = static_cast<std::int32_t>(data.size());
    for (auto _ : state) {
        // The direction is a template argument, so no branch on it is timed. The buffer is not
        // refilled between iterations: a call works on what the previous one left there.
        if constexpr (Encrypt)
            cipher.EncryptArray(data, 0, length, key, 0);
        else
            cipher.DecryptArray(data, 0, length, key, 0);
        benchmark::ClobberMemory();
    }
    Throughput(state, data.size());
}

void CipherEncrypt(benchmark::State& state) { Cipher<true>(state); }
void CipherDecrypt(benchmark::State& state) { Cipher<false>(state); }

void Aes128EcbEncrypt(benchmark::State& state) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    const std::vector<std::uint8_t> key = Filled(16);
    // A null context stops the test before OpenSSL is called with it. The key is the 16 bytes
    // AES-128 needs, and the last argument is null because ECB takes no initialisation vector.
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr) != 1) {
        state.SkipWithError("AES-128-ECB is not available");
        return;
    }
    // Without padding the input must be whole 16-byte blocks. The registered sizes are (65536 is
    // 4096 blocks), so an update writes as many bytes as it reads, the output needs no spare
    // block, and nothing is carried into the next iteration.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    const std::vector<std::uint8_t> input = Filled(static_cast<std::size_t>(state.range(0)));
    std::vector<std::uint8_t> output(input.size());
    for (auto _ : state) {
        int written = 0;
        EVP_EncryptUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size()));
        benchmark::DoNotOptimize(written);
        benchmark::ClobberMemory();
    }
    Throughput(state, input.size());
}

void WriterBulkBytes(benchmark::State& state) {
    const std::vector<std::uint8_t> payload = Filled(static_cast<std::size_t>(state.range(0)));
    NetDataWriter writer;
    for (auto _ : state) {
        // Starts the buffer over, so the payloads of successive iterations do not pile up in the
        // writer.
        writer.Reset();
        writer.PutBytesWithLength(payload);
        benchmark::ClobberMemory();
    }
    Throughput(state, payload.size());
}

void ReaderBulkBytes(benchmark::State& state) {
    NetDataWriter writer;
    writer.PutBytesWithLength(Filled(static_cast<std::size_t>(state.range(0))));
    const std::vector<std::uint8_t> source = writer.CopyData();
    NetDataReader reader;
    for (auto _ : state) {
        // The previous iteration read the source to its end, so the reader is set back to the
        // start before each read.
        reader.SetSource(source);
        benchmark::DoNotOptimize(reader.GetBytesWithLength());
    }
    Throughput(state, source.size());
}

// The floor for the two bulk tests above: the same payload size, with both buffers allocated
// before timing starts.
void MemcpyBulkBytes(benchmark::State& state) {
    const std::vector<std::uint8_t> source = Filled(static_cast<std::size_t>(state.range(0)));
    std::vector<std::uint8_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::ClobberMemory();
    }
    Throughput(state, source.size());
}

// A save-like record of about 50 KB: mixed numbers and short strings, as the player and location
// records hold.
constexpr int RecordEntries = 900;

// The order and the types here are the record's format. ReaderRecord50KB reads the same fields in
// the same order, so a change here needs the matching change there.
void WriteRecord(NetDataWriter& writer) {
    writer.Put(std::uint8_t{3});
    for (int i = 0; i < RecordEntries; ++i) {
        writer.Put(static_cast<std::int32_t>(i));
        // The cast selects the 64-bit field; the values alone would not need it, since the largest
        // is 899 * 1000003 = 899002697.
        writer.Put(static_cast<std::int64_t>(i) * 1000003);
        writer.Put(static_cast<float>(i) * 0.5f);
        writer.Put(static_cast<double>(i) * 0.25);
        writer.Put((i & 1) != 0);
        writer.Put("Item.Weapon.Rifle");
        writer.PutStringByte("slot-07");
        writer.Put(static_cast<std::uint16_t>(i));
    }
}

// Measures the record by writing one, so the size follows WriteRecord when its fields change. Its
// callers use it outside their timing loops.
std::size_t RecordSize() {
    NetDataWriter writer;
    WriteRecord(writer);
    return static_cast<std::size_t>(writer.Length());
}

void WriterRecord50KB(benchmark::State& state) {
    NetDataWriter writer(true, 32768);
    for (auto _ : state) {
        writer.Reset();
        WriteRecord(writer);
        benchmark::ClobberMemory();
    }
    Throughput(state, RecordSize());
}

void ReaderRecord50KB(benchmark::State& state) {
    NetDataWriter writer;
    WriteRecord(writer);
    const std::vector<std::uint8_t> source = writer.CopyData();
    NetDataReader reader;
    for (auto _ : state) {
        reader.SetSource(source);
        benchmark::DoNotOptimize(reader.GetByte());
        for (int i = 0; i < RecordEntries; ++i) {
            benchmark::DoNotOptimize(reader.GetInt());
            benchmark::DoNotOptimize(reader.GetLong());
            benchmark::DoNotOptimize(reader.GetFloat());
            benchmark::DoNotOptimize(reader.GetDouble());
            benchmark::DoNotOptimize(reader.GetBool());
            benchmark::DoNotOptimize(reader.GetString());
            benchmark::DoNotOptimize(reader.GetStringByte());
            benchmark::DoNotOptimize(reader.GetUShort());
        }
        // Reading fields of other widths than were written would normally leave bytes over or run
        // short, so the end is checked after each record. The break leaves the loop once the run
        // is marked as failed.
        if (!reader.EndOfData()) {
            state.SkipWithError("the record was misread");
            break;
        }
    }
    Throughput(state, source.size());
}

void MemcpyRecord50KB(benchmark::State& state) {
    const std::vector<std::uint8_t> source = Filled(RecordSize());
    std::vector<std::uint8_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::ClobberMemory();
    }
    Throughput(state, source.size());
}

} // namespace

// A store of about `bytes` in the file: counters, timers and names, texts, and binary records of
// 4 KB (the location and player records make up most of a real save).
struct Record final : Zelk::DataService::IBinarySerializableObject {
    std::vector<std::uint8_t> bytes;
    // The length goes in front of the bytes, which is how Deserialize knows where this record
    // ends.
    void Serialize(NetDataWriter& writer) const override { writer.PutBytesWithLength(bytes); }
    void Deserialize(NetDataReader& reader) override { bytes = reader.GetBytesWithLength(); }
};

// The service is declared last because it is constructed from the folder's path and the JSON
// provider, and members are built in the order of declaration.
struct SyntheticStore {
    Support::Engine::TempFolder folder;
    Zelk::DataService::BuiltinJsonProvider json;
    Zelk::DataService::FileDataService service;

    explicit SyntheticStore(std::int64_t bytes)
        : service(Platform::Di::byHand, {json}, folder.Path(), Ecs::SimpleEncryptionSettings::Defaults(),
                  NoFreeSpaceCheck()) {
        for (int i = 0; i < 1000; ++i) service.SetLong("Statistics.Counter." + std::to_string(i), i * 7919LL);
        for (int i = 0; i < 200; ++i) service.SetFloat("Timer." + std::to_string(i), static_cast<float>(i) * 0.5f);
        for (int i = 0; i < 300; ++i) {
            service.SetString("Quest." + std::to_string(i) + ".SaveData",
                              std::string(48, static_cast<char>('a' + i % 26)));
        }
        Record record;
        record.bytes = Filled(4096);
        // Each record adds its bytes, its count and its key to the file.
        std::int64_t size = static_cast<std::int64_t>(service.BuildFile().size());
        // Stops at the first size that reaches the target, so the computed size passes it by less
        // than one record. If the values above already reach it, no record is added.
        for (int i = 0; size < bytes; ++i) {
            const std::string key = "Location." + std::to_string(i);
            // Makes neighbouring records differ. The cast keeps the low 8 bits, so record 256
            // starts with 0 again; the keys stay distinct.
            record.bytes[0] = static_cast<std::uint8_t>(i);
            service.SetBinaryObject(key, record);
            // Adding up the size avoids building the file for each record. "Location.0" has 10
            // characters and counts 4 + 4096 + 1 + 10 = 4111 bytes; "Location.10" counts 4112.
            size += 4 + 4096 + 1 + static_cast<std::int64_t>(key.size());
        }
    }

    // The callback ignores its path and returns an empty optional, so no free-space figure is
    // given. It is static because the constructor calls it while the members are still being
    // initialised.
    static Zelk::DataService::SaveFileSettings NoFreeSpaceCheck() {
        Zelk::DataService::SaveFileSettings settings;
        settings.FreeSpaceBytes = [](const std::filesystem::path&) { return std::optional<std::uint64_t>{}; };
        return settings;
    }
};

// The allocation count is reported as given, not averaged: callers pass the count of their last
// iteration.
void PerMegabyte(benchmark::State& state, std::size_t fileBytes, std::size_t allocations) {
    Throughput(state, fileBytes);
    state.counters["file_KB"] = static_cast<double>(fileBytes) / 1024.0;
    state.counters["allocs_per_op"] = static_cast<double>(allocations);
}

// CPU of a save: the whole file built and enciphered in memory, no disk.
void StoreSaveCpu(benchmark::State& state) {
    SyntheticStore store(state.range(0));
    const std::size_t fileBytes = store.service.BuildFile().size(); // warm-up
    std::size_t allocations = 0;
    for (auto _ : state) {
        // A new scope per iteration counts that iteration alone. The count is copied out before
        // the scope ends, and each iteration overwrites the one before.
        Support::Counting::Scope scope;
        benchmark::DoNotOptimize(store.service.BuildFile().data());
        allocations = scope.Count();
    }
    PerMegabyte(state, fileBytes, allocations);
}

// A save as the game makes it: built, written to a temporary file, flushed, renamed, folder flushed.
void StoreSaveDisk(benchmark::State& state) {
    SyntheticStore store(state.range(0));
    const std::size_t fileBytes = store.service.BuildFile().size();
    // The return keeps a store that cannot be written from entering the timing loop.
    if (!store.service.Save()) { // warm-up
        state.SkipWithError("the warm-up save was not written");
        return;
    }
    std::size_t allocations = 0;
    for (auto _ : state) {
        Support::Counting::Scope scope;
        if (!store.service.Save()) state.SkipWithError("save skipped");
        allocations = scope.Count();
    }
    PerMegabyte(state, fileBytes, allocations);
}

// A load of the whole file over a store that already holds its keys (values are replaced).
void StoreLoad(benchmark::State& state) {
    SyntheticStore store(state.range(0));
    const std::size_t fileBytes = store.service.BuildFile().size();
    // Load needs a file on disk, so the store is saved once before anything is timed.
    if (!store.service.Save()) {
        state.SkipWithError("the file to load was not written");
        return;
    }
    store.service.Load(); // warm-up
    std::size_t allocations = 0;
    for (auto _ : state) {
        Support::Counting::Scope scope;
        store.service.Load();
        allocations = scope.Count();
    }
    PerMegabyte(state, fileBytes, allocations);
}

// In bytes: 102400, 1572864 and 4194304, that is 100 KB, 1.5 MB and 4 MB.
constexpr std::int64_t StoreSizes[] = {100 << 10, 1536 << 10, 4 << 20};

BENCHMARK(StoreSaveCpu)->Arg(StoreSizes[0])->Arg(StoreSizes[1])->Arg(StoreSizes[2])->Unit(benchmark::kMicrosecond);
// Waiting for the disk uses little processor time, so this run is measured by the wall clock.
BENCHMARK(StoreSaveDisk)
    ->Arg(StoreSizes[0])
    ->Arg(StoreSizes[1])
    ->Arg(StoreSizes[2])
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(StoreLoad)->Arg(StoreSizes[0])->Arg(StoreSizes[1])->Arg(StoreSizes[2])->Unit(benchmark::kMicrosecond);
// The product gives 2 sizes by 3 paths, 6 runs; the names label the two arguments in the report.
BENCHMARK(CipherEncrypt)->ArgsProduct({{64 << 10, 1 << 20}, {0, 1, 2}})->ArgNames({"bytes", "path"});
BENCHMARK(CipherDecrypt)->ArgsProduct({{64 << 10, 1 << 20}, {0, 1, 2}})->ArgNames({"bytes", "path"});
// Both sizes must stay multiples of 16, as the cipher runs without padding.
BENCHMARK(Aes128EcbEncrypt)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(WriterBulkBytes)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(ReaderBulkBytes)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(MemcpyBulkBytes)->Arg(64 << 10)->Arg(1 << 20);
BENCHMARK(WriterRecord50KB);
BENCHMARK(ReaderRecord50KB);
BENCHMARK(MemcpyRecord50KB);
