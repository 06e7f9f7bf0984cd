// HapticFeedback.h: the other phone platform's feedback plugin, present in every build.
#pragma once

/// Notification, impact and selection feedback of the other phone platform. The game never calls
/// it; on this platform every operation does nothing and IsSupported answers false.
namespace HapticFeedback {

enum class Notification { Success, Warning, Error };
enum class Impact { Light, Medium, Heavy };

inline bool IsSupported() { return false; }
inline void Notify(Notification) {}
inline void ImpactOccurred(Impact) {}
inline void SelectionChanged() {}

}  // namespace HapticFeedback
