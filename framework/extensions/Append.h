// Append.h: appending one list to another, safe when both are the same list.
#pragma once

#include <vector>

namespace Lists {

/// Appends add's elements to a, in order, and returns a; a list appended to itself doubles.
template <class T>
std::vector<T>& Append(std::vector<T>& a, const std::vector<T>& add) {
    if (&a == &add) {
        // Inserting a range of a into a itself may read moved storage.
        std::vector<T> copy = add;
        a.insert(a.end(), copy.begin(), copy.end());
    } else {
        a.insert(a.end(), add.begin(), add.end());
    }
    return a;
}

}  // namespace Lists
