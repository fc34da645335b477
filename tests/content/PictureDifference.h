#pragma once

#include <QImage>

// How far apart two decoded pictures are, channel by channel. An update of the libraries that
// draw and encode the pictures moves edge pixels a little; a changed puzzle moves many pixels a
// lot.
struct PictureDifference
{
    bool sameSize = false;
    // The mean over all pixels and the four channels of |a - b|, on the 0-255 scale.
    double meanAbsolute = 0;
    // The share of pixels with some channel more than kFarChannel apart.
    double farShare = 0;
};

inline constexpr int kFarChannel = 64;

PictureDifference differenceBetween(const QImage& a, const QImage& b);

// True when the difference is one a library update could make without any change of ours.
bool withinTolerance(const PictureDifference& difference);
