#pragma once

#include "StageTable.h"

#include <array>
#include <string_view>

namespace zeltir::windowset {

enum class PictureFormat
{
    Bitmap24, // uncompressed BMP, 24 bits a pixel
    Jpeg,     // baseline JPEG
    Png,      // RGBA PNG
    Icon      // ICO with one 32-bit image
};

// A picture the program carries: its file name in assets/ (also its resource name), its format
// and its size in pixels.
struct PictureFile
{
    std::string_view name;
    PictureFormat format;
    int width;
    int height;
};

// Stage n shows kStagePictures[n - 1]. Each fits inside a stage window's 810 × 540 picture box,
// so it is shown centred at its own size. The build packs the title, stage and finish pictures
// into the contest content and embeds the icons as resources, by the names given here (which it
// reads through cmake/PictureNames.cpp); the content generator draws each picture at the size
// given here.
inline constexpr std::array kStagePictures{
    PictureFile{"stage01.bmp", PictureFormat::Bitmap24, 676, 540},
    PictureFile{"stage02.jpg", PictureFormat::Jpeg, 768, 440},
    PictureFile{"stage03.jpg", PictureFormat::Jpeg, 768, 507},
    PictureFile{"stage04.jpg", PictureFormat::Jpeg, 768, 420},
    PictureFile{"stage05.jpg", PictureFormat::Jpeg, 768, 420},
    PictureFile{"stage06.jpg", PictureFormat::Jpeg, 586, 540},
    PictureFile{"stage07.jpg", PictureFormat::Jpeg, 768, 432},
    PictureFile{"stage08.jpg", PictureFormat::Jpeg, 583, 540},
    PictureFile{"stage09.jpg", PictureFormat::Jpeg, 768, 420},
    PictureFile{"stage10.jpg", PictureFormat::Jpeg, 768, 525},
    PictureFile{"stage11.jpg", PictureFormat::Jpeg, 768, 460},
    PictureFile{"stage12.jpg", PictureFormat::Jpeg, 768, 420},
    PictureFile{"stage13.jpg", PictureFormat::Jpeg, 768, 500},
    PictureFile{"stage14.jpg", PictureFormat::Jpeg, 632, 540},
    PictureFile{"stage15.jpg", PictureFormat::Jpeg, 768, 460},
    PictureFile{"stage16.jpg", PictureFormat::Jpeg, 768, 540},
    PictureFile{"stage17.jpg", PictureFormat::Jpeg, 768, 500},
    PictureFile{"stage18.jpg", PictureFormat::Jpeg, 768, 540},
    PictureFile{"stage19.jpg", PictureFormat::Jpeg, 768, 540},
    PictureFile{"stage20.jpg", PictureFormat::Jpeg, 768, 540},
};
static_assert(kStagePictures.size() == kStageCount,
              "kStagePictures in windowset/Pictures.h: one picture per stage");

// The title screen's picture, drawn at its own size from the box's top-left corner.
inline constexpr PictureFile kTitlePicture{"title.jpg", PictureFormat::Jpeg, 689, 457};
// The finish window's picture, filling its 810 × 540 box.
inline constexpr PictureFile kFinishPicture{"finish.jpg", PictureFormat::Jpeg, 810, 540};

// The program icon: the PNG for the window system, the ICO for a Windows resource file.
inline constexpr PictureFile kIconPicture{"icon.png", PictureFormat::Png, 32, 32};
inline constexpr PictureFile kIconResource{"icon.ico", PictureFormat::Icon, 32, 32};

} // namespace zeltir::windowset
