#include "app/run_application.h"

#include "app/exporter_app.h"
#include "platform/win_app.h"

// The one application object of the program.
CExporterApp theApp;

int RunApplication(int argc, char** argv) { return AfxWinMain(argc, argv); }
