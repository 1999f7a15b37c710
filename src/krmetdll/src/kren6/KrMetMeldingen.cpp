// The masonry message list: a bounded list of {code, severity} pairs owned by the caller.
#include <algorithm>

#include "kr_guard.h"
#include "kren6.h"

// mode -1: the least severe entry (severity below 999); mode 0: the most severe entry with the
// code; mode 1: the most severe entry (severity above -999). The first wins on equal severity.
int KRMET_Zoek_Melding(const STR_MET_MELDING* list, int count, int mode, int code) {
    return KrGuard(-1, [&]() -> int {
        if (!list || count <= 0 || mode < -1 || mode > 1) return -1;
        int found = -1;
        int best = mode == -1 ? 999 : -999;
        for (int i = 0; i < count; ++i) {
            int severity = list[i].severity;
            if (mode == 0 && list[i].code != code) continue;
            if (mode == -1 ? severity < best : severity > best) {
                found = i;
                best = severity;
            }
        }
        return found;
    });
}

// While there is room: a new code is appended (result: the new count), a known code keeps its
// entry and takes the higher severity (result: its index). A full list replaces its least
// severe entry when the new message is more severe (result: that entry's index).
int KRMET_Add_Melding(int capacity, STR_MET_MELDING* list, int* count, int code, int severity) {
    return KrGuard(-1, [&]() -> int {
        if (!list || !count || capacity <= 0) return -1;
        int n = std::max(*count, 0);
        if (n < capacity) {
            int i = KRMET_Zoek_Melding(list, n, 0, code);
            if (i < 0) {
                list[n] = STR_MET_MELDING{code, severity};
                *count = n + 1;
                return n + 1;
            }
            if (list[i].severity < severity) list[i].severity = severity;
            return i;
        }
        int i = KRMET_Zoek_Melding(list, capacity, -1, code);
        if (i >= 0 && list[i].severity < severity) list[i] = STR_MET_MELDING{code, severity};
        return i;
    });
}
