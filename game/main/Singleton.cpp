// Singleton.cpp: naming and creating the scene objects of created singletons.
#include "game/main/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace SingletonDetail {

// These helpers supply a created singleton's object name and the object itself.
std::string PlainName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates this buffer with malloc, so it is copied into name and then freed
    // here.
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && d) ? d : type.name();
    std::free(d);
    // Template arguments go first because they may contain "::" themselves: a::Box<b::Item>
    // becomes a::Box, then Box.
    if (auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

SceneObject* CreateSurvivor(const std::string& name) {
    SceneObject* o = SceneObject::Create(name);
    Objects::KeepAcrossLoads(o);
    return o;
}

}  // namespace SingletonDetail
