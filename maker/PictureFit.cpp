#include "PictureFit.h"

#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

pictures::Image scaled(const pictures::Image& source, int width, int height)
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
    pictures::Image image{
        width, height,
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

std::string sizeText(int width, int height)
{
    return std::to_string(width) + "×" + std::to_string(height);
}

std::string turnText(pictures::Orientation orientation)
{
    static constexpr const char* kTurns[] = {"", " на 90° по часовой стрелке", " на 180°",
                                             " на 90° против часовой стрелки"};
    const auto turns = static_cast<std::size_t>(orientation.quarterTurns);
    if (!orientation.mirrored) {
        return std::string("повёрнута по метке EXIF") + kTurns[turns];
    }
    return turns == 0 ? "отражена слева направо по метке EXIF"
                      : std::string("повёрнута по метке EXIF") + kTurns[turns] +
                            " и отражена слева направо";
}

} // namespace

FittedPicture fitPicture(const pictures::Image& stored, pictures::Orientation orientation,
                         windowset::Size box)
{
    const bool turned = orientation.swapsSides();
    const windowset::Size upright = turned ? windowset::Size{stored.height, stored.width}
                                           : windowset::Size{stored.width, stored.height};
    const windowset::Box place = windowset::placePicture({0, 0, box.width, box.height}, upright,
                                                         windowset::PicturePlacement::Centred);
    const bool shrinks = place.width < upright.width || place.height < upright.height;
    // Scaled as stored and turned afterwards, so that only the small picture is turned.
    const pictures::Image inner =
        pictures::oriented(shrinks ? scaled(stored, turned ? place.height : place.width,
                                            turned ? place.width : place.height)
                                   : stored,
                           orientation);

    pictures::Image image{box.width, box.height, {}};
    image.rgb.resize(static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height) *
                     3);
    const windowset::RgbColour background = windowset::kWindowBackground;
    for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
        image.rgb[i] = background.red;
        image.rgb[i + 1] = background.green;
        image.rgb[i + 2] = background.blue;
    }
    const std::size_t innerRow = static_cast<std::size_t>(inner.width) * 3;
    for (int y = 0; y < inner.height; ++y) {
        std::copy_n(inner.rgb.data() + static_cast<std::size_t>(y) * innerRow, innerRow,
                    image.rgb.data() + (static_cast<std::size_t>(place.top + y) *
                                            static_cast<std::size_t>(box.width) +
                                        static_cast<std::size_t>(place.left)) *
                                           3);
    }
    return {std::move(image), orientation, upright, place};
}

std::string describeFit(const FittedPicture& fitted)
{
    std::vector<std::string> changes;
    if (!fitted.orientation.upright()) {
        changes.push_back(turnText(fitted.orientation));
    }
    if (fitted.scaled()) {
        changes.push_back("уменьшена с " + sizeText(fitted.upright.width, fitted.upright.height) +
                          " до " + sizeText(fitted.place.width, fitted.place.height));
    }
    if (fitted.padded()) {
        changes.push_back("дополнена полями цвета окна до " +
                          sizeText(fitted.image.width, fitted.image.height));
    }
    std::string text;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == changes.size() ? " и " : ", ") + changes[i];
    }
    return text;
}

} // namespace zeltir::maker
