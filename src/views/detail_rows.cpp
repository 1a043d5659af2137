/*
 * Reduces detail fields to the two columns shown, leaving out key and raw value.
 */
#include "views/detail_rows.h"

namespace tavrel {

DetailRows ShownRows(const DetailFields& fields) {
  DetailRows rows;
  rows.reserve(fields.size());
  for (const DetailField& field : fields) rows.emplace_back(field.label, field.value);
  return rows;
}

}  // namespace tavrel
