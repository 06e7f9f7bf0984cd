// Backend.cpp: the silent speaker and the absent vibrator of backends without either.
#include "platform/core/Backend.h"

#include "platform/core/Speaker.h"
#include "platform/core/Vibrator.h"

Vibrator& Backend::GetVibrator() {
    static Vibrator none;
    return none;
}

Speaker& Backend::GetSpeaker() {
    static Speaker none;
    return none;
}
