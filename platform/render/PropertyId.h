// PropertyId.h: a material input's name as a small number, so per-draw reads skip strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A name from the process-wide table of material input names. Making one from a name interns
/// it (a hash look-up; the first use of a name stores it for the process: inputs are a small,
/// fixed set); after that, comparing and reading by id is an int compare, and the renderer
/// keeps per-id uniform locations. Hot paths make their ids once (`static const PropertyId`).
/// Engine thread only.
class PropertyId {
public:
    explicit PropertyId(std::string_view name);

    std::uint32_t Index() const { return index_; }
    const std::string& Name() const;
    /// The name with "_ST" appended: the offset/scale input of a texture.
    const std::string& ScaleOffsetName() const;
    bool operator==(const PropertyId& other) const { return index_ == other.index_; }

    /// How many names the table holds (every id's Index() is below it).
    static std::uint32_t Count();

private:
    std::uint32_t index_;
};
