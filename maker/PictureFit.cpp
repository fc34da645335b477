/*
 * Fits a contest picture into a box of fixed size: it is turned upright, shrunk only when larger,
 * and centred on the window background. PictureFitter acts as a row sink. begin sizes the work,
 * row hands out the buffer for each decoded row, written folds that row into running sums when
 * shrinking, and fitted, called after the last row, rounds, turns and pads the result. fitPicture
 * feeds an image held in memory through it, and fitPictureFile feeds a decoded file. describeFit
 * tells the organiser what was changed.
 */
#include "PictureFit.h"

#include "Files.h"
#include "Geometry.h"
#include "PictureCodec.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zeltir::maker {
namespace {

using Span = PictureFitter::Span;

// Area averaging: each target pixel is the mean of the source area it covers, so no source pixel
// is skipped however far the picture shrinks.
std::vector<Span> spansOf(int source, int target)
{
    // For example, source 5 and target 2 give step 2.5. Span 0 starts at 0 with weights 0.4, 0.4
    // and 0.2, and span 1 starts at 2 with weights 0.2, 0.4 and 0.4, so each span's weights sum to
    // 1.
    const double step = static_cast<double>(source) / target;
    std::vector<Span> spans(static_cast<std::size_t>(target));
    for (int i = 0; i < target; ++i) {
        const double begin = i * step;
        const double end = std::min<double>(source, (i + 1) * step);
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(begin);
        for (int s = span.first; s < end; ++s) {
            // This is the part of source pixel s that lies inside [begin, end), so the edge pixels
            // shared by two spans are split between them.
            const double covered = std::min<double>(s + 1, end) - std::max<double>(s, begin);
            span.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return spans;
}

std::string sizeText(int width, int height)
{
    return std::to_string(width) + "×" + std::to_string(height);
}

std::string turnText(pictures::Orientation orientation)
{
    // quarterTurns indexes the phrase: 0 adds nothing, 1 means clockwise, 2 means 180° and 3 means
    // counterclockwise.
    static constexpr const char* kTurns[] = {"", " на 90° по часовой стрелке", " на 180°",
                                             " на 90° против часовой стрелки"};
    const auto turns = static_cast<std::size_t>(orientation.quarterTurns);
    if (!orientation.mirrored) {
        return std::string("повёрнута по метке EXIF") + kTurns[turns];
    }
    // A mirror with no turn is worded on its own, because "повёрнута" with an empty turn would
    // make no sense.
    return turns == 0 ? "отражена слева направо по метке EXIF"
                      : std::string("повёрнута по метке EXIF") + kTurns[turns] +
                            " и отражена слева направо";
}

} // namespace

FittedPicture fitPicture(const pictures::Image& stored, pictures::Orientation orientation,
                         windowset::Size box)
{
    // Each stored row is copied into the buffer row() returns and then announced with written(),
    // the same order a decoder follows.
    PictureFitter fitter(orientation, box);
    fitter.begin(stored.width, stored.height);
    const std::size_t rowBytes = static_cast<std::size_t>(stored.width) * 3;
    for (int y = 0; y < stored.height; ++y) {
        std::copy_n(stored.rgb.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes,
                    fitter.row(y));
        fitter.written(y);
    }
    return fitter.fitted();
}

FittedPicture fitPictureFile(const std::filesystem::path& file, windowset::Size box)
{
    // Only the header is read first, so an oversized or foreign file is refused before its body is
    // loaded.
    const std::string start = readFileStart(file, pictures::kPictureHeaderBytes);
    pictures::checkPictureHeader(start);
    // A PNG's file may be as large as its pixels: it is not held beside them.
    if (pictures::isPng(start)) {
        PictureFitter fitter(pictures::pngFileOrientation(file), box);
        pictures::decodePngFile(file, fitter);
        return fitter.fitted();
    }
    const std::string bytes = readWholeFile(file);
    PictureFitter fitter(pictures::storedOrientation(bytes), box);
    pictures::decodePicture(bytes, fitter);
    return fitter.fitted();
}

PictureFitter::PictureFitter(pictures::Orientation orientation, windowset::Size box)
    : orientation_(orientation), box_(box)
{
}

bool PictureFitter::begin(int width, int height)
{
    // When the orientation swaps sides, placement is worked out on the upright size, for example a
    // stored 3000×2000 becomes 2000×3000.
    const bool turned = orientation_.swapsSides();
    upright_ = turned ? windowset::Size{height, width} : windowset::Size{width, height};
    place_ = windowset::placePicture({0, 0, box_.width, box_.height}, upright_,
                                     windowset::PicturePlacement::Centred);
    // Pictures are never scaled up, so only a placement smaller than the upright size in either
    // side turns shrinking on.
    shrinks_ = place_.width < upright_.width || place_.height < upright_.height;
    if (!shrinks_) {
        // An unscaled picture is kept whole, and row() points straight into it.
        stored_ = {width, height,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(width) *
                                             static_cast<std::size_t>(height) * 3)};
        return true;
    }
    // Scaled as stored and turned afterwards, so that only the small picture is turned.
    scaled_ = turned ? windowset::Size{place_.height, place_.width}
                     : windowset::Size{place_.width, place_.height};
    across_ = spansOf(width, scaled_.width);
    down_ = spansOf(height, scaled_.height);
    line_.resize(static_cast<std::size_t>(width) * 3);
    narrow_.resize(static_cast<std::size_t>(scaled_.width) * 3);
    // There is one running float sum per channel of each scaled pixel, all starting at zero.
    sums_.assign(narrow_.size() * static_cast<std::size_t>(scaled_.height), 0.0F);
    return true;
}

std::uint8_t* PictureFitter::row(int y)
{
    // While shrinking, every source row is decoded into the same line_ buffer, which written()
    // consumes before the next row arrives.
    return shrinks_ ? line_.data()
                    : stored_.rgb.data() +
                          static_cast<std::size_t>(y) * static_cast<std::size_t>(stored_.width) * 3;
}

void PictureFitter::written(int y)
{
    if (!shrinks_) {
        return;
    }
    // Across first, into floats; then into each scaled row the source row has a share of, in
    // the order of the source rows, so each sum adds its terms as a column of the rows would.
    float* out = narrow_.data();
    for (const Span& span : across_) {
        for (int c = 0; c < 3; ++c) {
            float sum = 0;
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                sum += span.weights[k] * line_[(static_cast<std::size_t>(span.first) + k) * 3 +
                                               static_cast<std::size_t>(c)];
            }
            *out++ = sum;
        }
    }
    // Rows arrive in increasing y, so target rows whose span ends at or before y are finished and
    // skipped for good. In the 5→2 example, at y=3 the index moves from 0 to 1.
    while (nextDown_ < down_.size() &&
           down_[nextDown_].first + static_cast<int>(down_[nextDown_].weights.size()) <= y) {
        ++nextDown_;
    }
    // A source row can feed several target rows: in the 5→2 example, row 2 adds 0.2 of itself to
    // both targets.
    for (std::size_t target = nextDown_; target < down_.size() && down_[target].first <= y;
         ++target) {
        const Span& span = down_[target];
        const std::size_t k = static_cast<std::size_t>(y - span.first);
        // This skips a later target whose span does not reach this row.
        if (k >= span.weights.size()) {
            continue;
        }
        float* sums = sums_.data() + target * narrow_.size();
        for (std::size_t i = 0; i < narrow_.size(); ++i) {
            sums[i] += span.weights[k] * narrow_[i];
        }
    }
}

