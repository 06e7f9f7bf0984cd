// InternedName.cpp: the process-wide table of interned names.
#include "platform/core/InternedName.h"

#include <functional>
#include <unordered_set>

namespace {

// Hashes a string and a view alike, so a look-up by view builds no string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Node-based, so a stored string never moves. Lives for the process, like the world.
using Table = std::unordered_set<std::string, NameHash, std::equal_to<>>;

Table& Names() {
    static Table* t = new Table;
    return *t;
}

const std::string* Intern(std::string_view name) {
    Table& t = Names();
    auto it = t.find(name);
    if (it == t.end()) it = t.emplace(name).first;
    return &*it;
}

}  // namespace

InternedName::InternedName() {
    static const std::string* const empty = Intern({});
    text_ = empty;
}

InternedName::InternedName(std::string_view name) : text_(Intern(name)) {}
