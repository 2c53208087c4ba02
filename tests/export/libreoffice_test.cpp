// The sample codeplug's workbooks as LibreOffice reads them: every sheet converted to CSV must
// show the same cells as xlrd, and the rows the sample's description asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/export/export_fixture.h"
#include "tests/export/libreoffice_csv.h"

#ifndef SAMPLE_DESCRIPTION
#error "SAMPLE_DESCRIPTION must name examples/sample.txt"
#endif

namespace {

TEST(LibreOffice, ReadsTheSampleWorkbooksAsXlrdDoes) {
  rdt::Description d;
  std::string error;
  ASSERT_TRUE(rdt::ParseDescription(ReadFileText(SAMPLE_DESCRIPTION), &d, &error)) << error;
  ScratchFolder folder;
  const ExportedBooks books = ExportBothOf(d, folder, "sample");
  ASSERT_TRUE(books.saved);
  const DumpedWorkbook& contactsBook = books.contacts;
  const DumpedWorkbook& channelsBook = books.channels;
  ASSERT_TRUE(contactsBook.ok) << contactsBook.error;
  ASSERT_TRUE(channelsBook.ok) << channelsBook.error;

  // The rows follow the description: every contact, every channel on the sheet of its kind.
  const DumpedSheet& contactSheet = contactsBook.sheets[0];
  ASSERT_EQ(contactSheet.rows, static_cast<int>(d.contacts.size()) + 1);
  for (std::size_t i = 0; i < d.contacts.size(); ++i) {
    EXPECT_EQ(contactSheet.At(static_cast<int>(i) + 1, 1), d.contacts[i].name);
    EXPECT_EQ(contactSheet.At(static_cast<int>(i) + 1, 3), std::to_string(d.contacts[i].callId));
  }
  int analog = 0;
  int digital = 0;
  for (const rdt::Channel& c : d.channels) {
    const bool isDigital = (c.mode & 3) == 2;
    const int row = isDigital ? ++digital : ++analog;
    EXPECT_EQ(channelsBook.sheets[isDigital ? 1 : 0].At(row, 1), c.name);
  }
  EXPECT_EQ(channelsBook.sheets[0].rows, analog + 1);
  EXPECT_EQ(channelsBook.sheets[1].rows, digital + 1);

  ASSERT_TRUE(ConvertToCsv(folder, {books.contactsPath, books.channelsPath}))
      << ReadFileText(folder.Path("soffice.log"));
  ExpectSameAsLibreOffice(contactsBook, folder, "sample-contacts");
  ExpectSameAsLibreOffice(channelsBook, folder, "sample-channels");
}

}  // namespace