FittedPicture PictureFitter::fitted() const
{
    // An unscaled picture is copied and used as it is.
    pictures::Image small = stored_;
    if (shrinks_) {
        small = {scaled_.width, scaled_.height, std::vector<std::uint8_t>(sums_.size())};
        for (std::size_t i = 0; i < sums_.size(); ++i) {
            // The sums are rounded to the nearest value and clamped to 0–255, so float error at
            // the edges cannot wrap a byte.
            small.rgb[i] = static_cast<std::uint8_t>(std::clamp(std::lround(sums_[i]), 0L, 255L));
        }
    }
    // The picture is turned only now, on the small image, because the scaled size was computed in
    // its stored orientation.
    const pictures::Image inner = pictures::oriented(small, orientation_);

    pictures::Image image{box_.width, box_.height, {}};
    image.rgb.resize(static_cast<std::size_t>(box_.width) * static_cast<std::size_t>(box_.height) *
                     3);
    const windowset::RgbColour background = windowset::kWindowBackground;
    // The whole box is first filled with the window background, which stays visible as the padding
    // around the placed picture.
    for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
        image.rgb[i] = background.red;
        image.rgb[i + 1] = background.green;
        image.rgb[i + 2] = background.blue;
    }
    const std::size_t innerRow = static_cast<std::size_t>(inner.width) * 3;
    // Each upright row is copied into the box at the placement's top and left offsets.
    for (int y = 0; y < inner.height; ++y) {
        std::copy_n(inner.rgb.data() + static_cast<std::size_t>(y) * innerRow, innerRow,
                    image.rgb.data() + (static_cast<std::size_t>(place_.top + y) *
                                            static_cast<std::size_t>(box_.width) +
                                        static_cast<std::size_t>(place_.left)) *
                                           3);
    }
    return {std::move(image), orientation_, upright_, place_};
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
        // The changes are joined with ", " and with " и " before the last one, for example "A, B и
        // C"; when there are no changes the result is an empty string.
        text += (i == 0 ? "" : i + 1 == changes.size() ? " и " : ", ") + changes[i];
    }
    return text;
}

} // namespace zeltir::maker
