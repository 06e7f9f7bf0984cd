// Assets.cpp: resource path checks, folder overrides, file reads and folder listings.
#include "platform/resources/Assets.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/base/Errors.h"
#include "platform/base/ModuleState.h"
#include "platform/core/Backend.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace Assets {
namespace {

namespace fs = std::filesystem;

// Turns a resource path into a file system path in stages: Components splits and vets the text,
// Locate picks the folder that serves it, and Resolve follows symlinks and checks with Inside that
// the target stayed in that folder. ReadText and List go through Resolve, while Stamp stops after
// Locate. The root and the overrides share one State, which Reset replaces whole. A root that was
// not set is looked up on first need and then kept.
struct State {
    std::optional<fs::path> root;
    // Normalized resource folder ("LevelData", "A/B") to the directory that serves it.
    std::map<std::string, fs::path> overrides;
};

State& S() { return ModuleState<State>(); }

// Far beyond any shipped data file; a bigger one is not ours.
constexpr std::size_t kMaxFileBytes = 64u << 20;

fs::path FindRoot() {
    Backend* backend = Engine::CurrentBackend();
    if (!backend) throw EngineError("no backend is in use to find the assets folder");
    return backend->AssetsFolder();
}

fs::path Canonical(FileSystem& files, const fs::path& p, const std::string& what) {
    std::string error;
    std::optional<std::string> c = files.Canonical(p.string(), error);
    if (!c) throw ContentError("cannot resolve " + what + ": " + error);
    return *c;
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
    // The <= gives an empty path, or the end after a trailing slash, one last empty part, which is
    // dropped. "A//./B/" splits into "A", "", ".", "B" and "", and leaves {"A", "B"}.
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

// Compares whole components, so "/data/ab" is not inside "/data/a", as a plain string prefix test
// would have it. A path equal to base counts as inside. The test is purely textual, so both
// arguments must already be canonical.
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

struct Located {
    fs::path base;  // the folder that serves the path (the root or an override)
    fs::path full;  // the path below it, as written
};

// The override with the most matching components wins. With overrides for "A" and "A/B", the path
// "A/B/c.json" first matches "A" (skip 1), then "A/B" (skip 2), and becomes c.json below the
// directory of "A/B". With no match, skip stays 0 and the whole path goes below the root.
Located Locate(const std::string& resourcePath) {
    std::vector<std::string> parts = Components(resourcePath);
    State& s = S();
    // Asked for even when an override will match, so the EngineError for a missing backend can
    // come from here.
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
    return {base, full};
}

Resolved Resolve(const std::string& resourcePath) {
    Located at = Locate(resourcePath);
    FileSystem& files = Engine::Files();
    // The base is made canonical as well: if it were itself reached through a symlink, resolved
    // targets would not begin with its unresolved name and Inside would refuse them.
    Resolved r{Canonical(files, at.base, "assets folder " + at.base.string()), {}};
    r.full = Canonical(files, at.full, "resource \"" + resourcePath + "\"");
    if (!Inside(r.full, r.base))
        throw ContentError("resource path \"" + resourcePath + "\" leaves the assets folder");
    return r;
}

}  // namespace

void Reset() { S() = State{}; }

void SetRoot(const std::string& path) {
    if (path.empty())
        S().root.reset();
    else
        S().root = Engine::Files().Absolute(path);
}

std::string Root() {
    State& s = S();
    // Stored only once FindRoot has returned, so after a throw the next call asks again.
    if (!s.root) s.root = FindRoot();
    return s.root->string();
}

void SetFolderOverride(const std::string& resourceFolder, const std::string& dir) {
    // Normalized the same way as looked-up paths, so "A//B/" and "A/B" set, replace or remove the
    // same override. "" and "." come out empty and are refused below.
    std::string key = Join(Components(resourceFolder));
    if (key.empty()) throw ContentError("a folder override needs a resource folder name");
    if (dir.empty()) {
        S().overrides.erase(key);
        return;
    }
    S().overrides[key] = Engine::Files().Absolute(dir);
}

std::optional<std::string> ReadText(const std::string& resourcePath) {
    Resolved r = Resolve(resourcePath);
    FileSystem& files = Engine::Files();
    // Checked before reading so that a missing file or a folder gives nullopt, while a failed read
    // after this point is an error.
    if (files.KindOf(r.full.string()) != FileSystem::Kind::File) return std::nullopt;
    std::string error;
    std::optional<std::string> text = files.ReadFile(r.full.string(), kMaxFileBytes, error);
    if (!text) throw ContentError("resource \"" + resourcePath + "\" " + error);
    return text;
}

std::optional<FileStamp> Stamp(const std::string& resourcePath) {
    return Engine::Files().Stamp(Locate(resourcePath).full.string());
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    Resolved r = Resolve(folder);
    // Rebuilt from the components, so "A//B/" lists names as "A/B/name", and the root gives bare
    // names without a leading slash.
    std::string prefix = Join(Components(folder));
    if (!prefix.empty()) prefix += '/';
    std::vector<std::string> names;
    FileSystem& files = Engine::Files();
    std::string error;
    std::optional<std::vector<FileSystem::Entry>> entries = files.List(r.full.string(), error);
    if (!entries) return names;
    for (const FileSystem::Entry& e : *entries) {
        const std::string& name = e.name;
        // The length test comes first because the subtraction would wrap around for a name shorter
        // than the extension.
        if (name.size() < extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        if (e.kind != FileSystem::Kind::File) continue;
        // A folder that passed Resolve can still hold links that lead out, so each candidate is
        // resolved too. It is compared with r.base, the root or override directory, so a link to a
        // sibling folder below the same base is kept.
        std::optional<std::string> target = files.Canonical((r.full / name).string(), error);
        if (!target || !Inside(*target, r.base)) {
            std::string why = "Left out ";
            why += prefix;
            why += name;
            why += ": it resolves outside its folder";
            Log::Warning(why);
            continue;
        }
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (auto& n : names) n.insert(0, prefix);
    return names;
}

}  // namespace Assets
