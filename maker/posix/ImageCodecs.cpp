// JPEG through libjpeg-turbo, PNG through libpng.
#include "PictureCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <png.h>

namespace zeltir::maker {
namespace {

const PictureError kDamagedJpeg("файл JPEG повреждён или обрезан");

// libjpeg's own error handler ends the process; this one jumps back instead.
struct JpegErrors
{
    jpeg_error_mgr manager;
    // Where jumpOut lands: setjmp sets it in readJpeg or writeJpeg before any libjpeg call that
    // can fail.
    std::jmp_buf failed;
};

[[noreturn]] void jumpOut(j_common_ptr info)
{
    // The cast is sound because err points at manager, the first member of JpegErrors, so both
    // share one address.
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->failed, 1);
}

// A warning means damaged data that libjpeg would pass over (a file cut short reads on in grey):
// counted, and the picture refused.
void countWarnings(j_common_ptr info, int level)
{
    // libjpeg passes -1 for warnings and 0 or more for trace messages, so only warnings are
    // counted.
    if (level < 0) {
        ++info->err->num_warnings;
    }
}

struct JpegDecoder
{
    jpeg_decompress_struct info;
    JpegErrors errors;
};

// Nothing between setjmp and a jump lives in this frame but plain data, so no C++ object is
// skipped; the image is sized before the rows are read.
bool readJpeg(JpegDecoder& decoder, std::string_view file, Image& image)
{
    decoder.info.err = jpeg_std_error(&decoder.errors.manager);
    decoder.errors.manager.error_exit = jumpOut;
    decoder.errors.manager.emit_message = countWarnings;
    // setjmp returns non-zero only when jumpOut fires; the decoder is destroyed there and failure
    // is reported.
    if (setjmp(decoder.errors.failed) != 0) {
        jpeg_destroy_decompress(&decoder.info);
        return false;
    }
    jpeg_create_decompress(&decoder.info);
    jpeg_mem_src(&decoder.info, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&decoder.info, TRUE);
    decoder.info.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&decoder.info);
    // The pixel count is checked in long long before anything is allocated, so a header that
    // claims a huge size is refused without taking its memory.
    if (static_cast<long long>(decoder.info.output_width) * decoder.info.output_height >
        kLargestPicturePixels) {
        jpeg_destroy_decompress(&decoder.info);
        return false;
    }
    image.width = static_cast<int>(decoder.info.output_width);
    image.height = static_cast<int>(decoder.info.output_height);
    // Three bytes per pixel with rows packed, matching the RGB output colour space set above.
    image.rgb.resize(static_cast<std::size_t>(image.width) *
                     static_cast<std::size_t>(image.height) * 3);
    jpeg_start_decompress(&decoder.info);
    while (decoder.info.output_scanline < decoder.info.output_height) {
        JSAMPROW row = image.rgb.data() + static_cast<std::size_t>(decoder.info.output_scanline) *
                                              static_cast<std::size_t>(image.width) * 3;
        jpeg_read_scanlines(&decoder.info, &row, 1);
    }
    jpeg_finish_decompress(&decoder.info);
    // A decode that runs to the end still fails when countWarnings saw any warning, such as one
    // for data cut short.
    const bool whole = decoder.errors.manager.num_warnings == 0;
    jpeg_destroy_decompress(&decoder.info);
    return whole;
}

struct JpegEncoder
{
    jpeg_compress_struct info;
    JpegErrors errors;
    // jpeg_mem_dest allocates and grows this buffer; encodeJpeg copies it and then frees it with
    // std::free, whether or not writing succeeded.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

bool writeJpeg(JpegEncoder& encoder, const Image& image, int quality)
{
    encoder.info.err = jpeg_std_error(&encoder.errors.manager);
    encoder.errors.manager.error_exit = jumpOut;
    encoder.errors.manager.emit_message = countWarnings;
    if (setjmp(encoder.errors.failed) != 0) {
        jpeg_destroy_compress(&encoder.info);
        return false;
    }
    jpeg_create_compress(&encoder.info);
    jpeg_mem_dest(&encoder.info, &encoder.buffer, &encoder.size);
    encoder.info.image_width = static_cast<JDIMENSION>(image.width);
    encoder.info.image_height = static_cast<JDIMENSION>(image.height);
    encoder.info.input_components = 3;
    encoder.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder.info);
    // TRUE keeps the quantisation values within baseline limits.
    jpeg_set_quality(&encoder.info, quality, TRUE);
    jpeg_start_compress(&encoder.info, TRUE);
    while (encoder.info.next_scanline < encoder.info.image_height) {
        auto row = const_cast<JSAMPROW>(image.rgb.data() +
                                        static_cast<std::size_t>(encoder.info.next_scanline) *
                                            static_cast<std::size_t>(image.width) * 3);
        jpeg_write_scanlines(&encoder.info, &row, 1);
    }
    jpeg_finish_compress(&encoder.info);
    jpeg_destroy_compress(&encoder.info);
    return true;
}

} // namespace

Image decodeJpeg(std::string_view file)
{
    // Value-initialised, so the libjpeg structs and the jmp_buf start zeroed.
    JpegDecoder decoder{};
    Image image;
    if (!readJpeg(decoder, file, image)) {
        throw kDamagedJpeg;
    }
    return image;
}

std::string encodeJpeg(const Image& image, int quality)
{
    JpegEncoder encoder{};
    const bool written = writeJpeg(encoder, image, quality);
    std::string file =
        written ? std::string(reinterpret_cast<const char*>(encoder.buffer), encoder.size)
                : std::string();
    // Freed only after the bytes are copied into file, and before any throw, so the buffer is
    // released on both paths.
    std::free(encoder.buffer);
    if (!written) {
        throw PictureError("картинку не удалось записать как JPEG");
    }
    return file;
}

Image decodePng(std::string_view file)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) {
        throw PictureError("файл PNG повреждён или обрезан");
    }
    // As with JPEG, the size is checked before the pixel buffer is allocated; the libpng state is
    // freed before throwing.
    if (static_cast<long long>(png.width) * png.height > kLargestPicturePixels) {
        png_image_free(&png);
        throw PictureError("картинка слишком велика");
    }
    // Transparent parts come out on white, as a viewer shows them.
    png.format = PNG_FORMAT_RGB;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    // Computed after format is set to RGB, so it counts three bytes per pixel: a 4 × 2 picture
    // gives 24 bytes.
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    const png_color white{255, 255, 255};
    // A row stride of 0 asks for packed rows; white is the background that transparent pixels are
    // blended onto.
    if (!png_image_finish_read(&png, &white, image.rgb.data(), 0, nullptr)) {
        png_image_free(&png);
        throw PictureError("файл PNG повреждён или обрезан");
    }
    return image;
}

} // namespace zeltir::maker
