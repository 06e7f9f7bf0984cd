// Log.cpp: the log stream's subscriber list and stderr echo.
#include "platform/core/Log.h"

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/base/ModuleState.h"

namespace Log {
namespace {

struct Sub {
    int id;
    EntryHandler fn;
};

struct State {
    std::vector<Sub> subs;
    int nextId = 1;
    bool echo = true;
    int errors = 0;
    bool inside = false;  // a subscriber that logs must not recurse forever
};

State& S() { return ModuleState<State>(); }

// Each type's name and the lower-case label the echo prints, by the type's value.
struct TypeNames {
    const char* name;
    const char* label;
};
constexpr TypeNames kTypeNames[] = {
    {"Log", "log"}, {"Warning", "warning"}, {"Error", "error"}, {"Exception", "exception"}};

const TypeNames& NamesOf(LogType t) {
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(kTypeNames) ? kTypeNames[i] : kTypeNames[0];
}

const char* Label(LogType t) { return NamesOf(t).label; }

}  // namespace

namespace {

void Publish(const LogEntry& entry) {
    State& s = S();
    if (entry.IsError()) ++s.errors;
    if (s.echo) {
        std::fprintf(stderr, "[%s] %s\n", Label(entry.type), entry.Text().c_str());
        if (!entry.trace.empty()) std::fprintf(stderr, "%s\n", entry.trace.c_str());
    }
    if (s.inside) return;
    s.inside = true;
    // Copy so a handler may subscribe or unsubscribe while we iterate.
    std::vector<Sub> subs = s.subs;
    for (auto& sub : subs) {
        try {
            sub.fn(entry);
        } catch (...) {
            // A failing subscriber must not take the log stream down with it.
        }
    }
    s.inside = false;
}

}  // namespace

void Write(LogType type, const std::string& message, const std::string& trace) {
    Publish({type, "", message, trace});
}

void Info(const std::string& message) { Write(LogType::Log, message); }
void Warning(const std::string& message) { Write(LogType::Warning, message); }
void Error(const std::string& message, const std::string& trace) {
    Write(LogType::Error, message, trace);
}
void Exception(const std::string& typeName, const std::string& message, const std::string& trace) {
    Publish({LogType::Exception, typeName, message, trace});
}

int Subscribe(EntryHandler handler) {
    State& s = S();
    int id = s.nextId++;
    s.subs.push_back({id, std::move(handler)});
    return id;
}

int Subscribe(Handler handler) {
    return Subscribe(EntryHandler(
        [h = std::move(handler)](const LogEntry& e) { h(e.Text(), e.trace, e.type); }));
}

void Unsubscribe(int id) {
    auto& v = S().subs;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->id == id) {
            v.erase(it);
            return;
        }
}

void SetEcho(bool echo) { S().echo = echo; }
bool Echo() { return S().echo; }
int ErrorCount() { return S().errors; }
void ResetCount() { S().errors = 0; }

const char* TypeName(LogType type) { return NamesOf(type).name; }

}  // namespace Log
