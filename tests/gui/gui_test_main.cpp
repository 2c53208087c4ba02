// Runs one window test class (named by the first argument) or all of them, on one application
// object like the program's. The executable is named VarnokDataExporter, so the message boxes'
// caption is derived from the executable's name just as in the program.
#include <QApplication>
#include <QTest>
#include <cstring>
#include <vector>

#include "app/exporter_app.h"
#include "tests/gui/gui_test_support.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  CExporterApp theApp;
  const char* only = nullptr;
  std::vector<char*> args(argv, argv + argc);
  if (argc > 1 && argv[1][0] != '-') {
    only = argv[1];
    args.erase(args.begin() + 1);
  }
  int failures = 0;
  bool ran = false;
  for (const GuiTestClass& testClass : GuiTestClasses()) {
    if (only != nullptr && std::strcmp(only, testClass.name) != 0) continue;
    ran = true;
    QObject* test = testClass.make();
    failures += QTest::qExec(test, static_cast<int>(args.size()), args.data());
    delete test;
  }
  return ran && failures == 0 ? 0 : 1;
}
