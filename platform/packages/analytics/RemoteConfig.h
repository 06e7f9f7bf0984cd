// RemoteConfig.h: the analytics package's remote configuration values, read from the save folder.
#pragma once

#include <string>

/// Remote values come from an optional "remote_config.json" in the save folder (the folder of
/// the open preference store): a JSON object whose string values are the configuration. The
/// file is read once per folder and kept. A missing file, a missing key or a value that is not a
/// string give the default; a corrupt file (not JSON, or not an object) gives the default for
/// every key and is reported once as a warning.
namespace RemoteConfig {

std::string GetString(const std::string& key, const std::string& defaultValue);

/// Forgets the values read, so the next look-up reads the file again.
void Reset();

}  // namespace RemoteConfig
