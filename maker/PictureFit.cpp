#include "PictureFit.h"

#include <algorithm>
#include <cmath>

namespace zeltir::maker {
namespace {

// The source pixels one target pixel covers along an axis, with their shares of it.
struct Span
{
    int first;
    std::vector<float> weights;
};

// Area averaging: each target pixel is the mean of the source area it covers, so no source pixel
// is skipped however far the picture shrinks.
std::vector<Span> spansOf(int source, int target)
{
    const double step = static_cast<double>(source) / target;
    std::vector<Span> spans(static_cast<std::size_t>(target));
    for (int i = 0; i < target; ++i) {
        const double begin = i * step;
        const double end = std::min<double>(source, (i + 1) * step);
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(begin);
        for (int s = span.first; s < end; ++s) {
            const double covered = std::min<double>(s + 1, end) - std::max<double>(s, begin);
            span.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return spans;
}

Image scaled(const Image& source, int width, int height)
{
    const std::vector<Span> across = spansOf(source.width, width);
    const std::vector<Span> down = spansOf(source.height, height);
    // Rows first, into floats, then columns.
    std::vector<float> narrow(static_cast<std::size_t>(width) *
                              static_cast<std::size_t>(source.height) * 3);
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* row = source.rgb.data() + static_cast<std::size_t>(y) *
                                                          static_cast<std::size_t>(source.width) *
                                                          3;
        float* out =
            narrow.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
        for (const Span& span : across) {
            for (int c = 0; c < 3; ++c) {
                float sum = 0;
                for (std::size_t k = 0; k < span.weights.size(); ++k) {
                    sum += span.weights[k] * row[(static_cast<std::size_t>(span.first) + k) * 3 +
                                                 static_cast<std::size_t>(c)];
                }
                *out++ = sum;
            }
        }
    }
    Image image{width, height,
                std::vector<std::uint8_t>(narrow.size() / static_cast<std::size_t>(source.height) *
                                          static_cast<std::size_t>(height))};
    const std::size_t rowFloats = static_cast<std::size_t>(width) * 3;
    for (int y = 0; y < height; ++y) {
        const Span& span = down[static_cast<std::size_t>(y)];
        for (std::size_t i = 0; i < rowFloats; ++i) {
            float sum = 0;
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                sum += span.weights[k] *
                       narrow[(static_cast<std::size_t>(span.first) + k) * rowFloats + i];
            }
            image.rgb[static_cast<std::size_t>(y) * rowFloats + i] =
                static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
        }
    }
    return image;
}

} // namespace

FittedPicture fitPicture(const Image& source, int width, int height, Rgb background)
{
    const double scale = std::min({1.0, static_cast<double>(width) / source.width,
                                   static_cast<double>(height) / source.height});
    const bool shrinks = scale < 1.0;
    const int innerWidth =
        shrinks ? std::clamp(static_cast<int>(std::lround(source.width * scale)), 1, width)
                : source.width;
    const int innerHeight =
        shrinks ? std::clamp(static_cast<int>(std::lround(source.height * scale)), 1, height)
                : source.height;
    const Image inner = shrinks ? scaled(source, innerWidth, innerHeight) : source;

    Image image{width, height, {}};
    image.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
        image.rgb[i] = background.red;
        image.rgb[i + 1] = background.green;
        image.rgb[i + 2] = background.blue;
    }
    const int left = (width - innerWidth) / 2;
    const int top = (height - innerHeight) / 2;
    const std::size_t innerRow = static_cast<std::size_t>(innerWidth) * 3;
    for (int y = 0; y < innerHeight; ++y) {
        std::copy_n(inner.rgb.data() + static_cast<std::size_t>(y) * innerRow, innerRow,
                    image.rgb.data() +
                        (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(left)) *
                            3);
    }
    return {std::move(image), shrinks, innerWidth < width || innerHeight < height, innerWidth,
            innerHeight};
}

} // namespace zeltir::maker
