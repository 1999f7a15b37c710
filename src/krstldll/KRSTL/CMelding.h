// Message record of the shared module header. The steel library exports its copy creation.
#pragma once

#include <cstdint>

#include "kr_export.h"
#include "plat_mfc.h"

class CMelding {
public:
    CMelding() = default;
    KR_EXPORT CMelding(const CMelding& other);
    CMelding& operator=(const CMelding&) = default;

    int32_t m_nSoort = 0;
    int32_t m_nNummer = 0;
    CString m_strTekst;
    int32_t m_nParameter = 0;
};
