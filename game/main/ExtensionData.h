// ExtensionData.h: typed reads and writes of the saved values, by Data key, in the preference
// store.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "game/main/Enum.h"
#include "platform/base/Errors.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/math/Vector4.h"

/// A saved value of any supported type; a key's type is the type of its default.
using DataValue = std::variant<bool, int, float, std::string, Vector2, Vector2Int, Vector3,
                               Vector3Int, Vector4, Color>;

/// Encodings in the store (key = the Data member's name): bool as int 1/0, int, float and
/// string as themselves, vectors as "(x, y, z)" and colours as "RGBA(r, g, b, a)" text.
namespace ExtensionData {

/// Writes value under the key. A key without a default writes nothing; a value whose type is
/// not the key's type throws ContentError and stores nothing.
void Set(Data key, const DataValue& value);

/// The stored value of the key in the key's type, or the default when nothing (or a value of
/// another store kind) is stored; empty for a key without a default. A stored text that does
/// not parse throws FormatError.
std::optional<DataValue> GetValue(Data key);

/// The stored value as T (the key's type). For a string T a key without a default gives "";
/// for any other T that, or a T other than the key's type, throws ContentError.
template <class T>
T Get(Data key) {
    std::optional<DataValue> v = GetValue(key);
    if (!v) {
        if constexpr (std::is_same_v<T, std::string>)
            return std::string();
        else
            throw ContentError("saved key " + std::string(DataKey(key)) + " has no default");
    }
    if (const T* t = std::get_if<T>(&*v)) return *t;
    throw ContentError("saved key " + std::string(DataKey(key)) +
                       " is read as another type than its own");
}

}  // namespace ExtensionData

/// Short readers of saved values by key (the rest of this namespace lives in the framework).
namespace ExtensionTypeCast {
bool B(Data key);
int I(Data key);
float F(Data key);
std::string Str(Data key);
Vector2 V2(Data key);
Vector2Int V2I(Data key);
Vector3 V3(Data key);
Vector3Int V3I(Data key);
Vector4 V4(Data key);
Color Col(Data key);
}  // namespace ExtensionTypeCast
