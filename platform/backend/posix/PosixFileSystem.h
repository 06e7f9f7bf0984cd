// PosixFileSystem.h: the machine's files and folders through POSIX calls.
#pragma once

#include "platform/core/FileSystem.h"

/// Stateless apart from a counter for temp names, so one instance serves every thread.
class PosixFileSystem : public FileSystem {
public:
    Kind KindOf(const std::string& path, bool followLinks = true) override;
    // `error` is worded to follow the path, as in "is not a regular file"; the caller puts the
    // name in front.
    std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes,
                                        std::string& error) override;
    // Like the other methods here that return a string for success or failure, gives "" when it
    // worked and the reason otherwise.
    std::string WriteAtomically(const std::string& path, const std::string& bytes,
                                bool privateFile) override;
    std::string Append(const std::string& path, const std::string& bytes,
                       bool privateFile) override;
    // -1 when the path is missing or not a regular file; an empty file gives 0.
    std::int64_t SizeOf(const std::string& path) override;
    std::string MakeFolder(const std::string& path, bool privateFolder) override;
    std::optional<std::vector<Entry>> List(const std::string& folder, std::string& error) override;
    std::optional<FileStamp> Stamp(const std::string& path) override;
    // The reason is the bare system text without either path.
    std::string Rename(const std::string& from, const std::string& to) override;
    std::string Remove(const std::string& path) override;
    std::string Absolute(const std::string& path) override;
    std::optional<std::string> Canonical(const std::string& path, std::string& error) override;
    // The folder stays locked for as long as the returned object lives; nullptr means no lock was
    // taken.
    std::unique_ptr<Lock> LockFolder(const std::string& folder, std::string& error) override;

    /// Why a write would not be renamed over path ("" when it would): something other than
    /// nothing, a regular file or a symlink to one is there. With checkFolder also when the
    /// folder it would go in exists but cannot be written.
    static std::string TargetProblem(const std::string& path, bool checkFolder = false);
};
