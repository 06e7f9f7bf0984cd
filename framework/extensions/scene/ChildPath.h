// ChildPath.h: child indices given as an int list or as a digit path ("0/2/1", "a0b2c1").
#pragma once

#include <climits>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A non-owning view of a list of child indices: either ints, or a digit path whose runs of
/// decimal digits, read left to right, are the indices (any run of other characters separates
/// them, so "0/2/1", "0 2 1" and "a0b2c1" all mean 0, 2, 1, and "" means none). Reading it never
/// allocates. It refers to the caller's text or ints, so it lives only for the call it is
/// passed to (a braced list such as {1, 0} lives until the end of that call's expression).
class ChildPath {
public:
    constexpr ChildPath() = default;
    /// A null text counts as the empty path.
    constexpr ChildPath(const char* digits)
        : text_(digits ? std::string_view(digits) : std::string_view()) {}
    constexpr ChildPath(std::string_view digits) : text_(digits) {}
    ChildPath(const std::string& digits) : text_(digits) {}
    constexpr ChildPath(std::span<const int> indices) : indices_(indices), isIndices_(true) {}
    ChildPath(const std::vector<int>& indices) : ChildPath(std::span<const int>(indices)) {}
    constexpr ChildPath(std::initializer_list<int> indices)
        : indices_(indices.begin(), indices.size()), isIndices_(true) {}

    /// Calls f(index) for each index in order. Digit runs too long for an int read as INT_MAX,
    /// which no child list reaches, so they fail the caller's range check rather than wrapping.
    template <class F>
    void ForEach(F&& f) const {
        if (isIndices_) {
            for (int i : indices_) f(i);
            return;
        }
        long long value = -1;
        for (char c : text_) {
            if (c >= '0' && c <= '9') {
                long long d = c - '0';
                value = value < 0 ? d : (value > INT_MAX / 10 ? INT_MAX : value * 10 + d);
                if (value > INT_MAX) value = INT_MAX;
            } else if (value >= 0) {
                f(static_cast<int>(value));
                value = -1;
            }
        }
        if (value >= 0) f(static_cast<int>(value));
    }

    /// The indices as a new list (for messages and tests; navigation never needs it).
    std::vector<int> Indices() const {
        std::vector<int> out;
        ForEach([&](int i) { out.push_back(i); });
        return out;
    }

private:
    std::string_view text_;
    std::span<const int> indices_;
    bool isIndices_ = false;
};
