// The report frame the host gives every part's report, as the package host does: a head with the
// project, its number, client, engineer and checker, date, the part's title and the input file on
// every sheet, a foot with the libraries' releases and "Blad n van m" (the graphics library's page
// numbering), the PDF's document information; and the verdict that ends every report and the
// console output, with the job's exit code. It stands above the input reading (its data and
// texts) and below the output writing (uitvoer.h), which writes its pages.
#pragma once

#include <cstdio>
#include <string>

#include "invoer.h"

class CKrgPagina;

// The deliverables the host loads, with their release and toolset exports.
struct HostBibliotheek {
    const char* file;
    const char* release;
    const char* toolset;
};
extern const HostBibliotheek kHostBibliotheken[6];

// The frame data of the job that runs (its input file's keys), for the host's report page.
RapportGegevens& Rapport_Huidig();

// "krmbx 1.00, lmfrm 1.00, ...": the release of every library (`Rel_Info_*`).
std::string Rapport_Releases();

// The frame on the page (set before anything is printed) and the graphics library's page
// numbering "Blad n van m".
void Rapport_Kader(CKrgPagina* pagina, const RapportGegevens& g);
// Today's date as the frame writes every date.
std::string Rapport_Vandaag();

// The PDF's document information only (title, author, subject), as the frame sets it.
void Rapport_PdfInfo(CKrgPagina* pagina, const RapportGegevens& g);

// The value as the report prints it with `decimalen` decimals: 0 for one that rounds to zero, so
// that no "-0.000" is printed.
double Rapport_Getal(double waarde, int decimalen);

// Exit codes of every job.
enum RapportCode { RC_VOLDOET = 0, RC_FOUT = 1, RC_VOLDOET_NIET = 2, RC_NIET_GETOETST = 3 };

struct RapportOordeel {
    enum Soort { Voldoet, VoldoetNiet, NietGetoetst, GeenToets } soort = NietGetoetst;
    double uc = 0.0;     // governing unity check (Voldoet, VoldoetNiet)
    std::string plaats;  // where it governs (CP1252), may be empty
    std::string reden;   // why it was not checked (CP1252), may be empty
};

// The verdict from a governing unity check: above 1 fails.
RapportOordeel Rapport_Uc(double uc, const std::string& plaats);

// Prints the verdict at the end of the page (when given) and on the console (UTF-8); returns the
// job's exit code: 0 satisfied or nothing to check, 2 not satisfied, 3 not checked.
int Rapport_Oordeel(CKrgPagina* pagina, const RapportOordeel& o, FILE* console);
