// Prefs.h: the engine-wide preference store of int, float and string values, saved to one file.
#pragma once

#include <string>

/// Main thread only. Values live in memory; the file is a copy written whole and atomically by a
/// writer thread, so a crash or a kill at any moment leaves either the previous or the new
/// snapshot on disk.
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

/// Binds the store to `<folder>/prefs.json` and loads it, replacing whatever is in memory; a
/// store already open is closed first. Files go through the current backend (Engine::Use
/// first). A missing folder is created readable by its owner only (0700), and the file is
/// written that way too (0600).
///
/// The folder is locked for as long as the store stays open: a second copy of the game on the
/// same folder reads the saved values, reports that the folder is in use and plays without
/// saving. With the lock held, temp files of an interrupted save are removed. When the folder is
/// removed (and maybe made again) while open, the next save takes the lock of the folder now at
/// the path, making it again if need be, or stops saving when another copy holds that one.
///
/// A file that cannot be read or parsed (or is no regular file, or is over 16 MB) is renamed to
/// `prefs.json.corrupt-<UTC time>`, reported as an error, and the store starts empty.
/// Returns false when changes cannot be saved this session (folder unusable or in use, or a bad
/// file that could not be moved aside and so must not be overwritten); the store then works in
/// memory only. Before any Open the store is memory-only too.
bool Open(const std::string& folder);

/// Hands the values to the writer if anything changed since the last snapshot and waits until
/// every snapshot is written. A failed write is logged as an error (once per snapshot, not per
/// retry) and leaves the values dirty, so a later frame retries. Returns true when nothing is
/// left unsaved.
bool Flush();

/// Called by the frame loop once per frame: logs what the writer finished, and when a value
/// changed (setting a key to the value it already holds is no change) hands one snapshot of all
/// values to the writer thread, which does the temp file, fsync, rename and folder fsync. The
/// frame pays for the serialization only.
void EndOfFrame();

/// Flushes (waiting for the last write), then unbinds the file, releases the folder and clears
/// the values from memory. Called at quit.
void Close();

/// Path of the bound file, empty when the store is not open.
std::string FilePath();

/// True when some change has not been written yet (or its write is still under way).
bool IsDirty();

/// Number of snapshots handed to the writer since the process started: one per frame that
/// changed a saved value (lets a benchmark tell those frames apart). Does not wait.
int SnapshotCount();

/// Number of files successfully written since the process started (lets tests see that an
/// unchanged set costs no write). Waits for the writer first.
int WriteCount();

/// The store is open and holds its folder's lock: changes are saved, and other files in the save
/// folder may be written too.
bool Saving();

/// Some change of the session opened last could not be saved: a write failed, or the store
/// could not save at all (folder unusable or in use) and had changes at Close. Readable after
/// Close; the next Open clears it.
bool SavesFailed();

}  // namespace Prefs
