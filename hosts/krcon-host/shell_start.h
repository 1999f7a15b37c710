// The host's start through the application shell.
#pragma once

// False when the language library cannot be loaded.
bool Shell_StartHost(int argc, char** argv);
