// JPEG and PNG read through the Windows Imaging Component, which every Windows from 7 on has.
#include "PictureCodec.h"

#include <algorithm>
#include <initializer_list>

// clang-format off
#include <windows.h>
#include <objbase.h>
#include <wincodec.h>
// clang-format on

namespace zeltir::pictures {
namespace {

// Releases a COM object when it goes.
template <typename T> class Com
{
  public:
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com()
    {
        if (object_) {
            object_->Release();
        }
    }
    T** out() { return &object_; }
    T* operator->() const { return object_; }
    T* get() const { return object_; }

  private:
    T* object_ = nullptr;
};

void check(HRESULT result, const char* why)
{
    if (FAILED(result)) {
        throw PictureError(why);
    }
}

// The maker runs on one thread that uses COM; starting it once is enough.
IWICImagingFactory* factory()
{
    static IWICImagingFactory* const kFactory = [] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        IWICImagingFactory* made = nullptr;
        check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                               IID_PPV_ARGS(&made)),
              "Windows не даёт средства для картинок (WIC)");
        return made;
    }();
    return kFactory;
}

Image decodeWithWic(std::string_view file, const char* damaged)
{
    Com<IWICStream> stream;
    check(factory()->CreateStream(stream.out()), damaged);
    check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(file.data())),
                                       static_cast<DWORD>(file.size())),
          damaged);
    Com<IWICBitmapDecoder> decoder;
    check(factory()->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                             decoder.out()),
          damaged);
    Com<IWICBitmapFrameDecode> frame;
    check(decoder->GetFrame(0, frame.out()), damaged);
    UINT width = 0;
    UINT height = 0;
    check(frame->GetSize(&width, &height), damaged);
    if (width == 0 || height == 0) {
        throw PictureError(damaged);
    }
    checkPictureSize(width, height);
    // With its alpha as it is, laid on white by the shared rule.
    Com<IWICFormatConverter> converter;
    check(factory()->CreateFormatConverter(converter.out()), damaged);
    check(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                nullptr, 0, WICBitmapPaletteTypeCustom),
          damaged);
    Image image{static_cast<int>(width), static_cast<int>(height), {}};
    image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    // A band of rows at a time, so that only the picture itself takes memory the size of it.
    constexpr UINT kBandRows = 64;
    std::vector<BYTE> bgra(static_cast<std::size_t>(width) * 4 * kBandRows);
    std::uint8_t* out = image.rgb.data();
    for (UINT top = 0; top < height; top += kBandRows) {
        const UINT rows = std::min(kBandRows, height - top);
        const WICRect band{0, static_cast<INT>(top), static_cast<INT>(width),
                           static_cast<INT>(rows)};
        check(converter->CopyPixels(&band, width * 4, width * 4 * rows, bgra.data()), damaged);
        for (std::size_t i = 0; i < static_cast<std::size_t>(width) * 4 * rows; i += 4) {
            for (const std::size_t channel : {2, 1, 0}) {
                *out++ = onWhite(bgra[i + channel], bgra[i + 3]);
            }
        }
    }
    return image;
}

} // namespace

Image decodeJpeg(std::string_view file)
{
    return decodeWithWic(file, "файл JPEG повреждён или обрезан");
}

Image decodePng(std::string_view file)
{
    return decodeWithWic(file, "файл PNG повреждён или обрезан");
}

} // namespace zeltir::pictures
