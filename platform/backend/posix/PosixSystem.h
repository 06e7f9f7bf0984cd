// PosixSystem.h: what a POSIX machine tells the engine besides its files.
#pragma once

#include <cstdint>
#include <string>

namespace PosixSystem {

/// The clock mixed with the system's entropy source: differs from run to run.
std::uint32_t EntropySeed();
/// `$XDG_DATA_HOME/tapserve` when that variable is an absolute path, else
/// `$HOME/.local/share/tapserve` (home from the password database when HOME is unset); empty
/// when no home folder can be found.
std::string DataFolder();
/// `$TAPSERVE_ASSETS` when set and not empty; else `<executable folder>/../share/tapserve/assets`
/// when that is a folder (an installed copy); else the source tree's assets folder recorded at
/// build time when it is a folder; else `./assets`. Always absolute.
std::string AssetsFolder();
/// `<executable folder>/../share/tapserve/<name>`: a file the build made for the program (in the
/// build tree and in an installed copy alike); empty when the executable cannot be found.
std::string InstalledFile(const std::string& name);
/// Seconds since 1970-01-01 UTC.
std::int64_t UnixTime();

}  // namespace PosixSystem
