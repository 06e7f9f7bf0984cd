// Log.h: the engine's log stream, with subscribers that see every message.
#pragma once

#include <functional>
#include <string>

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };

/// One report of the log stream. `errorType` names the error class of an exception report
/// ("ContentError", "MissingReferenceError", ...) and is empty for other entries, so handlers
/// can tell errors apart without reading the text.
struct LogEntry {
    LogType type = LogType::Log;
    std::string errorType;
    std::string message;  // without the error type
    std::string trace;    // may be empty

    bool IsError() const { return type == LogType::Error || type == LogType::Exception; }
    /// "<errorType>: <message>" for exception reports, the bare message otherwise.
    std::string Text() const { return errorType.empty() ? message : errorType + ": " + message; }
};

namespace Log {

/// Receives each entry. Called synchronously on the main thread; the entry is valid only for
/// the duration of the call.
using EntryHandler = std::function<void(const LogEntry& entry)>;
/// The same as text: message (prefixed by the error type for exceptions), trace and type.
using Handler =
    std::function<void(const std::string& message, const std::string& trace, LogType type)>;

void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message, const std::string& trace = "");
void Exception(const std::string& typeName, const std::string& message,
               const std::string& trace = "");
void Write(LogType type, const std::string& message, const std::string& trace = "");

/// Adds a subscriber; returns an id for Unsubscribe. Subscribers live for the process.
int Subscribe(EntryHandler handler);
int Subscribe(Handler handler);
void Unsubscribe(int id);

/// When false, messages are not echoed to stderr (tests turn this off). Default true.
void SetEcho(bool echo);
bool Echo();

/// Counts of errors and exceptions since start (or the last engine reset), for tests and the
/// headless driver's exit status.
int ErrorCount();
/// Engine-internal (Engine::Reset): the count back to 0. Subscribers belong to whoever
/// subscribed and the echo to the program, so both stay.
void ResetCount();

/// The type's name as messages show it: "Log", "Warning", "Error" or "Exception".
const char* TypeName(LogType type);

}  // namespace Log
