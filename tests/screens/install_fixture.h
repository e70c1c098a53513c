// A data-kit installation in a temporary folder, shared by the tests of one suite, with the
// headless backend logging every message box.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"

namespace worldtest {

class Installation : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  static std::string dir;
  static vk::platform::HeadlessBackend* backend;
  // Overwrites (part of) an installed file; restore_file puts the data kit's bytes back.
  static void patch_file(const std::string& rel, long offset, const void* data, size_t size);
  static void restore_files();
  static std::string read_file(const std::string& rel);
};

}  // namespace worldtest
