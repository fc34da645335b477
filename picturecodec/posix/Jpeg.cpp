// JPEG read through libjpeg-turbo, for the maker and the contest program alike.
#include "PictureCodec.h"
#include "PixelRows.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace zeltir::pictures {
namespace {

const PictureError kDamaged("файл JPEG повреждён или обрезан");

// libjpeg's own error handler ends the process; this one jumps back instead.
struct JpegErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf failed;
};

[[noreturn]] void jumpOut(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->failed, 1);
}

// A warning means damaged data that libjpeg would pass over (a file cut short reads on in grey):
// counted, and the picture refused.
void countWarnings(j_common_ptr info, int level)
{
    if (level < 0) {
        ++info->err->num_warnings;
    }
}

// Each libjpeg call is made in a function of its own that holds nothing but plain data between
// its setjmp and a jump, so no C++ object is ever skipped; the decoder is destroyed by its owner.
class JpegDecoder
{
  public:
    explicit JpegDecoder(std::string_view file) : file_(file)
    {
        info_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = jumpOut;
        errors_.manager.emit_message = countWarnings;
        jpeg_create_decompress(&info_);
    }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
    ~JpegDecoder() { jpeg_destroy_decompress(&info_); }

    bool readHeader()
    {
        if (setjmp(errors_.failed) != 0) {
            return false;
        }
        // An empty file fails here already.
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(file_.data()),
                     static_cast<unsigned long>(file_.size()));
        jpeg_read_header(&info_, TRUE);
        cmyk_ = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
        info_.out_color_space = cmyk_ ? JCS_CMYK : JCS_RGB;
        return true;
    }
    bool start()
    {
        if (setjmp(errors_.failed) != 0) {
            return false;
        }
        jpeg_start_decompress(&info_);
        return true;
    }
    bool readRow(std::uint8_t* row)
    {
        if (setjmp(errors_.failed) != 0) {
            return false;
        }
        JSAMPROW rows[] = {row};
        jpeg_read_scanlines(&info_, rows, 1);
        return true;
    }
    bool finish()
    {
        if (setjmp(errors_.failed) != 0) {
            return false;
        }
        jpeg_finish_decompress(&info_);
        return errors_.manager.num_warnings == 0;
    }

    int width() const { return static_cast<int>(info_.image_width); }
    int height() const { return static_cast<int>(info_.image_height); }
    bool cmyk() const { return cmyk_; }
    // Photoshop, and libjpeg after it, store CMYK inverted and say so in an Adobe marker.
    bool inverted() const { return info_.saw_Adobe_marker != 0; }

  private:
    std::string_view file_;
    jpeg_decompress_struct info_{};
    JpegErrors errors_{};
    bool cmyk_ = false;
};

// Ink to light: each colour is what its ink and the black leave of white.
void cmykToRgb(const std::uint8_t* cmyk, std::uint8_t* rgb, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const int black = inverted ? cmyk[3] : 255 - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const int light = inverted ? cmyk[c] : 255 - cmyk[c];
            rgb[c] = static_cast<std::uint8_t>((light * black + 127) / 255);
        }
    }
}

} // namespace

void decodeJpegRows(std::string_view file, RowSink& sink)
{
    JpegDecoder decoder(file);
    if (!decoder.readHeader()) {
        throw kDamaged;
    }
    checkPictureSize(decoder.width(), decoder.height());
    if (!sink.begin(decoder.width(), decoder.height())) {
        throw PictureError("картинке не хватает памяти");
    }
    if (!decoder.start()) {
        throw kDamaged;
    }
    std::vector<std::uint8_t> cmyk(decoder.cmyk() ? static_cast<std::size_t>(decoder.width()) * 4
                                                  : 0);
    for (int y = 0; y < decoder.height(); ++y) {
        std::uint8_t* row = sink.row(y);
        if (!decoder.readRow(decoder.cmyk() ? cmyk.data() : row)) {
            throw kDamaged;
        }
        if (decoder.cmyk()) {
            cmykToRgb(cmyk.data(), row, decoder.width(), decoder.inverted());
        }
        sink.written(y);
    }
    if (!decoder.finish()) {
        throw kDamaged;
    }
}

void decodeJpegRows(std::string_view file, const RowsFor& rowsFor)
{
    RowsInPlace rows(rowsFor);
    decodeJpegRows(file, rows);
}

} // namespace zeltir::pictures
