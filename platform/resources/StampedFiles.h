// StampedFiles.h: what callers made of the files of an assets folder, kept while the stamps hold.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

/// A caller that reads every file of a folder again and again (each scene load asks for every
/// level) keeps its parses here: the listing is kept under the folder's stamp and each file's
/// value under the file's stamp (Assets::Stamp), and only what changed is read again. A stamp is
/// trusted only once it has settled (FileStamp::settled). Files no longer listed are forgotten.
/// Values are kept per folder and per value type; Engine::Reset drops them all. Main thread only.
namespace StampedFiles {

using Value = std::shared_ptr<const void>;
using Reader = std::function<Value(const std::string& resourcePath)>;

/// The value of every file of `folder` whose name ends with `extension`, in file-name order
/// (Assets::List): kept ones where the stamps still hold, else `read(path)`. Throws what
/// Assets::List throws; what `read` throws leaves the kept values as they were.
std::vector<Value> ReadAll(std::type_index kind, const std::string& folder,
                           const std::string& extension, const Reader& read);

/// The same for values of type T (`read` returns a T).
template <class T, class F>
std::vector<std::shared_ptr<const T>> ReadAll(const std::string& folder,
                                              const std::string& extension, F read) {
    std::vector<Value> values =
        ReadAll(typeid(T), folder, extension, [&read](const std::string& path) -> Value {
            return std::make_shared<const T>(read(path));
        });
    std::vector<std::shared_ptr<const T>> out;
    out.reserve(values.size());
    for (Value& v : values) out.push_back(std::static_pointer_cast<const T>(std::move(v)));
    return out;
}

/// Engine-internal (Engine::Reset): forgets every kept value.
void Reset();

}  // namespace StampedFiles
