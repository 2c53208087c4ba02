// Codeplugs built from a description, exported, and read back with xlrd.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "codeplug/codeplug.h"
#include "export/workbook_exports.h"
#include "tests/export/dumped_workbook.h"
#include "tests/support/scratch_folder.h"
#include "tools/rdt_builder.h"

struct ExportResult {
  bool saved = false;
  DumpedWorkbook book;  // read only when saved
};

// A codeplug loaded from the image and decoded; null when it does not load.
std::unique_ptr<CCodeplug> LoadCodeplug(const std::vector<std::uint8_t>& image);

// Both workbooks of one codeplug, saved as STEM-contacts.xls and STEM-channels.xls.
struct ExportedBooks {
  bool saved = false;  // the codeplug loaded and both workbooks were written
  std::string contactsPath;
  std::string channelsPath;
  DumpedWorkbook contacts;  // read only when saved
  DumpedWorkbook channels;
};

ExportResult ExportContactsOf(const rdt::Description& d, const ScratchFolder& folder);
ExportResult ExportChannelsOf(const rdt::Description& d, const ScratchFolder& folder);
ExportResult ExportChannelsOfImage(const std::vector<std::uint8_t>& image,
                                   const ScratchFolder& folder);
// The lists workbook, saved as lists.xls.
ExportResult ExportListsOf(const rdt::Description& d, const ScratchFolder& folder);
ExportedBooks ExportBothOf(const rdt::Description& d, const ScratchFolder& folder,
                           const std::string& stem);
