// MB.cpp: the cached rigid-body look-up of the base component.
#include "game/main/MB.h"

#include "platform/physics/Rigidbody.h"

Rigidbody* MB::rb() {
    if (Rigidbody* r = _rb.Get()) return r;
    _rb = Ref<Rigidbody>(Get<Rigidbody>());
    return _rb.Get();
}
