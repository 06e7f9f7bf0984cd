// ModuleState.h: the one instance of a module's file-local state.
#pragma once

/// The state of a module kept in one file (input, clocks, the log, the scene registry...): made
/// on first use, so it is ready whatever order the program's statics start in, and kept until the
/// program ends. Each module's own Reset puts it back to its defaults.
template <class T>
T& ModuleState() {
    static T state;
    return state;
}
