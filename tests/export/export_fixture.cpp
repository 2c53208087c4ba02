/*
 * Builds a codeplug from a description or a raw image, writes its workbooks into the scratch
 * folder and reads them back for the tests to compare. The single-workbook helpers end in
 * ReadBack, which dumps the saved file. A codeplug that does not load fails the running test and
 * gives a result whose saved is false, so a test checks saved before it touches a sheet.
 */
#include "tests/export/export_fixture.h"

#include <gtest/gtest.h>

std::unique_ptr<CCodeplug> LoadCodeplug(const std::vector<std::uint8_t>& image) {
  auto codeplug = std::make_unique<CCodeplug>();
  // The order matters: the || stops at the first failure, so LoadTables runs only on an accepted
  // image.
  if (!codeplug->LoadImage(image) || !codeplug->LoadTables()) return nullptr;
  return codeplug;
}

namespace {

ExportResult ReadBack(bool saved, const std::string& path) {
  ExportResult result;
  result.saved = saved;
  if (saved) {
    result.book = DumpWorkbook(path);
    // EXPECT, because gtest's ASSERT macros return without a value and fit only void functions.
    EXPECT_TRUE(result.book.ok) << result.book.error;
  }
  return result;
}

}  // namespace

ExportResult ExportContactsOf(const rdt::Description& d, const ScratchFolder& folder) {
  auto codeplug = LoadCodeplug(rdt::BuildImage(d));
  EXPECT_NE(codeplug, nullptr);
  if (codeplug == nullptr) return {};
  const std::string path = folder.Path("contacts.xls");
  return ReadBack(ExportContacts(*codeplug, path.c_str()), path);
}

ExportResult ExportChannelsOfImage(const std::vector<std::uint8_t>& image,
                                   const ScratchFolder& folder) {
  auto codeplug = LoadCodeplug(image);
  EXPECT_NE(codeplug, nullptr);
  if (codeplug == nullptr) return {};
  const std::string path = folder.Path("channels.xls");
  return ReadBack(ExportChannels(*codeplug, path.c_str()), path);
}

ExportResult ExportChannelsOf(const rdt::Description& d, const ScratchFolder& folder) {
  return ExportChannelsOfImage(rdt::BuildImage(d), folder);
}

ExportResult ExportListsOf(const rdt::Description& d, const ScratchFolder& folder) {
  auto codeplug = LoadCodeplug(rdt::BuildImage(d));
  EXPECT_NE(codeplug, nullptr);
  if (codeplug == nullptr) return {};
  const std::string path = folder.Path("lists.xls");
  return ReadBack(ExportLists(*codeplug, path.c_str()), path);
}

ExportedBooks ExportBothOf(const rdt::Description& d, const ScratchFolder& folder,
                           const std::string& stem) {
  ExportedBooks books;
  auto codeplug = LoadCodeplug(rdt::BuildImage(d));
  EXPECT_NE(codeplug, nullptr);
  if (codeplug == nullptr) return books;
  books.contactsPath = folder.Path(stem + "-contacts.xls");
  books.channelsPath = folder.Path(stem + "-channels.xls");
  books.saved = ExportContacts(*codeplug, books.contactsPath.c_str()) &&
                ExportChannels(*codeplug, books.channelsPath.c_str());
  // A failed read below is not reported here, unlike in ReadBack, so the caller checks ok in each
  // book.
  if (!books.saved) return books;
  books.contacts = DumpWorkbook(books.contactsPath);
  books.channels = DumpWorkbook(books.channelsPath);
  return books;
}
