// Prefs.cpp: the preference store's values, its file format and the atomic save.
#include "platform/storage/Prefs.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <variant>

#include "platform/core/Log.h"

namespace Prefs {
namespace {

namespace fs = std::filesystem;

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
    std::string folder;     // empty: not open, memory only
    bool writable = false;  // false: a bad file could not be moved aside, or not open
    bool dirty = false;
    bool failing = false;  // a write failed and has not succeeded since
    int writes = 0;
};

State& S() {
    static State s;
    return s;
}

std::string ErrnoText(int err) { return std::strerror(err); }

// Bit equality, so that -0 replaces 0 and a NaN set twice is not a change.
bool Same(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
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
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    std::string text(buf, r.ptr);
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

// Reads the whole file; nullopt with error set when it is not there as a readable file.
std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot be opened (" + ErrnoText(errno) + ")";
        return std::nullopt;
    }
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot be read (" + ErrnoText(errno) + ")";
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > kMaxFileBytes) {
            error = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Temp file, fsync, rename over, fsync the folder: a reader (or the next run after a crash)
// sees the old file or the new one, never a mix. Returns an empty string on success.
std::string WriteAtomically(const std::string& folder, const std::string& text) {
    std::string tmp = folder + "/" + kTempName;
    std::string path = folder + "/" + kFileName;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create " + tmp + " (" + ErrnoText(errno) + ")";
    std::string error;
    if (!WriteAll(fd, text))
        error = "cannot write " + tmp + " (" + ErrnoText(errno) + ")";
    else if (::fsync(fd) != 0)
        error = "cannot sync " + tmp + " (" + ErrnoText(errno) + ")";
    if (::close(fd) != 0 && error.empty())
        error = "cannot close " + tmp + " (" + ErrnoText(errno) + ")";
    if (error.empty() && ::rename(tmp.c_str(), path.c_str()) != 0)
        error = "cannot rename " + tmp + " to " + path + " (" + ErrnoText(errno) + ")";
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        return error;
    }
    // Makes the rename itself durable. Some file systems refuse to sync a folder; the new file
    // is already in place for every reader, so that is not worth failing the save over.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        (void)::fsync(dfd);
        ::close(dfd);
    }
    return "";
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Renames a bad file out of the way so that no later save replaces it. Returns the new path,
// or empty when no free name could be taken or the rename failed (error then says why).
std::string MoveAside(const std::string& path, std::string& error) {
    std::string base = path + ".corrupt-" + UtcStamp();
    for (int n = 0; n < 1000; ++n) {
        std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        if (::rename(path.c_str(), target.c_str()) == 0) return target;
        error = ErrnoText(errno);
        return "";
    }
    error = "no free name next to it";
    return "";
}

void RemoveStaleTemps(const std::string& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind(kTempName, 0) != 0) continue;
        std::error_code rm;
        if (it->is_directory(rm)) continue;  // not something a save of ours leaves behind
        if (fs::remove(it->path(), rm))
            Log::Info("Removed " + it->path().string() + ", left by an unfinished save");
    }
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
    State& s = S();
    if (folder.empty()) {
        Log::Error("Preferences: no save folder given; changes will not be saved");
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        Log::Error("Preferences: cannot use save folder " + folder + " (" +
                   (ec ? ec.message() : std::string("not a folder")) +
                   "); changes will not be saved");
        return false;
    }
    s.folder = folder;
    s.writable = true;
    RemoveStaleTemps(folder);

    std::string path = FilePath();
    // Only a file that is certainly absent means a first run; anything else must load or be
    // kept aside, or the first save would replace it.
    if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) return true;

    std::string error;
    std::optional<std::string> text = ReadFile(path, error);
    std::optional<std::map<std::string, Value>> values;
    if (text) values = Parse(*text, error);
    if (values) {
        s.values = std::move(*values);
        return true;
    }
    std::string moveError;
    std::string aside = MoveAside(path, moveError);
    if (aside.empty()) {
        s.writable = false;
        Log::Error("Preferences file " + path + " could not be loaded: " + error +
                   "; it could not be moved aside either (" + moveError +
                   "), so play starts from defaults and changes will not be saved");
        return false;
    }
    Log::Error("Preferences file " + path + " could not be loaded: " + error + "; kept it as " +
               aside + " and starting from defaults");
    return true;
}

bool Flush() {
    State& s = S();
    if (!s.dirty) return true;
    if (s.folder.empty() || !s.writable) return false;
    std::string error = WriteAtomically(s.folder, Serialize(s.values));
    if (!error.empty()) {
        if (!s.failing) Log::Error("Preferences not saved: " + error + "; will retry");
        s.failing = true;
        return false;
    }
    if (s.failing) Log::Info("Preferences saved to " + FilePath() + " again");
    s.failing = false;
    s.dirty = false;
    ++s.writes;
    return true;
}

void EndOfFrame() {
    if (S().dirty) Flush();
}

void Close() {
    State& s = S();
    if (!s.folder.empty() && s.writable && !Flush())
        Log::Error("Preferences: unsaved changes lost on close of " + FilePath());
    int writes = s.writes;
    s = State{};
    s.writes = writes;
}

std::string DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored: they would depend on the working folder.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tapserve";
    const char* home = std::getenv("HOME");
    std::string h = home ? home : "";
    if (h.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) h = pw->pw_dir;
    }
    if (h.empty()) return "";
    return h + "/.local/share/tapserve";
}

std::string FilePath() {
    const State& s = S();
    return s.folder.empty() ? std::string() : s.folder + "/" + kFileName;
}

bool IsDirty() { return S().dirty; }

int WriteCount() { return S().writes; }

}  // namespace Prefs
