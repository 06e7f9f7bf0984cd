// TypeNames.h: the C++ name of a type, for error traces and object names.
#pragma once

#include <string>

namespace TypeNames {

/// The readable form of an Itanium-mangled type name (what typeid(...).name() gives with gcc
/// and clang): "4Food" is "Food", "N2UI4TextE" is "UI::Text", "9SingletonI4FoodE" is
/// "Singleton<Food>", "St6vector" is "std::vector". Covers the names our types have (plain and
/// nested names, template arguments of those and of the built-in scalars); anything else
/// (pointers, substitutions, ...) comes back as given. Much smaller than the runtime's general
/// demangler, which every page would otherwise download.
std::string Readable(const char* mangled);

}  // namespace TypeNames
