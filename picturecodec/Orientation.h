#pragma once

#include "Image.h"

#include <filesystem>
#include <string_view>

namespace zeltir::pictures {

// How a stored picture is turned to be seen upright, as a camera's EXIF orientation tag says:
// turned clockwise by quarter turns, then mirrored left to right.
struct Orientation
{
    int quarterTurns = 0; // 0 … 3
    bool mirrored = false;

    bool swapsSides() const { return quarterTurns % 2 == 1; }
    bool upright() const { return quarterTurns == 0 && !mirrored; }
    bool operator==(const Orientation&) const = default;
};

// The orientation a JPEG's or a PNG's EXIF block (its APP1 segment, its eXIf chunk) gives; upright
// for any other file, for a tag missing or out of range, and for a block that is damaged (the
// picture is then read as stored).
Orientation storedOrientation(std::string_view file);
// The same for a PNG read from its file, which is not held whole (decodePngFile); upright too for
// a file that cannot be read.
Orientation pngFileOrientation(const std::filesystem::path& file);

// The picture as it is to be seen.
Image oriented(const Image& stored, Orientation orientation);

} // namespace zeltir::pictures
