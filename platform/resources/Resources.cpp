// Resources.cpp: the template registry and its lazily built, cached prefab objects.
#include "platform/resources/Resources.h"

#include <map>

#include "platform/core/ErrorReport.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRegistry.h"

namespace {

// Keeps a builder for each resource path and runs it when Load or LoadAll needs an object that is
// not there yet. Build serves both: it returns the cached object, or runs the builder between
// BeginAsset and EndAsset and caches the result. A builder that throws or returns null leaves
// nothing cached, so the next request runs it again.
struct Entry {
    Resources::TemplateBuilder builder;
    Ref<SceneObject> built;  // absent until built, or after an engine reset
};

// Created on first call, so templates can be registered even during static initialization of other
// source files.
std::map<std::string, Entry>& Registry() {
    static std::map<std::string, Entry> r;
    return r;
}

SceneObject* Build(const std::string& path, Entry& e) {
    if (SceneObject* o = e.built.Get()) return o;
    ObjectRegistry& registry = ObjectRegistry::Get();
    SceneObject* root = nullptr;
    registry.BeginAsset();
    try {
        CreationScope scope;
        root = e.builder();
    } catch (...) {
        // The scope has already ended by unwinding; EndAsset must still match the BeginAsset
        // above.
        registry.EndAsset();
        ErrorReport::Caught(nullptr, ("template builder \"" + path + "\"").c_str());
        return nullptr;
    }
    registry.EndAsset();
    if (!root) {
        Log::Error("Template \"" + path + "\" built nothing");
        return nullptr;
    }
    e.built = Ref<SceneObject>(root);
    return root;
}

}  // namespace

namespace Resources {

void RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    // Replacing the whole entry also drops the cached object, so the next Load uses the new
    // builder.
    Registry()[path] = Entry{std::move(builder), {}};
}

bool HasTemplate(const std::string& path) { return Registry().count(path) != 0; }

SceneObject* Load(const std::string& path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Log::Warning("No template at resource path \"" + path + "\"");
        return nullptr;
    }
    return Build(path, it->second);
}

std::vector<SceneObject*> LoadAll(const std::string& folder) {
    std::string prefix = folder;
    // The added slash keeps "Shop" from matching "Shopping/Cart".
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<SceneObject*> out;
    for (auto& [path, entry] : Registry())
        if (prefix.empty() || path.compare(0, prefix.size(), prefix) == 0)
            if (SceneObject* o = Build(path, entry)) out.push_back(o);
    return out;
}

}  // namespace Resources
