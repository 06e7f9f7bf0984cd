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

/// Replaces `path` with `text` through a temp file next to it, created exclusively under a name
/// of its own (never through a link planted there) and removed again when anything fails.
/// Missing parent folders are created. Returns "" on success, else why not.
std::string WriteTextFile(const std::string& path, const std::string& text);
