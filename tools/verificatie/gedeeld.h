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
// that name a file of one of the folders are given as that file.
Uitkomst Voer(const std::string& host, const std::vector<std::string>& mappen,
              const std::string& werk, const std::string& opdracht, int volgnummer);
// A number as the report prints it (decimal comma, U+2212, "1.26·10⁸"), with its printed decimals.
bool LeesGetal(std::string s, double& x, int& decimalen);
// A markdown table cell.
std::string Cel(const std::string& s);

}  // namespace verificatie
