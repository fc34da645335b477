#include "QtPicture.h"

#include "PictureCodec.h"
#include "ProgramPicture.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace zeltir {
namespace {

// Maps a new buffer's pages in with one call rather than one page fault for each page the decoder
// first writes to: at start-up those faults cost about as much as the decoding. Only whole pages
// inside the buffer are asked for; a kernel without the call leaves it to the faults.
void mapInAtOnce(unsigned char* data, std::size_t size)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) / page * page;
    if (end > first) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    }
}

} // namespace

QImage qtPicture(std::string_view file, windowset::PictureFormat format)
{
    const QImage::Format layout = pictures::layoutOf(format) == pictures::PixelLayout::Rgba
                                      ? QImage::Format_RGBA8888
                                      : QImage::Format_RGB888;
    QImage image;
    try {
        pictures::decodeProgramPicture(file, format, [&image, layout](int width, int height) {
            image = QImage(width, height, layout);
            if (image.isNull()) {
                return pictures::PixelRows{nullptr, 0};
            }
            mapInAtOnce(image.bits(), static_cast<std::size_t>(image.sizeInBytes()));
            return pictures::PixelRows{image.bits(),
                                       static_cast<std::size_t>(image.bytesPerLine())};
        });
    } catch (const pictures::PictureError&) {
        return {};
    }
    return image;
}

} // namespace zeltir
