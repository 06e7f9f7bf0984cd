// Assets.cpp: resource path checks, folder overrides, file reads and folder listings.
#include "platform/resources/Assets.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace Assets {
namespace {

namespace fs = std::filesystem;

struct State {
    std::optional<fs::path> root;
    // Normalized resource folder ("LevelData", "A/B") to the directory that serves it.
    std::map<std::string, fs::path> overrides;
};

State& S() {
    static State s;
    return s;
}

fs::path FindRoot() {
    if (const char* env = std::getenv("TAPSERVE_ASSETS"); env && *env) return fs::absolute(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path candidate = exe.parent_path() / ".." / ".." / "assets";
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    return fs::absolute("assets");
}

// Splits a resource path into its components, dropping empty and "." ones; refuses every form
// that could name something outside the folder before the file system is even asked.
std::vector<std::string> Components(const std::string& resourcePath) {
    if (resourcePath.find('\0') != std::string::npos)
        throw ContentError("resource path contains a NUL byte");
    if (!resourcePath.empty() && resourcePath[0] == '/')
        throw ContentError("resource path \"" + resourcePath + "\" is absolute");
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= resourcePath.size()) {
        std::size_t end = resourcePath.find('/', start);
        if (end == std::string::npos) end = resourcePath.size();
        std::string part = resourcePath.substr(start, end - start);
        if (part == "..")
            throw ContentError("resource path \"" + resourcePath + "\" leaves the assets folder");
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::size_t from = 0) {
    std::string out;
    for (std::size_t i = from; i < parts.size(); ++i) {
        if (!out.empty()) out += '/';
        out += parts[i];
    }
    return out;
}

bool Inside(const fs::path& path, const fs::path& base) {
    auto p = path.begin();
    for (auto b = base.begin(); b != base.end(); ++b, ++p) {
        // weakly_canonical keeps a trailing separator as an empty last component.
        if (b->empty() && std::next(b) == base.end()) break;
        if (p == path.end() || *p != *b) return false;
    }
    return true;
}

struct Resolved {
    fs::path base;  // canonical folder the path must stay in
    fs::path full;  // canonical target (symlinks resolved as far as it exists)
};

Resolved Resolve(const std::string& resourcePath) {
    std::vector<std::string> parts = Components(resourcePath);
    State& s = S();
    fs::path base = Root();
    std::size_t skip = 0;
    for (const auto& [folder, dir] : s.overrides) {
        std::vector<std::string> key = Components(folder);
        if (key.size() <= skip || key.size() > parts.size()) continue;
        if (std::equal(key.begin(), key.end(), parts.begin())) {
            base = dir;
            skip = key.size();
        }
    }
    fs::path full = base;
    for (std::size_t i = skip; i < parts.size(); ++i) full /= parts[i];
    std::error_code ec;
    Resolved r{fs::weakly_canonical(base, ec), {}};
    if (ec)
        throw ContentError("cannot resolve assets folder " + base.string() + ": " + ec.message());
    r.full = fs::weakly_canonical(full, ec);
    if (ec) throw ContentError("cannot resolve resource \"" + resourcePath + "\": " + ec.message());
    if (!Inside(r.full, r.base))
        throw ContentError("resource path \"" + resourcePath + "\" leaves the assets folder");
    return r;
}

}  // namespace

void SetRoot(const std::string& path) {
    if (path.empty())
        S().root.reset();
    else
        S().root = fs::absolute(path);
}

std::string Root() {
    State& s = S();
    if (!s.root) s.root = FindRoot();
    return s.root->string();
}

void SetFolderOverride(const std::string& resourceFolder, const std::string& dir) {
    std::string key = Join(Components(resourceFolder));
    if (key.empty()) throw ContentError("a folder override needs a resource folder name");
    if (dir.empty()) {
        S().overrides.erase(key);
        return;
    }
    S().overrides[key] = fs::absolute(dir);
}

std::optional<std::string> ReadText(const std::string& resourcePath) {
    Resolved r = Resolve(resourcePath);
    std::error_code ec;
    if (!fs::is_regular_file(r.full, ec)) return std::nullopt;
    std::FILE* f = std::fopen(r.full.c_str(), "rb");
    std::string text;
    bool failed = f == nullptr;
    char buf[65536];
    while (f) {
        std::size_t n = std::fread(buf, 1, sizeof buf, f);
        text.append(buf, n);
        if (n < sizeof buf) {
            failed = std::ferror(f) != 0;
            break;
        }
    }
    int err = errno;
    if (f) std::fclose(f);
    if (failed)
        throw ContentError("cannot read resource \"" + resourcePath + "\" (" + std::strerror(err) +
                           ")");
    return text;
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    Resolved r = Resolve(folder);
    std::string prefix = Join(Components(folder));
    if (!prefix.empty()) prefix += '/';
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(r.full, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() < extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        std::error_code fe;
        if (!it->is_regular_file(fe)) continue;
        fs::path target = fs::weakly_canonical(it->path(), fe);
        if (fe || !Inside(target, r.base)) {
            std::string why = "Left out ";
            why += prefix;
            why += name;
            why += ": it resolves outside its folder";
            Log::Warning(why);
            continue;
        }
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    for (auto& n : names) n.insert(0, prefix);
    return names;
}

}  // namespace Assets
