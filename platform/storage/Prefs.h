// Prefs.h: the engine-wide preference store of int, float and string values, saved to one file.
#pragma once

#include <string>

/// Main thread only. Values live in memory; the file is a copy written whole and atomically, so a
/// crash or a kill at any moment leaves either the previous or the new snapshot on disk.
///
/// A value keeps the kind it was set with: reading an int key with GetFloat (or any other
/// mismatch) returns the default, exactly as for an absent key. Setting a key with another kind
/// replaces the value and its kind.
///
/// Keys and string values are UTF-8. Invalid byte sequences are replaced by U+FFFD when set (with
/// a warning), so what is read back in this run is what survives a restart.
namespace Prefs {

void SetInt(const std::string& key, int value);
/// The int stored under key, or def when the key is absent or holds another kind.
int GetInt(const std::string& key, int def = 0);

/// Any float, including infinities and NaN (a NaN comes back as the quiet NaN, its payload is
/// not kept). Finite values survive a restart bit for bit, -0 included.
void SetFloat(const std::string& key, float value);
/// The float stored under key, or def when the key is absent or holds another kind.
float GetFloat(const std::string& key, float def = 0.0f);

void SetString(const std::string& key, const std::string& value);
/// The string stored under key, or def when the key is absent or holds another kind.
std::string GetString(const std::string& key, const std::string& def = "");

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Binds the store to `<folder>/prefs.json` (the folder is created if missing) and loads it,
/// replacing whatever is in memory; a store already open is closed first. A file that cannot be
/// read or parsed is renamed to `prefs.json.corrupt-<UTC time>`, reported as an error, and the
/// store starts empty. Leftover temp files of an interrupted save are removed.
/// Returns false when changes cannot be saved this session (folder unusable, or a bad file that
/// could not be moved aside and so must not be overwritten); the store then works in memory only.
/// Before any Open the store is memory-only too.
bool Open(const std::string& folder);

/// Writes the file if anything changed since the last write (setting a key to the value it
/// already holds is no change). Cost: one temp-file write, fsync, rename and folder fsync.
/// A failure is logged as an error (once until a write succeeds again) and the values stay
/// dirty, so a later call retries. Returns true when nothing is left unsaved.
bool Flush();

/// Called by the frame loop once per frame: flushes when dirty, otherwise does nothing.
void EndOfFrame();

/// Flushes, then unbinds the file and clears the values from memory. Called at quit.
void Close();

/// `$XDG_DATA_HOME/tapserve` when that variable is an absolute path, else
/// `$HOME/.local/share/tapserve` (home from the password database when HOME is unset);
/// empty when no home folder can be found.
std::string DefaultFolder();

/// Path of the bound file, empty when the store is not open.
std::string FilePath();

/// True when some change has not been written yet.
bool IsDirty();

/// Number of files successfully written since the process started (lets tests see that an
/// unchanged set costs no write).
int WriteCount();

}  // namespace Prefs
