// GameSettings.h: the settings panel: rows that bind saved keys to controls and live fields.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/main/Enum.h"
#include "game/main/ExtensionData.h"
#include "game/main/Singleton.h"
#include "platform/math/Color.h"

namespace UI {
class InputField;
}  // namespace UI

/// One row: a saved key and the control that edits it. The control kind is the control object's
/// name: "ColorPicker", "Dropdown", "InputField", "Slider", "Toggle" or "Vector" (children 0..3
/// carry one input field per component).
struct PlayerPrefsData {
    Data key = Data::Score;
    Ref<SceneObject> go;
};

/// Shows and edits saved values. Each row's key also names the static field of GameController
/// that holds the live value (Score, Level, Diamond, Coin, PlayerName, IsVibration,
/// IsSound, PlayerSkinIdx). Opening stops time and enters Settings; closing restores the state and
/// the time scale that were current when it opened, so closing over a pause keeps the board held.
///
/// A row whose control lacks its widget, or whose live field is missing or of another type than
/// the control handles, is a content error (reported; the panel stays usable).
class GameSettings : public Singleton<GameSettings> {
public:
    static constexpr const char* kName = "GameSettings";

    std::vector<PlayerPrefsData> datas;

    /// Takes the first child as the panel and hides it.
    void OnCreate() override;
    void OnCloned(const CloneMap& map) override;

    /// Closes the panel when it is showing, else opens it.
    void Settings();
    void Show();
    void Done();
    /// Control values to live fields and the store, for every row. A LEVEL field below 1 (or
    /// empty, or no number) saves nothing: its text turns red until it holds a level again (a
    /// number beyond an int is the highest level).
    void Save();
    /// Whether the row's field was refused by the last Save (and not put right since).
    bool FieldInvalid(Data key) const;
    /// Deletes every stored entry (also keys outside Data) and reloads every row from the
    /// defaults.
    void Clear();
    bool IsShowing() const;

    void ShowData(Data key, SceneObject* go);
    void SaveData(Data key, SceneObject* go);
    void ResetData(Data key, SceneObject* go);
    /// vals[i] as text into the input field of child i of go.
    void SetVecGo(SceneObject* go, const std::vector<float>& vals);
    /// The text of the input field of child i as a float (0 when it does not parse).
    float InpVal(SceneObject* go, int i);
    /// The saved value of key as T, written into inp as text, and returned.
    template <class T>
    T GetValSetInp(UI::InputField* inp, Data key);

private:
    /// Marks the field of a row that only takes some values; false when it holds none of them.
    bool CheckField(Data key, SceneObject* go);

    Ref<SceneObject> panelSettings;
    std::optional<Color> validTextColor;  // the LEVEL text's own colour while it shows red
    GameState tmpState = GameState::Playing;
    float tmpTimeScale = 1;
};
