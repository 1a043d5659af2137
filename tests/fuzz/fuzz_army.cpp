// The fuzzer's bytes as data/army.txt in an otherwise valid data folder;
// then the whole load and a round of views run.
#include "fuzz_support.h"

using namespace tavrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return tavrel::fuzz::FuzzReader({"army.txt"}, data, size);
}
