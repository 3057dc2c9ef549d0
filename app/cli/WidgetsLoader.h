#pragma once

// Loads the module with Qt's widgets and printing and runs it with the
// program's arguments; returns its exit status, or ExitError with a message
// on the error stream when the module cannot be loaded.
int LoadAndRunWithWidgets(int argc, char* argv[]);
