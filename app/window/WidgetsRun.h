#pragma once

// The runs with Qt's widgets or printing: the window (with "/p" first
// printing through the print dialog) and "/pc". The arguments have already
// been answered: they ask for one of these runs, and a window has a display.
int RunWithWidgets(int argc, char* argv[]);
