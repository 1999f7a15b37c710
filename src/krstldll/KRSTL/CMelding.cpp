/*
 * Copies a message record member by member, its text included.
 */
#include "CMelding.h"

CMelding::CMelding(const CMelding& other)
    : m_nSoort(other.m_nSoort), m_nNummer(other.m_nNummer), m_strTekst(other.m_strTekst),
      m_nParameter(other.m_nParameter) {}
