// TextFiles.h: how the tools read outside input files and write their reports.
#pragma once

#include <cstddef>
#include <string>

/// Level files and scripts are small; anything larger than this is refused, not read.
constexpr std::size_t kMaxInputFileBytes = 4u << 20;

/// Reads the whole of `path` into `out` when it is a regular file of at most `maxBytes` bytes.
/// Never blocks on a FIFO or reads a device. Returns "" on success, else why not, worded to follow
/// the path ("is a folder", "is not a regular file", ...).
std::string ReadTextFile(const std::string& path, std::string& out,
                         std::size_t maxBytes = kMaxInputFileBytes);

/// Replaces `path` with `text` like FileSystem::WriteAtomically: through a temp file next to it,
/// never over a folder, device or FIFO. Missing parent folders are created. Returns "" on
/// success, else why not.
std::string WriteTextFile(const std::string& path, const std::string& text);

/// Why a file written at the end of a run could not go to `path`, checked before the run starts:
/// something other than a regular file is there, or its folder cannot be written. "" when it can.
std::string OutputTargetProblem(const std::string& path);
