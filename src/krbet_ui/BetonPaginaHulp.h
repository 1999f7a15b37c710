// The list helpers of the concrete input pages: concrete grades, reinforcing steels, environment
// classes, bar diameters and short option lists filled into combo boxes, and the selection of a
// stored value in such a list. Also the concrete strength of a grade and the texts of the pages.
#pragma once

#include <cstdint>
#include <vector>

#include "QnSjabloon.h"
#include "plat_mfc.h"
#include "plat_win32.h"

// Registers a page's dialog template (a child of the given size) once.
void BetonRegistreerSjabloon(UINT sjabloon, std::vector<win32::DialogControl> controls, int cx, int cy);
// A column of template controls, each 16 pixels below the one before.
struct BetonSjabloonKolom {
    std::vector<win32::DialogControl>& c;
    int x, y;
    void operator()(const char* klasse, int id, DWORD stijl = 0, int breedte = 80) {
        c.push_back(QnSjabloonItem(klasse, id, stijl, x, y, breedte, 14));
        y += 16;
    }
};

void VulBetonKwaliteitCombo(CWnd* combo);
void VulBetonstaalCombo(CWnd* combo, int32_t vlag);
void VulMilieuklasseCombo(CWnd* combo);
void VulDiameterCombo(CWnd* combo, int lijst);
void VulTekstLijstCombo(CWnd* combo, int nummer, int aantal);
void Combo_SelecteerTekst(CWnd* combo, const char* tekst);
void Combo_SelecteerNummer(CWnd* combo, int nummer);
void Combo_SelecteerCode(CWnd* combo, int code);
void Combo_ToonDiameter(CWnd* combo, double waarde, double minimum, double maximum);

// The strength of a concrete grade from the material table of the design code; 0 with the message
// "BETON_KWALITEIT_ERR" 48 when the grade is unknown.
double BetonSterkteVanKwaliteit(HWND venster, const char* kwaliteit);


// Texts of the concrete pages (strings/beton_paginas.tsv).
enum : UINT {
    BPT_BEUGELSNEDEN_BEREIK = 58001,
    BPT_EIGEN_DIAMETER = 58002,
    BPT_VERDEEL_BEREIK = 58003,
    BPT_NED = 58004,
    BPT_MED = 58005,
    BPT_KOLOM_NED = 58010,  // .. 58015: the columns of the load grid
    BPT_ZIJDE_BOVEN = 58020,  // .. 58023: the faces
    BPT_PAGINA_FIGUUR = 58030,  // the page titles
    BPT_PAGINA_GEOMETRIE = 58031,
    BPT_PAGINA_WAPENING = 58032,
    BPT_PAGINA_BELASTINGEN = 58033,
    BPT_PAGINA_BEUGELS = 58034,
    BPT_PAGINA_VERANKERING = 70000,
    BPT_PAGINA_WAPENING_BELASTINGEN = 70001,
    BPT_PAGINA_DEUVELS = 70002,
    BPT_PAGINA_MATERIALEN = 70003,
    BPT_ELEMENT_BALK = 58040,  // .. 58042: the element kinds
};
const char* BetonPaginaTekst(UINT id);
// Text n of a named collection of the language library ("" when missing).
const char* BetonCollectieTekst(const char* collectie, int n);
