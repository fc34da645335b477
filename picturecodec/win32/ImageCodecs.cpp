// JPEG written through the Windows Imaging Component, which every Windows from 7 on has.
#include "PictureCodec.h"
#include "Wic.h"

#include <shlwapi.h>
#include <vector>

namespace zeltir::pictures {

std::string encodeJpeg(const Image& image, int quality)
{
    const char* const failed = "картинку не удалось записать как JPEG";
    Com<IStream> memory;
    memory.out()[0] = SHCreateMemStream(nullptr, 0);
    if (!memory.get()) {
        throw PictureError(failed);
    }
    Com<IWICBitmapEncoder> encoder;
    check(factory()->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, encoder.out()), failed);
    check(encoder->Initialize(memory.get(), WICBitmapEncoderNoCache), failed);
    Com<IWICBitmapFrameEncode> frame;
    Com<IPropertyBag2> options;
    check(encoder->CreateNewFrame(frame.out(), options.out()), failed);
    PROPBAG2 option{};
    option.pstrName = const_cast<LPOLESTR>(L"ImageQuality");
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_R4;
    value.fltVal = static_cast<float>(quality) / 100.0f;
    check(options->Write(1, &option, &value), failed);
    check(frame->Initialize(options.get()), failed);
    check(frame->SetSize(static_cast<UINT>(image.width), static_cast<UINT>(image.height)), failed);
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    check(frame->SetPixelFormat(&format), failed);
    if (format != GUID_WICPixelFormat24bppBGR) {
        throw PictureError(failed);
    }
    std::vector<BYTE> bgr(image.rgb.size());
    for (std::size_t i = 0; i < bgr.size(); i += 3) {
        bgr[i] = image.rgb[i + 2];
        bgr[i + 1] = image.rgb[i + 1];
        bgr[i + 2] = image.rgb[i];
    }
    const UINT stride = static_cast<UINT>(image.width) * 3;
    check(frame->WritePixels(static_cast<UINT>(image.height), stride, static_cast<UINT>(bgr.size()),
                             bgr.data()),
          failed);
    check(frame->Commit(), failed);
    check(encoder->Commit(), failed);

    STATSTG facts{};
    check(memory->Stat(&facts, STATFLAG_NONAME), failed);
    std::string file(static_cast<std::size_t>(facts.cbSize.QuadPart), '\0');
    const LARGE_INTEGER start{};
    check(memory->Seek(start, STREAM_SEEK_SET, nullptr), failed);
    ULONG read = 0;
    check(memory->Read(file.data(), static_cast<ULONG>(file.size()), &read), failed);
    file.resize(read);
    return file;
}

} // namespace zeltir::pictures
