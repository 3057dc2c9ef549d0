#pragma once

// The part of the program with Qt's widgets and printing (the window, "/p"
// and "/pc") is a module of its own, loaded only by the runs that need it:
// "/pdf" and "/verify" start without loading Qt Widgets, Print Support or
// Svg. This is the module's one entry, called with the program's arguments
// once they are known to ask for such a run.
extern "C" int TarrowbyRunWithWidgets(int argc, char* argv[]);

// The entry's name as the module exports it, and the module's file name.
inline constexpr char WidgetsEntryName[] = "TarrowbyRunWithWidgets";
inline constexpr char WidgetsModuleFile[] = "tarrowby-widgets.so";
