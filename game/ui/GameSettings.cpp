// GameSettings.cpp: the rows' three directions (field to control, control to field and store,
// store to both) and the panel's open and close.
#include "game/ui/GameSettings.h"

#include <limits>
#include <type_traits>

#include "framework/extensions/AField.h"
#include "framework/extensions/NumText.h"
#include "game/main/GameController.h"
#include "game/ui/ColorPicker.h"
#include "platform/base/Errors.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

// Tells a row without a control object from a control without the expected component, and names
// the object in the second case. The result is not null.
template <class W>
W* Widget(SceneObject* go) {
    if (!go) throw MissingReferenceError("a settings row has no control object");
    if (W* w = go->Get<W>()) return w;
    throw MissingReferenceError("the settings control \"" + go->Name() + "\" lacks its widget");
}

// The key's name doubles as the name of a game controller field. The reference reaches the live
// field itself, so Set on it changes the running game and not a copy.
FieldRef LiveField(Data key) {
    std::string name(DataKey(key));
    if (auto f = A::Field(*A::GC(), name)) return *f;
    throw ContentError("the settings key " + name + " has no live field of the game controller");
}

// The key's value type is the type of its default.
DataValue Default(Data key) {
    // A key without a default has no known type, so it cannot be shown, saved or reset as a typed
    // value.
    auto it = GameController::Datas().find(key);
    if (it == GameController::Datas().end())
        throw ContentError("the settings key " + std::string(DataKey(key)) + " has no default");
    return it->second;
}

template <class T>
bool KeyIs(Data key) {
    return std::holds_alternative<T>(Default(key));
}

// The live value as the key's type (what gets stored).
DataValue LiveValue(Data key, const FieldRef& f) {
    // The default serves only for its type here: the visitor reads the live field as the
    // alternative the default holds, and its value is ignored.
    return std::visit(
        [&](const auto& def) -> DataValue { return f.Get<std::decay_t<decltype(def)>>(); },
        Default(key));
}

template <class T>
T Saved(Data key) {
    return ExtensionData::Get<T>(key);
}

// The index counts the direct children of the row's control object, so their order in the layout
// is the order of the vector's components.
UI::InputField* ChildInput(SceneObject* go, int i) {
    if (!go) throw MissingReferenceError("a settings row has no control object");
    Transform* t = go->GetTransform()->GetChild(i);
    return Widget<UI::InputField>(t->GetSceneObject());
}

// Whole numbers beyond an int stop at its limits, as the saved counters do; other text is 0.
int ParseInt(const std::string& s) {
    int v = 0;
    // What gets past this line is either a whole number too large for an int or no number at all;
    // the rest of the function tells the two apart.
    if (NumText::TryParse(s, v)) return v;
    const bool negative = !s.empty() && s[0] == '-';
    const std::size_t digits = negative || (!s.empty() && s[0] == '+') ? 1 : 0;
    // A lone sign or an empty text has no digits, and any other character makes the text
    // unreadable. So "-" and "12a" give 0, while "99999999999" passes on to the upper limit and
    // "-99999999999" to the lower one.
    if (s.size() == digits || s.find_first_not_of("0123456789", digits) != std::string::npos)
        return 0;
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

// The LEVEL row takes levels from 1: an empty, unreadable or lower one is refused.
bool LevelTextValid(const std::string& text) { return ParseInt(text) >= 1; }

// Drawn over the text of a field that cannot be saved.
const Color kInvalidText(0.85f, 0.1f, 0.1f, 1);
float ParseFloat(const std::string& s) {
    float v = 0;
    return NumText::TryParse(s, v) ? v : 0.0f;
}

// Components of each vector type, for the "Vector" rows.
template <class V>
constexpr int Dims() {
    // 0 marks a type that is not a vector. The visitors below test it with if constexpr, so their
    // vector code is not compiled for the other alternatives.
    if constexpr (std::is_same_v<V, Vector2> || std::is_same_v<V, Vector2Int>) return 2;
    if constexpr (std::is_same_v<V, Vector3> || std::is_same_v<V, Vector3Int>) return 3;
    if constexpr (std::is_same_v<V, Vector4>) return 4;
    return 0;
}
// Integer vectors are widened to float too, so one SetVecGo can fill the rows of all the vector
// types.
template <class V>
std::vector<float> Components(const V& v) {
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(Dims<V>()));
    for (int i = 0; i < Dims<V>(); ++i) out.push_back(static_cast<float>(v[i]));
    return out;
}

}  // namespace

void GameSettings::OnCreate() {
    // Without a child there is no panel: panelSettings stays empty, and Show and Done skip it but
    // still change the time scale and the state.
    if (tf()->ChildCount() == 0) return;
    panelSettings = Ref<SceneObject>(tf()->GetChild(0)->GetSceneObject());
    panelSettings->SetActive(false);
}

void GameSettings::OnCloned(const CloneMap& map) {
    map.Remap(panelSettings);
    // Each row's control is remapped as well, so a cloned panel edits its own controls and not
    // those of the source.
    for (PlayerPrefsData& d : datas) map.Remap(d.go);
}

