// FileSystem.h: the files and folders of the machine, as the engine needs them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// What a file's metadata says of its content: two stamps that compare equal name the same file
/// (device and inode) with the same modification and change times and size.
struct FileStamp {
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;  // inode change time: moves on every write, cannot be set back
    std::uint64_t size = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    /// Both times lie far enough in the past that a write now would move them: the machine's
    /// clock of file times is coarse, so a file stamped in the moment it was written could be
    /// written again without its stamp changing. Not part of the comparison.
    bool settled = false;
    bool operator==(const FileStamp& o) const {
        return modifiedNs == o.modifiedNs && changedNs == o.changedNs && size == o.size &&
               device == o.device && inode == o.inode;
    }
};

/// Paths are the machine's own (absolute or relative to the working folder). Every call reports
/// a failure through its return value with a short reason; none throws. An implementation is
/// safe to call from several threads at once (the preference writer runs on its own thread).
class FileSystem {
public:
    enum class Kind { Missing, File, Folder, Other };

    struct Entry {
        std::string name;
        Kind kind = Kind::Other;  // of what a symlink points to; a broken link is Missing
    };

    /// Held for as long as the object lives; released when it is destroyed (or the process ends).
    class Lock {
    public:
        virtual ~Lock() = default;
        /// False once the folder's path names another folder or none (it was removed, and maybe
        /// made again): the lock then protects nothing a write to that path would reach.
        virtual bool StillNamed() const { return true; }
        /// Why others can write in the locked folder ("" when only its owner, the player, can):
        /// it belongs to another user, or is writable by others.
        virtual std::string Exposure() const { return ""; }
    };

    virtual ~FileSystem() = default;

    /// What is at path, symlinks not followed when followLinks is false.
    virtual Kind KindOf(const std::string& path, bool followLinks = true) = 0;
    /// The whole content of a regular file of at most maxBytes. Anything else (a folder, a FIFO,
    /// a device, a bigger file) is refused without blocking; error says why.
    virtual std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes,
                                                std::string& error) = 0;
    /// Writes bytes to a fresh temp file beside path (named `<path>.tmp-<unique>`, created
    /// exclusively and never through a symlink), syncs it, renames it over path and syncs the
    /// folder: a reader sees the old file or the new one, never a mix. privateFile makes the
    /// file readable by its owner only (0600); otherwise it is made 0644 less the umask. Only a
    /// regular file, a symlink to one (the link is replaced) or nothing is replaced: a folder,
    /// device, FIFO, socket or a symlink to nothing is refused and left as it is. The temp file
    /// is removed on failure. Returns an empty string on success, else the reason.
    virtual std::string WriteAtomically(const std::string& path, const std::string& bytes,
                                        bool privateFile) = 0;
    /// Appends bytes (whole lines) to the file with one write in append mode, so concurrent
    /// lines land whole; creates it (0600 when privateFile, else 0644) when missing, never
    /// through a symlink. A write that goes through only in part (a full disk) is cut off again,
    /// and a last line left torn by an earlier writer is ended before these. Empty string on
    /// success.
    virtual std::string Append(const std::string& path, const std::string& bytes,
                               bool privateFile) = 0;
    /// Size in bytes of the regular file at path; -1 when there is none.
    virtual std::int64_t SizeOf(const std::string& path) = 0;
    /// Creates the folder and its missing parents. privateFolder makes the last one readable by
    /// its owner only (0700), also when it existed already; otherwise new folders are 0755 less
    /// the umask. Empty string on success.
    virtual std::string MakeFolder(const std::string& path, bool privateFolder) = 0;
    /// The entries of a folder (no "." or ".."), in no particular order; nullopt with error set
    /// when it cannot be read.
    virtual std::optional<std::vector<Entry>> List(const std::string& folder,
                                                   std::string& error) = 0;
    /// The stamp of what path names (symlinks followed), or nullopt when there is nothing there
    /// or the machine cannot say; a caller that keeps what it read from a file re-reads it when
    /// the stamp changes, and always when there is none.
    virtual std::optional<FileStamp> Stamp(const std::string& path) {
        (void)path;
        return std::nullopt;
    }
    /// Renames from to to (no copy across devices). Empty string on success.
    virtual std::string Rename(const std::string& from, const std::string& to) = 0;
    /// Removes a file (never a folder). Empty string on success.
    virtual std::string Remove(const std::string& path) = 0;
    /// The absolute form of path against the working folder, without touching the disk.
    virtual std::string Absolute(const std::string& path) = 0;
    /// The absolute path with every symlink of the part that exists resolved and "." and ".."
    /// removed; nullopt with error set when it cannot be resolved (a loop, a permission).
    virtual std::optional<std::string> Canonical(const std::string& path, std::string& error) = 0;
    /// An advisory lock on folder, exclusive between processes. nullptr with error set when
    /// another process holds it (error then starts with "in use", and says so when the folder
    /// is another user's or writable by others, since the holder then need not be the game) or
    /// it cannot be taken.
    virtual std::unique_ptr<Lock> LockFolder(const std::string& folder, std::string& error) = 0;
};
