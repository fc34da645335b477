// JPEG and PNG read through the Windows Imaging Component, which every Windows from 7 on has.
#include "PictureCodec.h"
#include "PixelRows.h"
#include "Wic.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace zeltir::pictures {
namespace {

// Decodes the file's first frame as 8-bit blue, green, red and alpha, and gives each pixel's
// four bytes, in that order, to `put` with the place its pixel goes to. The file must be of the
// container format given: WIC would read any format it knows.
template <typename Put>
void decodeWithWic(IWICStream* stream, const GUID& container, const char* damaged, RowSink& sink,
                   std::size_t bytesPerPixel, Put put)
{
    Com<IWICBitmapDecoder> decoder;
    check(factory()->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand,
                                             decoder.out()),
          damaged);
    GUID format{};
    check(decoder->GetContainerFormat(&format), damaged);
    if (format != container) {
        throw PictureError(damaged);
    }
    Com<IWICBitmapFrameDecode> frame;
    check(decoder->GetFrame(0, frame.out()), damaged);
    UINT width = 0;
    UINT height = 0;
    check(frame->GetSize(&width, &height), damaged);
    if (width == 0 || height == 0) {
        throw PictureError(damaged);
    }
    checkPictureSize(width, height);
    Com<IWICFormatConverter> converter;
    check(factory()->CreateFormatConverter(converter.out()), damaged);
    check(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                nullptr, 0, WICBitmapPaletteTypeCustom),
          damaged);
    if (!sink.begin(static_cast<int>(width), static_cast<int>(height))) {
        throw PictureError("картинке не хватает памяти");
    }
    // A band of rows at a time, so that only the picture itself takes memory the size of it.
    constexpr UINT kBandRows = 64;
    std::vector<BYTE> bgra(static_cast<std::size_t>(width) * 4 * kBandRows);
    for (UINT top = 0; top < height; top += kBandRows) {
        const UINT count = std::min(kBandRows, height - top);
        const WICRect band{0, static_cast<INT>(top), static_cast<INT>(width),
                           static_cast<INT>(count)};
        check(converter->CopyPixels(&band, width * 4, width * 4 * count, bgra.data()), damaged);
        for (UINT y = 0; y < count; ++y) {
            std::uint8_t* out = sink.row(static_cast<int>(top + y));
            const BYTE* in = bgra.data() + static_cast<std::size_t>(y) * width * 4;
            for (UINT x = 0; x < width; ++x, in += 4, out += bytesPerPixel) {
                put(in, out);
            }
            sink.written(static_cast<int>(top + y));
        }
    }
}

// The file's bytes, held by the caller, as WIC's stream.
template <typename Put>
void decodeBytes(std::string_view file, const GUID& container, const char* damaged, RowSink& sink,
                 std::size_t bytesPerPixel, Put put)
{
    Com<IWICStream> stream;
    check(factory()->CreateStream(stream.out()), damaged);
    check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(file.data())),
                                       static_cast<DWORD>(file.size())),
          damaged);
    decodeWithWic(stream.get(), container, damaged, sink, bytesPerPixel, put);
}

// With its alpha as it is, laid on white by the shared rule.
void onWhiteRgb(const BYTE* bgra, std::uint8_t* rgb)
{
    for (const std::size_t channel : {2, 1, 0}) {
        *rgb++ = onWhite(bgra[channel], bgra[3]);
    }
}

void straightRgba(const BYTE* bgra, std::uint8_t* rgba)
{
    rgba[0] = bgra[2];
    rgba[1] = bgra[1];
    rgba[2] = bgra[0];
    rgba[3] = bgra[3];
}

const char* const kDamagedJpeg = "файл JPEG повреждён или обрезан";
const char* const kDamagedPng = "файл PNG повреждён или обрезан";

} // namespace

void decodeJpegRows(std::string_view file, RowSink& sink)
{
    decodeBytes(file, GUID_ContainerFormatJpeg, kDamagedJpeg, sink, 3, onWhiteRgb);
}

void decodePngRows(std::string_view file, RowSink& sink)
{
    decodeBytes(file, GUID_ContainerFormatPng, kDamagedPng, sink, 4, straightRgba);
}

void decodePngFileRows(const std::filesystem::path& file, RowSink& sink)
{
    Com<IWICStream> stream;
    check(factory()->CreateStream(stream.out()), kDamagedPng);
    check(stream->InitializeFromFilename(file.c_str(), GENERIC_READ), kDamagedPng);
    decodeWithWic(stream.get(), GUID_ContainerFormatPng, kDamagedPng, sink, 4, straightRgba);
}

void decodeJpegRows(std::string_view file, const RowsFor& rowsFor)
{
    RowsInPlace rows(rowsFor);
    decodeJpegRows(file, rows);
}

void decodePngRows(std::string_view file, const RowsFor& rowsFor)
{
    RowsInPlace rows(rowsFor);
    decodePngRows(file, rows);
}

} // namespace zeltir::pictures
