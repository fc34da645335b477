#pragma once

#include "Image.h"
#include "Orientation.h"
#include "PixelRows.h"
#include "WindowTable.h"

#include <filesystem>
#include <string>
#include <vector>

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

// The same fit made as a picture's red, green and blue rows are decoded (pictures::decodePicture),
// so that a picture to be scaled down is never held at its own size: each row is averaged into
// the scaled picture as it comes.
class PictureFitter final : public pictures::RowSink
{
  public:
    PictureFitter(pictures::Orientation orientation, windowset::Size box);

    bool begin(int width, int height) override;
    std::uint8_t* row(int y) override;
    void written(int y) override;

    // Once every row is written.
    FittedPicture fitted() const;

    // The source pixels one target pixel covers along an axis, with their shares of it.
    struct Span
    {
        int first;
        std::vector<float> weights;
    };

  private:
    pictures::Orientation orientation_;
    windowset::Size box_;
    windowset::Size upright_{};
    windowset::Box place_{};
    bool shrinks_ = false;
    // A picture that is not scaled, as stored.
    pictures::Image stored_;
    // A scaled one: the row being decoded, it averaged across, and the sums of the scaled rows.
    std::vector<std::uint8_t> line_;
    std::vector<float> narrow_;
    std::vector<Span> across_;
    std::vector<Span> down_;
    std::size_t nextDown_ = 0;
    windowset::Size scaled_{};
    std::vector<float> sums_;
};

// The picture of a file in the organiser's folder, fitted as it is decoded: refused from its first
// bytes when too large, a PNG read from its file, any other format from its bytes held whole.
// Throws FileError for a file that cannot be read, PictureError for one that is no picture.
FittedPicture fitPictureFile(const std::filesystem::path& file, windowset::Size box);

// What the fit did, for the organiser ("повёрнута по метке EXIF …, уменьшена с … до …"); empty
// when the picture is used as it is.
std::string describeFit(const FittedPicture& fitted);

} // namespace zeltir::maker
