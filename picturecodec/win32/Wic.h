#pragma once

// clang-format off
#include <windows.h>
#include <objbase.h>
#include <wincodec.h>
// clang-format on

namespace zeltir::pictures {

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

// Throws PictureError(why) for a failed result.
void check(HRESULT result, const char* why);

// The Windows Imaging Component's factory, made at the first call on a thread that COM was
// started on there. COM comes from ole32.dll loaded then, not with the program: the contest
// program's first window is shown before its first picture is wanted.
IWICImagingFactory* factory();

} // namespace zeltir::pictures
