// AField.cpp: the registry behind A::Field.
#include "framework/extensions/AField.h"

#include <unordered_map>
#include <vector>

namespace {

// One registered field. locate works out the field's address from an object's, so a single entry
// serves every object of the owner class.
struct Entry {
    std::string name;
    std::type_index type;
    bool isStatic;
    FieldDetail::Locate locate;
};

// Built on first call, so a registration made during static initialisation still finds a
// constructed map.
std::unordered_map<std::type_index, std::vector<Entry>>& Registry() {
    static std::unordered_map<std::type_index, std::vector<Entry>> registry;
    return registry;
}

}  // namespace

namespace FieldDetail {

void Add(std::type_index owner, std::string name, std::type_index type, bool isStatic,
         Locate locate) {
    auto& fields = Registry()[owner];
    for (Entry& e : fields) {
        if (e.name == name) {
            // Overwriting in place keeps names unique per owner, so Find can stop at its first
            // match.
            e = Entry{std::move(name), type, isStatic, std::move(locate)};
            return;
        }
    }
    fields.push_back(Entry{std::move(name), type, isStatic, std::move(locate)});
}

std::optional<FieldRef> Find(std::type_index owner, void* object, std::string_view name) {
    // The match is on the exact type: a field registered for a base class is not found through a
    // derived owner.
    auto it = Registry().find(owner);
    if (it == Registry().end()) return std::nullopt;
    for (const Entry& e : it->second)
        if (e.name == name)
            return FieldRef(e.name, e.type, e.locate(e.isStatic ? nullptr : object), e.isStatic);
    return std::nullopt;
}

}  // namespace FieldDetail
