#include "platform/core/LogSink.h"

#include "platform/core/LogSwitch.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace LogSinkSwitch {
std::atomic<bool> enabled{true};
}

bool IsLogEnabled() { return LogSinkSwitch::enabled.load(std::memory_order_relaxed); }
void SetLogEnabled(bool enabled) { LogSinkSwitch::enabled.store(enabled, std::memory_order_relaxed); }

std::string_view ToString(ELogLevel level) {
    switch (level) {
    case ELogLevel::Log:
        return "Log";
    case ELogLevel::Warning:
        return "Warning";
    case ELogLevel::Error:
        return "Error";
    case ELogLevel::Exception:
        return "Exception";
    }
    return "Log";
}

LogSink& LogSink::Instance() {
    static LogSink sink;
    return sink;
}

std::string LogSink::FormatLine(ELogLevel level, std::string_view text) {
    std::string line;
    line.reserve(text.size() + 16);
    line += '[';
    line += ToString(level);
    line += "] ";
    line += text;
    if (line.back() != '\n') line += '\n';
    return line;
}

std::uint64_t LogSink::AddTap(Listener tap) {
    const std::lock_guard lock(_tapsMutex);
    _taps.emplace_back(_nextTap, std::move(tap));
    return _nextTap++;
}

void LogSink::RemoveTap(std::uint64_t token) {
    const std::lock_guard lock(_tapsMutex);
    std::erase_if(_taps, [&](const auto& tap) { return tap.first == token; });
}

void LogSink::Write(ELogLevel level, std::string_view text) {
    if (!IsLogEnabled()) return;
    // A tap that logs would come back here under the lock.
    thread_local bool tapping = false;
    if (!tapping) {
        tapping = true;
        struct Done {
            ~Done() { tapping = false; }
        } done;
        const std::lock_guard lock(_tapsMutex);
        for (const auto& [token, tap] : _taps) tap(level, text);
    }
    if (_capture) {
        _capture(level, text);
        return;
    }
    if (_output) {
        _output(level, text);
        return;
    }
    const std::string line = FormatLine(level, text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void LogSink::SetOutput(Listener output) { _output = std::move(output); }

ScopedLogOutput::ScopedLogOutput(LogSink::Listener output) {
    auto& sink = LogSink::Instance();
    _previous = std::move(sink._output);
    sink._output = std::move(output);
}

ScopedLogOutput::~ScopedLogOutput() { LogSink::Instance()._output = std::move(_previous); }

LogFileOutput::LogFileOutput(std::ostream& stream, ELogLevel streamFrom) : _stream(stream), _streamFrom(streamFrom) {}

LogFileOutput::~LogFileOutput() {
    if (_file >= 0) ::close(_file);
}

Result<> LogFileOutput::Open(const std::filesystem::path& file) {
    if (_file >= 0) ::close(_file);
    _file = -1;
    // A planted link must not send the log outside the data folder, a FIFO must not hold the start,
    // and a second name of another file must not empty it: the checks come before the truncation.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
        ::close(fd);
        return Fail("not a file of its own");
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (::ftruncate(fd, 0) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail(std::strerror(error));
    }
    _file = fd;
    return {};
}

void LogFileOutput::Adopt(int descriptor) {
    if (_file >= 0) ::close(_file);
    _file = descriptor;
}

void LogFileOutput::Write(ELogLevel level, std::string_view text) {
    const std::string line = LogSink::FormatLine(level, text);
    if (_file >= 0) {
        // A log that can't be written (a full disk) must not stop the game: the rest of the line
        // is dropped, and the stream still gets what it takes.
        std::size_t written = 0;
        while (written < line.size()) {
            const ssize_t n = ::write(_file, line.data() + written, line.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
    }
    if (level >= _streamFrom) _stream << line << std::flush;
}

namespace {

// The live captures, the newest last: it receives the lines. One that ends before a newer one
// (objects do not always end in the order they began) leaves the list wherever it stands, so the
// sink never writes to a capture that is gone.
std::vector<LogCapture*>& LiveCaptures() {
    static std::vector<LogCapture*> live;
    return live;
}

} // namespace

LogCapture::LogCapture() {
    std::vector<LogCapture*>& live = LiveCaptures();
    if (live.empty()) {
        auto& sink = LogSink::Instance();
        _previous = std::move(sink._capture);
        sink._capture = [](ELogLevel level, std::string_view text) {
            LiveCaptures().back()->_lines.push_back({level, std::string(text)});
        };
    }
    live.push_back(this);
}

LogCapture::~LogCapture() {
    std::vector<LogCapture*>& live = LiveCaptures();
    const auto self = std::find(live.begin(), live.end(), this);
    // The oldest keeps what the sink had before any capture, for the last one to put back.
    if (self == live.begin() && live.size() > 1) live[1]->_previous = std::move(_previous);
    live.erase(self);
    if (live.empty()) LogSink::Instance()._capture = std::move(_previous);
}

std::size_t LogCapture::Count(ELogLevel level) const {
    std::size_t n = 0;
    for (const auto& line : _lines) n += line.level == level ? 1 : 0;
    return n;
}

} // namespace Platform
