#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace zeltir::pictures {

// Where decoded rows go: the first row's first byte and the distance between rows. A null row
// means the memory could not be had.
struct PixelRows
{
    std::uint8_t* first;
    std::size_t stride;
};

// Gives the rows for a picture of that width and height once its header is read.
using RowsFor = std::function<PixelRows(int width, int height)>;

// Where a decoder writes a picture's rows one at a time, top to bottom, so that whoever takes
// them need not hold the picture whole (the maker fits a picture as it is decoded).
class RowSink
{
  public:
    // Once the header is read; false when the memory could not be had.
    virtual bool begin(int width, int height) = 0;
    // Where row y is to be written, in the decoder's layout.
    virtual std::uint8_t* row(int y) = 0;
    // Row y is written where row(y) said.
    virtual void written(int y) = 0;

  protected:
    ~RowSink() = default;
};

// The shared BMP code (decodeBmp), writing red, green and blue into the rows it is given.
void decodeBmpRows(std::string_view file, const RowsFor& rowsFor);
void decodeBmpRows(std::string_view file, RowSink& sink);

// Each platform's own decoders (libjpeg-turbo and libpng, or the Windows Imaging Component),
// writing into the rows they are given: a JPEG (baseline or progressive; grey, colour, CMYK or
// YCCK) as 8-bit red, green and blue, a PNG as red, green, blue and straight alpha. Throw
// PictureError for a damaged or cut file, one too large (checkPictureSize) or rows not given,
// the rows then written in part.
void decodeJpegRows(std::string_view file, const RowsFor& rowsFor);
void decodePngRows(std::string_view file, const RowsFor& rowsFor);
void decodeJpegRows(std::string_view file, RowSink& sink);
void decodePngRows(std::string_view file, RowSink& sink);
// A PNG read from its file as it is decoded, rather than from its bytes held whole.
void decodePngFileRows(const std::filesystem::path& file, RowSink& sink);

// The rows rowsFor gives, for the decoders that write into a sink.
class RowsInPlace final : public RowSink
{
  public:
    explicit RowsInPlace(const RowsFor& rowsFor) : rowsFor_(rowsFor) {}
    bool begin(int width, int height) override
    {
        rows_ = rowsFor_(width, height);
        return rows_.first != nullptr;
    }
    std::uint8_t* row(int y) override
    {
        return rows_.first + static_cast<std::size_t>(y) * rows_.stride;
    }
    void written(int /*y*/) override {}

  private:
    const RowsFor& rowsFor_;
    PixelRows rows_{nullptr, 0};
};

} // namespace zeltir::pictures
