#include "vrbfile_plok.h"

#include <cstring>

#include "QnFile.h"
#include "../dumps/StructDumps.h"
#include "kr_guard.h"
#include "plat_krlib.h"

namespace {

// Traces of the force file during automatic test runs.
void TraceRegel(const char* label, const char* waarde, const char* omschr) {
    if (!KRLIB_GetQuarnTestAuto()) return;
    StructDump_Context ctx{0, 0};
    StructDump_String(&ctx, label, waarde, omschr);
}
void TraceHeader(const STR_HEADERRESULTATEN_PLOK_V2* header, const char* omschr) {
    if (!KRLIB_GetQuarnTestAuto()) return;
    StructDump_Context ctx{0, 0};
    StructDump_STR_HEADERRESULTATEN_PLOK_V2(&ctx, omschr, header, omschr);
}

// The length of an open file, the file pointer left where it was; -1 when it cannot be told.
int64_t Lengte(HANDLE h) {
    int64_t nu = QN_Seek(h, 0, FILE_CURRENT);
    if (nu < 0) return -1;
    int64_t eind = QN_Seek(h, 0, FILE_END);
    QN_Seek(h, nu, FILE_BEGIN);
    return eind;
}

int32_t LeesHeader(HANDLE h, STR_HEADERRESULTATEN_PLOK_V2* header) {
    unsigned char buf[sizeof(STR_HEADERRESULTATEN_PLOK_V2)] = {};
    if (QN_Seek(h, 0, FILE_BEGIN) != 0) {
        std::memset(header, 0, sizeof *header);
        return -1;
    }
    DWORD gelezen = QN_ReadFile(h, buf, sizeof(STR_HEADERRESULTATEN_PLOK), nullptr);
    STR_HEADERRESULTATEN_PLOK oud{};
    std::memcpy(&oud, buf, sizeof oud);
    bool v2 = oud.RelNr >= 2.0f;
    if (v2) {
        QN_Seek(h, 0, FILE_BEGIN);
        std::memset(buf, 0, sizeof buf);
        gelezen = QN_ReadFile(h, buf, sizeof buf, nullptr);
        std::memcpy(header, buf, sizeof *header);
    } else {
        header->RelNr = oud.RelNr;
        header->RecLen = oud.RecLen;
        header->NRec = oud.NRec;
        header->NSit = oud.NSit;
    }
    // A short, damaged or hostile header is refused: its record length must be the record's and
    // the file must hold every record it announces.
    size_t nodig = v2 ? sizeof(STR_HEADERRESULTATEN_PLOK_V2) : sizeof(STR_HEADERRESULTATEN_PLOK);
    if (gelezen < nodig || header->RecLen != VRB_PLOK_RECLEN || header->NRec < 0) return -1;
    int64_t lengte = Lengte(h);
    if (lengte < 0 || lengte < (static_cast<int64_t>(header->NRec) + 1) * VRB_PLOK_RECLEN) return -1;
    return 0;
}

}  // namespace

KR_CAPI HANDLE KRVRB_IO_Plok_OpenKraFile(int32_t soort, const char* pad) {
    return KrGuard(INVALID_HANDLE_VALUE, [&]() -> HANDLE {
        static constexpr UINT kModus[3] = {0x20u, 0x1001u, 2u};
        if (soort < 0 || soort > 2) return nullptr;
        if (!pad) return INVALID_HANDLE_VALUE;
        OFSTRUCT info{};
        HANDLE h = QN_OpenFile(pad, &info, kModus[soort]);
        TraceRegel("szKraFile", pad, "KRVRB_IO_Plok_OpenKraFile");
        return h;
    });
}

KR_CAPI void KRVRB_IO_Plok_CloseKraFile(HANDLE bestand) {
    KrGuardVoid([&] {
        if (bestand && bestand != INVALID_HANDLE_VALUE) CloseHandle(bestand);
        TraceRegel("CloseKraFile", "-", "KRVRB_IO_Plok_CloseKraFile");
    });
}

KR_CAPI int32_t KRVRB_IO_Plok_Record_Krachten_Init(int32_t schrijven, HANDLE bestand,
                                                   STR_HEADERRESULTATEN_PLOK_V2* header) {
    return KrGuard(-1, [&]() -> int32_t {
        if (!header) return -1;
        if (schrijven) {
            QN_Seek(bestand, 0, FILE_BEGIN);
            const int32_t rc = QN_WriteFile(bestand, header, sizeof *header, nullptr) == sizeof *header ? 0 : -1;
            TraceHeader(header, "FSAVE");
            return rc;
        }
        const int32_t rc = LeesHeader(bestand, header);
        TraceHeader(header, "FLOAD");
        return rc;
    });
}

KR_CAPI int32_t KRVRB_IO_Plok_Record_Krachten_M_Phi(int32_t schrijven, HANDLE bestand, int32_t i,
                                                    STR_KRACHTENRESULTATEN_PLOK* record) {
    return KrGuard(0, [&]() -> int32_t {
        // Record 0 would overwrite the header; a negative number lies before the file.
        if (!record || i < 1) return 0;
        int64_t plaats = static_cast<int64_t>(i) * VRB_PLOK_RECLEN;
        if (QN_Seek(bestand, plaats, FILE_BEGIN) != plaats) return 0;
        if (schrijven) return static_cast<int32_t>(QN_WriteFile(bestand, record, VRB_PLOK_RECLEN, nullptr));
        STR_KRACHTENRESULTATEN_PLOK buf;
        // Only a whole record is handed over: nothing past the end of the file is read.
        if (QN_ReadFile(bestand, &buf, VRB_PLOK_RECLEN, nullptr) != static_cast<DWORD>(VRB_PLOK_RECLEN)) return 0;
        std::memcpy(record, &buf, sizeof buf);
        return VRB_PLOK_RECLEN;
    });
}
