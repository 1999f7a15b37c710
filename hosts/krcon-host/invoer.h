// The host's strict reading of input files, shared by every job: a UTF-8 byte-order mark is
// skipped, '#' starts a comment, keys are matched without case, a key given twice or a key that
// is not a field of the job is refused (with the nearest valid keys), numbers follow the system's
// decimal rules (a point or a comma) and must lie in the plausible range of their quantity. Every
// refusal goes to standard error as "<file>:<line>: <key>: <text>". The report-frame keys
// (project, projectnummer, opdrachtgever, constructeur, controleur, datum) are taken by the
// reader for every job.
#pragma once

#include <map>
#include <string>
#include <vector>

// The report frame's data of a job: its keys as the input file or the project file's header gives
// them, the part's title and the input file's name. Read here; the frame (rapportkader.h) prints it.
struct RapportGegevens {
    // From the input file's keys or the project file's header (UTF-8 as written).
    std::string project, projectnummer, opdrachtgever, constructeur, controleur, datum;
    std::string titel;   // the part's title (CP1252, from the language library)
    std::string invoer;  // the input file's name
};

// True for a report-frame key (lower case).
bool Invoer_IsKaderSleutel(const std::string& sleutel);
// Stores a frame key's value; false when it was given already.
bool Invoer_ZetKaderSleutel(RapportGegevens& g, const std::string& sleutel, const std::string& waarde);

struct InvoerRegel {
    int nr = 0;
    std::string sleutel;  // the job's own spelling of the key
    std::string waarde;   // as written (UTF-8), blanks trimmed
};

struct InvoerBestand {
    std::string pad;
    std::vector<InvoerRegel> regels;  // the job's keys in file order
    RapportGegevens kader;            // the report-frame keys
    std::map<std::string, int> kaderRegels;  // the line of each report-frame key given (lower case)
};

// The lines of a file without a byte-order mark and line ends; false, after the refusal was
// printed, when it cannot be read, is no regular file or has a line longer than any input takes.
bool Invoer_Regels(const std::string& pad, std::vector<std::string>& regels);

// The first line that holds a NUL byte is refused (printed): what stands after it would not be
// read. False then.
bool Invoer_GeenNul(const std::string& pad, const std::vector<std::string>& regels);

// A file name (as the system passes it, UTF-8 or bytes of a Windows name) for a CP1252 text: the
// message prints it as it was typed.
std::string Invoer_Pad(const std::string& pad);

// The file a name the user gives means: exactly that name as the file system resolves it
// (backslashes read as slashes, as the libraries read them), never another file whose name
// differs in case only. Every input and output of the command line goes by it.
std::string Invoer_Echt(const std::string& pad);
// True when the input is the file of its name, or when no file of another case stands in its
// place; else the refusal is printed (the libraries would find the other file without case).
bool Invoer_Bestaat(const std::string& pad);

// Reads the `key = value` lines of a job; a file without any is refused. `sleutels` are its keys, `herhaalbaar` those that may
// be given more than once. False after the refusal was printed.
bool Invoer_Lees(const std::string& pad, const std::vector<std::string>& sleutels,
                 const std::vector<std::string>& herhaalbaar, InvoerBestand& uit);

// A key with a default: its name and the value the job takes when the file leaves the key out.
struct InvoerStandaard {
    std::string sleutel, waarde;
};
// The keys of `standaard` the file leaves out, under the head line "Niet opgegeven, ..." and each
// marked as the default (CP1252); empty when the file gives them all.
std::vector<std::string> Invoer_Standaardwaarden(const InvoerBestand& bestand, const std::vector<InvoerStandaard>& standaard);
// The same for a list of keys already known to be left out.
std::vector<std::string> Invoer_StandaardRegels(const std::vector<InvoerStandaard>& weggelaten);

// The first key of `vereist` that the file does not give is refused by name (printed); false then.
bool Invoer_Vereist(const InvoerBestand& bestand, const std::vector<std::string>& vereist);

