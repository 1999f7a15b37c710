// Splitting a text into fields, wrapping a message into report lines, and cutting a short text
// into word and number tokens.
#pragma once

#include <cstdint>

// Cuts the text in place at every run of delimiter characters (empty fields are skipped) and
// stores a pointer to each field, at most max; answers the number stored.
int Str_Split(char* text, const char* delimiters, char** fields, int max);

// Wraps the text in place into at most max lines: the first line at most firstWidth characters,
// the next ones nextWidth, each broken at the last break character at or before its width (the
// break character is consumed). A line without a break character in reach stays whole as the
// last line; so does the rest when max lines are reached. Answers the number of lines.
int Str_WrapLines(char* text, const char* breakChars, int firstWidth, int nextWidth, char** lines, int max);

// One token: at most 30 characters and a terminator; kind 0 word, 1 integer, 2 real number.
struct TekstDeel {
    char text[32];
    int32_t kind;
};

// The tokens of a text of at most 511 characters, at most 10 of them.
struct TekstDelen {
    int32_t count;
    TekstDeel parts[10];
    bool overflow;  // the text or a token did not fit, or more than 10 tokens were present
    char text[512];
    int32_t position;
    int32_t length;
};

void TekstDelen_Init(TekstDelen* record, const char* text);
// Parses the text into the record, replacing what it held; answers the overflow flag.
bool TekstDelen_Ontleed(TekstDelen* record, const char* text);
// The next token from the record's position, in a buffer that the next call overwrites.
TekstDeel* TekstDelen_VolgendDeel(TekstDelen* record);
bool TekstDelen_EindeBereikt(const TekstDelen* record);
// A number starts at a digit, or at '-', '+', '.' or ',' directly followed by a digit.
bool IsGetalBegin(const char* text);