bool GameSettings::IsShowing() const {
    SceneObject* p = panelSettings.Get();
    return p && p->ActiveSelf();
}

void GameSettings::Settings() {
    if (IsShowing())
        Done();
    else
        Show();
}

// To be called while the panel is closed, as Settings() does: a second call in a row would
// remember time scale 0 and the Settings state as the ones to return to.
void GameSettings::Show() {
    tmpTimeScale = Time::TimeScale();
    Time::TimeScale(0);
    if (SceneObject* p = panelSettings.Get()) p->SetActive(true);
    tmpState = GameController::State();
    GameController::State(GameState::Settings);
    // The rows are filled from the live fields at each opening, so edits that were left unsaved
    // last time are gone.
    for (const PlayerPrefsData& d : datas) ShowData(d.key, d.go.Get());
}

// Only closes: what was typed is stored by Save, which has to run before the panel is shown again.
void GameSettings::Done() {
    // Back to the time scale from before the panel: a panel opened over a pause keeps the board
    // held when it closes.
    Time::TimeScale(tmpTimeScale);
    if (SceneObject* p = panelSettings.Get()) p->SetActive(false);
    GameController::State(tmpState);
}

void GameSettings::Save() {
    // A field that cannot be saved stops the whole save: nothing is stored half-way.
    bool valid = true;
    // CheckField stands before && valid so that it runs for every row; the other way round, the
    // first bad field would keep later ones from being marked or unmarked.
    for (const PlayerPrefsData& d : datas) valid = CheckField(d.key, d.go.Get()) && valid;
    if (!valid) return;
    for (const PlayerPrefsData& d : datas) SaveData(d.key, d.go.Get());
}

// Only a LEVEL row with an input field can fail; other rows pass untouched. "3" is accepted, "0"
// and "abc" are refused, and a number beyond an int passes because ParseInt turns it into the
// upper limit.
bool GameSettings::CheckField(Data key, SceneObject* go) {
    if (key != Data::Level || !go || go->Name() != "InputField") return true;
    UI::Text* text = Widget<UI::InputField>(go)->TextComponent();
    const bool valid = LevelTextValid(Widget<UI::InputField>(go)->GetText());
    // validTextColor holds the normal colour while the mark is on. Without the test for it, a
    // second failed check would remember the red as the normal colour.
    if (text && !valid && !validTextColor) {
        validTextColor = text->GetColor();
        text->SetColor(kInvalidText);
    } else if (text && valid && validTextColor) {
        // Emptying the optional after restoring the colour is what ends the marked state for
        // FieldInvalid.
        text->SetColor(*validTextColor);
        validTextColor.reset();
    }
    return valid;
}

bool GameSettings::FieldInvalid(Data key) const {
    return key == Data::Level && validTextColor.has_value();
}

void GameSettings::Clear() {
    // Clears the whole preference store, not only the keys that have a row here. It must come
    // before the loop, since ResetData reads the stored values back.
    Prefs::DeleteAll();
    for (const PlayerPrefsData& d : datas) ResetData(d.key, d.go.Get());
}

// The name of the control object selects the widget, so renaming it in the layout changes how the
// row is handled; an unknown name shows nothing. The live field is looked up first, so a key
// without one throws whatever the name.
void GameSettings::ShowData(Data key, SceneObject* go) {
    if (!go) throw MissingReferenceError("a settings row has no control object");
    const std::string& kind = go->Name();
    FieldRef f = LiveField(key);
    if (kind == "ColorPicker") {
        Widget<ColorPicker>(go)->Setup(f.Get<Color>());
    } else if (kind == "Dropdown") {
        Widget<UI::Dropdown>(go)->Value(f.Get<int>());
    } else if (kind == "InputField") {
        UI::InputField* inp = Widget<UI::InputField>(go);
        // An input field serves three key types, and the type of the key's default decides how the
        // value is written. A key of another type leaves the text alone.
        if (KeyIs<int>(key))
            inp->SetText(NumText::Str(f.Get<int>()));
        else if (KeyIs<float>(key))
            inp->SetText(NumText::Str(f.Get<float>()));
        else if (KeyIs<std::string>(key))
            inp->SetText(f.Get<std::string>());
        (void)CheckField(key, go);  // the value shown now decides the mark
    } else if (kind == "Slider") {
        Widget<UI::Slider>(go)->Value(f.Get<float>());
    } else if (kind == "Toggle") {
        Widget<UI::Toggle>(go)->IsOn(f.Get<bool>());
    } else if (kind == "Vector") {
        std::visit(
            [&](const auto& def) {
                using V = std::decay_t<decltype(def)>;
                // The visitor is needed because the vector type is known only from the default; it
                // turns that into a compile-time V for reading the field.
                if constexpr (Dims<V>() > 0) SetVecGo(go, Components(f.Get<V>()));
            },
            Default(key));
    }
}

