// InternedName.h: a short name shared by many objects (scene names, tags), held as one pointer.
#pragma once

#include <string>
#include <string_view>

/// A name from a process-wide table: equal names share one stored string, so copying,
/// comparing and storing one costs a pointer, and thousands of objects with the same scene or
/// tag hold no string of their own. Interning a new name allocates once; the table keeps every
/// name for the process (tags and scene names are a small, fixed set). Engine thread only.
class InternedName {
public:
    InternedName();  // the empty name
    explicit InternedName(std::string_view name);

    const std::string& Str() const { return *text_; }
    bool Empty() const { return text_->empty(); }
    bool operator==(const InternedName& other) const { return text_ == other.text_; }
    bool operator==(std::string_view other) const { return *text_ == other; }

private:
    const std::string* text_;
};
