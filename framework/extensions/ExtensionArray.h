// ExtensionArray.h: the collection operations of ExtensionList for arrays (std::vector too).
#pragma once

#include <vector>

#include "framework/extensions/ExtensionList.h"

/// The same operations as ExtensionList; only Add differs: arrays do not grow, so it returns a
/// new array and leaves both arguments unchanged.
namespace ExtensionArray {

using ExtensionList::Cln;
using ExtensionList::IsEmpty;
using ExtensionList::Last;
using ExtensionList::Parse;
using ExtensionList::Print;
using ExtensionList::RepIdx;
using ExtensionList::RmvNull;
using ExtensionList::RmvSpc;
using ExtensionList::RmvSpcStr;
using ExtensionList::TypeCast;

/// A new array of a's elements followed by add's.
template <class T>
std::vector<T> Add(const std::vector<T>& a, const std::vector<T>& add) {
    std::vector<T> out;
    out.reserve(a.size() + add.size());
    out.insert(out.end(), a.begin(), a.end());
    out.insert(out.end(), add.begin(), add.end());
    return out;
}

}  // namespace ExtensionArray
