// TestFiles.h: scratch folders of a test program, and checks on what the file layer creates.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

/// "tapserve-<name>-<pid>" in the temporary folder, removed with all it held (so a run that
/// crashed leaves nothing behind for the next); not created.
inline std::filesystem::path FreshTempFolder(const std::string& name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tapserve-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

/// Both the folder and the file inside it exist and only their owner may read or write them.
inline void ExpectOwnerOnly(const std::filesystem::path& folder,
                            const std::filesystem::path& file) {
    struct stat folderStat {
    }, fileStat{};
    ASSERT_EQ(::stat(folder.c_str(), &folderStat), 0) << folder;
    ASSERT_EQ(::stat(file.c_str(), &fileStat), 0) << file;
    EXPECT_EQ(folderStat.st_mode & 0777, 0700u) << folder;
    EXPECT_EQ(fileStat.st_mode & 0777, 0600u) << file;
}
