// What the verification tools share: running a job of the host and reading the numbers it prints.
#pragma once

#include <string>
#include <vector>

namespace verificatie {

struct Uitkomst {
  int rc = -1;
  std::string tekst;  // console and text report
  std::string fout;   // why the job could not be run
};

std::vector<std::string> Splits(const std::string& s, char teken);
std::string Bijgesneden(const std::string& s);
bool IsBestand(const std::string& p);
std::string LeesAlles(const std::string& pad);
// Runs the host on one job in the work folder, the text report beside it; the words of the job
// that name a file of one of the folders are given as that file. A job of steps, `a && b`, runs
// them in order, the report beside the last one; a step before it that is refused fails the job.
Uitkomst Voer(const std::string& host, const std::vector<std::string>& mappen,
              const std::string& werk, const std::string& opdracht, int volgnummer);
// The jobs run side by side, `parallel` at a time (0: AantalParallel()); job i as Voer with the
// number eerste + i. The outcomes in the jobs' order.
std::vector<Uitkomst> VoerAlle(const std::string& host, const std::vector<std::string>& mappen,
                               const std::string& werk, const std::vector<std::string>& opdrachten,
                               int eerste = 0, unsigned parallel = 0);
// How many jobs run at once: KR_PARALLEL when set (1 to 256), else the machine's cores.
unsigned AantalParallel();
// A number as the report prints it (decimal comma, U+2212, "1.26·10⁸"), with its printed decimals.
bool LeesGetal(std::string s, double& x, int& decimalen);
// A markdown table cell.
std::string Cel(const std::string& s);

// The command line: each option of `waarden` takes the next word into its string; --invoer and
// --voorbeelden add a folder to `mappen`; any other word not starting with "--" goes to `rest`.
// False on an unknown option or one without its word.
bool LeesArgumenten(int argc, char** argv, const std::vector<std::pair<const char*, std::string*>>& waarden,
                    std::vector<std::string>& mappen, std::vector<std::string>& rest);
// The work folder made and the host, the work folder and the folders made absolute (the jobs run in
// the work folder).
void MaakAbsoluut(std::string& host, std::string& werk, std::vector<std::string>& mappen);
// The input file of a job: its first word after the job's name that names a file of the folders;
// `plek` its word's place. Empty when none does.
std::string InvoerVanOpdracht(const std::vector<std::string>& woorden, const std::vector<std::string>& mappen,
                              size_t& plek);

}  // namespace verificatie
