// The fuzzer's bytes as data/Players.txt in an otherwise valid data folder; then the whole load
// and a round of views run. The file is then read again in parts of a size the bytes choose:
// the store must hold exactly what one reading of the whole file gave.
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "loading/file_parts.h"
#include "loading/load.h"
#include "store/current_store.h"

using namespace tavrel;

namespace {

struct Characters {
  std::vector<PlayerStruct> players;
  std::map<int32_t, std::set<std::string>> owners;
};

Characters ReadInPartsOf(uint64_t bytes) {
  SetFilePartBytes(bytes);
  LoadGameData(tavrel::fuzz::DataFolder());
  return {g_players, g_dropOwners};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tavrel::fuzz::FuzzReader({"Players.txt"}, data, size);
  if (size == 0) return 0;
  const uint64_t defaultBytes = FilePartBytes();
  const Characters whole = ReadInPartsOf(uint64_t{1} << 40);
  const Characters parts = ReadInPartsOf(1 + size / (2 + data[0] % 8));
  SetFilePartBytes(defaultBytes);
  CurrentStore().Clear();
  if (parts.players != whole.players || parts.owners != whole.owners) std::abort();
  return 0;
}
