#pragma once

#include <functional>
#include <string_view>

namespace zeltir::pictures {

// Walks a JPEG's segments before its picture data (each a marker, then a length that counts
// itself), giving each marker and its body to `visit` until it returns false, the data starts
// or a segment runs past the file's end.
void forEachJpegSegment(
    std::string_view file,
    const std::function<bool(unsigned char marker, std::string_view body)>& visit);

} // namespace zeltir::pictures
