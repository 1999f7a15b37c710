// The project file of the calculation package: the input read as a project into the weight
// library's document. What was read is written; that file reads again, and from the second writing
// on a project writes back the same bytes; the input read a second time writes the first bytes.
#include <vector>

#include "CQnException.h"
#include "RUzConBasisDoc.h"
#include "fuzz_util.h"
#include "plat_krlib.h"
#include "plat_mfc.h"

namespace {

bool Lees(RUzConBasisDoc& doc, const uint8_t* data, size_t size) {
    doc.DeleteContents();
    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    try {
        doc.Serialize(ar);
    } catch (CException* e) {
        e->Delete();
        return false;
    }
    return true;
}

// The document written; false when writing it failed.
bool Schrijf(RUzConBasisDoc& doc, std::vector<BYTE>& bytes) {
    CMemFile out;
    bool goed = true;
    {
        CArchive ar(&out, CArchive::store);
        try {
            doc.Serialize(ar);
        } catch (CException* e) {
            e->Delete();
            goed = false;
        }
        ar.Flush();
    }
    bytes = out.Bytes();
    return goed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool klaar = [] {
        krfuzz::Environment();
        KRLIB_OpenTaalDll();
        return true;
    }();
    (void)klaar;
    RUzConBasisApp app(1);
    auto* doc = new RUzConBasisDoc();  // the application part deletes the document
    if (Lees(*doc, data, size)) {
        KR_FUZZ_EIS(doc->Onderdelen().GetSize() >= 0);
        std::vector<BYTE> eerste, tweede, derde, nogmaals;
        if (Schrijf(*doc, eerste)) {
            // What this system wrote it reads. A project of the old design code (a header code 0
            // or 1) is converted while it is read, once: from then on a project reads and writes
            // back unchanged.
            KR_FUZZ_EIS(Lees(*doc, eerste.data(), eerste.size()));
            KR_FUZZ_EIS(Schrijf(*doc, tweede));
            KR_FUZZ_EIS(Lees(*doc, tweede.data(), tweede.size()));
            KR_FUZZ_EIS(Schrijf(*doc, derde));
            if (derde != tweede) {  // both writings kept beside each other for the finding
                krfuzz::WriteFile(krfuzz::ScratchPath("tweede.kcp"), tweede.data(), tweede.size());
                krfuzz::WriteFile(krfuzz::ScratchPath("derde.kcp"), derde.data(), derde.size());
            }
            KR_FUZZ_EIS(derde == tweede);
            // The same input read again gives the same document.
            KR_FUZZ_EIS(Lees(*doc, data, size));
            KR_FUZZ_EIS(Schrijf(*doc, nogmaals));
            KR_FUZZ_EIS(nogmaals == eerste);
        }
    }
    win32::ClearRecordedMessageBoxes();
    return 0;
}
