#pragma once
// Shared fixture of the reader tests: a fresh game folder and an empty store
// before and after every test.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_codec.h"
#include "store/current_store.h"
#include "store/records.h"
#include "support/fixture.h"

using namespace tavrel;

class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { CurrentStore().Clear(); }
  void TearDown() override { CurrentStore().Clear(); }

  tavrel::test::DataFolder folder_;
};

using tavrel::test::Gbk;

// The Big5 form of a UTF-8 text: what a reader stores for a value kept as read.
inline std::string Big5(std::string_view utf8) { return tavrel::Utf8ToBig5(utf8); }

using Fields = FieldList;
