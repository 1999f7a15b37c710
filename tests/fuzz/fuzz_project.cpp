// The project file of the calculation package: the input read as a project into the weight
// library's document, and what was read written back and read again.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool klaar = [] {
        krfuzz::Environment();
        KRLIB_OpenTaalDll();
        return true;
    }();
    (void)klaar;
    RUzConBasisApp app(1);
    auto* doc = new RUzConBasisDoc();
    if (Lees(*doc, data, size)) {
        CMemFile out;
        {
            CArchive ar(&out, CArchive::store);
            try {
                doc->Serialize(ar);
            } catch (CException* e) {
                e->Delete();
            }
            ar.Flush();
        }
        const std::vector<BYTE> bytes = out.Bytes();
        Lees(*doc, bytes.data(), bytes.size());
    }
    win32::ClearRecordedMessageBoxes();
    return 0;  // the application part deletes the document
}
