// The host's project job on a project file: read, the report of every part (text), and saved.
// Invariants: a refusal says why and keeps the outputs of an earlier run as they were (no new file
// left beside them); a report holds no nan or inf, whatever its
// verdict (a part's value that is no number is refused by part and field); the saved project,
// reported again, gives the same report and exit code.
#include "fuzz_host.h"
#include "project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    krfuzz::StartHost();
    static const bool mappen = [] {
        std::filesystem::create_directories(krfuzz::ScratchPath("project_in"));
        std::filesystem::create_directories(krfuzz::ScratchPath("project_uit"));
        return true;
    }();
    (void)mappen;
    const std::string invoer = krfuzz::ScratchPath("project_in/p.kcp"), opgeslagen = krfuzz::ScratchPath("project_uit/p.kcp");
    const std::string txt = krfuzz::ScratchPath("p_rapport.txt"), txt2 = krfuzz::ScratchPath("p_terug.txt");
    krfuzz::WriteFile(invoer, data, size);
    std::remove(txt2.c_str());
    krfuzz::ZetOudeUitvoer({opgeslagen, txt});
    // Each run from the folder of its file, so that the reports name both files alike; the
    // invariants are checked back in the fuzzer's folder, where its findings are written.
    std::string fout, fout2;
    int rc = 0, rc2 = -1;
    {
        krfuzz::InMap map(krfuzz::ScratchPath("project_in"));
        if (!map.Goed()) return 0;
        rc = krfuzz::JobMetFout(Project_Job, {"p.kcp", "--txt", txt, "--opslaan", opgeslagen}, fout);
    }
    KR_FUZZ_EIS(rc >= 0 && rc <= 3);
    if (rc == 1) KR_FUZZ_EIS(!fout.empty() && krfuzz::IsOud(txt) && krfuzz::IsOud(opgeslagen));
    KR_FUZZ_EIS(krfuzz::GeenNieuwBestand(krfuzz::ScratchFolder()) && krfuzz::GeenNieuwBestand(krfuzz::ScratchPath("project_uit")));
    const std::string rapport = krfuzz::IsOud(txt) ? std::string() : krfuzz::ReadFile(txt);
    if (rc != 1) KR_FUZZ_EIS(krfuzz::ZonderGeenGetal(rapport));
    if (rc != 0 || krfuzz::IsOud(opgeslagen)) return 0;
    {
        krfuzz::InMap map(krfuzz::ScratchPath("project_uit"));
        if (!map.Goed()) return 0;
        rc2 = krfuzz::JobMetFout(Project_Job, {"p.kcp", "--txt", txt2}, fout2);
    }
    KR_FUZZ_EIS(rc2 == rc);
    KR_FUZZ_EIS(krfuzz::ReadFile(txt2) == rapport);
    return 0;
}
