#include "PictureCodec.h"

#include "JpegSegments.h"

#include <vector>

namespace zeltir::pictures {

namespace {

constexpr std::string_view kJpegStart = "\xff\xd8\xff";
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";

std::uint32_t bigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (const char byte : bytes) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

// The size a JPEG's first frame header gives, checked before the platform's codec sees the file:
// some codecs decode a whole picture before they tell its size.
void checkJpegSize(std::string_view file)
{
    forEachJpegSegment(file, [](unsigned char marker, std::string_view body) {
        // Every start-of-frame marker but the three others of its range (DHT, JPG, DAC).
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame && body.size() >= 5) {
            checkPictureSize(bigEndian(body.substr(3, 2)), bigEndian(body.substr(1, 2)));
        }
        return !frame;
    });
}

// A PNG's header chunk comes first: its width and height follow the signature, length and type,
// then its bit depth and colour type. A PNG of 16 bits a channel in colour is decoded (by the
// Windows Imaging Component) at 6 or 8 bytes a pixel before it is made 3, so it is let in as
// far as those bytes are no more than a 100-megapixel colour picture's at 4.
void checkPngSize(std::string_view file)
{
    if (file.size() < 26 || file.substr(12, 4) != "IHDR") {
        return;
    }
    const long long width = bigEndian(file.substr(16, 4));
    const long long height = bigEndian(file.substr(20, 4));
    checkPictureSize(width, height);
    const int depth = static_cast<unsigned char>(file[24]);
    const int colourType = static_cast<unsigned char>(file[25]);
    const int channels = colourType == 2 ? 3 : colourType == 6 ? 4 : 0;
    if (depth != 16 || channels == 0) {
        return;
    }
    const long long megapixels = kLargestPictureMegapixels * 4 / (channels * 2);
    if (width * height > megapixels * 1'000'000) {
        throw PictureError(std::to_string(width) + "×" + std::to_string(height) +
                           " в 16 бит на канал — больше " + std::to_string(megapixels) +
                           " мегапикселей для PNG такой глубины: уменьшите её или сохраните в 8 "
                           "бит на канал");
    }
}

// A PNG's rows, red, green, blue and alpha, laid on white into the rows of the sink given.
class OnWhite final : public RowSink
{
  public:
    explicit OnWhite(RowSink& rgb) : rgb_(rgb) {}
    bool begin(int width, int height) override
    {
        rgba_.resize(static_cast<std::size_t>(width) * 4);
        return rgb_.begin(width, height);
    }
    std::uint8_t* row(int /*y*/) override { return rgba_.data(); }
    void written(int y) override
    {
        std::uint8_t* out = rgb_.row(y);
        for (std::size_t at = 0; at < rgba_.size(); at += 4) {
            for (std::size_t c = 0; c < 3; ++c) {
                *out++ = onWhite(rgba_[at + c], rgba_[at + 3]);
            }
        }
        rgb_.written(y);
    }

  private:
    RowSink& rgb_;
    std::vector<std::uint8_t> rgba_;
};

// The picture whole, as red, green and blue rows.
class WholeImage final : public RowSink
{
  public:
    bool begin(int width, int height) override
    {
        image.width = width;
        image.height = height;
        image.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        return true;
    }
    std::uint8_t* row(int y) override
    {
        return image.rgb.data() +
               static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 3;
    }
    void written(int /*y*/) override {}

    Image image;
};

Image wholeImage(std::string_view file, void (*decode)(std::string_view, RowSink&))
{
    WholeImage whole;
    decode(file, whole);
    return std::move(whole.image);
}

void decodePngOnWhite(std::string_view file, RowSink& sink)
{
    OnWhite onWhiteRows(sink);
    decodePngRows(file, onWhiteRows);
}

} // namespace

void checkPictureHeader(std::string_view start)
{
    if (start.starts_with(kJpegStart)) {
        checkJpegSize(start);
    } else if (start.starts_with(kPngStart)) {
        checkPngSize(start);
    }
}

void decodePicture(std::string_view file, RowSink& sink)
{
    checkPictureHeader(file);
    if (file.starts_with(kJpegStart)) {
        decodeJpegRows(file, sink);
    } else if (file.starts_with(kPngStart)) {
        decodePngOnWhite(file, sink);
    } else if (file.starts_with("BM")) {
        decodeBmpRows(file, sink);
    } else {
        throw PictureError("это не картинка JPEG, PNG или BMP");
    }
}

bool isPng(std::string_view start)
{
    return start.starts_with(kPngStart);
}

void decodePngFile(const std::filesystem::path& file, RowSink& sink)
{
    OnWhite onWhiteRows(sink);
    decodePngFileRows(file, onWhiteRows);
}

Image decodePicture(std::string_view file)
{
    return wholeImage(file, decodePicture);
}

Image decodeBmp(std::string_view file)
{
    return wholeImage(file, decodeBmpRows);
}

void checkPictureSize(long long width, long long height)
{
    if (width * height > kLargestPictureMegapixels * 1'000'000) {
        throw PictureError(std::to_string(width) + "×" + std::to_string(height) + " — больше " +
                           std::to_string(kLargestPictureMegapixels) + " мегапикселей: уменьшите");
    }
}

} // namespace zeltir::pictures
