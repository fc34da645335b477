#include "StageAnswers.h"

#include "AnswerDigests.h"

#include <sodium.h>
#include <stdexcept>

namespace zeltir {
namespace {

bool matches(std::string_view typed, const AnswerDigest& expected)
{
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("libsodium could not be initialised");
    }
    AnswerDigest digest{};
    crypto_generichash(digest.data(), digest.size(),
                       reinterpret_cast<const unsigned char*>(typed.data()), typed.size(),
                       kAnswerKey.data(), kAnswerKey.size());
    return sodium_memcmp(digest.data(), expected.data(), digest.size()) == 0;
}

} // namespace

bool isStageAnswer(int stage, std::string_view typed)
{
    if (stage < 1 || stage > kStageCount) {
        return false;
    }
    return matches(typed, kStageAnswerDigests[static_cast<std::size_t>(stage - 1)]);
}

bool isMasterCode(std::string_view typed)
{
    return matches(typed, kMasterCodeDigest);
}

} // namespace zeltir
