// RemoteConfig.cpp: one read of remote_config.json per save folder.
#include "platform/packages/analytics/RemoteConfig.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/Backend.h"
#include "platform/core/BackendInUse.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr std::size_t kMaxBytes = 1 << 20;

std::string g_folder;
bool g_loaded = false;
std::map<std::string, std::string> g_values;

void Load(const std::string& folder) {
    g_folder = folder;
    g_loaded = true;
    g_values.clear();
    Backend* backend = Engine::CurrentBackend();
    if (folder.empty() || !backend) return;
    FileSystem& files = backend->Files();
    const std::string path = folder + "/remote_config.json";
    // No file: every key has its default. Anything else there is the player's file gone wrong,
    // reported as an error (once: the folder is read once) so it shows without a verbose log.
    if (files.KindOf(path, false) == FileSystem::Kind::Missing) return;
    std::string error;
    std::optional<std::string> text = files.ReadFile(path, kMaxBytes, error);
    if (!text) {
        Log::Error("RemoteConfig: " + path + " " + error + "; using defaults");
        return;
    }
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("RemoteConfig: " + path + " is not a JSON object; using defaults");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it->is_string()) g_values[it.key()] = it->get<std::string>();
}

}  // namespace

namespace RemoteConfig {

std::string GetString(const std::string& key, const std::string& defaultValue) {
    const std::string file = Prefs::FilePath();
    // The folder is derived on each call, for example "saves" from "saves/prefs.dat", so opening a
    // store elsewhere is noticed by the comparison below and triggers a fresh load.
    const std::string folder =
        file.empty() ? std::string() : std::filesystem::path(file).parent_path().string();
    if (!g_loaded || folder != g_folder) Load(folder);
    auto it = g_values.find(key);
    return it == g_values.end() ? defaultValue : it->second;
}

void Reset() {
    // This flag is what forces the next load; an empty folder name alone could match the state
    // with no open store.
    g_loaded = false;
    g_folder.clear();
    g_values.clear();
}

}  // namespace RemoteConfig
