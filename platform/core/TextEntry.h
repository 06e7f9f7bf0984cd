// TextEntry.h: the kind of text the focused field takes.
#pragma once

/// What the focused text field takes, so that a phone can bring up the fitting on-screen
/// keyboard (None: no field has the keyboard).
enum class TextEntry { None, Text, Number };
