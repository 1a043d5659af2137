// The Big5 -> simplified GBK conversion on any bytes: the same output as ICU's own decoder of
// code page 950 followed by the same per-character chain, byte for byte; and what it gives is
// GBK that survives the trip to UTF-8 and back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "big5_chain.h"
#include "platform/text_codec.h"

using namespace tavrel;

namespace {

const tavrel::big5_table::Big5Chain& Reference() {
  static const tavrel::big5_table::Big5Chain chain(tavrel::big5_table::DefaultCharacterDictionary());
  return chain;
}

}  // namespace

// The reference chain is opened before the first input, so its time counts for none.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Reference().Convert("\xA4\xA4");
  tavrel::ToSimplifiedGbk("\xA4\xA4");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view big5(reinterpret_cast<const char*>(data), size);
  const std::string gbk = tavrel::ToSimplifiedGbk(big5);
  if (gbk != Reference().Convert(big5)) std::abort();
  std::string reused = "left over";
  tavrel::ToSimplifiedGbk(big5, reused);
  if (reused != gbk) std::abort();
  if (tavrel::Utf8ToGbk(tavrel::GbkToUtf8(gbk)) != gbk) std::abort();
  return 0;
}
