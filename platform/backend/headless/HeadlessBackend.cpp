// HeadlessBackend.cpp: the machine's folders and clock, and pictures read back from the renderer.
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/backend/posix/PosixSystem.h"
#include "platform/render/FrameRenderer.h"

bool HeadlessBackend::ReadPixels(Image& out) { return Pictures() && Pictures()->ReadPixels(out); }
std::string HeadlessBackend::DataFolder() { return PosixSystem::DataFolder(); }
std::string HeadlessBackend::AssetsFolder() { return PosixSystem::AssetsFolder(); }
std::int64_t HeadlessBackend::UnixTime() { return PosixSystem::UnixTime(); }
