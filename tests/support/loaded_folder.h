#pragma once
// A data folder of Big5 fixture files, read into the store by the readers in the load command's
// order; the store is emptied before and after.
#include <gtest/gtest.h>

#include "loading/readers.h"
#include "store/store.h"
#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {

class LoadedFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearAllContainers(); }
  void TearDown() override { ClearAllContainers(); }

  // Reads the folder as "分析文件" does.
  static void Load() {
    ClearAllContainers();
    ReadCharacterFile();
    ReadDropTableFile();
    ReadLuckyBags();
    ReadItems();
  }

  DataFolder folder_;
};

}  // namespace tavrel::test
