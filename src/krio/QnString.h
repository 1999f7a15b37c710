// Plain text functions of the in-house file and string library: searching and counting
// ignoring case, replacing, splitting into words or tokens, trimming, numbers to text and
// back, and string resources with the standards' names shortened or dropped. One family works
// on CString values, the other on character buffers of a given size.
#pragma once

#include "plat_mfc.h"

// ---- on CString values -------------------------------------------------------------------
// The binary digits of the value (its 32 bits unsigned), without leading zeros ("0" for 0);
// grouped: padded with zeros to whole groups of four, one blank between groups (18: "0001 0010").
CString QN_BitString(int value, BOOL grouped);
// Position of the first occurrence at or after start, ignoring case; -1 when absent or when
// start is negative or beyond the text.
int QN_FindNoCase(const CString& text, const CString& search, int start);
// Non-overlapping occurrences, exact case; 0 for an empty search.
int QN_CountSubstring(const CString& text, const CString& search);
// Position of the last occurrence that ends at or before start (negative: the end of the text).
int QN_ReverseFind(const CString& text, const CString& search, int start);
// The text before the first occurrence; the whole text when absent, empty for an empty search.
CString QN_LeftOf(const CString& text, const CString& search);
// The text behind the last occurrence of the separator; the whole text when it does not occur.
CString QN_RightOfLast(const CString& text, const CString& separator);
// Every occurrence of search, ignoring case, replaced; text and search may be string-resource
// ids. The search goes on behind each replacement; an empty search replaces nothing.
CString QN_ReplaceNoCase(LPCSTR text, LPCSTR search, LPCSTR replacement);
// Empties the array and adds the tokens; a text without tokens gives one empty entry.
void QN_Split(const CString& text, const char* delimiters, CStringArray& array);
// Adds the words of a command line: blanks and "/" start words outside double quotes; the
// quotes stay in the words.
void QN_SplitCommandLine(const CString& commandLine, CStringArray& array);
// The value in binary digits, with blanks between groups of four when group is set; the top
// group is filled to four digits. Empty for 0.
CString QN_ToBinaryText(unsigned int value, BOOL group);
// String resource of the module with the standards' names adjusted; -1 gives an empty text.
CString QN_LoadString(HINSTANCE module, int id, int mode);
// Mode 0 drops, mode 1 shortens the standards' names of the table; other modes do nothing.
void QN_AdjustStandardNames(CString& text, int mode);
// The number in the text, a comma counting as the point; 0 when there is none.
double QN_StrToDouble(const char* text);

// ---- on character buffers ----------------------------------------------------------------
int QN_LoadStringBuf(HINSTANCE module, int id, char* buffer, int size, int mode);
// 1-based position of search in text from the 1-based start; 0 when absent.
int QN_InStr(int start, const char* text, const char* search);
int QN_InStrNoCase(int start, const char* text, const char* search);
// The first occurrence ignoring case; an empty search finds the first character of a
// non-empty text.
const char* QN_StrStrNoCase(const char* text, const char* search);
// Replaces the first occurrence (exact case, or ignoring case); the result is cut to the
// buffer; an empty search replaces nothing. Answers the buffer, or null when no work copy
// could be made.
char* QN_ReplaceFirst(char* buffer, int size, const char* search, const char* replacement);
char* QN_ReplaceFirstNoCase(char* buffer, int size, const char* search, const char* replacement);
// Token index (from 0) of the text split at the delimiters; "?" when there is none. At most
// 1499 characters of the token are kept, in a buffer that the next call overwrites.
const char* QN_GetToken(const char* text, const char* delimiters, int index);
// Splits the buffer in place; pointers to at most maximum tokens, the slot after the last one
// null when there is room. Answers the number of tokens.
int QN_Tokenize(char* buffer, const char* delimiters, char** pointers, int maximum);
// "%f" without trailing zeros and point, behind the prefix (together at most 99 characters).
char* QN_DoubleToText(double value, const char* prefix, char* buffer, int size);
// A text of more than one character that begins with '"' loses its first and last character.
char* QN_StripQuotes(char* text, int size);
int QN_Trim(char* text);
int QN_TrimRight(char* text);
int QN_TrimLeft(char* text);
// Cuts the text at length or pads it with blanks to length (within the buffer).
void QN_SetLength(char* buffer, int size, int length);
// Removes every blank and turns every '#' into a blank; answers the new length.
int QN_RemoveBlanks(char* buffer);
int QN_LengthWithoutTrailingBlanks(const char* text);
