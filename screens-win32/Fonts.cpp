#include "Fonts.h"

#include "Utf16.h"

#include <algorithm>
#include <initializer_list>

namespace zeltir::win32 {

EmbeddedFonts::EmbeddedFonts()
{
    for (const wchar_t* name : {L"tahoma.ttf", L"tahomabd.ttf"}) {
        HRSRC resource = FindResourceW(nullptr, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
        HGLOBAL loaded = resource ? LoadResource(nullptr, resource) : nullptr;
        void* bytes = loaded ? LockResource(loaded) : nullptr;
        DWORD faces = 0;
        HANDLE added =
            bytes ? AddFontMemResourceEx(bytes, SizeofResource(nullptr, resource), nullptr, &faces)
                  : nullptr;
        if (added) {
            added_.push_back(added);
        }
    }
}

EmbeddedFonts::~EmbeddedFonts()
{
    for (HANDLE added : added_) {
        RemoveFontMemResourceEx(added);
    }
}

HFONT createTahoma(int pixels, bool bold)
{
    LOGFONTW description{};
    // A negative height is the character height, without the internal leading.
    description.lfHeight = -pixels;
    description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = DEFAULT_QUALITY;
    const std::wstring family = widen(windowset::kFontFamily);
    family.copy(description.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&description);
}

Fonts::~Fonts()
{
    for (const Made& made : made_) {
        DeleteObject(made.handle);
    }
}

HFONT Fonts::font(const windowset::Font& font)
{
    const auto found = std::find_if(made_.begin(), made_.end(), [&](const Made& made) {
        return made.font.pixels == font.pixels && made.font.bold == font.bold;
    });
    if (found != made_.end()) {
        return found->handle;
    }
    HFONT handle = createTahoma(layout_.fontPixels(font), font.bold);
    made_.push_back({font, handle});
    return handle;
}

} // namespace zeltir::win32
