#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zeltir {
namespace {

// libjpeg's own error handler ends the process; this one jumps back to the decoder instead.
struct JpegErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf failed;
};

struct JpegReader
{
    jpeg_decompress_struct info;
    JpegErrors errors;
};

[[noreturn]] void jumpOut(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->failed, 1);
}

void keepQuiet(j_common_ptr, int) {}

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

// Everything between setjmp and a jump lives outside this frame, so no C++ object is skipped or
// left with an indeterminate value.
bool readJpeg(JpegReader& reader, const QByteArray& data, QImage& image)
{
    reader.info.err = jpeg_std_error(&reader.errors.manager);
    reader.errors.manager.error_exit = jumpOut;
    reader.errors.manager.emit_message = keepQuiet;
    if (setjmp(reader.errors.failed) != 0) {
        jpeg_destroy_decompress(&reader.info);
        return false;
    }
    jpeg_create_decompress(&reader.info);
    jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&reader.info, TRUE);
    reader.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&reader.info);
    image = QImage(static_cast<int>(reader.info.output_width),
                   static_cast<int>(reader.info.output_height), QImage::Format_RGB888);
    if (image.isNull()) {
        jpeg_destroy_decompress(&reader.info);
        return false;
    }
    mapInAtOnce(image.bits(), static_cast<std::size_t>(image.sizeInBytes()));
    while (reader.info.output_scanline < reader.info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(reader.info.output_scanline));
        jpeg_read_scanlines(&reader.info, &row, 1);
    }
    jpeg_finish_decompress(&reader.info);
    jpeg_destroy_decompress(&reader.info);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray& data)
{
    JpegReader reader{};
    QImage image;
    if (!readJpeg(reader, data, image)) {
        return {};
    }
    return image;
}

} // namespace zeltir
