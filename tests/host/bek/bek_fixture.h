// Fixture of the host-model tests: a fresh host around each test, and the model bracket opened for it.
#pragma once

#include "bek.h"
#include "bek/bek_testing.h"
#include "testing.h"

#include <gtest/gtest.h>

namespace bek_test {

class BekFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        libBEK::OpenCADDB();
    }
    void TearDown() override { host::testing::resetHost(); }

    static const host::bek::Model& model() { return host::bek::model(); }
    static const std::vector<std::string>& violations() { return host::testing::violations(); }
};

} // namespace bek_test
