// Repeat lists: one-line texts of values separated by ';' in which "n*value" stands for n
// copies of the value ("2000;6*1000;2000"); ',' and the Windows separator read as the point.
#pragma once

// Parses the text into at most max floats; count receives the number of values, error 0 on
// success, else the position of the first character outside "0123456789,.; *", -1 for a text
// longer than 1500 characters, -2 for more than max values, -7 for a repeat count with a point,
// or the position behind the '*' of a repeat count that is not positive or above 5 max.
// Answers 1 when error is 0.
int NumList_ParseFloats(const char* text, float* values, int max, int* count, int* error);
// The same into ints, each value rounded with halves going down.
int NumList_ParseInts(const char* text, int* values, int max, int* count, int* error);
// Writes the values in the shortest repeat-list form into text (size bytes); 0 with error -1
// when the text would not fit (the entries written so far stay).
int NumList_Pack(const float* values, int count, char* text, int size, int* error);
// Replaces each run of neighbouring values within the tolerance of the run's running mean by
// that mean.
void NumList_Egaliseer(float* values, int count, float tolerance);