// True for a value that reads as a number that is not finite ("nan", "-inf", "1e999").
bool Invoer_NietEindig(const std::string& tekst);

// A line of another format that holds a report-frame key (`project = ...`): 1 taken, 0 no such
// line, -1 refused (printed).
int Invoer_KaderRegel(const std::string& pad, int nr, const std::string& regel, InvoerBestand& uit);

// The refusal on standard error; the text is CP1252 (the language library's).
void Invoer_Weiger(const std::string& pad, int nr, const std::string& sleutel, const std::string& tekst);
// A text of the language library, formatted (CP1252).
std::string Invoer_Tekst(unsigned id, ...);
// A library's message box as the host passes it on: "Melding (<caption>): <text>", a box without
// a caption by its text alone ("Melding: <text>"). With `kort` the caption and the text only
// ("<caption>: <text>", or the text), for a refusal that quotes it.
std::string Invoer_Melding(const std::string& caption, const std::string& tekst, bool kort = false);

// The nearest keys to an unknown one (at most three, by edit distance), separated by ", ";
// empty when none is near.
std::string Invoer_Naaste(const std::string& sleutel, const std::vector<std::string>& sleutels);

// A number by the system's decimal rules, read whole; false when it is none or not finite.
bool Invoer_Getal(const std::string& tekst, double& waarde);

// The plausible ranges of the quantities of the input.
enum class Grootheid {
    LengteMm,      // 1 mm to 1,000 m
    LengteMmOf0,   // 0 (not given) or 1 mm to 1,000 m
    PlaatsMm,      // a place along a member: 0 to 1,000 m
    CoordinaatM,   // a node coordinate: at most 1,000 m from the origin
    KrachtKN,      // at most 10^6 kN
    MomentKNm,     // at most 10^6 kNm
    LastKNm,       // a distributed load: at most 10^6 kN/m
    Waarde,        // any input value: at most 10^15
    LengteM,       // a length in m: 1 mm to 1,000 m
    LengteMOf0,    // 0 (not given) or a length in m of 1 mm to 1,000 m
    LastKNm2,      // a load on an area: at most 10^6 kN/m2
    OppervlakM2,   // an area: 0 to 10^6 m2
    SpanningNmm2,  // a strength or stress: 0 to 10^4 N/mm2
    HoekGraden,    // an angle: -360 to 360 degrees
    Geheel,        // a whole number (a count, or whole millimetres): 0 to 10^6
    // The concrete modules' record fields that no page field sets:
    SpanrekBeton,  // the concrete's stress-strain diagram the reports name: 1 (Figure 3.3) or 2 (3.4)
    SpanrekStaal,  // the reinforcing steel's: 1 (Figure 3.8 A) or 2 (3.8 B)
    Levensduur,    // a design working life in whole years: 1 to 1000
    NulOfEen,      // a choice of the record: 0 or 1
    VloeigrensBetonstaal,  // a reinforcing steel's fyk: 400 to 600 N/mm2 (EN 1992-1-1 3.2.2(3), Annex C)
    VolumiekGewicht,       // a unit weight: 0 (no self weight) to 100 kN/m3
};
// True when the value lies in its range; else the refusal text (CP1252) names the range.
bool Invoer_Aannemelijk(double waarde, Grootheid g, const std::string& tekst, std::string& reden);

// The quantity of a key of the connection file from the host's table of field kinds, with the
// scale that takes the file's unit to the range's (N to kN: 1000); any input value for a key the
// table does not name.
Grootheid Verbinding_VeldGrootheid(const std::string& sectie, const std::string& sleutel, double& schaal);
// The range of a whole number of the connection file that the table names (a count of rows or
// bolts); false for a key it does not name.
bool Verbinding_VeldBereik(const std::string& sectie, const std::string& sleutel, int& min, int& max);
