#pragma once
// A game folder of Big5 fixture files, read into the current store by the readers in the load
// command's order; the store is emptied before and after.
#include <gtest/gtest.h>

#include "loading/readers.h"
#include "store/current_store.h"
#include "support/file_readers.h"
#include "support/fixture.h"

using namespace tavrel;

namespace tavrel::test {

class LoadedFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { CurrentStore().Clear(); }
  void TearDown() override { CurrentStore().Clear(); }

  // Reads the folder as "分析文件" does.
  void Load() const { ReadEveryFile(folder_.Root()); }

  DataFolder folder_;
};

}  // namespace tavrel::test
