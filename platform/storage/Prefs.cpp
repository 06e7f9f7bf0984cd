// Prefs.cpp: the preference store's values, its file format and the atomic save.
#include "platform/storage/Prefs.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "platform/base/ModuleState.h"
#include "platform/core/Backend.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/CharConv.h"
#include "platform/core/FloatBits.h"
#include "platform/core/Log.h"
#include "platform/storage/SaveWriter.h"

namespace Prefs {
namespace {

// Floats parse with strtof into a float member: going through double first would round twice
// and could miss the float that the shortest decimal text was chosen to reach.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

constexpr const char* kFileName = "prefs.json";
constexpr const char* kTempName = "prefs.json.tmp";
constexpr int kVersion = 1;
// Far beyond anything the game stores; a bigger file is not ours.
constexpr std::size_t kMaxFileBytes = 16u << 20;

using Value = std::variant<int, float, std::string>;

struct State {
    std::map<std::string, Value> values;
    std::string folder;      // empty: not open, memory only
    bool writable = false;   // false: not open, folder in use, or a bad file could not be moved
    bool dirty = false;      // changed since the last snapshot handed to the writer
    bool wanted = false;     // Open was asked for a folder: changes are meant to be saved
    std::string lastFailed;  // the last snapshot that could not be written
    std::string lastError;   // the cause reported last: each cause is reported once
    FileSystem* files = nullptr;
    std::unique_ptr<FileSystem::Lock> lock;  // the save folder, for as long as the store is open
    SaveWriter writer;
};

State& S() { return ModuleState<State>(); }

int g_writes = 0;            // since the process started
int g_snapshots = 0;         // handed to the writer, since the process started
bool g_savesFailed = false;  // since the last Open; still readable after Close
std::string g_keptAside;     // the file the last Open moved aside

// Bit equality, so that -0 replaces 0 and a NaN set twice is not a change.
bool Same(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return FloatBits(*fa) == FloatBits(std::get<float>(b));
    }
    return a == b;
}

// Returns text as JSON string literal; invalid UTF-8 becomes U+FFFD.
std::string Quote(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The text with invalid UTF-8 replaced (JSON cannot hold it); warns when it had to change it.
std::string CleanUtf8(const std::string& text, const char* what, bool warn) {
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return text;
    try {
        (void)Json(text).dump();
        return text;
    } catch (const Json::type_error&) {
        std::string clean = Json::parse(Quote(text)).get<std::string>();
        if (warn)
            Log::Warning(std::string("Preference ") + what + " \"" + clean +
                         "\" was not valid UTF-8; invalid bytes were replaced");
        return clean;
    }
}

// Every access goes through the cleaned key, so a key that was cleaned when set is found again.
std::string KeyOf(const std::string& key, bool warn = false) { return CleanUtf8(key, "key", warn); }

void Put(const std::string& key, Value value) {
    State& s = S();
    std::string k = KeyOf(key, true);
    auto it = s.values.find(k);
    if (it != s.values.end() && Same(it->second, value)) return;
    s.values[k] = std::move(value);
    s.dirty = true;
}

template <class T>
const T* Find(const std::string& key) {
    State& s = S();
    auto it = s.values.find(KeyOf(key));
    if (it == s.values.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

// Shortest text that reads back as the same float. A '.' is added to integral texts so that
// "-0" keeps its sign (JSON readers take "-0" as the integer 0).
std::string FloatText(float f) {
    if (std::isnan(f)) return "\"nan\"";
    if (std::isinf(f)) return f > 0 ? "\"inf\"" : "\"-inf\"";
    std::string text = CharConv::Shortest(f);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string Serialize(const std::map<std::string, Value>& values) {
    std::string out = "{\n  \"version\": " + std::to_string(kVersion) + ",\n  \"values\": {";
    bool first = true;
    for (const auto& [key, value] : values) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        out += Quote(key);
        if (const int* i = std::get_if<int>(&value)) {
            out += ": {\"int\": " + std::to_string(*i) + "}";
        } else if (const float* f = std::get_if<float>(&value)) {
            out += ": {\"float\": " + FloatText(*f) + "}";
        } else {
            out += ": {\"string\": " + Quote(std::get<std::string>(value)) + "}";
        }
    }
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

std::optional<Value> ParseValue(const Json& j, std::string& error) {
    if (!j.is_object() || j.size() != 1) {
        error = "a value is not an object with exactly one of \"int\", \"float\", \"string\"";
        return std::nullopt;
    }
    const std::string& kind = j.begin().key();
    const Json& v = j.begin().value();
    if (kind == "int") {
        if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<int>::max())
            return Value(static_cast<int>(v.get<std::uint64_t>()));
        if (v.is_number_integer() && !v.is_number_unsigned()) {
            std::int64_t n = v.get<std::int64_t>();
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                return Value(static_cast<int>(n));
        }
        error = "an \"int\" value is not a 32-bit integer";
        return std::nullopt;
    }
    if (kind == "float") {
        if (v.is_number_float() && std::isfinite(v.get<float>())) return Value(v.get<float>());
        if (v.is_number_unsigned()) return Value(static_cast<float>(v.get<std::uint64_t>()));
        if (v.is_number_integer()) return Value(static_cast<float>(v.get<std::int64_t>()));
        if (v.is_string()) {
            const std::string& t = v.get_ref<const std::string&>();
            if (t == "nan") return Value(std::numeric_limits<float>::quiet_NaN());
            if (t == "inf") return Value(std::numeric_limits<float>::infinity());
            if (t == "-inf") return Value(-std::numeric_limits<float>::infinity());
        }
        error = "a \"float\" value is not a float";
        return std::nullopt;
    }
    if (kind == "string") {
        if (v.is_string()) return Value(v.get<std::string>());
        error = "a \"string\" value is not a string";
        return std::nullopt;
    }
    error = "a value has the unknown kind \"" + kind + "\"";
    return std::nullopt;
}

std::optional<std::map<std::string, Value>> Parse(const std::string& text, std::string& error) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        error = std::string("not valid JSON (") + e.what() + ")";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != kVersion) {
        error = "not version " + std::to_string(kVersion);
        return std::nullopt;
    }
    auto values = root.find("values");
    if (values == root.end() || !values->is_object()) {
        error = "no \"values\" object";
        return std::nullopt;
    }
    std::map<std::string, Value> out;
    for (const auto& [key, j] : values->items()) {
        std::optional<Value> v = ParseValue(j, error);
        if (!v) {
            error += " (key \"" + key + "\")";
            return std::nullopt;
        }
        out.emplace(key, std::move(*v));
    }
    return out;
}

std::string UtcStamp(std::int64_t unixTime) {
    auto now = static_cast<std::time_t>(unixTime);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Renames a bad file out of the way so that no later save replaces it. Returns the new path,
// or empty when no free name could be taken or the rename failed (error then says why).
std::string MoveAside(FileSystem& files, const std::string& path, std::int64_t unixTime,
                      std::string& error) {
    std::string base = path + ".corrupt-" + UtcStamp(unixTime);
    for (int n = 0; n < 1000; ++n) {
        std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        if (files.KindOf(target, false) != FileSystem::Kind::Missing) continue;
        error = files.Rename(path, target);
        return error.empty() ? target : "";
    }
    error = "no free name next to it";
    return "";
}

// Called with the folder lock held: no live copy of the game writes here, so every temp file is
// left over from one that died mid-save.
void RemoveStaleTemps(FileSystem& files, const std::string& folder) {
    std::string error;
    auto entries = files.List(folder, error);
    if (!entries) return;
    for (const FileSystem::Entry& e : *entries) {
        if (e.name.rfind(kTempName, 0) != 0) continue;
        std::string path = folder + "/" + e.name;
        if (files.KindOf(path, false) == FileSystem::Kind::Folder) continue;  // not one of ours
        if (files.Remove(path).empty())
            Log::Info("Removed " + path + ", left by an unfinished save");
    }
}

// Logs what the writer finished since the last look. A failure is reported once per cause (not
// for each retry or each later snapshot that fails the same way) and marks the store dirty again
// so the next frame retries it.
void CollectWrites() {
    State& s = S();
    for (SaveWriter::Result& r : s.writer.Collect()) {
        if (r.error.empty()) {
            ++g_writes;
            if (!s.lastFailed.empty()) Log::Info("Preferences saved to " + FilePath() + " again");
            s.lastFailed.clear();
            s.lastError.clear();
            continue;
        }
        g_savesFailed = true;
        s.dirty = true;
        if (r.error != s.lastError)
            Log::Error("Preferences not saved: " + r.error + "; will retry");
        s.lastError = std::move(r.error);
        s.lastFailed = std::move(r.bytes);
    }
}

// With the folder deleted (and maybe made again) since it was locked, a write to its path would
// land where no lock of ours is held: take the lock of what is there now, making the folder
// again if it is gone, or stop saving when another copy holds it. True when saves may go on.
bool KeepLock() {
    State& s = S();
    if (s.lock->StillNamed()) return true;
    s.writer.Wait();  // the last snapshot went to the old folder, if anywhere
    CollectWrites();
    std::string error = s.files->MakeFolder(s.folder, true);
    std::unique_ptr<FileSystem::Lock> lock;
    if (error.empty()) lock = s.files->LockFolder(s.folder, error);
    if (!lock) {
        Log::Error("Preferences: save folder " + s.folder + " was removed while in use and is " +
                   (error.rfind("in use", 0) == 0 ? "now " + error : "unusable (" + error + ")") +
                   "; this copy stops saving");
        s.writer.Stop();
        s.writable = false;
        return false;
    }
    s.lock = std::move(lock);
    Log::Warning("Preferences: save folder " + s.folder +
                 " was removed while in use; saving into the one there now");
    s.dirty = true;  // the file went with the old folder: write all values again
    return true;
}

// The values as one file, to the writer. Cost on the calling thread: the serialization only.
void SubmitSnapshot() {
    State& s = S();
    s.writer.Submit(Serialize(s.values));
    s.dirty = false;
    ++g_snapshots;
}

}  // namespace

void SetInt(const std::string& key, int value) { Put(key, Value(value)); }
void SetFloat(const std::string& key, float value) { Put(key, Value(value)); }
void SetString(const std::string& key, const std::string& value) {
    Put(key, Value(CleanUtf8(value, "value", true)));
}

int GetInt(const std::string& key, int def) {
    const int* v = Find<int>(key);
    return v ? *v : def;
}

float GetFloat(const std::string& key, float def) {
    const float* v = Find<float>(key);
    return v ? *v : def;
}

std::string GetString(const std::string& key, const std::string& def) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : def;
}

bool HasKey(const std::string& key) { return S().values.count(KeyOf(key)) != 0; }

void DeleteKey(const std::string& key) {
    if (S().values.erase(KeyOf(key)) != 0) S().dirty = true;
}

void DeleteAll() {
    State& s = S();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool Open(const std::string& folder) {
    Close();
    g_savesFailed = false;
    g_keptAside.clear();
    State& s = S();
    if (folder.empty()) {
        Log::Error("Preferences: no save folder given; changes will not be saved");
        return false;
    }
    s.wanted = true;
    Backend* backend = Engine::CurrentBackend();
    if (!backend) {
        Log::Error("Preferences: no backend to reach " + folder + "; changes will not be saved");
        return false;
    }
    FileSystem& files = backend->Files();
    std::string error = files.MakeFolder(folder, true);
    if (!error.empty()) {
        Log::Error("Preferences: cannot use save folder " + folder + " (" + error +
                   "); changes will not be saved");
        return false;
    }
    s.folder = folder;
    s.files = &files;
    std::string path = FilePath();
    s.lock = files.LockFolder(folder, error);
    if (!s.lock) {
        // Another copy owns the folder: read what it saved, touch nothing.
        Log::Error("Preferences: save folder " + folder + " is " + error +
                   "; this copy plays without saving");
        std::string readError;
        if (auto text = files.ReadFile(path, kMaxFileBytes, readError))
            if (auto values = Parse(*text, readError)) s.values = std::move(*values);
        return false;
    }
    RemoveStaleTemps(files, folder);
    if (std::string exposure = s.lock->Exposure(); !exposure.empty())
        Log::Warning("Preferences: save folder " + folder + " is not private to this player (" +
                     exposure + "): others can lock it and stop this game's saves");

    // Only a file that is certainly absent means a first run; anything else must load or be
    // kept aside, or the first save would replace it.
    bool loaded = files.KindOf(path, false) == FileSystem::Kind::Missing;
    if (!loaded) {
        std::optional<std::string> text = files.ReadFile(path, kMaxFileBytes, error);
        std::optional<std::map<std::string, Value>> values;
        if (text) values = Parse(*text, error);
        if (values) {
            s.values = std::move(*values);
            loaded = true;
        }
    }
    if (!loaded) {
        std::string moveError;
        std::string aside = MoveAside(files, path, backend->UnixTime(), moveError);
        if (aside.empty()) {
            Log::Error("Preferences file " + path + " could not be loaded: " + error +
                       "; it could not be moved aside either (" + moveError +
                       "), so play starts from defaults and changes will not be saved");
            return false;
        }
        Log::Error("Preferences file " + path + " could not be loaded: " + error + "; kept it as " +
                   aside + " and starting from defaults");
        g_keptAside = aside;
    }
    s.writable = true;
    s.writer.Start(files, path, true);
    return true;
}

bool Flush() {
    State& s = S();
    if (s.writable && KeepLock()) {
        if (s.dirty) SubmitSnapshot();
        s.writer.Wait();
        CollectWrites();
    }
    if (!s.dirty) return true;
    if (s.wanted) g_savesFailed = true;
    return false;
}

void EndOfFrame() {
    State& s = S();
    if (!s.writable) return;
    CollectWrites();
    // Every frame, not only with a change: a copy started on a folder made again must find it
    // locked.
    if (!KeepLock()) return;
    if (s.dirty) SubmitSnapshot();
}

void Close() {
    State& s = S();
    if (s.wanted && !Flush())
        Log::Error("Preferences: unsaved changes lost on close" +
                   (s.folder.empty() ? std::string() : " of " + FilePath()));
    s.writer.Stop();
    s.lock.reset();
    s.values.clear();
    s.folder.clear();
    s.writable = false;
    s.dirty = false;
    s.wanted = false;
    s.lastFailed.clear();
    s.lastError.clear();
    s.files = nullptr;
}

std::string FilePath() {
    const State& s = S();
    return s.folder.empty() ? std::string() : s.folder + "/" + kFileName;
}

bool IsDirty() {
    State& s = S();
    return s.dirty || !s.lastFailed.empty() || (s.writable && !s.writer.Idle());
}

int SnapshotCount() { return g_snapshots; }

int WriteCount() {
    State& s = S();
    if (s.writable) {
        s.writer.Wait();
        CollectWrites();
    }
    return g_writes;
}

bool SavesFailed() { return g_savesFailed; }

bool Saving() { return S().writable; }

std::string KeptAside() { return g_keptAside; }

}  // namespace Prefs
