// The host's self-test job with its tests folder: the input is the folder's release file of the
// library check (qn_check_dll_en_lib.ini), the run writes its logs to a folder of its own.
// Invariants: the exit code is one of the job's, and a refused run says why.
#include "fuzz_host.h"

int Zelftest_Job(const std::vector<std::string>& args);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    krfuzz::StartHost();
    static const std::string map = [] {
        std::filesystem::create_directories(krfuzz::ScratchPath("unit_testing"));
        return krfuzz::ScratchPath("unit_testing");
    }();
    krfuzz::WriteFile(map + "/qn_check_dll_en_lib.ini", data, size);
    std::string fout;
    const int rc = krfuzz::JobMetFout(Zelftest_Job, {map, "--map", krfuzz::ScratchPath("zelftest_logs")}, fout);
    KR_FUZZ_EIS(rc >= 0 && rc <= 2);
    if (rc == 1) KR_FUZZ_EIS(!fout.empty());
    return 0;
}
