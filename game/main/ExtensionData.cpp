// ExtensionData.cpp: saved values by key, encoded by the type of each key's default.
#include "game/main/ExtensionData.h"

#include "framework/extensions/ExtensionTypeCast.h"
#include "game/main/GameController.h"
#include "platform/storage/Prefs.h"

namespace {

// The pointer leads into a static map, so it stays valid for the process. All the listed members
// have an entry now; null comes from a value outside the enum, or from a member added without a
// default.
const DataValue* DefaultOf(Data key) {
    const auto& datas = GameController::Datas();
    auto it = datas.find(key);
    return it == datas.end() ? nullptr : &it->second;
}

// Inherits the call operator of each lambda, so std::visit picks the branch by overload resolution
// on the held type.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets the lambdas' types, which cannot be written out, be deduced from the braces.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

namespace ExtensionData {

void Set(Data key, const DataValue& value) {
    const DataValue* def = DefaultOf(key);
    if (!def) return;
    const std::string name(DataKey(key));
    // index() tells which type is held, so no conversion happens: an int 0 for Score, whose
    // default is 0.0f, is refused. The check comes before any write, so a refused value leaves the
    // store as it was.
    if (value.index() != def->index())
        throw ContentError("saved key " + name +
                           " cannot hold a value of another type than its default");
    // Vectors and colours have no branch of their own here and fall to the generic one, which
    // stores them as text.
    std::visit(Overloaded{
                   [&](bool v) { Prefs::SetInt(name, v ? 1 : 0); },
                   [&](int v) { Prefs::SetInt(name, v); },
                   [&](float v) { Prefs::SetFloat(name, v); },
                   [&](const std::string& v) { Prefs::SetString(name, v); },
                   [&](const auto& v) { Prefs::SetString(name, ExtensionTypeCast::Str(v)); },
               },
               value);
}

std::optional<DataValue> GetValue(Data key) {
    const DataValue* def = DefaultOf(key);
    if (!def) return std::nullopt;
    const std::string name(DataKey(key));
    // The default is visited, not the stored value: its type chooses the store getter, the
    // decoding and the type returned, and its value is the fallback.
    return std::visit(
        Overloaded{
            // Only a stored 1 reads as true, so a damaged value never turns a switch on; the
            // sound switch is the other way round: only a stored 0 silences the game.
            [&](bool d) -> DataValue {
                // A stored 2 reads as true for IsSound and as false for IsVibration. With nothing
                // stored, the default goes in as 1 or 0 and passes both tests unchanged.
                const int stored = Prefs::GetInt(name, d ? 1 : 0);
                return key == Data::IsSound ? stored != 0 : stored == 1;
            },
            [&](int d) -> DataValue { return Prefs::GetInt(name, d); },
            [&](float d) -> DataValue { return Prefs::GetFloat(name, d); },
            [&](const std::string& d) -> DataValue { return Prefs::GetString(name, d); },
            [&](const Vector2& d) -> DataValue {
                // The default goes through text as well, so a type's Str output must be readable
                // by its own parser, even when nothing is stored.
                return ExtensionTypeCast::V2(Prefs::GetString(name, ExtensionTypeCast::Str(d)));
            },
            [&](const Vector2Int& d) -> DataValue {
                return ExtensionTypeCast::V2I(Prefs::GetString(name, ExtensionTypeCast::Str(d)));
            },
            [&](const Vector3& d) -> DataValue {
                return ExtensionTypeCast::V3(Prefs::GetString(name, ExtensionTypeCast::Str(d)));
            },
            [&](const Vector3Int& d) -> DataValue {
                return ExtensionTypeCast::V3I(Prefs::GetString(name, ExtensionTypeCast::Str(d)));
            },
            [&](const Vector4& d) -> DataValue {
                return ExtensionTypeCast::V4(Prefs::GetString(name, ExtensionTypeCast::Str(d)));
            },
            [&](const Color& d) -> DataValue {
                return ExtensionTypeCast::Col(Prefs::GetString(name, ExtensionTypeCast::Str(d)));
            },
        },
        *def);
}

}  // namespace ExtensionData

namespace ExtensionTypeCast {
// These readers need the key's exact type: I(Data::Score) throws ContentError, because Score is a
// float.
bool B(Data key) { return ExtensionData::Get<bool>(key); }
int I(Data key) { return ExtensionData::Get<int>(key); }
float F(Data key) { return ExtensionData::Get<float>(key); }
std::string Str(Data key) { return ExtensionData::Get<std::string>(key); }
Vector2 V2(Data key) { return ExtensionData::Get<Vector2>(key); }
Vector2Int V2I(Data key) { return ExtensionData::Get<Vector2Int>(key); }
Vector3 V3(Data key) { return ExtensionData::Get<Vector3>(key); }
Vector3Int V3I(Data key) { return ExtensionData::Get<Vector3Int>(key); }
Vector4 V4(Data key) { return ExtensionData::Get<Vector4>(key); }
Color Col(Data key) { return ExtensionData::Get<Color>(key); }
}  // namespace ExtensionTypeCast
