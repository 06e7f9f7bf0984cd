// StampedFiles.cpp: the kept listings and values, keyed by value type and folder.
#include "platform/resources/StampedFiles.h"

#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/core/FileSystem.h"
#include "platform/resources/Assets.h"

namespace StampedFiles {
namespace {

struct Kept {
    std::optional<FileStamp> stamp;
    Value value;
};
struct Folder {
    std::optional<FileStamp> stamp;
    std::vector<std::string> paths;
    std::map<std::string, Kept> files;
};

using Key = std::tuple<std::type_index, std::string, std::string>;  // kind, folder, extension

std::map<Key, Folder>& Folders() {
    static std::map<Key, Folder> folders;
    return folders;
}

// A file written in the same tick of the file clock as its stamp could change without the stamp
// changing, so only a settled stamp vouches for what was read.
bool StillCurrent(const std::optional<FileStamp>& now, const std::optional<FileStamp>& then) {
    return now && then && then->settled && *now == *then;
}

}  // namespace

std::vector<Value> ReadAll(std::type_index kind, const std::string& folder,
                           const std::string& extension, const Reader& read) {
    Folder& kept = Folders()[Key{kind, folder, extension}];
    std::optional<FileStamp> folderStamp = Assets::Stamp(folder);
    if (!StillCurrent(folderStamp, kept.stamp)) {
        kept.paths = Assets::List(folder, extension);
        kept.stamp = folderStamp;
    }
    std::vector<Value> out;
    out.reserve(kept.paths.size());
    std::map<std::string, Kept> files;
    for (const std::string& path : kept.paths) {
        std::optional<FileStamp> stamp = Assets::Stamp(path);
        auto before = kept.files.find(path);
        Kept file = before != kept.files.end() && StillCurrent(stamp, before->second.stamp)
                        ? before->second
                        : Kept{stamp, read(path)};
        out.push_back(file.value);
        files[path] = std::move(file);
    }
    kept.files.swap(files);
    return out;
}

void Reset() { Folders().clear(); }

}  // namespace StampedFiles
