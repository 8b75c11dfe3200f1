#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class ELogLevel : std::uint8_t { Log, Warning, Error, Exception };

std::string_view ToString(ELogLevel level);

// Where every log line of the game ends up. By default lines go to the standard error stream;
// tests attach a capture. One sink serves the whole run.
class LogSink {
public:
    using Listener = std::function<void(ELogLevel, std::string_view)>;

    static LogSink& Instance();

    void Write(ELogLevel level, std::string_view text);

    // Replaces the default output (standard error) while set; an empty listener restores it.
    void SetOutput(Listener output);

private:
    friend class LogCapture;
    LogSink() = default;
    Listener _output;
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
