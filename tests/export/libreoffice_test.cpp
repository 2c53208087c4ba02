// The sample codeplug's workbooks as LibreOffice reads them: every sheet converted to CSV must
// show the same cells as xlrd, and the rows the sample's description asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export/latin1.h"
#include "tests/export/export_fixture.h"

#ifndef SAMPLE_DESCRIPTION
#error "SAMPLE_DESCRIPTION must name examples/sample.txt"
#endif

namespace {

using Table = std::vector<std::vector<std::string>>;

// RFC 4180 fields: quoted fields may hold commas, doubled quotes and line breaks.
Table ParseCsv(const std::string& text) {
  Table table;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field.push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field.push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
    } else if (c == '\n') {
      row.push_back(field);
      table.push_back(row);
      row.clear();
      field.clear();
    } else if (c != '\r') {
      field.push_back(c);
    }
  }
  if (!field.empty() || !row.empty()) {
    row.push_back(field);
    table.push_back(row);
  }
  return table;
}

// The sheet as xlrd read it, every cell as the text LibreOffice shows for it.
Table AsShown(const DumpedSheet& sheet) {
  Table table;
  for (int r = 0; r < sheet.rows; ++r) {
    std::vector<std::string> row = sheet.Row(r);
    for (std::string& cell : row)
      if (!cell.empty() && cell[0] == '#') cell.erase(0, 1);
    table.push_back(row);
  }
  return table;
}

// Trailing empty cells are not written by LibreOffice; compare without them.
Table Trimmed(Table table) {
  for (auto& row : table)
    while (!row.empty() && row.back().empty()) row.pop_back();
  while (!table.empty() && table.back().empty()) table.pop_back();
  return table;
}

bool ConvertToCsv(const ScratchFolder& folder, const std::vector<std::string>& files) {
  std::string command = "soffice -env:UserInstallation=file://" + folder.Path("profile") +
                        " --headless --convert-to "
                        "'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,"
                        "false,-1' --outdir '" +
                        folder.Path("csv") + "'";
  for (const std::string& file : files) command += " '" + file + "'";
  command += " > '" + folder.Path("soffice.log") + "' 2>&1";
  return std::system(command.c_str()) == 0;
}

void ExpectSameAsLibreOffice(const DumpedWorkbook& book, const ScratchFolder& folder,
                             const std::string& stem) {
  for (const DumpedSheet& sheet : book.sheets) {
    const std::string csv = folder.Path("csv/" + stem + "-" + sheet.name + ".csv");
    ASSERT_TRUE(FileExists(csv)) << csv << "\n" << ReadFileText(folder.Path("soffice.log"));
    EXPECT_EQ(Trimmed(ParseCsv(ReadFileText(csv))), Trimmed(AsShown(sheet))) << sheet.name;
  }
}

TEST(LibreOffice, ReadsTheSampleWorkbooksAsXlrdDoes) {
  rdt::Description d;
  std::string error;
  ASSERT_TRUE(rdt::ParseDescription(ReadFileText(SAMPLE_DESCRIPTION), &d, &error)) << error;
  ScratchFolder folder;
  auto codeplug = LoadImage(rdt::BuildImage(d), folder);
  ASSERT_NE(codeplug, nullptr);
  const std::string contacts = folder.Path("sample-contacts.xls");
  const std::string channels = folder.Path("sample-channels.xls");
  ASSERT_TRUE(codeplug->ExportContacts(contacts.c_str()));
  ASSERT_TRUE(codeplug->ExportChannels(channels.c_str()));
  const DumpedWorkbook contactsBook = DumpWorkbook(contacts);
  const DumpedWorkbook channelsBook = DumpWorkbook(channels);
  ASSERT_TRUE(contactsBook.ok) << contactsBook.error;
  ASSERT_TRUE(channelsBook.ok) << channelsBook.error;

  // The rows follow the description: every contact, every channel on the sheet of its kind.
  const DumpedSheet& contactSheet = contactsBook.sheets[0];
  ASSERT_EQ(contactSheet.rows, static_cast<int>(d.contacts.size()) + 1);
  for (std::size_t i = 0; i < d.contacts.size(); ++i) {
    EXPECT_EQ(contactSheet.At(static_cast<int>(i) + 1, 1),
              Latin1ToUtf8(d.contacts[i].name.substr(0, 16).c_str()));
    EXPECT_EQ(contactSheet.At(static_cast<int>(i) + 1, 3), std::to_string(d.contacts[i].callId));
  }
  int analog = 0;
  int digital = 0;
  for (const rdt::Channel& c : d.channels) {
    const bool isDigital = (c.mode & 3) == 2;
    const int row = isDigital ? ++digital : ++analog;
    EXPECT_EQ(channelsBook.sheets[isDigital ? 1 : 0].At(row, 1),
              Latin1ToUtf8(c.name.substr(0, 16).c_str()));
  }
  EXPECT_EQ(channelsBook.sheets[0].rows, analog + 1);
  EXPECT_EQ(channelsBook.sheets[1].rows, digital + 1);

  ASSERT_TRUE(ConvertToCsv(folder, {contacts, channels}))
      << ReadFileText(folder.Path("soffice.log"));
  ExpectSameAsLibreOffice(contactsBook, folder, "sample-contacts");
  ExpectSameAsLibreOffice(channelsBook, folder, "sample-channels");
}

}  // namespace
