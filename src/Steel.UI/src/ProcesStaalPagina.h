// The items of the report page that the engine itself uses: the abort flag, the stop flag beside
// it and the selected font. The page is the graphics library's; the engine only passes it on.
#pragma once

class CKrgPagina;

// The abort flag; false for no page.
bool ProcesStaalPagina_Afgebroken(const CKrgPagina* pagina);
// ORs the value into the abort flag; nothing for no page.
void ProcesStaalPagina_OfAfgebroken(CKrgPagina* pagina, bool afgebroken);
// The stop flag (raised by the XML writers when memory runs short); false for no page.
bool ProcesStaalPagina_Gestopt(const CKrgPagina* pagina);
void ProcesStaalPagina_Stop(CKrgPagina* pagina);
// Selects the font (2 body text, 3 headings) and reads it back; 0 before any selection.
void ProcesStaalPagina_KiesFont(CKrgPagina* pagina, int font);
int ProcesStaalPagina_Font(const CKrgPagina* pagina);

// Forgets every page's items (tests).
void ProcesStaalPagina_ResetVoorTests();
