#include "PictureDifference.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Measured on the committed pictures: Qt's own JPEG writer (another encoder, with chroma
// subsampling) moves them by up to 3.8 on average with 0.01 % far pixels. Switching the
// rasteriser's glyph hinting on, a far larger change than an update brings, moves text by a
// pixel and gives 1 % to 11 % far pixels, beyond any tolerance that still sees a picture swapped
// for another; an edit of the texts is caught exactly by the description digests.
constexpr double kMeanLimit = 4;
constexpr double kFarShareLimit = 0.005;

} // namespace

PictureDifference differenceBetween(const QImage& a, const QImage& b)
{
    PictureDifference difference;
    difference.sameSize = a.size() == b.size() && !a.isNull();
    if (!difference.sameSize) {
        return difference;
    }
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    double total = 0;
    qint64 far = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* one = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* other = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            const int channels[] = {std::abs(qRed(one[x]) - qRed(other[x])),
                                    std::abs(qGreen(one[x]) - qGreen(other[x])),
                                    std::abs(qBlue(one[x]) - qBlue(other[x])),
                                    std::abs(qAlpha(one[x]) - qAlpha(other[x]))};
            total += channels[0] + channels[1] + channels[2] + channels[3];
            far += *std::max_element(std::begin(channels), std::end(channels)) > kFarChannel;
        }
    }
    const double pixels = double(left.width()) * left.height();
    difference.meanAbsolute = total / (pixels * 4);
    difference.farShare = double(far) / pixels;
    return difference;
}

bool withinTolerance(const PictureDifference& difference)
{
    return difference.sameSize && difference.meanAbsolute <= kMeanLimit &&
           difference.farShare <= kFarShareLimit;
}
