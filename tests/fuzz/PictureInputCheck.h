#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zeltir::testing {

// Feeds one input to the hand-written picture code, the BMP reader and writer and the EXIF
// orientation, and returns what went wrong, or "" when every promise held: the reader refuses
// with a PictureError or gives a picture of its header's size, within the size limit, that the
// writer writes and the reader reads back pixel for pixel; any orientation is one of the eight
// and turns the picture to the size it says. `folder` is unused: the check writes no file.
std::string pictureInputViolation(std::string_view input, const std::filesystem::path& folder);

} // namespace zeltir::testing
