#pragma once

#include "Image.h"
#include "Orientation.h"
#include "WindowTable.h"

#include <string>

namespace zeltir::maker {

struct FittedPicture
{
    pictures::Image image;             // at the box's size
    pictures::Orientation orientation; // how it was turned upright
    windowset::Size upright;           // its own size once turned, before any scaling
    windowset::Box place;              // where it lies inside the margins, at what size

    bool scaled() const { return place.width < upright.width || place.height < upright.height; }
    bool padded() const { return place.width < image.width || place.height < image.height; }
};

// The picture, turned upright as its orientation says, at exactly the box's size: placed as the
// windows place a centred picture (windowset's placePicture: scaled down with its proportions kept
// if it is larger, never up, and centred), on the windows' background colour.
FittedPicture fitPicture(const pictures::Image& stored, pictures::Orientation orientation,
                         windowset::Size box);

// What the fit did, for the organiser ("повёрнута по метке EXIF …, уменьшена с … до …"); empty
// when the picture is used as it is.
std::string describeFit(const FittedPicture& fitted);

} // namespace zeltir::maker
