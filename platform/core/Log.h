// Log.h: the engine's log stream, with subscribers that see every message.
#pragma once

#include <functional>
#include <string>

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };

namespace Log {

/// Receives message, stack trace (may be empty) and type. Called synchronously on the main thread;
/// the strings are valid only for the duration of the call.
using Handler =
    std::function<void(const std::string& message, const std::string& trace, LogType type)>;

void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message, const std::string& trace = "");
void Exception(const std::string& typeName, const std::string& message,
               const std::string& trace = "");
void Write(LogType type, const std::string& message, const std::string& trace = "");

/// Adds a subscriber; returns an id for Unsubscribe. Subscribers live for the process.
int Subscribe(Handler handler);
void Unsubscribe(int id);

/// When false, messages are not echoed to stderr (tests turn this off). Default true.
void SetEcho(bool echo);

/// Counts of errors and exceptions since start, for tests and the headless driver's exit status.
int ErrorCount();

}  // namespace Log
