// AField.h: look-up of an object's fields by name (A::Field), over fields registered by their
// class.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/base/Errors.h"

/// A field found by name, bound to one object (or to none for a static field): read and write
/// it through Get and Set. Valid while that object lives.
class FieldRef {
public:
    FieldRef(std::string name, std::type_index type, void* ptr, bool isStatic)
        : name_(std::move(name)), type_(type), ptr_(ptr), isStatic_(isStatic) {}

    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    bool IsStatic() const { return isStatic_; }
    template <class V>
    bool Is() const {
        return type_ == std::type_index(typeid(V));
    }
    /// The field's storage, or nullptr when the field is not a V.
    template <class V>
    V* Ptr() const {
        return Is<V>() ? static_cast<V*>(ptr_) : nullptr;
    }
    /// Read or write as V; a field of another type throws ContentError.
    template <class V>
    V Get() const {
        return *Checked<V>();
    }
    template <class V>
    void Set(const V& value) const {
        *Checked<V>() = value;
    }

private:
    template <class V>
    V* Checked() const {
        if (V* p = Ptr<V>()) return p;
        throw ContentError("field \"" + name_ + "\" is not of the type it is used as");
    }
    std::string name_;
    std::type_index type_;
    void* ptr_;
    bool isStatic_;
};

namespace FieldDetail {

/// Given the object (nullptr for a static field), the address of the field.
using Locate = std::function<void*(void* object)>;
void Add(std::type_index owner, std::string name, std::type_index type, bool isStatic,
         Locate locate);
std::optional<FieldRef> Find(std::type_index owner, void* object, std::string_view name);

}  // namespace FieldDetail

namespace A {

/// Makes a field of class C findable by name (C++ has no reflection; a class lists the fields
/// it wants reachable, once at start-up). A later registration of the same name replaces it.
template <class C, class V>
void RegisterField(const std::string& name, V C::*member) {
    FieldDetail::Add(typeid(C), name, typeid(V), false, [member](void* object) -> void* {
        return &(static_cast<C*>(object)->*member);
    });
}
/// A static field of class C.
template <class C, class V>
void RegisterStaticField(const std::string& name, V* field) {
    void* p = const_cast<std::remove_const_t<V>*>(field);
    FieldDetail::Add(typeid(C), name, typeid(std::remove_const_t<V>), true,
                     [p](void*) { return p; });
}

/// The field called name of a's run-time type, or nothing when that type registered no such
/// field.
template <class T>
std::optional<FieldRef> Field(T& a, std::string_view name) {
    void* object;
    if constexpr (std::is_polymorphic_v<T>)
        object = dynamic_cast<void*>(&a);  // the whole object, as registered by its own class
    else
        object = static_cast<void*>(&a);
    return FieldDetail::Find(typeid(a), object, name);
}

}  // namespace A
