#include "app/cli/WidgetsEntry.h"
#include "app/window/WidgetsRun.h"
#include "text/Export.h"

extern "C" TARROWBY_EXPORT int TarrowbyRunWithWidgets(int argc, char* argv[]) {
    return RunWithWidgets(argc, argv);
}
