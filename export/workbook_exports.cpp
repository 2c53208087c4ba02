/*
 * Takes the three exports through one path: fill a fresh workbook, set the replace rule, save,
 * then pass the file's failure on.
 */
#include "export/workbook_exports.h"

namespace {

// What the three exports share: a workbook filled by fill and saved to path under rule.
bool ExportWorkbook(WorkbookFiller fill, CCodeplug& codeplug, const char* path,
                    FileFailure* failure, ReplaceRule rule) {
  // Cleared before filling, so that a codeplug without contacts returns false with kNone and not
  // with a reason left from an earlier call.
  if (failure != nullptr) *failure = {};
  XlsWorkbook workbook;
  if (!fill(codeplug, &workbook)) return false;
  workbook.SetReplaceRule(rule);
  const bool saved = workbook.SaveToFile(path);
  // Taken before the return, because workbook ends with this function.
  if (failure != nullptr) *failure = workbook.LastError();
  return saved;
}

}  // namespace

bool ExportContacts(CCodeplug& codeplug, const char* path, FileFailure* failure, ReplaceRule rule) {
  return ExportWorkbook(FillContactsWorkbook, codeplug, path, failure, rule);
}

bool ExportChannels(CCodeplug& codeplug, const char* path, FileFailure* failure, ReplaceRule rule) {
  return ExportWorkbook(FillChannelsWorkbook, codeplug, path, failure, rule);
}

bool ExportLists(CCodeplug& codeplug, const char* path, FileFailure* failure, ReplaceRule rule) {
  return ExportWorkbook(FillListsWorkbook, codeplug, path, failure, rule);
}
