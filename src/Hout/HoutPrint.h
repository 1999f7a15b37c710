// Report lines of the timber modules with Greek letters and subscripts: in a formatted line "~x"
// prints x as a Greek letter and "`x" prints x as a subscript, "^x" as a
// superscript; a failing check prints bold.
#pragma once

#include <string>
#include <type_traits>

class CKrgPagina;

// The format of a line whose first value is an empty text: a leading "%s " with one blank loses
// it, so that the line does not start with one; two blanks are an indent and stay.
std::string Hout_FormaatZonderLeegBegin(const char* formaat, const char* eerste);
// The first value when it is a text, else null.
inline const char* Hout_EersteTekst() { return nullptr; }
template <class E, class... A>
const char* Hout_EersteTekst(E eerste, A...) {
    if constexpr (std::is_convertible_v<E, const char*>)
        return eerste;
    else
        return nullptr;
}
// A number of a table cell that rounds to zero prints without its minus sign ("-0.00" is 0.00).
std::string Hout_ZonderMinNul(std::string cel);

void Hout_Printf(CKrgPagina* pagina, bool vet, const char* formaat, ...) __attribute__((format(printf, 3, 4)));
// A filled report line with its attribute mask: "~x" prints x in the Symbol layout (0xA3 is the
// sign less than or equal); every other sign takes the mask's attribute at its place.
void Hout_PrintRegel(CKrgPagina* pagina, const char* tekst, const char* attribuut);
// Keeps the next lines together; true when a new page was started.
bool Hout_Reserveer(CKrgPagina* pagina, int regels);
