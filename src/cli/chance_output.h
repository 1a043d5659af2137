#pragma once
// What `chances`, `farm` and `simulate` print: JSON by the documented contract, or text for a
// person (the same lines the window shows).
#include <ostream>
#include <string>
#include <vector>

#include "publish/json_writer.h"
#include "views/character_places.h"
#include "views/drop_chances.h"
#include "views/drop_simulation.h"

namespace tavrel {

// What a chance or farm answer is about.
struct ChanceSubject {
  std::string name;  // GBK: the character or the bag
  bool bag = false;
  int32_t dropId = 0;
};

// {"50": N, "90": N, "99": N}, null where no number of uses reaches it.
JsonValue KillsJson(double chance);

// {"source", "kind", "drop_id", "rule", "items", "nothing", "messages"}.
JsonValue ChancesJson(const ChanceSubject& subject, const DropRule& rule, const TableChances& answer,
                      const std::vector<std::string>& messages);
// One line per item: `忠勇刀改  0.500%  约 1/200  90%: 460 次`.
void WriteChancesText(std::ostream& out, const TableChances& answer);

// {"item", "rule", "sources", "messages"}; `places` per source (a character's places; none for a bag).
JsonValue FarmJson(const std::string& itemGbk, const DropRule& rule, const FarmAnswer& farm,
                   const std::vector<std::vector<PlaceRow>>& places, const std::vector<std::string>& messages);
// The caption, then the ranked list with places.
void WriteFarmText(std::ostream& out, const std::string& itemGbk, const DropRule& rule, const FarmAnswer& farm,
                   const std::vector<std::vector<PlaceRow>>& places);

// {"source", "kind", "drop_id", "rule", "uses", "seed", "items": [{"item", "uses", "frequency",
// "mean"}], "nothing", "cut", "messages"}.
JsonValue SimulationJson(const ChanceSubject& subject, const DropRule& rule, uint64_t seed,
                         const Simulation& simulation, const std::vector<std::string>& messages);
// One line per item: the item, its observed frequency, and in how many uses it came.
void WriteSimulationText(std::ostream& out, const Simulation& simulation);

}  // namespace tavrel