// Copies the control into the live field and then the live field into the store, so the stored
// value has been through the field's type. With an unknown control name the field stays as it is
// and is stored unchanged.
void GameSettings::SaveData(Data key, SceneObject* go) {
    if (!go) throw MissingReferenceError("a settings row has no control object");
    const std::string& kind = go->Name();
    FieldRef f = LiveField(key);
    if (kind == "ColorPicker") {
        f.Set(Widget<ColorPicker>(go)->GetColor());
    } else if (kind == "Dropdown") {
        f.Set(Widget<UI::Dropdown>(go)->Value());
    } else if (kind == "InputField") {
        const std::string& text = Widget<UI::InputField>(go)->GetText();
        // The same parsing as in CheckField, so a level that passed the check is stored as the
        // number that was checked.
        if (KeyIs<int>(key))
            f.Set(ParseInt(text));
        else if (KeyIs<float>(key))
            f.Set(ParseFloat(text));
        else if (KeyIs<std::string>(key))
            f.Set(text);
    } else if (kind == "Slider") {
        f.Set(Widget<UI::Slider>(go)->Value());
    } else if (kind == "Toggle") {
        f.Set(Widget<UI::Toggle>(go)->IsOn());
    } else if (kind == "Vector") {
        std::visit(
            [&](const auto& def) {
                using V = std::decay_t<decltype(def)>;
                if constexpr (Dims<V>() > 0) {
                    V v{};
                    for (int i = 0; i < Dims<V>(); ++i) {
                        // Unreadable text counts as 0 for its component: "1.5", "x", "2" become
                        // (1.5, 0, 2) in a Vector3 and (1, 0, 2) in a Vector3Int.
                        float c = InpVal(go, i);
                        if constexpr (std::is_same_v<V, Vector2Int> ||
                                      std::is_same_v<V, Vector3Int>)
                            v[i] = static_cast<int>(c);  // truncated toward zero
                        else
                            v[i] = c;
                    }
                    f.Set(v);
                }
            },
            Default(key));
    }
    // Changed or not, the live value is what gets stored.
    ExtensionData::Set(key, LiveValue(key, f));
}

// The reverse of SaveData: one stored value goes to both the control and the live field, so the
// two agree afterwards. Nothing is written to the store.
void GameSettings::ResetData(Data key, SceneObject* go) {
    if (!go) throw MissingReferenceError("a settings row has no control object");
    const std::string& kind = go->Name();
    FieldRef f = LiveField(key);
    if (kind == "ColorPicker") {
        Color c = Saved<Color>(key);
        Widget<ColorPicker>(go)->Setup(c);
        // Set from the stored colour and not from the picker, whose own colour is computed again
        // from hue, saturation and value.
        f.Set(c);
    } else if (kind == "Dropdown") {
        int v = Saved<int>(key);
        Widget<UI::Dropdown>(go)->Value(v);
        f.Set(v);
    } else if (kind == "InputField") {
        UI::InputField* inp = Widget<UI::InputField>(go);
        // GetValSetInp fills the text and returns the same value, so the store is read once for
        // both.
        if (KeyIs<int>(key))
            f.Set(GetValSetInp<int>(inp, key));
        else if (KeyIs<float>(key))
            f.Set(GetValSetInp<float>(inp, key));
        else if (KeyIs<std::string>(key))
            f.Set(GetValSetInp<std::string>(inp, key));
    } else if (kind == "Slider") {
        float v = Saved<float>(key);
        Widget<UI::Slider>(go)->Value(v);
        f.Set(v);
    } else if (kind == "Toggle") {
        bool v = Saved<bool>(key);
        Widget<UI::Toggle>(go)->IsOn(v);
        f.Set(v);
    } else if (kind == "Vector") {
        std::visit(
            [&](const auto& def) {
                using V = std::decay_t<decltype(def)>;
                if constexpr (Dims<V>() > 0) {
                    V v = Saved<V>(key);
                    SetVecGo(go, Components(v));
                    f.Set(v);
                }
            },
            Default(key));
    }
}

// The control object needs at least as many children as there are values, each with an input
// field.
void GameSettings::SetVecGo(SceneObject* go, const std::vector<float>& vals) {
    for (std::size_t i = 0; i < vals.size(); ++i)
        ChildInput(go, static_cast<int>(i))->SetText(NumText::Str(vals[i]));
}

float GameSettings::InpVal(SceneObject* go, int i) {
    return ParseFloat(ChildInput(go, i)->GetText());
}

// T must match the type of the key's default; ResetData makes sure of that with KeyIs before each
// call.
template <class T>
T GameSettings::GetValSetInp(UI::InputField* inp, Data key) {
    T v = Saved<T>(key);
    // A string is shown as it is; only numbers need turning into text.
    if constexpr (std::is_same_v<T, std::string>)
        inp->SetText(v);
    else
        inp->SetText(NumText::Str(v));
    return v;
}

// The template's body is in this source file, so these lines provide the three versions that code
// elsewhere can link to. A new key type for input fields needs its own line for such use.
template int GameSettings::GetValSetInp<int>(UI::InputField*, Data);
template float GameSettings::GetValSetInp<float>(UI::InputField*, Data);
template std::string GameSettings::GetValSetInp<std::string>(UI::InputField*, Data);
