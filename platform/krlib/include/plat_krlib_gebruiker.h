// The user level of the general services library: 1 to 3 for users, above 3 for the maker's
// developers (the release check and the self-test run only for them).
#pragma once

int KRLIB_GetQNUserLevel();
// Set by the host from its settings; 1 until then.
void KRLIB_SetQNUserLevel(int level);
