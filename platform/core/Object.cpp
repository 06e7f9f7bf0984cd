// Object.cpp: the process-wide object table behind ObjectId and Ref.
#include "platform/core/Object.h"

#include <new>
#include <vector>

struct ObjectTable {
    std::vector<Object::Slot> slots{1};  // slot 0 stays empty so a zero id means "none"
    std::vector<std::uint32_t> free;

    // Lookup reads the slots through Object's mirror of where they are and how many.
    void Publish() const {
        Object::slots_ = slots.data();
        Object::slotCount_ = slots.size();
    }
};

namespace {

ObjectTable& T() {
    static ObjectTable* t = [] {
        auto* table = new ObjectTable;  // never destroyed: objects may die during static teardown
        table->Publish();
        return table;
    }();
    return *t;
}

ObjectId Register(Object* o) {
    ObjectTable& t = T();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
        t.Publish();
    }
    t.slots[index].object = o;
    return {index, t.slots[index].generation};
}

void Unregister(ObjectId id) {
    ObjectTable& t = T();
    if (id.index == 0 || id.index >= t.slots.size()) return;
    auto& s = t.slots[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // wrapped: zero would look like "none"
    t.free.push_back(id.index);
}

}  // namespace

Object::Object() : id_(Register(this)) {}
Object::Object(const Object& other) : id_(Register(this)) {
    // Copies the text, not the pointer; a shared name_ would be freed by both destructors.
    if (other.name_) Name(*other.name_);
}
// Runs after the derived destructors, so the id still looks up as alive while they execute.
Object::~Object() {
    Unregister(id_);
    DropName();
}

const std::string& Object::EmptyName() {
    static const std::string empty;
    return empty;
}

void Object::Name(std::string name) {
    if (name.empty()) {
        DropName();
    } else if (name_) {
        *name_ = std::move(name);
    } else {
        name_ = new (SlabPool::Allocate(sizeof(std::string))) std::string(std::move(name));
    }
}

void Object::DropName() {
    if (!name_) return;
    // Placement new built the string in pool memory, so it is destroyed by hand before its block
    // goes back.
    name_->~basic_string();
    SlabPool::Free(name_, sizeof(std::string));
    name_ = nullptr;
}
