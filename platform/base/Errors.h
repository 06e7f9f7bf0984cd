// Errors.h: the typed errors that checked accesses throw instead of undefined behaviour.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

/// Base of every error the engine reports for bad content. The frame loop catches these (and any
/// other std::exception) around each callback and routine step, logs them, and goes on.
class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& what) : std::runtime_error(what) {}
    /// Short type name used in log reports ("MissingReferenceError", ...).
    virtual const char* TypeName() const noexcept { return "EngineError"; }
};

/// A reference that is absent: never set, or its object has been destroyed.
class MissingReferenceError : public EngineError {
public:
    using EngineError::EngineError;
    const char* TypeName() const noexcept override { return "MissingReferenceError"; }
};

/// An index outside a list, array or child range.
class IndexOutOfRangeError : public EngineError {
public:
    using EngineError::EngineError;
    IndexOutOfRangeError(std::size_t index, std::size_t size, const char* what = "index")
        : EngineError(std::string(what) + " " + std::to_string(index) + " is out of range (size " +
                      std::to_string(size) + ")") {}
    IndexOutOfRangeError(long long index, std::size_t size, const char* what = "index")
        : EngineError(std::string(what) + " " + std::to_string(index) + " is out of range (size " +
                      std::to_string(size) + ")") {}
    const char* TypeName() const noexcept override { return "IndexOutOfRangeError"; }
};

/// Content that does not fit what the code expects: a bad level file, a malformed string.
class ContentError : public EngineError {
public:
    using EngineError::EngineError;
    const char* TypeName() const noexcept override { return "ContentError"; }
};

/// A text that should hold a value and does not ("caller error" of a parser).
class FormatError : public EngineError {
public:
    using EngineError::EngineError;
    const char* TypeName() const noexcept override { return "FormatError"; }
};

/// Checked element access for any random-access container: throws IndexOutOfRangeError.
template <class C>
decltype(auto) At(C& c, long long i) {
    if (i < 0 || static_cast<std::size_t>(i) >= c.size()) throw IndexOutOfRangeError(i, c.size());
    return c[static_cast<std::size_t>(i)];
}
