// PropertyId.cpp: the append-only table of material input names.
#include "platform/render/PropertyId.h"

#include <deque>
#include <unordered_map>

namespace {

// Interns each distinct name once and uses its position in the table as the id. The names and
// scaleOffset lists run in parallel, so one index reads both, while the map leads from a name back
// to its position. Entries are only appended, so an id keeps its meaning.
struct Names {
    std::deque<std::string> names, scaleOffset;  // deques: references stay valid as they grow
    std::unordered_map<std::string, std::uint32_t> index;
};

// Built on the first call, so an id made during static initialisation still finds a constructed
// table.
Names& Table() {
    static Names t;
    return t;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    Names& t = Table();
    auto it = t.index.find(std::string(name));
    if (it != t.index.end()) {
        index_ = it->second;
        return;
    }
    // The size before the append is the new entry's position: with 3 names stored, the next one
    // gets 3.
    index_ = static_cast<std::uint32_t>(t.names.size());
    t.names.emplace_back(name);
    t.scaleOffset.emplace_back(std::string(name) + "_ST");
    t.index.emplace(std::string(name), index_);
}

const std::string& PropertyId::Name() const { return Table().names[index_]; }
const std::string& PropertyId::ScaleOffsetName() const { return Table().scaleOffset[index_]; }
std::uint32_t PropertyId::Count() { return static_cast<std::uint32_t>(Table().names.size()); }
