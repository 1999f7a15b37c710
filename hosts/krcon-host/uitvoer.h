// The files a job writes (reports, drawings, saved projects and connection files): never over
// one of the job's own input files, and never half. Each output is written whole into a new
// file in its own folder and put in the place of the old one only then, so that a refusal, an
// error or a crash leaves the old file as it was.
#pragma once

#include <functional>
#include <string>
#include <vector>

// An output of the command line: its option ("--pdf") and its file.
struct UitvoerBestand {
    std::string optie, pad;
};

// True when no output names one of the inputs: the same file by its path or by its identity
// (also through a link, or the case-insensitive file name of a Windows path). Else the refusal
// on standard error, and nothing may be written. The inputs are kept: a file the job names
// later (a report per part) is checked against them as it is written.
bool Uitvoer_Controleer(const std::vector<std::string>& invoer, const std::vector<UitvoerBestand>& uitvoer);

// Writes the file at `pad` through `schrijf`, which writes the path it is given: a regular file
// (or a new one) through a file beside it that replaces it once written whole, a device or a
// pipe (/dev/stdout) as it is. False, and the old file as it was, when `schrijf` fails, when the
// file is one of the inputs or when it cannot be replaced (a file that is read-only).
bool Uitvoer_Schrijf(const std::string& pad, const std::function<bool(const std::string&)>& schrijf);

// An option of the job that it does not know: named on standard error, with the nearest one it
// does know (`opties`); one of `opties` is named as lacking its file or value.
void Uitvoer_OnbekendeOptie(const std::string& job, const std::string& optie, const std::vector<std::string>& opties);
