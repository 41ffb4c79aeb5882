// Reads one formula of the extended notation into a composition row and a
// charge: groups in round or square brackets, parts joined by a hydrate dot,
// an electric charge at the end, and the electron "e-".
//
//   species  = "e", charge | formula, [ charge ] ;
//   formula  = part, { dot, part } ;               dot = "·" | "*" | "." ;
//   part     = [ count ], item, { item } ;
//   item     = ( symbol | "(", item, { item }, ")" | "[", item, { item }, "]" ), [ count ] ;
//   charge   = [ "^" ], sign, { same sign } | [ "^" ], sign, count | "^", count, sign ;
//
// A count before a bare sign belongs to the formula (NH4+ is ammonium, Fe3+
// is Fe3 with charge +1); the charge belongs to the whole species, never to
// one part. After a count, "." is a hydrate dot (Na2CO3.10H2O); a leading
// count followed by "." and a digit (0.5H2O) is a decimal number and refused.
// Every symbol must name an element of the periodic table (NaCL is refused
// for its L), as a formula of real species would.
#pragma once

#include <string_view>

#include "chem/compound_table.h"
#include "chem/message_sink.h"

namespace zv {

// Parses text (the field with index fieldIndex) into row and
// table.charges[row]. On a fault shows "Sloučenina č. N je chybná (<reason>"
// and returns false. A species without atoms is refused, except the electron.
bool ParseExtendedCompound(CompoundTable& table, std::string_view text, int fieldIndex, int row, MessageSink& sink);

}  // namespace zv
