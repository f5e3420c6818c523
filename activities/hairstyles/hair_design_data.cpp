/*
 * Finds a design's table by number through an array of functions, so a table is built only when it
 * is first asked for.
 */
#include <array>
#include <string>

#include "activities/hairstyles/hair_design_data.h"
#include "engine/base/log.h"

namespace hairstyles {
namespace {

using Table = const HairDesignData& (*)();

// Indexed by design - 1.
constexpr std::array<Table, kDesignCount> kTables = {
    &hairDesign1Data, &hairDesign2Data, &hairDesign3Data, &hairDesign4Data, &hairDesign5Data,
    &hairDesign6Data, &hairDesign7Data, &hairDesign8Data, &hairDesign9Data, &hairDesign10Data,
};

// The range is checked before the cast, so 0 or a negative number cannot turn into a huge index:
// design 10 reads slot 9, design 11 gives null.
Table tableOf(int design) {
  return design >= 1 && design <= kDesignCount ? kTables[static_cast<size_t>(design - 1)] : nullptr;
}

}  // namespace

std::string HairDesignData::hairPicture(int n) const {
  std::string name = hairFormat;
  const size_t at = name.find("%d");
  // Only the first "%d" is filled, so "Hair_Design4_%d.png" with 7 gives "Hair_Design4_7.png"; a
  // format without one comes back unchanged.
  if (at != std::string::npos) name.replace(at, 2, std::to_string(n));
  return name;
}

bool hasHairDesign(int design) {
  return tableOf(design) != nullptr;
}

const HairDesignData& hairDesignData(int design) {
  if (Table table = tableOf(design)) return table();
  engine::log::warning("HairDesign", "no design %d; design 1 stands in", design);
  return hairDesign1Data();
}

}  // namespace hairstyles
