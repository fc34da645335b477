#include "AnswerDerivation.h"

#include <gtest/gtest.h>

namespace {

// Each test program starts the answer derivation once, as the program does before any window.
class DerivationStart : public ::testing::Environment
{
  public:
    void SetUp() override { zeltir::startAnswerDerivation(); }
};

const ::testing::Environment* const kDerivationStart =
    ::testing::AddGlobalTestEnvironment(new DerivationStart);

} // namespace
