// Frequencies keep their decimal point when the user's locale writes decimal commas.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/export/export_fixture.h"

namespace {

// A German locale compiled into folder with localedef and made current through LOCPATH; false
// when this machine cannot make one.
bool UseDecimalCommaLocale(const ScratchFolder& folder) {
  // The output directory bears the locale's own name because setlocale looks for that name under
  // LOCPATH.
  const std::string command =
      "localedef -i de_DE -f UTF-8 '" + folder.Path("de_DE.UTF-8") + "' > /dev/null 2>&1";
  // localedef can exit nonzero for mere warnings and still write its output, so a failure counts
  // only when the output is absent too.
  if (std::system(command.c_str()) != 0 && !FileExists(folder.Path("de_DE.UTF-8"))) return false;
  ::setenv("LOCPATH", folder.Path().c_str(), 1);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) return false;
  // A non-null setlocale does not prove the decimal sign, so a number is printed to see it.
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  return std::string(probe) == "1,5";
}

TEST(DecimalCommaLocale, FrequenciesAreStillWrittenWithAPoint) {
  ScratchFolder localeFolder;
  if (!UseDecimalCommaLocale(localeFolder)) {
    // The helper may have switched the locale before its last check failed, and the setting is
    // process-wide.
    std::setlocale(LC_ALL, "C");
    GTEST_SKIP() << "no locale with a decimal comma could be made on this machine";
  }
  rdt::Description d;
  rdt::Channel analog;
  analog.name = "Analog";
  // The hex digits read as decimal ones: 0x44512500 is expected as 445.125000.
  analog.rxFrequency = 0x44512500;
  analog.txFrequency = 0x14652000;
  rdt::Channel digital = analog;
  digital.name = "Digital";
  digital.mode = 2;
  digital.timeoutByte = 4;
  d.channels = {analog, digital};

  ScratchFolder folder;
  const ExportResult result = ExportChannelsOf(d, folder);
  // Restored before the first ASSERT, which could return early and leave the comma locale to later
  // tests.
  std::setlocale(LC_ALL, "C");
  ASSERT_TRUE(result.saved);
  ASSERT_TRUE(result.book.ok);
  const DumpedSheet& analogSheet = result.book.sheets[0];
  const DumpedSheet& digitalSheet = result.book.sheets[1];
  EXPECT_EQ(analogSheet.At(1, 13), "445.125000");
  EXPECT_EQ(analogSheet.At(1, 20), "146.520000");
  EXPECT_EQ(digitalSheet.At(1, 11), "445.125000");
  EXPECT_EQ(digitalSheet.At(1, 17), "146.520000");
  // The "#" marks a number cell; the frequencies above are text.
  EXPECT_EQ(digitalSheet.At(1, 23), "#60");
}

}  // namespace
