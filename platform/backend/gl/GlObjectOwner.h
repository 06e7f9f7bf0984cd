// GlObjectOwner.h: the base of the rooms that own GL objects of the renderer's one context.
#pragma once

#include "platform/backend/gl/GlApi.h"

/// Holds the entry points the owner frees its objects through. Owners are never copied: two
/// copies would free the same objects.
class GlObjectOwner {
public:
    explicit GlObjectOwner(const GlApi& gl) : gl_(gl) {}
    GlObjectOwner(const GlObjectOwner&) = delete;
    GlObjectOwner& operator=(const GlObjectOwner&) = delete;

protected:
    ~GlObjectOwner() = default;

    const GlApi& gl_;
};
