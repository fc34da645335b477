#pragma once

#include "Image.h"

namespace zeltir::maker {

struct FittedPicture
{
    Image image;
    bool scaled;    // it was larger than the size and was made smaller
    bool padded;    // it leaves a margin of the background on some side
    int innerWidth; // the picture's own size inside the margins
    int innerHeight;
};

// The picture at exactly width × height: scaled down with its proportions kept if it is larger
// (never up), and centred on the background colour.
FittedPicture fitPicture(const Image& source, int width, int height, Rgb background);

} // namespace zeltir::maker
