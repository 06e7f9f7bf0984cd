// Assets.h: read-only access to the data files under the assets folder, confined to that folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/FileSystem.h"

/// Resource paths are relative and use '/' ("LevelData/level_001.json"). A path that would leave
/// its folder (absolute, a ".." component, a NUL byte, or a symlink resolving outside) is refused
/// with ContentError, which the frame loop reports like any other content error. Main thread only.
namespace Assets {

/// Sets the assets folder (made absolute against the working folder); an empty path goes back
/// to finding it as described for Root.
void SetRoot(const std::string& path);

/// The assets folder. Until SetRoot is called it is asked once of the current backend
/// (Backend::AssetsFolder: `$TAPSERVE_ASSETS` first on the desktop); throws EngineError when no
/// backend is in use. Files are read through the backend too.
std::string Root();

/// Serves the resource folder (say "LevelData") from dir instead of from the root, so that a
/// driver can point at another level set; paths below it are confined to dir. An empty dir
/// removes the override. The folder name is matched as whole leading components.
void SetFolderOverride(const std::string& resourceFolder, const std::string& dir);
/// Engine-internal (Engine::Reset): no root set, no overrides.
void Reset();

/// The whole file as bytes; nullopt when there is no regular file at that path.
/// Throws ContentError for a path that leaves its folder, or for a file that exists but
/// cannot be read. Cost: one file read.
std::optional<std::string> ReadText(const std::string& resourcePath);

/// The backend's stamp (FileSystem::Stamp) of the file or folder at a resource path, for a
/// caller that keeps what it read and re-reads when the stamp changes; nullopt when there is
/// nothing there or the machine cannot say. The path is checked as for ReadText but not
/// resolved: a read goes through ReadText, which confines it. Cost: one metadata look-up.
std::optional<FileStamp> Stamp(const std::string& resourcePath);

/// Resource paths ("<folder>/<name>") of the regular files directly in folder whose names end
/// with extension (case-sensitive; empty matches all), sorted by file name in byte order.
/// A missing folder gives an empty list; entries that resolve outside the folder are left out.
/// folder "" means the root itself. Throws ContentError for a folder that leaves the root.
std::vector<std::string> List(const std::string& folder, const std::string& extension);

}  // namespace Assets
