// The files a job writes (reports, drawings, saved projects and connection files), above the
// input reading and the report frame: never over one of the job's own input files, and never
// half. Each output is written whole into a new
// file in its own folder and put in the place of the old one only then, so that a refusal, an
// error or a crash leaves the old file as it was. The outputs of one run are one set: a second
// run onto the same files waits until the first has written them all.
#pragma once

#include <functional>
#include <string>
#include <vector>

// An output of the command line: its option ("--pdf") and its file.
struct UitvoerBestand {
    std::string optie, pad;
};

// True when every input that is there is a file (no device, pipe or folder) and no output names
// one of the inputs (the same file by its path or by its identity, also through a link, or the
// case-insensitive file name of a Windows path) or another output (also a file not there yet,
// spelt otherwise: "a", "./a", "s/../a"). Else the refusal on standard error, and nothing may be
// written. The outputs' locks are taken then (a run that holds one is waited for). The inputs are
// kept: a file the job names later (a report per part) is checked against them as it is written.
bool Uitvoer_Controleer(const std::vector<std::string>& invoer, const std::vector<UitvoerBestand>& uitvoer);

// Writes the file at `pad` through `schrijf`, which writes the new, empty file whose path it is
// given and is false when any write failed. A regular file (or a new one; a link at the end is
// followed, also to a file not there yet) is replaced by that file once it is written whole; a
// device, a pipe or the job's own console (/dev/stdout) gets it as it is, and is never read.
// False, and the old file as it was, when `schrijf` fails, when the file is one of the inputs, when
// another run holds it, or when it cannot be replaced (a file that is read-only).
bool Uitvoer_Schrijf(const std::string& pad, const std::function<bool(const std::string&)>& schrijf);

class CKrgPagina;

// A report's page as text on standard output, and in the file `txt` when one is given (written as
// every output is); false when the text cannot be written.
bool Uitvoer_Tekst(CKrgPagina* pagina, const std::string& txt);

// An output that was not written, named on standard error (its old file stays as it was).
void Uitvoer_NietGeschreven(const std::string& pad);

// An option of the job that it does not know: named on standard error, with the nearest one it
// does know (`opties`); one of `opties` is named as lacking its file or value.
void Uitvoer_OnbekendeOptie(const std::string& job, const std::string& optie, const std::vector<std::string>& opties);
