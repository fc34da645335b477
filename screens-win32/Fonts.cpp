/*
 * Provides Tahoma for the windows. EmbeddedFonts asks at construction whether the system has the
 * family and, when not, adds the face carried in the resources for this process, removing it at
 * destruction. createTahoma makes a font of the family, and Fonts keeps one handle per table font,
 * made on first request and deleted with it.
 */
#include "Fonts.h"

#include "Utf16.h"

#include <algorithm>

namespace zeltir::win32 {

namespace {

int CALLBACK noteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    // Any face reported means the family exists; returning 0 stops the enumeration there.
    return 0; // one face is enough
}

bool systemHasTahoma()
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // Copying at most LF_FACESIZE - 1 characters into the zeroed name keeps its terminating null.
    widen(windowset::kFontFamily).copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

EmbeddedFonts::EmbeddedFonts() : system_(systemHasTahoma())
{
    if (system_) {
        return;
    }
    HRSRC resource = FindResourceW(nullptr, L"tahoma.ttf", MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    // Each step runs only when the one before succeeded; with no resource, added_ stays null and
    // the destructor has nothing to remove.
    HGLOBAL loaded = resource ? LoadResource(nullptr, resource) : nullptr;
    void* bytes = loaded ? LockResource(loaded) : nullptr;
    DWORD faces = 0;
    if (bytes) {
        added_ = AddFontMemResourceEx(bytes, SizeofResource(nullptr, resource), nullptr, &faces);
    }
}

EmbeddedFonts::~EmbeddedFonts()
{
    if (added_) {
        RemoveFontMemResourceEx(added_);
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
        // The key is the table's own pixels and weight, not the scaled size, so equal table fonts
        // share one handle.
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
