#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

enum class ELogLevel : std::uint8_t { Log, Warning, Error, Exception };

std::string_view ToString(ELogLevel level);

// Where every log line of the game ends up. By default lines go to the standard error stream; the
// main job sets an output of its own, and a capture (tests) takes the lines from either while it
// lives. One sink serves the whole run.
class LogSink {
public:
    using Listener = std::function<void(ELogLevel, std::string_view)>;

    static LogSink& Instance();

    void Write(ELogLevel level, std::string_view text);

    // Replaces the default output (standard error) while set; an empty listener restores it.
    void SetOutput(Listener output);

    // One line as the default output writes it: "[Level] text", ending in one newline.
    static std::string FormatLine(ELogLevel level, std::string_view text);

    // Taps see every line first, from whichever thread wrote it, also while a capture holds the
    // lines; a tap must be safe to call from any thread. A line a tap writes itself reaches no tap.
    std::uint64_t AddTap(Listener tap);
    void RemoveTap(std::uint64_t token);

private:
    friend class LogCapture;
    friend class ScopedLogOutput;
    LogSink() = default;
    Listener _capture;
    Listener _output;
    std::mutex _tapsMutex;
    std::vector<std::pair<std::uint64_t, Listener>> _taps;
    std::uint64_t _nextTap = 1;
};

// Sets the sink's output while it lives and puts the one before back, so that an output never
// outlives what it writes to.
class ScopedLogOutput {
public:
    explicit ScopedLogOutput(LogSink::Listener output);
    ~ScopedLogOutput();
    ScopedLogOutput(const ScopedLogOutput&) = delete;
    ScopedLogOutput& operator=(const ScopedLogOutput&) = delete;

private:
    LogSink::Listener _previous;
};

// The main job's log: every line to a file (when it could be opened), and the lines from a level up
// to a stream. The file is created anew each run, never through a link.
class LogFileOutput {
public:
    LogFileOutput(std::ostream& stream, ELogLevel streamFrom);
    ~LogFileOutput();
    LogFileOutput(const LogFileOutput&) = delete;
    LogFileOutput& operator=(const LogFileOutput&) = delete;

    // Fails with why the file could not be opened; the stream is written either way. Only a regular
    // file of one name is written: a link, a FIFO or a second name of a file elsewhere is refused.
    Result<> Open(const std::filesystem::path& file);
    // Writes to a file the caller opened (and checked); this output closes it.
    void Adopt(int descriptor);
    void Write(ELogLevel level, std::string_view text);

private:
    std::ostream& _stream;
    ELogLevel _streamFrom;
    int _file = -1;
};

// Collects every line written to the sink while it lives, and keeps them from the standard
// error stream. Captures nest: the innermost one receives the lines.
class LogCapture {
public:
    struct Line {
        ELogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    std::size_t Count(ELogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    LogSink::Listener _previous;
};

} // namespace Platform
