#include "AnswerDerivation.h"

#include <gcrypt.h>
#include <stdexcept>
#include <string>

namespace zeltir {
namespace {

// The first libgcrypt with Argon2.
constexpr const char* kMinimumGcryptVersion = "1.10.0";

// Closes the derivation handle on every path out.
class KdfHandle
{
  public:
    KdfHandle() = default;
    ~KdfHandle()
    {
        if (handle_ != nullptr) {
            gcry_kdf_close(handle_);
        }
    }
    KdfHandle(const KdfHandle&) = delete;
    KdfHandle& operator=(const KdfHandle&) = delete;

    gcry_kdf_hd_t* out() { return &handle_; }
    gcry_kdf_hd_t get() const { return handle_; }

  private:
    gcry_kdf_hd_t handle_ = nullptr;
};

void check(gcry_error_t error)
{
    if (error != 0) {
        throw std::runtime_error(std::string("libgcrypt could not check the answer: ") +
                                 gcry_strerror(error));
    }
}

} // namespace

void startAnswerDerivation()
{
    if (gcry_check_version(kMinimumGcryptVersion) == nullptr) {
        throw std::runtime_error(std::string("libgcrypt ") + kMinimumGcryptVersion +
                                 " or newer is needed");
    }
    // The digests are of answers typed in plain sight: no locked memory is needed for them.
    gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
    gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
}

AnswerDigest deriveAnswerDigest(std::string_view text,
                                std::span<const std::uint8_t, kAnswerSaltSize> salt,
                                DerivationCost cost)
{
    AnswerDigest digest{};
    if (text.empty()) {
        // libgcrypt refuses an empty passphrase. No answer and no master code is empty, so an
        // empty field opens nothing on any platform: its digest stays all zero, which matches none.
        return digest;
    }
    const unsigned long parameters[] = {std::tuple_size_v<AnswerDigest>, cost.passes,
                                        cost.memoryKiB, 1 /* lane */};
    KdfHandle handle;
    check(gcry_kdf_open(handle.out(), GCRY_KDF_ARGON2, GCRY_KDF_ARGON2ID, parameters,
                        std::size(parameters), text.data(), text.size(), salt.data(), salt.size(),
                        nullptr, 0, nullptr, 0));
    check(gcry_kdf_compute(handle.get(), nullptr));
    check(gcry_kdf_final(handle.get(), digest.size(), digest.data()));
    return digest;
}

bool sameDigest(const AnswerDigest& a, const AnswerDigest& b)
{
    // libgcrypt has no public constant-time compare: every byte is looked at, whatever differs.
    std::uint8_t difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        difference |= static_cast<std::uint8_t>(a[i] ^ b[i]);
    }
    return difference == 0;
}

} // namespace zeltir
