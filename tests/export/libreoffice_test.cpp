// The sample codeplug's three workbooks as LibreOffice reads them: every sheet converted to CSV
// must show the same cells as xlrd, and the rows the sample's description asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/workbook_exports.h"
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

  // The lists workbook: a row per zone, scan list and group list, in the description's order.
  auto codeplug = LoadCodeplug(rdt::BuildImage(d));
  ASSERT_NE(codeplug, nullptr);
  const std::string listsPath = folder.Path("sample-lists.xls");
  ASSERT_TRUE(ExportLists(*codeplug, listsPath.c_str()));
  const DumpedWorkbook listsBook = DumpWorkbook(listsPath);
  ASSERT_TRUE(listsBook.ok) << listsBook.error;
  ASSERT_EQ(listsBook.sheets.size(), 3u);
  const std::vector<std::string>* names[3] = {&d.named64s, &d.scanLists, &d.groupLists};
  for (int s = 0; s < 3; ++s) {
    ASSERT_EQ(listsBook.sheets[s].rows, static_cast<int>(names[s]->size()) + 1);
    for (std::size_t i = 0; i < names[s]->size(); ++i)
      EXPECT_EQ(listsBook.sheets[s].At(static_cast<int>(i) + 1, 1), (*names[s])[i]);
  }

  ASSERT_TRUE(ConvertToCsv(folder, {books.contactsPath, books.channelsPath, listsPath}))
      << ReadFileText(folder.Path("soffice.log"));
  ExpectSameAsLibreOffice(contactsBook, folder, "sample-contacts");
  ExpectSameAsLibreOffice(channelsBook, folder, "sample-channels");
  ExpectSameAsLibreOffice(listsBook, folder, "sample-lists");
}

}  // namespace
