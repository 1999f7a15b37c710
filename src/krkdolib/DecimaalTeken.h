// The decimal separator of the user's Windows settings, read once per process, and the number
// texts that depend on it.
#pragma once

// The separator: "." during automatic test runs, else the first non-blank character of
// [Intl] sDecimal of the user's profile ("." when that is empty).
char DecimalSeparator();
// Tests start from an unread separator.
void DecimalSeparator_Reset();
// Characters accepted by a real-number field: the separator and ".,+-0123456789eE ".
const char* FloatInvoerTekens();
// Characters accepted by an integer field.
const char* IntInvoerTekens();

// In place: every ',' and every separator becomes '.'.
char* Str_NaarPunt(char* text);
// In place: every '.' becomes the separator.
char* Str_NaarDecimaalTeken(char* text);

// Shortens a number printed with printf to its significant part, in place (trailing zeros of
// the fraction, a trailing decimal mark, leading zeros of the exponent; with stripLeadingZeros
// also the leading zeros); the decimal mark is the separator, and '.' as well with alsoPoint.
// Answers the new length.
int NumTekst_KortIn(char* text, int length, bool stripLeadingZeros, bool alsoPoint);
// Removes up to count (all when negative) trailing characters ch from the first length
// characters, never the first character; answers the new length.
int Tekst_VerwijderAchter(char* text, int length, char ch, int count);

// The short code text of a support condition from its stiffnesses values[0] (N), values[2] (D)
// and values[4] (M), into text of size bytes.
void Oplegging_CodeTekst(const double* values, char* text, int size, int mode);
