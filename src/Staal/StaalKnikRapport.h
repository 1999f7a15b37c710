// What the report blocks of the buckling length and buckling stability modules share: their
// numbered text collections and the heading of the input block.
#pragma once

#include <string>

class CKrgPagina;

// Item n of a numbered text collection of the language library; "" when it has none.
std::string StaalKnik_Tekst(unsigned groep, int n);

// Reserves the lines, then the heading: with a part title the title in the heading font,
// underlined; without one the heading "Invoer", a blank line, the collection's text 1 and a
// blank line. The heading's table-of-contents key is the id.
void StaalKnik_PrintKop(CKrgPagina* pagina, unsigned groep, const char* titel, int inhoudId, int regels,
                        int tekstZonderTitel);

// The lines of the blocks are laid out in character columns: they are printed in the page's
// fixed-width font (the proportional text font would break the columns).
constexpr int kVasteBreedte = 7;

// The profile's axis index from its name: 0 the strong axis bends, 1 a rotated profile's weak one.
int StaalKnik_AsIndex(const char* naam);
