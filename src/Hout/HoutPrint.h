// Report lines of the timber modules with Greek letters and subscripts: in a formatted line "~x"
// prints x as a Greek letter and "`x" prints x as a subscript, "^x" as a
// superscript; a failing check prints bold.
#pragma once

class CKrgPagina;

void Hout_Printf(CKrgPagina* pagina, bool vet, const char* formaat, ...) __attribute__((format(printf, 3, 4)));
// A filled report line with its attribute mask: "~x" prints x in the Symbol layout (0xA3 is the
// sign less than or equal); every other sign takes the mask's attribute at its place.
void Hout_PrintRegel(CKrgPagina* pagina, const char* tekst, const char* attribuut);
// Keeps the next lines together; true when a new page was started.
bool Hout_Reserveer(CKrgPagina* pagina, int regels);
